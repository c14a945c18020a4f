/*
 * Converts between QString and code page 1253 through two tables built once from iconv. toUnicode
 * maps each byte to one UTF-16 unit, and fromUnicode maps each UTF-16 unit back to a byte, or to
 * '?' when there is none. Encoding writes one byte per UTF-16 unit and stops at the capacity;
 * decoding writes one unit per byte. FromUtf8OrCp1253 tries UTF-8 first and falls back to the code
 * page when the decoded text looks like code page bytes.
 */
#include "Cp1253.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <iconv.h>

namespace {

// The code table is taken from the C library once, byte by byte.
struct CodePage {
    std::array<char16_t, 256> toUnicode{};
    // Indexed by UTF-16 unit: record texts are encoded a great deal, a look-up per letter.
    std::array<char, 0x10000> fromUnicode;

    CodePage() {
        fromUnicode.fill('?');
        std::array<bool, 0x10000> taken{};
        iconv_t cd = iconv_open("UTF-16LE", "CP1253");
        for (int b = 0; b < 256; ++b) {
            char in = char(b);
            char16_t out = 0xFFFD;
            // Without iconv only bytes below 128 map, each to itself; every other byte stays
            // U+FFFD.
            if (cd != iconv_t(-1)) {
                char* inp = &in;
                size_t inLeft = 1;
                char16_t buf[2] = {0, 0};
                char* outp = reinterpret_cast<char*>(buf);
                size_t outLeft = sizeof buf;
                // The state is reset before each byte so one conversion cannot affect the next.
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                // A byte counts only when iconv took it whole and wrote exactly one UTF-16 unit.
                if (iconv(cd, &inp, &inLeft, &outp, &outLeft) != size_t(-1) && inLeft == 0 &&
                    outLeft == sizeof buf - 2)
                    out = buf[0];
            } else if (b < 128) {
                out = char16_t(b);
            }
            toUnicode[b] = out;
            // When two bytes decode to the same character, the lower byte keeps the reverse
            // mapping; U+FFFD is never mapped back, so it encodes as '?'.
            if (out != 0xFFFD && !taken[out]) {
                taken[out] = true;
                fromUnicode[out] = char(b);
            }
        }
        if (cd != iconv_t(-1))
            iconv_close(cd);
    }
};

const CodePage& Table() {
    // A function-local static, built once on first use.
    static const CodePage table;
    return table;
}

} // namespace

QByteArray ToCp1253(const QString& text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    ToCp1253(text, out.data(), int(out.size()));
    return out;
}

int ToCp1253(const QString& text, char* out, int capacity) {
    const CodePage& t = Table();
    const int n = std::min(int(text.size()), capacity);
    const QChar* in = text.constData();
    for (int i = 0; i < n; ++i)
        out[i] = t.fromUnicode[in[i].unicode()];
    return n;
}

QString FromCp1253(const char* data, int size) {
    const CodePage& t = Table();
    QString out(size, Qt::Uninitialized);
    QChar* d = out.data();
    for (int i = 0; i < size; ++i)
        d[i] = QChar(t.toUnicode[quint8(data[i])]);
    return out;
}

QString FromCp1253(const QByteArray& bytes) {
    return FromCp1253(bytes.constData(), int(bytes.size()));
}

bool Cp1253Holds(char32_t c) {
    // '?' is also the table's marker for a missing character, so it is tested on its own; anything
    // beyond the BMP lies outside the table.
    return c < 0x10000 && (c == U'?' || Table().fromUnicode[c] != '?');
}

QString Cp1253Kept(const QString& text) {
    return FromCp1253(ToCp1253(text));
}

QString FromUtf8OrCp1253(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    // UTF-8 decoding failed somewhere, so replacement characters are counted against the other
    // non-ASCII characters. Ten well-formed Greek letters with one damaged byte give 10 > 1, and
    // the text stays UTF-8; a tie or more replacements decodes the bytes again as code page 1253.
    qsizetype replaced = 0;
    qsizetype letters = 0; // decoded beyond ASCII
    for (const QChar c : text) {
        if (c == QChar::ReplacementCharacter)
            ++replaced;
        else if (c.unicode() >= 0x80)
            ++letters;
    }
    return letters > replaced ? text : FromCp1253(bytes);
}
