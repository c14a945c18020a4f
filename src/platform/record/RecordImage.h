#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include "platform/record/RecordFields.h"

// A stored record: a fixed-size byte buffer read and written by field, as the records lie on
// disk (little-endian, packed). Each record's layout lists its fields once (RecordFields.h);
// reads and writes outside the buffer are refused (they read as zero and write nothing).
class RecordImage {
public:
    explicit RecordImage(int size = 0);

    int size() const { return int(bytes_.size()); }
    const QByteArray& bytes() const { return bytes_; }
    void Clear();
    // Copies an image read from a file or a field: a shorter one fills only its prefix, the
    // rest is zero. False when the sizes differ.
    bool Assign(const QByteArray& image);

    quint8 Get(ByteField f) const;
    bool Get(BoolField f) const { return Get(ByteField{f.offset}) != 0; }
    qint16 Get(Int16Field f) const {
        return Fits(f.offset, 2) ? qFromLittleEndian<qint16>(bytes_.constData() + f.offset) : 0;
    }
    qint32 Get(Int32Field f) const;
    double Get(Real48Field f) const;
    // A length byte beyond the capacity reads as the capacity.
    QString Get(TextField f) const { return Text(f.offset, f.capacity); }
    QString Get(NumberTextField f) const { return Text(f.offset, f.capacity); }
    QByteArray Get(BytesField f) const;
    QString Get(ZeroTextField f) const;

    void Set(ByteField f, quint8 value);
    void Set(BoolField f, bool value) { Set(ByteField{f.offset}, value ? 1 : 0); }
    void Set(Int16Field f, qint16 value) {
        if (Fits(f.offset, 2))
            qToLittleEndian<qint16>(value, bytes_.data() + f.offset);
    }
    void Set(Int32Field f, qint32 value);
    // False, the bytes untouched, for an infinite or NaN value (and outside the image).
    bool Set(Real48Field f, double value);
    // A text is cut to the field's capacity; the bytes after it keep what they held.
    void Set(TextField f, const QString& text) { SetText(f.offset, f.capacity, text); }
    void Set(NumberTextField f, const QString& text) { SetText(f.offset, f.capacity, text); }
    // Writes at most the field's size; a shorter run leaves the rest of the field as it was.
    void Set(BytesField f, const QByteArray& bytes);
    void Clear(BytesField f);
    // The whole field is zeroed, then the text written cut to the field's size.
    void Set(ZeroTextField f, const QString& text);

private:
    // Inline: every field access of a record asks it.
    bool Fits(int offset, int length) const {
        const bool ok = offset >= 0 && length >= 0 && offset + length <= bytes_.size();
        Q_ASSERT_X(ok, "RecordImage", "access outside the record");
        return ok;
    }
    // A short string: a length byte, then up to capacity bytes of code page 1253.
    QString Text(int offset, int capacity) const;
    void SetText(int offset, int capacity, const QString& text);

    QByteArray bytes_;
};
