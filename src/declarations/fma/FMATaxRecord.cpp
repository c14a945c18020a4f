/*
 * Rebuilds a tax Input from a saved record image. It reads each buyer and seller with an age, the
 * values, the mixed-system total through MixedTotal and the exemptions' fields, so CalcTax can run
 * on a saved declaration. WriteShares puts computed shares back into the image.
 */
#include "declarations/fma/FMATax.h"

#include "core/records/EntypaRecords.h"
#include "core/records/FmaLayout.h"

using namespace Qt::StringLiterals;

// The tax's inputs read from the saved image, so that a declaration computes the same without
// its window.

namespace FmaTax {

namespace {

FmaTax::Party ReadParty(const RecordImage& image, int start, int ageSlot) {
    Party p;
    p.bigName = image.Get(At(start, FmaParty::BigName));
    p.pk = image.Get(At(start, FmaParty::PK));
    p.ck = image.Get(At(start, FmaParty::CK));
    p.ep = image.Get(At(start, FmaParty::EP));
    // Ages sit in slots 1 to 5 for buyers and 6 to 10 for sellers, as FromRecord passes them.
    p.age = image.Get(FmaLayout::Age(ageSlot));
    if (p.age.isEmpty()) // the form's age edit keeps its "0"
        p.age = u"0"_s;
    return p;
}

// A number edit shows nothing for 0 or less.
QString NumberText(qint32 n) {
    return n > 0 ? QString::number(n) : QString();
}

bool Ticked(const RecordImage& image, TextField flag) {
    // Only the text 1 counts as ticked, and any other text, empty included, counts as unticked.
    return image.Get(flag) == u"1"_s;
}

} // namespace

Input FromRecord(const FmaRecord& rec) {
    namespace F = FmaLayout;
    const RecordImage& image = rec.image;
    Input in;
    for (int i = 1; i <= PartyCount; ++i) {
        in.buyers[i - 1] = ReadParty(image, F::Buyer(i), i);
        in.sellers[i - 1] = ReadParty(image, F::Seller(i), PartyCount + i);
        in.agor[i - 1] = Ticked(image, F::Agor(i));
    }
    in.fullAxia = image.Get(F::FullAxia);
    in.timima = image.Get(F::Timima);
    std::array<double, MixedRowCount> ab{}, ac{};
    for (int r = 1; r <= MixedRowCount; ++r) {
        ab[r - 1] = image.Get(At(F::Mixed(r), FmaMixed::TotalAxiaAB));
        ac[r - 1] = image.Get(At(F::Mixed(r), FmaMixed::TotalAxiaAC));
    }
    in.mixedTotal = MixedTotal(ab, ac, image.Get(F::ApodoxiTempAxias));
    in.ypoboli = image.Get(F::Ypoboli);

    // Family status and children are read only when first residence is asked. Otherwise katast
    // stays -1 and tekna stays empty, as the form shows them.
    in.apalFirst = image.Get(F::ApalFirst);
    if (in.apalFirst) {
        in.katast = image.Get(F::Katast);
        in.tekna = NumberText(image.Get(F::Tekna));
    }
    in.apalAgrot = image.Get(F::ApalAgrot);
    in.prevApal = image.Get(F::PrevApal);
    // The agricultural fields likewise keep their defaults, neosAgrot -1 and empty texts, when
    // that exemption is not asked, while prevApal is read either way.
    if (in.apalAgrot) {
        in.stremata = NumberText(image.Get(F::Stremata));
        in.stremataAxia = NumberText(image.Get(F::StremataAxia));
        in.neosAgrot = image.Get(F::NeosAgrot);
        in.prevStremata = NumberText(image.Get(F::PrevStremata));
        in.prevStremataAxia = NumberText(image.Get(F::PrevStremataAxia));
    }
    in.oikopedo = Ticked(image, F::Oikopedo);
    in.pirosb = Ticked(image, F::Pirosb);
    return in;
}

void WriteShares(RecordImage& image, const Shares& shares) {
    for (int i = 1; i <= PartyCount; ++i) {
        image.Set(FmaLayout::BuyerShare(i), shares.Buyer(i));
        image.Set(FmaLayout::SellerShare(i), shares.Seller(i));
    }
}

} // namespace FmaTax
