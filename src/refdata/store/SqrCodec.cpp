#include "SqrCodec.h"

#include "refdata/store/RefDataState.h"

qint16 EncodeDromosCode(qint16 plain) {
    return RefData().SqrCodec->EncodeDromosCode(plain);
}

qint16 DecodeDromosCode(qint16 stored) {
    return RefData().SqrCodec->DecodeDromosCode(stored);
}

qint16 DecodeZoneCode(qint16 stored, qint16 block) {
    return RefData().SqrCodec->DecodeZoneCode(stored, block);
}

qint16 DecodeSideSE(qint16 stored, qint16 block) {
    return RefData().SqrCodec->DecodeSideSE(stored, block);
}

qint16 DecodeSAOCode(qint16 stored, qint16 block) {
    return RefData().SqrCodec->DecodeSAOCode(stored, block);
}
