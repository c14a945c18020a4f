#pragma once

#include <QByteArrayList>
#include <QString>

// The TO/K coefficient file: plain text in code page 1253 with a T.O. section between the lines
// "{BEGIN TO}" and "{END TO}" (rows of 29 cells of 8 characters) and a K section between
// "{BEGIN K}" and "{END K}" (rows of 29 cells at a 5-character stride, 4 characters read).
// The file is read once when opened; its lines are counted from 1.

// Errors of the cell readers besides a cell's unreadable position (1 and up).
constexpr qint32 kTOKOutOfSection = -1; // the row lies outside its section
constexpr qint32 kTOKNoFile = -2;       // no file is open

class TOKFile {
public:
    // Reads the file and finds the four marker lines. False, with a Greek message in
    // Problem(), when the file cannot be read or lacks a section.
    bool Open(const QString& path);
    void Close();
    bool IsOpen() const { return open_; }
    // Both sections were found.
    bool Ready() const { return open_ && beginTO_ && endTO_ && beginK_ && endK_; }
    const QString& Problem() const { return problem_; }

    int BeginTO() const { return beginTO_; }
    int EndTO() const { return endTO_; }
    int BeginK() const { return beginK_; }
    int EndK() const { return endK_; }

    // The T.O. cell of a column (1 to 29; lower columns read the first) and a row (1 up).
    // Returns 0 with the value, or an error with the value 0.
    qint32 ReadTOCell(int column, int row, double& value) const;
    // The K cell, as K x 100.
    qint32 ReadKCell(int column, int row, qint32& value) const;

private:
    qint32 ReadCell(int begin, int end, int row, int start, int width, double& value) const;

    QByteArrayList lines_;
    bool open_ = false;
    int beginTO_ = 0;
    int endTO_ = 0;
    int beginK_ = 0;
    int endK_ = 0;
    QString problem_;
};

// The file of the run, open from start-up to the end. The layer's owner object
// (refdata/state/RefDataState) keeps it.
TOKFile& RunTOKFile();

// A cell's text read as a number: blanks, a sign, digits and "." as the decimal point.
// Returns 0, or the 1-based position of the first character that does not fit.
qint32 ReadCellNumber(const QByteArray& text, double& value);
