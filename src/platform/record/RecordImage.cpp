/*
 * Reads and writes typed fields in a fixed-size, zero-filled byte buffer. Every accessor first
 * asks Fits about its offset and length; an access that does not fit reads zero or empty and
 * writes nothing. Integers are little-endian, reals go through Real48, and texts go through the
 * code page 1253 tables, either as a length-prefixed short string or as a zero-ended run.
 */
#include "RecordImage.h"

#include <QtEndian>
#include <algorithm>

#include "platform/record/Cp1253.h"
#include "platform/record/Real48.h"

RecordImage::RecordImage(int size) : bytes_(size, '\0') {}

void RecordImage::Clear() {
    bytes_.fill('\0');
}

bool RecordImage::Assign(const QByteArray& image) {
    Clear();
    // A longer image is cut to the buffer's size, and a shorter one fills a prefix of the cleared
    // buffer; both report false.
    const int n = int(std::min<qsizetype>(image.size(), bytes_.size()));
    std::copy_n(image.constData(), n, bytes_.data());
    return image.size() == bytes_.size();
}

quint8 RecordImage::Get(ByteField f) const {
    return Fits(f.offset, 1) ? quint8(bytes_[f.offset]) : 0;
}

void RecordImage::Set(ByteField f, quint8 value) {
    if (Fits(f.offset, 1))
        bytes_[f.offset] = char(value);
}

qint32 RecordImage::Get(Int32Field f) const {
    return Fits(f.offset, 4) ? qFromLittleEndian<qint32>(bytes_.constData() + f.offset) : 0;
}

void RecordImage::Set(Int32Field f, qint32 value) {
    if (Fits(f.offset, 4))
        qToLittleEndian<qint32>(value, bytes_.data() + f.offset);
}

double RecordImage::Get(Real48Field f) const {
    return Fits(f.offset, 6)
               ? ReadReal48(reinterpret_cast<const uint8_t*>(bytes_.constData()) + f.offset)
               : 0.0;
}

bool RecordImage::Set(Real48Field f, double value) {
    return Fits(f.offset, 6) &&
           WriteReal48(value, reinterpret_cast<uint8_t*>(bytes_.data()) + f.offset);
}

QString RecordImage::Text(int offset, int capacity) const {
    // The length byte comes before the characters, so the field spans capacity + 1 bytes.
    if (!Fits(offset, capacity + 1))
        return {};
    const int len = std::min<int>(quint8(bytes_[offset]), capacity);
    return FromCp1253(bytes_.constData() + offset + 1, len);
}

void RecordImage::SetText(int offset, int capacity, const QString& text) {
    if (!Fits(offset, capacity + 1))
        return;
    char* at = bytes_.data() + offset;
    // The length byte records how many characters were written: a 20-character text in a field of
    // capacity 15 writes 15 bytes and a length of 15.
    at[0] = char(ToCp1253(text, at + 1, capacity));
}

QByteArray RecordImage::Get(BytesField f) const {
    // Out of range the caller still gets a run of the field's size, all zero.
    return Fits(f.offset, f.size) ? bytes_.mid(f.offset, f.size) : QByteArray(f.size, '\0');
}

void RecordImage::Set(BytesField f, const QByteArray& bytes) {
    // Cut first so that a longer run never writes past the field.
    const QByteArray b = bytes.left(f.size);
    if (Fits(f.offset, f.size))
        std::copy_n(b.constData(), b.size(), bytes_.data() + f.offset);
}

void RecordImage::Clear(BytesField f) {
    if (Fits(f.offset, f.size))
        std::fill_n(bytes_.data() + f.offset, f.size, '\0');
}

QString RecordImage::Get(ZeroTextField f) const {
    if (!Fits(f.offset, f.size))
        return {};
    const char* at = bytes_.constData() + f.offset;
    // Without a zero byte the text runs to the field's end.
    const int len = int(std::find(at, at + f.size, '\0') - at);
    return FromCp1253(at, len);
}

void RecordImage::Set(ZeroTextField f, const QString& text) {
    if (!Fits(f.offset, f.size))
        return;
    char* at = bytes_.data() + f.offset;
    // Zeroed first so a shorter text leaves none of the old characters behind; a text that fills
    // the field has no closing zero, and the reader accepts that.
    std::fill(at, at + f.size, '\0');
    ToCp1253(text, at, f.size);
}
