#pragma once

#include <QByteArray>
#include <QString>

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

    quint8 Get(ByteField f) const { return Byte(f.offset); }
    bool Get(BoolField f) const { return Bool(f.offset); }
    qint16 Get(Int16Field f) const { return Int16(f.offset); }
    qint32 Get(Int32Field f) const { return Int32(f.offset); }
    double Get(Real48Field f) const { return Real48(f.offset); }
    QString Get(TextField f) const { return String(f.offset, f.capacity); }
    QString Get(NumberTextField f) const { return String(f.offset, f.capacity); }
    QByteArray Get(BytesField f) const { return Slice(f.offset, f.size); }

    void Set(ByteField f, quint8 value) { SetByte(f.offset, value); }
    void Set(BoolField f, bool value) { SetBool(f.offset, value); }
    void Set(Int16Field f, qint16 value) { SetInt16(f.offset, value); }
    void Set(Int32Field f, qint32 value) { SetInt32(f.offset, value); }
    void Set(Real48Field f, double value) { SetReal48(f.offset, value); }
    // A text is cut to the field's capacity; the bytes after it keep what they held.
    void Set(TextField f, const QString& text) { SetString(f.offset, f.capacity, text); }
    void Set(NumberTextField f, const QString& text) { SetString(f.offset, f.capacity, text); }
    // Writes at most the field's size; a shorter run leaves the rest of the field as it was.
    void Set(BytesField f, const QByteArray& bytes) { SetSlice(f.offset, bytes.left(f.size)); }
    void Clear(BytesField f) { SetSlice(f.offset, QByteArray(f.size, '\0')); }

    quint8 Byte(int offset) const;
    void SetByte(int offset, quint8 value);
    bool Bool(int offset) const { return Byte(offset) != 0; }
    void SetBool(int offset, bool value) { SetByte(offset, value ? 1 : 0); }
    qint16 Int16(int offset) const;
    void SetInt16(int offset, qint16 value);
    qint32 Int32(int offset) const;
    void SetInt32(int offset, qint32 value);
    double Real48(int offset) const;
    void SetReal48(int offset, double value);

    // A short string of the given capacity: a length byte, then up to capacity bytes of code
    // page 1253. A length byte beyond the capacity reads as the capacity. Writing cuts the
    // text to the capacity and leaves the bytes after the text as they were.
    QString String(int offset, int capacity) const;
    void SetString(int offset, int capacity, const QString& text);

    QByteArray Slice(int offset, int length) const;
    void SetSlice(int offset, const QByteArray& bytes);

private:
    bool Fits(int offset, int length) const;
    QByteArray bytes_;
};
