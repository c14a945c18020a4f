#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include "platform/record/RecordImage.h"

// The program parameters, read whole from "PARAM\AAParams.Prm" and never written by the
// program. Only the font name, the font colour and the print-code flag change what it does
// (on the print pages); the other fields are carried as found.
class TAAParamsRec {
public:
    static constexpr int Size = 5760;
    // Offsets in the stored record.
    static constexpr int ofFontName = 0; // string[60]
    static constexpr int ofFontColor = 61;
    static constexpr int ofStdItems = 69;
    static constexpr int ofStdDimosOn = 70;
    static constexpr int ofStdDimosStr = 71; // string[40]
    static constexpr int ofStdDimosCode = 112;
    static constexpr int ofStdDOYOn = 116;
    static constexpr int ofStdDOY = 117; // string[40]
    static constexpr int ofStdSymbOn = 158;
    static constexpr int ofStdCheckAFM = 159;
    static constexpr int ofPrintCode = 160;
    static constexpr int ofSortByCode = 161;
    static constexpr int ofStdProgramCode = 711; // string[50]

    RecordImage image{Size};

    QString FontName() const { return image.String(ofFontName, 60); }
    qint32 FontColor() const { return image.Int32(ofFontColor); }
    // The stored colour is in the 00BBGGRR order.
    QColor FontQColor() const;
    bool StdItems() const { return image.Bool(ofStdItems); }
    bool StdDimosOn() const { return image.Bool(ofStdDimosOn); }
    QString StdDimosStr() const { return image.String(ofStdDimosStr, 40); }
    qint32 StdDimosCode() const { return image.Int32(ofStdDimosCode); }
    bool StdDOYOn() const { return image.Bool(ofStdDOYOn); }
    QString StdDOY() const { return image.String(ofStdDOY, 40); }
    bool StdSymbOn() const { return image.Bool(ofStdSymbOn); }
    bool StdCheckAFM() const { return image.Bool(ofStdCheckAFM); }
    bool PrintCode() const { return image.Bool(ofPrintCode); }
    bool SortByCode() const { return image.Bool(ofSortByCode); }
    QString StdProgramCode() const { return image.String(ofStdProgramCode, 50); }
};

// The hidden parameters module: created once at start-up, it loads the record.
class TfiParams : public QObject {
    Q_OBJECT
public:
    explicit TfiParams(QObject* parent = nullptr);
    // Reads the file over the record; a missing file changes nothing and a short one only
    // the bytes it holds.
    static void LoadParams();
};
