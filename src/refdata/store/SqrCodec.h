#pragma once

#include <QtGlobal>

// The block tables keep their street, zone, SE and SAO columns converted by conversions of the
// data set: 16-bit values in and out, all but the street codes keyed by the row's block code.
// Reading a block decodes them; the generator and the street filter of the block dialog encode.

class ISqrCodec {
public:
    virtual ~ISqrCodec() = default;
    virtual qint16 EncodeDromosCode(qint16 plain) const = 0;
    virtual qint16 DecodeDromosCode(qint16 stored) const = 0;
    virtual qint16 EncodeZoneCode(qint16 plain, qint16 block) const = 0;
    virtual qint16 DecodeZoneCode(qint16 stored, qint16 block) const = 0;
    virtual qint16 EncodeSideSE(qint16 plain, qint16 block) const = 0;
    virtual qint16 DecodeSideSE(qint16 stored, qint16 block) const = 0;
    virtual qint16 EncodeSAOCode(qint16 plain, qint16 block) const = 0;
    virtual qint16 DecodeSAOCode(qint16 stored, qint16 block) const = 0;
};

// The shipped data set stores plain values.
class IdentitySqrCodec : public ISqrCodec {
public:
    qint16 EncodeDromosCode(qint16 v) const override { return v; }
    qint16 DecodeDromosCode(qint16 v) const override { return v; }
    qint16 EncodeZoneCode(qint16 v, qint16) const override { return v; }
    qint16 DecodeZoneCode(qint16 v, qint16) const override { return v; }
    qint16 EncodeSideSE(qint16 v, qint16) const override { return v; }
    qint16 DecodeSideSE(qint16 v, qint16) const override { return v; }
    qint16 EncodeSAOCode(qint16 v, qint16) const override { return v; }
    qint16 DecodeSAOCode(qint16 v, qint16) const override { return v; }
};

// The codec of the run; the identity unless a data set needs another. The layer's owner object
// (refdata/state/RefDataState) keeps it.
const ISqrCodec& RunSqrCodec();
// Through the codec of the run.
qint16 EncodeDromosCode(qint16 plain);
qint16 DecodeDromosCode(qint16 stored);
qint16 DecodeZoneCode(qint16 stored, qint16 block);
qint16 DecodeSideSE(qint16 stored, qint16 block);
qint16 DecodeSAOCode(qint16 stored, qint16 block);
