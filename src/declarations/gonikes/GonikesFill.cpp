/*
 * Turns a gift record into the text of each printed page's labels, one function per page. Each
 * function builds a fresh PageFill from the record's image, using the shared fill helpers and the
 * field positions of GonikesLayout. Pages 2 and 3 read the same asset and earlier-gift rows: page
 * 2 reads their first columns and page 3 their later ones.
 */
#include "GonikesFill.h"

#include "declarations/pages/DeclarationFill.h"
#include "declarations/pages/TurnedProxies.h"

using namespace Qt::StringLiterals;
namespace L = GonikesLayout;

namespace {} // namespace

PageFill FillGonikesPage1(const GonikesRecord& gift) {
    const RecordImage& image = gift.image;
    PageFill fill;
    SetTexts(fill, image, {{u"qlDOY", L::DOY}, {u"qlDilType", L::DilType}});
    // Slot 1 is the donor and slot 2 the donee. Each slot fills its party labels from the fields
    // listed in GonikesParty::Texts.
    for (int n = 1; n <= 2; ++n)
        FillPartyFields(fill, image, n, L::Party(n), GonikesParty::Texts);
    return fill;
}

PageFill FillGonikesPage2(const GonikesRecord& gift) {
    namespace A = GonikesAssetRow;
    const RecordImage& image = gift.image;
    PageFill fill;
    SetTexts(fill, image,
             {{u"qlSymbAFM", L::SymbAFM},
              {u"qlSymbBigName", L::SymbBigName},
              {u"qlAitia", L::Aitia},
              {u"qlFyllo", L::Fyllo}});
    FillRepresentativeName(fill, image, L::Antik);
    SetYesNo(fill, image, u"qlGoneas"_s, L::GoneasYes, L::GoneasNo);
    SetYesNo(fill, image, u"qlApalFirst"_s, L::ApalFirstYes, L::ApalFirstNo);
    SetYesNo(fill, image, u"qlForolPsili"_s, L::ForolPsiliYes, L::ForolPsiliNo);
    // Columns 1 to 4 of each asset row print here: number, description, kind and category. Columns
    // 5 and 6, the two values, print on page 3.
    FillRows(fill, image, u"qlPer"_s, L::AssetRows, &L::AssetRow, 1,
             {A::AA, A::Text, A::Eidos, A::Kategory});
    FillRows(fill, image, u"qlBari"_s, L::BariRows, &L::Bari, 1, BariRow::Columns);
    // The earlier gifts' columns 1 to 4 print here, and columns 5 to 10 print on page 3.
    FillEarlierGifts(fill, image, &L::Prog, 1, 4);
    return fill;
}

PageFill FillGonikesPage3(const GonikesRecord& gift) {
    const RecordImage& image = gift.image;
    PageFill fill;
    SetTexts(fill, image,
             {{u"qlSymbName", L::SymbName},
              {u"qlSymbEdra", L::SymbEdra},
              {u"qlDeathDate", L::DeathDate},
              {u"qlAllosAFM", L::AllosAFM},
              {u"qlAllosStoixeia", L::AllosStoixeia}});
    FillRepresentativeAddress(fill, image, L::Antik);
    FillEarlierGiftTotals(fill, image,
                          {L::Synolo1DRX, L::Synolo1EURO, L::Synolo2DRX, L::Synolo2EURO});
    // Starting at column 5 puts the objective and declared values beside the page 2 row they
    // belong to.
    FillRows(fill, image, u"qlPer"_s, L::AssetRows, &L::AssetRow, 5,
             {GonikesAssetRow::AntAxia, GonikesAssetRow::DilAxia});
    FillEarlierGifts(fill, image, &L::Prog, 5, 10);
    return fill;
}

PageFill FillGonikesPage4(const GonikesRecord& gift) {
    PageFill fill;
    // Page 4 carries no single texts of its own; the proxies and the four documents fill it whole.
    FillTurnedProxies(fill, gift.image, &L::Plirex);
    FillDocuments(fill, gift.image, 4, &L::Dik);
    return fill;
}
