/*
 * Free functions that pass each call to the codec that RunSqrCodec returns, so callers need not
 * hold the codec; only EncodeDromosCode has a free encoder here.
 */
#include "SqrCodec.h"

qint16 EncodeDromosCode(qint16 plain) {
    return RunSqrCodec().EncodeDromosCode(plain);
}

qint16 DecodeDromosCode(qint16 stored) {
    return RunSqrCodec().DecodeDromosCode(stored);
}

qint16 DecodeZoneCode(qint16 stored, qint16 block) {
    return RunSqrCodec().DecodeZoneCode(stored, block);
}

qint16 DecodeSideSE(qint16 stored, qint16 block) {
    return RunSqrCodec().DecodeSideSE(stored, block);
}

qint16 DecodeSAOCode(qint16 stored, qint16 block) {
    return RunSqrCodec().DecodeSAOCode(stored, block);
}
