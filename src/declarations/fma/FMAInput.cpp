/*
 * Collects, from a stored declaration's record, the input the transfer tax computation needs. Each
 * buyer and seller becomes a party with surname, three share texts and an age. The booleans stored
 * as text count as set only when they equal "1". The mixed-system rows are reduced to a single
 * total with the accepted provisional value. Whole-number boxes become the text the box would
 * show.
 */
#include "FMAInput.h"

using namespace Qt::StringLiterals;
namespace L = FmaLayout;
namespace P = FmaParty;

namespace {

FmaTax::Party PartyAt(const RecordImage& image, int start, int ageSlot) {
    // Ages are held apart from the party slots: buyer i uses age slot i, and seller i uses slot
    // PartyCount + i, matching each side's ageBase.
    return {image.Get(At(start, P::BigName)), image.Get(At(start, P::PK)),
            image.Get(At(start, P::CK)), image.Get(At(start, P::EP)), image.Get(L::Age(ageSlot))};
}

// A whole number as its box shows it: empty for 0 or less.
QString Whole(qint32 n) {
    return n > 0 ? QString::number(n) : QString();
}

} // namespace

FmaTax::Input FmaTaxInputOf(const FmaRecord& record) {
    const RecordImage& image = record.image;
    FmaTax::Input in;
    for (int i = 1; i <= L::PartyCount; ++i) {
        in.buyers[size_t(i - 1)] = PartyAt(image, L::Buyer(i), i);
        in.sellers[size_t(i - 1)] = PartyAt(image, L::Seller(i), L::PartyCount + i);
        // Any text other than "1", empty included, counts as not ticked.
        in.agor[size_t(i - 1)] = image.Get(L::Agor(i)) == u"1"_s;
    }
    in.fullAxia = image.Get(L::FullAxia);
    in.timima = image.Get(L::Timima);
    // Only the two computed totals of each row, (α)+(β) and (α)+(γ), reach the tax; MixedTotal
    // picks between them using the acceptance text.
    std::array<double, FmaTax::MixedRowCount> ab{}, ac{};
    for (int r = 1; r <= L::MixedRows; ++r) {
        ab[size_t(r - 1)] = image.Get(At(L::Mixed(r), FmaMixed::TotalAxiaAB));
        ac[size_t(r - 1)] = image.Get(At(L::Mixed(r), FmaMixed::TotalAxiaAC));
    }
    in.mixedTotal = FmaTax::MixedTotal(ab, ac, image.Get(L::ApodoxiTempAxias));
    in.ypoboli = image.Get(L::Ypoboli);
    in.apalFirst = image.Get(L::ApalFirst);
    in.katast = image.Get(L::Katast);
    in.tekna = Whole(image.Get(L::Tekna));
    in.apalAgrot = image.Get(L::ApalAgrot);
    in.stremata = Whole(image.Get(L::Stremata));
    in.stremataAxia = Whole(image.Get(L::StremataAxia));
    in.neosAgrot = image.Get(L::NeosAgrot);
    in.prevApal = image.Get(L::PrevApal);
    in.prevStremata = Whole(image.Get(L::PrevStremata));
    in.prevStremataAxia = Whole(image.Get(L::PrevStremataAxia));
    in.oikopedo = image.Get(L::Oikopedo) == u"1"_s;
    in.pirosb = image.Get(L::Pirosb) == u"1"_s;
    return in;
}
