#include "RecordImage.h"

#include <QtEndian>

#include "platform/record/Cp1253.h"
#include "platform/record/Real48.h"

RecordImage::RecordImage(int size) : bytes_(size, '\0') {}

void RecordImage::Clear() {
    bytes_.fill('\0');
}

bool RecordImage::Assign(const QByteArray& image) {
    Clear();
    const int n = int(std::min<qsizetype>(image.size(), bytes_.size()));
    std::copy_n(image.constData(), n, bytes_.data());
    return image.size() == bytes_.size();
}

bool RecordImage::Fits(int offset, int length) const {
    const bool ok = offset >= 0 && length >= 0 && offset + length <= bytes_.size();
    Q_ASSERT_X(ok, "RecordImage", "access outside the record");
    return ok;
}

quint8 RecordImage::Byte(int offset) const {
    return Fits(offset, 1) ? quint8(bytes_[offset]) : 0;
}

void RecordImage::SetByte(int offset, quint8 value) {
    if (Fits(offset, 1))
        bytes_[offset] = char(value);
}

qint16 RecordImage::Int16(int offset) const {
    return Fits(offset, 2) ? qFromLittleEndian<qint16>(bytes_.constData() + offset) : 0;
}

void RecordImage::SetInt16(int offset, qint16 value) {
    if (Fits(offset, 2))
        qToLittleEndian<qint16>(value, bytes_.data() + offset);
}

qint32 RecordImage::Int32(int offset) const {
    return Fits(offset, 4) ? qFromLittleEndian<qint32>(bytes_.constData() + offset) : 0;
}

void RecordImage::SetInt32(int offset, qint32 value) {
    if (Fits(offset, 4))
        qToLittleEndian<qint32>(value, bytes_.data() + offset);
}

double RecordImage::Real48(int offset) const {
    return Fits(offset, 6)
               ? ReadReal48(reinterpret_cast<const uint8_t*>(bytes_.constData()) + offset)
               : 0.0;
}

bool RecordImage::SetReal48(int offset, double value) {
    return Fits(offset, 6) &&
           WriteReal48(value, reinterpret_cast<uint8_t*>(bytes_.data()) + offset);
}

QString RecordImage::String(int offset, int capacity) const {
    if (!Fits(offset, capacity + 1))
        return {};
    const int len = std::min<int>(quint8(bytes_[offset]), capacity);
    return FromCp1253(bytes_.constData() + offset + 1, len);
}

void RecordImage::SetString(int offset, int capacity, const QString& text) {
    if (!Fits(offset, capacity + 1))
        return;
    const QByteArray b = ToCp1253(text).left(capacity);
    bytes_[offset] = char(b.size());
    std::copy_n(b.constData(), b.size(), bytes_.data() + offset + 1);
}

QByteArray RecordImage::Slice(int offset, int length) const {
    return Fits(offset, length) ? bytes_.mid(offset, length) : QByteArray(length, '\0');
}

void RecordImage::SetSlice(int offset, const QByteArray& bytes) {
    if (Fits(offset, int(bytes.size())))
        std::copy_n(bytes.constData(), bytes.size(), bytes_.data() + offset);
}
