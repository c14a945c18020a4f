/*
 * Turns a saved inheritance record into each printed page's label texts, reading only the record
 * image. Each function fills one page. The heirs' text fields are split between pages 2 and 3
 * through one span over KlirHeir::Texts. The earlier gifts are split the same way by column range,
 * pages 2 and 3 each taking part of the columns.
 */
#include "KlirFill.h"

#include <span>

#include "declarations/pages/DeclarationFill.h"
#include "declarations/pages/TurnedProxies.h"
#include "platform/base/NumberFormat.h"

using namespace Qt::StringLiterals;
namespace L = KlirLayout;

namespace {

// The heirs' boxes 2 to 9 print on page 2, boxes 10 to 16 on page 3.
constexpr int kPage2HeirTexts = 8;

// first(8) gives page 2 the heir boxes 2 to 9; subspan(8) gives page 3 the rest, from box 10 to
// 16.
const std::span<const TextField> kHeirTexts(KlirHeir::Texts);

} // namespace

PageFill FillKlirPage1(const KlirRecord& klir) {
    const RecordImage& image = klir.image;
    PageFill fill;
    SetTexts(fill, image,
             {{u"qlDOY", L::DOY},
              {u"qlDilType", L::DilType},
              {u"qlPubDate", L::PubDate},
              {u"qlArxi", L::Arxi}});
    FillPartyFields(fill, image, 1, 0, KlirDeceased::Texts);
    for (int k = 1; k <= 5; ++k)
        fill.SetText(u"qlBebai%1"_s.arg(k), image.Get(L::Bebai(k)));
    FillDocuments(fill, image, 8, &L::Dik);
    return fill;
}

PageFill FillKlirPage2(const KlirRecord& klir) {
    namespace E = KlirEnergRow;
    const RecordImage& image = klir.image;
    PageFill fill;
    for (int n = 1; n <= L::HeirCount; ++n) {
        const bool named = !image.Get(At(L::Heir(n), KlirHeir::AFM)).isEmpty();
        // An heir whose tax-number field is empty leaves its number label blank.
        fill.SetText(u"qlKlir%1_1"_s.arg(n), named ? QString::number(n) : QString());
    }
    FillRows(fill, image, u"qlKlir"_s, L::HeirCount, &L::Heir, 2,
             kHeirTexts.first(kPage2HeirTexts));
    FillRepresentativeName(fill, image, L::Antik);
    SetYesNo(fill, image, u"qlForolPsili"_s, L::ForolPsiliYes, L::ForolPsiliNo);
    FillRows(fill, image, u"qlEnerg"_s, L::EnergRows, &L::Energ, 1,
             {E::AA, E::Line, E::Eidos, E::Kategory, E::AntAxia, E::AgorAxia, E::TotalAxia});
    fill.SetText(u"qlTotalEnergitiko"_s, FormatAmountCell(image.Get(L::EnergSynolo)));
    FillEarlierGifts(fill, image, &L::Prog, 1, 4);
    return fill;
}

void OmitKlirAssetTotal(KlirRecord& sheet) {
    // 0 rather than a text: a total not above 0 prints empty, and only this sheet's copy is
    // changed.
    sheet.image.Set(L::EnergSynolo, 0.0);
}

PageFill FillKlirPage3(const KlirRecord& klir) {
    const RecordImage& image = klir.image;
    PageFill fill;
    // The first column is 2 + 8 = 10, so the labels continue at qlKlir<n>_10 where page 2 stopped.
    FillRows(fill, image, u"qlKlir"_s, L::HeirCount, &L::Heir, 2 + kPage2HeirTexts,
             kHeirTexts.subspan(kPage2HeirTexts));
    for (int n = 1; n <= L::HeirCount; ++n) {
        const int capacity = image.Get(At(L::Heir(n), KlirHeir::Idiotita));
        // Capacity 0, none chosen, prints nothing.
        fill.SetText(u"qlKlir%1_17"_s.arg(n), capacity > 0 ? QString::number(capacity) : QString());
    }
    FillRepresentativeAddress(fill, image, L::Antik);
    fill.SetText(u"qlFyllo"_s, image.Get(L::Fyllo));
    SetYesNo(fill, image, u"qlApalFirst"_s, L::ApalFirstYes, L::ApalFirstNo);
    FillRows(fill, image, u"qlPath"_s, L::PathRowsShown, &L::Path, 1, KlirPathRow::Columns);
    fill.SetText(u"qlTotalPathitiko"_s, FormatAmountCell(image.Get(L::PathSynolo)));
    // Columns 5 to 9 here; page 2 prints columns 1 to 4.
    FillEarlierGifts(fill, image, &L::Prog, 5, 9);
    FillEarlierGiftTotals(fill, image,
                          {L::ProgSynolo(1), L::ProgSynolo(2), L::ProgSynolo(3), L::ProgSynolo(4)});
    return fill;
}

PageFill FillKlirPage4(const KlirRecord& klir) {
    PageFill fill;
    FillTurnedProxies(fill, klir.image, &L::Plirex);
    return fill;
}
