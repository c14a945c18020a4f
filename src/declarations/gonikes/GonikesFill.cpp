#include "GonikesFill.h"

#include "declarations/pages/TurnedProxies.h"

using namespace Qt::StringLiterals;
namespace L = GonikesLayout;

namespace {

void SetTexts(PageFill& fill, const RecordImage& image,
              std::initializer_list<std::pair<const char16_t*, TextField>> texts) {
    for (const auto& [label, field] : texts)
        fill.SetText(QString::fromUtf16(label), image.Get(field));
}

// A yes/no pair: each box marked by its own flag.
void SetMarks(PageFill& fill, const RecordImage& image, const QString& label, BoolField yes,
              BoolField no) {
    fill.SetText(label + u"Yes"_s, image.Get(yes) ? u"X"_s : QString());
    fill.SetText(label + u"No"_s, image.Get(no) ? u"X"_s : QString());
}

// Row r's columns first to first + count - 1 of a group of labels ("qlProg2_5"), from the
// row's fields in that order.
template <size_t N>
void SetRow(PageFill& fill, const RecordImage& image, const QString& group, int r, int start,
            int first, const TextField (&fields)[N]) {
    int column = first;
    for (const TextField& field : fields)
        fill.SetText(u"%1%2_%3"_s.arg(group).arg(r).arg(column++), image.Get(At(start, field)));
}

} // namespace

PageFill FillGonikesPage1(const GonikesRecord& gift) {
    const RecordImage& image = gift.image;
    PageFill fill;
    SetTexts(fill, image, {{u"qlDOY", L::DOY}, {u"qlDilType", L::DilType}});
    for (int n = 1; n <= 2; ++n) {
        int k = 1;
        for (const TextField& field : GonikesParty::Texts)
            fill.SetText(u"qlDor%1Fld%2"_s.arg(n).arg(k++), image.Get(At(L::Party(n), field)));
    }
    return fill;
}

PageFill FillGonikesPage2(const GonikesRecord& gift) {
    namespace A = GonikesAssetRow;
    const RecordImage& image = gift.image;
    PageFill fill;
    SetTexts(fill, image,
             {{u"qlSymbAFM", L::SymbAFM},
              {u"qlSymbBigName", L::SymbBigName},
              {u"qlAntikAFM", L::AntikAFM},
              {u"qlAntikBigName", L::AntikBigName},
              {u"qlAntikName", L::AntikName},
              {u"qlAitia", L::Aitia},
              {u"qlFyllo", L::Fyllo}});
    SetMarks(fill, image, u"qlGoneas"_s, L::GoneasYes, L::GoneasNo);
    SetMarks(fill, image, u"qlApalFirst"_s, L::ApalFirstYes, L::ApalFirstNo);
    SetMarks(fill, image, u"qlForolPsili"_s, L::ForolPsiliYes, L::ForolPsiliNo);
    for (int r = 1; r <= L::AssetRows; ++r)
        SetRow(fill, image, u"qlPer"_s, r, L::AssetRow(r), 1,
               {A::AA, A::Text, A::Eidos, A::Kategory});
    for (int r = 1; r <= L::BariRows; ++r)
        SetRow(fill, image, u"qlBari"_s, r, L::Bari(r), 1, BariRow::Columns);
    for (int r = 1; r <= L::ProgRows; ++r)
        SetRow(fill, image, u"qlProg"_s, r, L::Prog(r), 1,
               {ProgRow::AA, ProgRow::SymbNumDate, ProgRow::AFM, ProgRow::NotaryName});
    return fill;
}

PageFill FillGonikesPage3(const GonikesRecord& gift) {
    const RecordImage& image = gift.image;
    PageFill fill;
    SetTexts(fill, image,
             {{u"qlSymbName", L::SymbName},
              {u"qlSymbEdra", L::SymbEdra},
              {u"qlAntikOdos", L::AntikOdos},
              {u"qlAntikNum", L::AntikNum},
              {u"qlAntikTK", L::AntikTK},
              {u"qlAntikDimos", L::AntikDimos},
              {u"qlAntikDimDiam", L::AntikDimDiam},
              {u"qlAntikPhone", L::AntikPhone},
              {u"qlDeathDate", L::DeathDate},
              {u"qlAllosAFM", L::AllosAFM},
              {u"qlAllosStoixeia", L::AllosStoixeia},
              {u"qlSynolo1DRX", L::Synolo1DRX},
              {u"qlSynolo1EURO", L::Synolo1EURO},
              {u"qlSynolo2DRX", L::Synolo2DRX},
              {u"qlSynolo2EURO", L::Synolo2EURO}});
    for (int r = 1; r <= L::AssetRows; ++r)
        SetRow(fill, image, u"qlPer"_s, r, L::AssetRow(r), 5,
               {GonikesAssetRow::AntAxia, GonikesAssetRow::DilAxia});
    for (int r = 1; r <= L::ProgRows; ++r)
        SetRow(fill, image, u"qlProg"_s, r, L::Prog(r), 5,
               {ProgRow::DilDOY, ProgRow::AxiaDrx, ProgRow::AxiaEuro, ProgRow::ForosDrx,
                ProgRow::ForosEuro, ProgRow::GoneasName});
    return fill;
}

PageFill FillGonikesPage4(const GonikesRecord& gift) {
    PageFill fill;
    FillTurnedProxies(fill, gift.image, &L::Plirex);
    for (int k = 1; k <= 4; ++k)
        fill.SetText(u"qlDik%1"_s.arg(k), gift.image.Get(L::Dik(k)));
    return fill;
}
