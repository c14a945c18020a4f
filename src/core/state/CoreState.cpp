/*
 * Keeps one CoreState for the whole run behind a function-local owner. Core() hands out a
 * reference to the current object, ResetCore replaces it with a freshly built one, and each
 * accessor returns a member of whichever object is current at the call, so a reference held across
 * ResetCore points into the destroyed object. CoreIsReset checks the current object against a
 * freshly built one.
 */
#include "CoreState.h"

#include <memory>

#include "core/office/Files.h"
#include "core/records/Entypa.h"

namespace {
std::unique_ptr<CoreState>& Instance() {
    // Built on the first call.
    static std::unique_ptr<CoreState> state = std::make_unique<CoreState>();
    return state;
}
} // namespace

CoreState& Core() {
    return *Instance();
}

void ResetCore() {
    // The old state is destroyed here, with every member it held.
    Instance() = std::make_unique<CoreState>();
}

TAAParamsRec& AAParams() {
    return Core().AAParams;
}

TNotaryRec& NotaryRecord() {
    return Core().NotaryRecord;
}

QString& TemplatesFolder() {
    return Core().TemplatesFolder;
}

FyaaRecord& CurFyaa() {
    return Core().CurFyaa;
}

KapaRecord& CurKapa() {
    return Core().CurKapa;
}

AaghsRecord& CurAaghs() {
    return Core().CurAaghs;
}

FmaRecord& CurFma() {
    return Core().CurFma;
}

GonikesRecord& CurGonikes() {
    return Core().CurGonikes;
}

KlirRecord& CurKlir() {
    return Core().CurKlir;
}

FyaaLocationSink& CurFyaaLocationSink() {
    return Core().FyaaLocationSink;
}

QSet<QString>& ToldDamagedActRows() {
    return Core().ToldDamagedRows;
}

// Aaghs, and any value not listed, gives CurAaghs.
SheetRecord& CurSheet(SheetFamily family) {
    switch (family) {
    case SheetFamily::Fyaa:
        return Core().CurFyaa;
    case SheetFamily::Kapa:
        return Core().CurKapa;
    case SheetFamily::Aaghs:
        break;
    }
    return Core().CurAaghs;
}

DeclarationRecord* DeclarationOf(const QString& action) {
    const auto is = [&action](const char* name) {
        // Case-insensitive, so "ACFMA" opens CurFma as well.
        return action.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (is("acFMA"))
        return &Core().CurFma;
    if (is("acDorees"))
        return &Core().CurGonikes;
    if (is("acKlir"))
        return &Core().CurKlir;
    return nullptr;
}

bool CoreIsReset() {
    const CoreState& s = Core();
    const CoreState fresh;
    // Records are compared by the bytes of their image; sheets add EntType, AA and EntypoDescr,
    // declarations add InCode and EntypoDescr.
    const auto same = [](const auto& a, const auto& b) {
        return a.image.bytes() == b.image.bytes();
    };
    const auto sameSheet = [&](const SheetRecord& a, const SheetRecord& b) {
        return a.EntType == b.EntType && a.AA == b.AA && a.EntypoDescr == b.EntypoDescr &&
               same(a, b);
    };
    const auto sameDeclaration = [&](const DeclarationRecord& a, const DeclarationRecord& b) {
        return a.InCode == b.InCode && a.EntypoDescr == b.EntypoDescr && same(a, b);
    };
    // Also requires no location sink set, no damaged rows told and no docked form.
    return same(s.AAParams, fresh.AAParams) && same(s.NotaryRecord, fresh.NotaryRecord) &&
           s.TemplatesFolder == fresh.TemplatesFolder && same(s.CurPraxi, fresh.CurPraxi) &&
           s.CurPraxi.Descr() == fresh.CurPraxi.Descr() && sameSheet(s.CurFyaa, fresh.CurFyaa) &&
           sameSheet(s.CurKapa, fresh.CurKapa) && sameSheet(s.CurAaghs, fresh.CurAaghs) &&
           sameDeclaration(s.CurFma, fresh.CurFma) &&
           sameDeclaration(s.CurGonikes, fresh.CurGonikes) &&
           sameDeclaration(s.CurKlir, fresh.CurKlir) && !s.FyaaLocationSink &&
           s.ToldDamagedRows.isEmpty() && s.DockedSheet.isNull();
}
