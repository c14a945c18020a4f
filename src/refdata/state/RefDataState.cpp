/*
 * Keeps the run's single RefDataState in a function-local unique_ptr and hands out references to
 * it and its parts. ResetRefData swaps in a new default object, so a reference taken before a
 * reset must not be used after it.
 */
#include "RefDataState.h"

#include <memory>

#include "refdata/store/RefRowCheck.h"

namespace {
std::unique_ptr<RefDataState>& Instance() {
    static std::unique_ptr<RefDataState> state = std::make_unique<RefDataState>();
    return state;
}
} // namespace

RefDataState& RefData() {
    return *Instance();
}

void ResetRefData() {
    Instance() = std::make_unique<RefDataState>();
}

TZoneWorkRec& ZoneWork() {
    return RefData().ZoneWork;
}

MapOTState& MapOT() {
    return RefData().MapOT;
}

TOKFile& RunTOKFile() {
    return RefData().TOK;
}

SAODialogState& SAOState() {
    return RefData().SAO;
}

const IOdosNameCodec& RunOdosCodec() {
    return *RefData().OdosCodec;
}

const ISqrCodec& RunSqrCodec() {
    return *RefData().SqrCodec;
}

QSet<QString>& RefusedRefRows() {
    return RefData().RefusedRows;
}

// The whole state is returned through its ZoneEngineValues base.
ZoneEngineValues& ZoneEngine() {
    return RefData();
}

bool RefDataIsReset() {
    const RefDataState& s = RefData();
    // Compares against a newly built default; the codecs pass only while they are the identity
    // types.
    const RefDataState fresh;
    // The shipped data set's conversions are the identity; any other was set by someone.
    return s.ZoneWork.Image.bytes() == fresh.ZoneWork.Image.bytes() &&
           s.ZoneSheetKind == fresh.ZoneSheetKind && s.ZoneCalcDate == fresh.ZoneCalcDate &&
           s.ProsopsCount == fresh.ProsopsCount && s.ProsanatAnswer == fresh.ProsanatAnswer &&
           s.EidikoSOFlag1 == fresh.EidikoSOFlag1 && s.EidikoSOFlag2 == fresh.EidikoSOFlag2 &&
           !s.TOK.IsOpen() && s.ZoneAnswers.IsEmpty() && s.RefusedRows.isEmpty() &&
           s.SAO == fresh.SAO && s.MapOT.IsEmpty() &&
           dynamic_cast<const IdentityOdosCodec*>(s.OdosCodec.get()) &&
           dynamic_cast<const IdentitySqrCodec*>(s.SqrCodec.get());
}
