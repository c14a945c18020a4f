#pragma once

#include <QByteArray>
#include <QString>

// A stored record: a fixed-size byte buffer read and written at offsets, as the records lie
// on disk (little-endian, packed). Each record's owner lists its offsets once; reads and
// writes outside the buffer are refused (they read as zero and write nothing).
class RecordImage {
public:
    explicit RecordImage(int size = 0);

    int size() const { return int(bytes_.size()); }
    const QByteArray& bytes() const { return bytes_; }
    void Clear();
    // Copies an image read from a file or a field: a shorter one fills only its prefix, the
    // rest is zero. False when the sizes differ.
    bool Assign(const QByteArray& image);

    quint8 Byte(int offset) const;
    void SetByte(int offset, quint8 value);
    bool Bool(int offset) const { return Byte(offset) != 0; }
    void SetBool(int offset, bool value) { SetByte(offset, value ? 1 : 0); }
    qint16 Int16(int offset) const;
    void SetInt16(int offset, qint16 value);
    qint32 Int32(int offset) const;
    void SetInt32(int offset, qint32 value);
    double Real48(int offset) const;
    // False, the bytes untouched, for an infinite or NaN value (and outside the image).
    bool SetReal48(int offset, double value);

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
