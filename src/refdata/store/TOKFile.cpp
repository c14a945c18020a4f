/*
 * Loads the whole coefficient file into memory as lines, finds the marker lines of each section,
 * and serves cells by row and fixed character position inside a section. Open starts with Close,
 * so a reopened file never mixes with the lines or markers of the one before. ReadTOCell and
 * ReadKCell share the bounds check in ReadCell, which leaves the parsing to ReadCellNumber. The
 * readers return kTOKNoFile until Open has succeeded far enough to set open_.
 */
#include "TOKFile.h"

#include "platform/base/FileSafety.h"
#include "platform/record/Real48.h"
#include "platform/table/TableSql.h"
#include "refdata/store/RefMath.h"

namespace {

// The line numbers of a pair of markers, both 0 unless both were seen. A marker seen twice
// keeps its later line, up to the line where the pair was complete.
void FindPair(const QByteArrayList& lines, const QByteArray& begin, const QByteArray& end,
              int& beginLine, int& endLine) {
    int b = 0;
    int e = 0;
    for (int n = 1; n <= int(lines.size()) && !(b && e); ++n) {
        if (lines[n - 1] == begin)
            b = n;
        else if (lines[n - 1] == end)
            e = n;
    }
    beginLine = b && e ? b : 0;
    endLine = b && e ? e : 0;
}

} // namespace

bool TOKFile::Open(const QString& path) {
    Close();
    const FileBytes file = ReadRegularFile(path);
    if (!file.Read()) {
        problem_ = QStringLiteral("Δεν βρέθηκε ή δεν διαβάζεται το αρχείο συντελεστών T.O. και Κ "
                                  "%1.")
                       .arg(ShownPath(path));
        if (!file.error.isEmpty())
            problem_ += u'\n' + file.error;
        return false;
    }
    const QByteArray& text = file.bytes;
    // Splitting on '\n' and then dropping a trailing '\r' lets CRLF and LF files read alike.
    lines_ = text.split('\n');
    for (QByteArray& line : lines_) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    // A final newline leaves an empty last piece after the split; removing it makes the line count
    // match the text.
    if (text.endsWith('\n'))
        lines_.removeLast();
    // open_ is set before the marker search, so a file lacking a section stays IsOpen while Ready
    // is false and Open returns false.
    open_ = true;
    FindPair(lines_, QByteArrayLiteral("{BEGIN TO}"), QByteArrayLiteral("{END TO}"), beginTO_,
             endTO_);
    FindPair(lines_, QByteArrayLiteral("{BEGIN K}"), QByteArrayLiteral("{END K}"), beginK_, endK_);
    if (!Ready()) {
        problem_ = QStringLiteral("Το αρχείο συντελεστών T.O. και Κ %1 δεν έχει τη μορφή που "
                                  "περιμένει το πρόγραμμα.")
                       .arg(ShownPath(path));
        return false;
    }
    return true;
}

void TOKFile::Close() {
    lines_.clear();
    open_ = false;
    beginTO_ = endTO_ = beginK_ = endK_ = 0;
    problem_.clear();
}

qint32 TOKFile::ReadCell(int begin, int end, int row, int start, int width, double& value) const {
    value = 0;
    if (!open_)
        return kTOKNoFile;
    const int line = begin + row;
    if (!(line < end) || line < 1 || line > int(lines_.size()))
        return kTOKOutOfSection;
    // Positions before the first character count as the first.
    const QByteArray cell = lines_[line - 1].mid(std::max(start, 0), width);
    const qint32 err = ReadCellNumber(cell, value);
    if (err != 0)
        value = 0;
    return err;
}

qint32 TOKFile::ReadTOCell(int column, int row, double& value) const {
    // Column c starts at (c - 1) * 8, so column 3 reads characters 16 to 23.
    const qint32 err = ReadCell(beginTO_, endTO_, row, (column - 1) * 8, 8, value);
    if (err == 0) {
        // The cell is held as a 6-byte real.
        value = AsReal48(value);
    }
    return err;
}

qint32 TOKFile::ReadKCell(int column, int row, qint32& value) const {
    double v = 0;
    // Column c starts at (c - 1) * 5 and reads 4 characters, so column 3 reads 10 to 13 and skips
    // the fifth character of each stride.
    const qint32 err = ReadCell(beginK_, endK_, row, (column - 1) * 5, 4, v);
    // Rounding rather than truncating matters because 0.29 * 100 is 28.999999999999996 in double
    // arithmetic and would otherwise become 28. The text "1.25" gives 125.
    value = err == 0 ? qint32(RoundEven(v * 100)) : 0;
    return err;
}

// Leading blanks and one sign are skipped; after that only digits and a single '.' are allowed,
// and a trailing blank is also an error. " -1.5" gives -1.5 and 0. "1.2.3" returns 4, the position
// of the second point. "   " and "+." have no digits, so they return n + 1.
qint32 ReadCellNumber(const QByteArray& text, double& value) {
    value = 0;
    int i = 0;
    const int n = int(text.size());
    while (i < n && text[i] == ' ')
        ++i;
    const int numberStart = i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool digits = false;
    bool point = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return i + 1;
        }
    }
    if (!digits)
        return n + 1;
    // QByteArray reads with "." whatever the locale.
    bool ok = false;
    // The parse starts at the sign, if any, because the blanks before numberStart have already
    // been checked.
    value = text.mid(numberStart).toDouble(&ok);
    return ok ? 0 : numberStart + 1;
}
