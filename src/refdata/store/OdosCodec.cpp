/*
 * Converts street names between plain and stored spelling one character at a time.
 * AlphabetOdosCodec maps each character by its position in one alphabet to the same position in
 * the other, and swaps the apostrophe. The free functions go through the run's codec from
 * RunOdosCodec.
 */
#include "OdosCodec.h"

namespace {

QString Substitute(const QString& text, QChar apostropheFrom, QChar apostropheTo,
                   const QString& from, const QString& to) {
    QString out = text;
    for (QChar& c : out) {
        if (c == apostropheFrom) {
            c = apostropheTo;
            continue;
        }
        // The apostrophe is checked first. Characters in neither set pass unchanged, and a
        // character listed twice maps by its first position.
        const qsizetype i = from.indexOf(c);
        if (i >= 0)
            c = to[i];
    }
    return out;
}

} // namespace

AlphabetOdosCodec::AlphabetOdosCodec(QString plainAlphabet, QString storedAlphabet,
                                     QChar storedApostrophe)
    : plain_(std::move(plainAlphabet)), stored_(std::move(storedAlphabet)),
      apostrophe_(storedApostrophe) {
    Q_ASSERT(plain_.size() == stored_.size());
    // Truncating both alphabets to the shorter length keeps to[i] in range in release builds.
    const qsizetype n = std::min(plain_.size(), stored_.size());
    plain_.truncate(n);
    stored_.truncate(n);
}

QString AlphabetOdosCodec::Encode(const QString& plain) const {
    return Substitute(plain, QLatin1Char('\''), apostrophe_, plain_, stored_);
}

QString AlphabetOdosCodec::Decode(const QString& stored) const {
    return Substitute(stored, apostrophe_, QLatin1Char('\''), stored_, plain_);
}

QString EncodeOdosName(const QString& plain) {
    return RunOdosCodec().Encode(plain);
}

QString DecodeOdosName(const QString& stored) {
    return RunOdosCodec().Decode(stored);
}
