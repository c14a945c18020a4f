/*
 * Lists once, in the record's order, every box of the inheritance declaration: its object name,
 * the kind of value it holds and the record field it is saved to. The frame walks this table both
 * to save and to reload. Box names come from DeceasedBox, HeirBox and CellName, so a box renamed
 * in the builders must be renamed here too. Unbound covers the fields that no box holds. On every
 * save it writes them empty, and it reads nothing back.
 */
#include "KlirLines.h"

#include <vector>

#include "core/records/KlirLayout.h"
#include "platform/record/RecordImage.h"

using namespace Qt::StringLiterals;

namespace KlirLines {

namespace {

namespace L = KlirLayout;
using K = DeclFieldKind;

// The push order is the order of the table, which Fields promises to be the record's.
std::vector<DeclField> MakeFields() {
    std::vector<DeclField> t;
    t.push_back({"edForolDate", K::Text, L::ForolDate});
    t.push_back({"cbDilType", K::Combo, L::DilType});
    // Boxes D1 to D19 map to Texts[0] to Texts[18]. D20, the code, is a whole number kept apart.
    for (int k = 1; k < DeceasedBoxes; ++k)
        t.push_back({KeptName(DeceasedBox(k)), K::Text, KlirDeceased::Texts[k - 1]});
    t.push_back({KeptName(DeceasedBox(DeceasedBoxes)), K::Whole, KlirDeceased::Code});
    t.push_back({"edPubDate", K::Text, L::PubDate});
    t.push_back({"edArxi", K::Text, L::Arxi});
    for (int k = 1; k <= 5; ++k)
        t.push_back({KeptName(u"edBebai%1"_s.arg(k)), K::Text, L::Bebai(k)});
    for (int k = 1; k <= 8; ++k)
        t.push_back({KeptName(u"edDik%1"_s.arg(k)), K::Text, L::Dik(k)});
    for (int n = 1; n <= L::HeirCount; ++n) {
        // Heir box k maps to Texts[k - 2], so box 2, the tax number, is Texts[0] and box 16 is
        // Texts[14].
        for (int k = HeirFirstBox; k <= HeirLastText; ++k)
            t.push_back({KeptName(HeirBox(n, k)), K::Text,
                         At(L::Heir(n), KlirHeir::Texts[k - HeirFirstBox])});
        // The capacity is stored as the combo's index. The code is stored as a whole number, like
        // the deceased's.
        t.push_back({KeptName(HeirBox(n, HeirCapacityBox)), K::ComboIndex,
                     At(L::Heir(n), KlirHeir::Idiotita)});
        t.push_back({KeptName(HeirBox(n, HeirCodeBox)), K::Whole, At(L::Heir(n), KlirHeir::Code)});
    }
    const std::pair<const char*, TextField> antik[] = {
        {"edAntikAFM", L::AntikAFM},     {"edAntikBigName", L::AntikBigName},
        {"edAntikName", L::AntikName},   {"edAntikOdos", L::AntikOdos},
        {"edAntikNum", L::AntikNum},     {"edAntikTK", L::AntikTK},
        {"edAntikDimos", L::AntikDimos}, {"edAntikDimDiam", L::AntikDimDiam},
        {"edAntikPhone", L::AntikPhone},
    };
    for (const auto& [box, field] : antik)
        t.push_back({box, K::Text, field});
    t.push_back({"cbApalFirstYes", K::Flag, L::ApalFirstYes});
    t.push_back({"cbApalFirstNo", K::Flag, L::ApalFirstNo});
    t.push_back({"cbForolPsiliYes", K::Flag, L::ForolPsiliYes});
    t.push_back({"cbForolPsiliNo", K::Flag, L::ForolPsiliNo});
    t.push_back({"edFyllo", K::Text, L::Fyllo});
    t.push_back({"edEnergSynolo", K::Real, L::EnergSynolo});
    for (int r = 1; r <= L::PathRowsShown; ++r) {
        for (int c = 1; c <= 4; ++c)
            t.push_back({CellName("edPath", r, c), c == 4 ? K::Shown : K::Text,
                         At(L::Path(r), KlirPathRow::Columns[c - 1])});
    }
    t.push_back({"edPathSynolo", K::Real, L::PathSynolo});
    for (int r = 1; r <= L::ProgRows; ++r) {
        for (int c = 1; c <= ProgColumns; ++c) // columns 6 to 9 are amounts
            t.push_back({CellName("edProg", r, c), c >= 6 ? K::Shown : K::Text,
                         At(L::Prog(r), ProgRow::Columns[c - 1])});
    }
    for (int k = 1; k <= 4; ++k)
        t.push_back({KeptName(u"edProgSynolo%1"_s.arg(k)), K::Shown, L::ProgSynolo(k)});
    for (int r = 1; r <= L::PlirexRows; ++r) {
        for (int c = 1; c <= 10; ++c)
            t.push_back(
                {CellName("edPlirex", r, c), K::Text, At(L::Plirex(r), PlirexRow::Columns[c - 1])});
    }
    // The tax tab's boxes, which KlirTax::FromRecord reads back after FormToRecord.
    t.push_back({"rgKlirNum", K::Choice, L::KlirNum});
    t.push_back({"rgKatigoria", K::Choice, L::Katigoria});
    t.push_back({"edAxia", K::Amount, L::Axia});
    t.push_back({"edProAxia", K::Amount, L::ProAxia});
    t.push_back({"edProForos", K::Amount, L::ProForos});
    // These three ticks are kept as FlagText, unlike the Flag kind of the yes/no pairs above.
    t.push_back({"cbAnapiros", K::FlagText, L::Anapiros});
    t.push_back({"cbAnilikos", K::FlagText, L::Anilikos});
    t.push_back({"cbEggamos", K::FlagText, L::Eggamos});
    t.push_back({"edTekna", K::Text, L::Tekna});
    return t;
}

} // namespace

QString DeceasedBox(int k) {
    return u"edKlir1D%1"_s.arg(k);
}

QString HeirBox(int n, int k) {
    // Only box 17 is a combo: HeirBox(3, 17) is "cbKlir3_17", while HeirBox(3, 5) is "edKlir3_5".
    return k == HeirCapacityBox ? u"cbKlir%1_%2"_s.arg(n).arg(k) : u"edKlir%1_%2"_s.arg(n).arg(k);
}

std::span<const DeclField> Fields() {
    // Built on the first call only. The span points into this static vector, which lives to the
    // program's end.
    static const std::vector<DeclField> table = MakeFields();
    return table;
}

void Unbound::ToRecord(RecordImage& image) const {
    for (int n = 1; n <= L::HeirCount; ++n)
        image.Set(At(L::Heir(n), KlirHeir::Reserved), QString());
    for (int r = 1; r <= L::ProgRows; ++r)
        image.Set(At(L::Prog(r), ProgRow::GoneasName), QString());
    for (int r = 1; r <= L::EnergRows; ++r) {
        // The line field of each asset row is left as it is; every other listed column is blanked.
        for (TextField f : {KlirEnergRow::AA, KlirEnergRow::Eidos, KlirEnergRow::Kategory,
                            KlirEnergRow::AntAxia, KlirEnergRow::AgorAxia, KlirEnergRow::TotalAxia})
            image.Set(At(L::Energ(r), f), QString());
    }
}

} // namespace KlirLines
