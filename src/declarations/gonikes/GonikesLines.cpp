/*
 * Builds, once on the first call, the table that binds each named box of the gift declaration to
 * its place in the record. Each entry also sets how the box's value is read and written: text,
 * combo, flag, whole number, shown amount, choice, amount or flag with text. The pushes follow the
 * record's order, so a new box goes in at its field's place. Fields() keeps the table in a
 * function-local static and returns a span over it, valid for the life of the program.
 */
#include "GonikesLines.h"

#include <vector>

#include "core/records/GonikesLayout.h"

using namespace Qt::StringLiterals;

namespace GonikesLines {

namespace {

namespace L = GonikesLayout;
using K = DeclFieldKind;

std::vector<DeclField> MakeFields() {
    std::vector<DeclField> t;
    t.push_back({"edForolDate", K::Text, L::ForolDate});
    t.push_back({"cbDilType", K::Combo, L::DilType});
    for (int n = 1; n <= 2; ++n) {
        const QString prefix = u"edDor%1D"_s.arg(n);
        // Boxes D1 to D20 are texts taken from GonikesParty::Texts[k - 1], and D21 is the customer
        // code, kept as a whole number. For example, party 2's box 5 is edDor2D5, bound to
        // Texts[4] of party 2.
        for (int k = 1; k <= PartyBoxes - 1; ++k)
            t.push_back({KeptName(prefix + QString::number(k)), K::Text,
                         At(L::Party(n), GonikesParty::Texts[k - 1])});
        t.push_back({KeptName(prefix + QString::number(PartyBoxes)), K::Whole,
                     At(L::Party(n), GonikesParty::Code)});
    }
    const std::pair<const char*, TextField> texts[] = {
        {"edSymbAFM", L::SymbAFM},       {"edSymbBigName", L::SymbBigName},
        {"edSymbName", L::SymbName},     {"edSymbEdra", L::SymbEdra},
        {"edAntikAFM", L::AntikAFM},     {"edAntikBigName", L::AntikBigName},
        {"edAntikName", L::AntikName},   {"edAntikOdos", L::AntikOdos},
        {"edAntikNum", L::AntikNum},     {"edAntikTK", L::AntikTK},
        {"edAntikDimos", L::AntikDimos}, {"edAntikDimDiam", L::AntikDimDiam},
        {"edAntikPhone", L::AntikPhone}, {"edAitia", L::Aitia},
    };
    for (const auto& [box, field] : texts)
        t.push_back({box, K::Text, field});
    t.push_back({"cbGoneasYes", K::Flag, L::GoneasYes});
    t.push_back({"cbGoneasNo", K::Flag, L::GoneasNo});
    t.push_back({"edDeathDate", K::Text, L::DeathDate});
    t.push_back({"edAllosAFM", K::Text, L::AllosAFM});
    t.push_back({"edAllosStoixeia", K::Text, L::AllosStoixeia});
    for (int r = 1; r <= L::BariRows; ++r) {
        for (int c = 1; c <= 4; ++c)
            t.push_back({CellName("edBari", r, c), c == 4 ? K::Shown : K::Text,
                         At(L::Bari(r), BariRow::Columns[c - 1])});
    }
    t.push_back({"cbApalFirstYes", K::Flag, L::ApalFirstYes});
    t.push_back({"cbApalFirstNo", K::Flag, L::ApalFirstNo});
    t.push_back({"edFyllo", K::Text, L::Fyllo});
    t.push_back({"cbForolPsiliYes", K::Flag, L::ForolPsiliYes});
    t.push_back({"cbForolPsiliNo", K::Flag, L::ForolPsiliNo});
    for (int r = 1; r <= L::ProgRows; ++r) {
        for (int c = 1; c <= 10; ++c) // columns 6 to 9 are amounts
            t.push_back({CellName("edProg", r, c), c >= 6 && c <= 9 ? K::Shown : K::Text,
                         At(L::Prog(r), ProgRow::Columns[c - 1])});
    }
    t.push_back({"edSynolo1DRX", K::Shown, L::Synolo1DRX});
    t.push_back({"edSynolo1EURO", K::Shown, L::Synolo1EURO});
    t.push_back({"edSynolo2DRX", K::Shown, L::Synolo2DRX});
    t.push_back({"edSynolo2EURO", K::Shown, L::Synolo2EURO});
    for (int r = 1; r <= L::PlirexRows; ++r) {
        // All ten proxy columns are plain texts, including the tax number that the form limits to
        // 12 characters.
        for (int c = 1; c <= 10; ++c)
            t.push_back(
                {CellName("edPlirex", r, c), K::Text, At(L::Plirex(r), PlirexRow::Columns[c - 1])});
    }
    for (int k = 1; k <= 4; ++k)
        t.push_back({KeptName(u"edDik%1"_s.arg(k)), K::Text, L::Dik(k)});
    // The two radio groups are bound as choices; the tax computation reads them back from the
    // record.
    t.push_back({"rgType", K::Choice, L::Type});
    t.push_back({"rgKatigoria", K::Choice, L::Katigoria});
    t.push_back({"edAxia", K::Amount, L::Axia});
    t.push_back({"edProAxia", K::Amount, L::ProAxia});
    t.push_back({"edProForos", K::Amount, L::ProForos});
    // These three check boxes are kept as flags with text (FlagText), unlike the plain flags of
    // the yes/no pairs above.
    t.push_back({"cbEggamos", K::FlagText, L::Eggamos});
    t.push_back({"edTekna", K::Text, L::Tekna});
    t.push_back({"cbNisia", K::FlagText, L::Nisia});
    t.push_back({"cbAnapiros", K::FlagText, L::Anapiros});
    return t;
}

} // namespace

std::span<const DeclField> Fields() {
    // The static is built on the first call and outlives every span handed out.
    static const std::vector<DeclField> table = MakeFields();
    return table;
}

} // namespace GonikesLines
