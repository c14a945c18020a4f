#pragma once

#include <QString>

// Street names are kept in the streets tables and in the location record in a stored form:
// each character replaced through two alphabets of the data set. Whatever stores or searches a
// name uses the stored form, whatever shows one decodes it.

class IOdosNameCodec {
public:
    virtual ~IOdosNameCodec() = default;
    virtual QString Encode(const QString& plain) const = 0;
    virtual QString Decode(const QString& stored) const = 0;
};

// The shipped data set keeps names as they are.
class IdentityOdosCodec : public IOdosNameCodec {
public:
    QString Encode(const QString& plain) const override { return plain; }
    QString Decode(const QString& stored) const override { return stored; }
};

// A substitution by two alphabets of equal length, position for position, with the apostrophe
// handled on its own before them. A character in neither alphabet passes unchanged.
class AlphabetOdosCodec : public IOdosNameCodec {
public:
    AlphabetOdosCodec(QString plainAlphabet, QString storedAlphabet, QChar storedApostrophe);
    QString Encode(const QString& plain) const override;
    QString Decode(const QString& stored) const override;

private:
    QString plain_;
    QString stored_;
    QChar apostrophe_;
};

// The codec of the run; the identity unless a data set needs another. The layer's owner object
// (refdata/state/RefDataState) keeps it.
const IOdosNameCodec& RunOdosCodec();
// Through the codec of the run.
QString EncodeOdosName(const QString& plain);
QString DecodeOdosName(const QString& stored);
