/*
 * Pins GonikesLayout and the row types it repeats to offsets and lengths given by hand, using the
 * same ExpectSpans tables as the other layout tests. The first test walks the record, including
 * the repeated party, asset, Bari, Prog, Plirex and Dik blocks. The second checks the fields
 * inside each row type and each row's size. A final loop checks that the party's Texts list runs
 * in rising offset order.
 */
#include <gtest/gtest.h>

#include "common/LayoutSpans.h"
#include "core/records/DeclarationRows.h"
#include "core/records/GonikesLayout.h"

// Every offset below is typed in from the stored record's description, not from the layout.

TEST(GonikesLayout, TheDeclarationsFieldsLieAtTheStoredOffsets) {
    using namespace GonikesLayout;
    // Repeated blocks chain end to end. Party(2) sits at 73 + 508 = 581 and ends at 1089, where
    // SymbAFM starts. AssetBlock's 2249 bytes are 13 rows of 173, so AssetRow(13) is at 1585 + 12
    // × 173 = 3661 and ends at 3834, where Bari(1) starts. Prog(4) is at 4106 + 3 × 244 = 4838,
    // and Dik(1) is at 5367 + 221 = 5588, right after Plirex(2).
    const std::pair<LayoutSpan, std::pair<int, int>> fields[] = {
        {Span(DOY, "DOY"), {0, 31}},
        {Span(ForolDate, "ForolDate"), {31, 11}},
        {Span(DilType, "DilType"), {42, 31}},
        {LayoutSpan{Party(1), 508, "Party1"}, {73, 508}},
        {LayoutSpan{Party(2), 508, "Party2"}, {581, 508}},
        {Span(SymbAFM, "SymbAFM"), {1089, 13}},
        {Span(SymbBigName, "SymbBigName"), {1102, 41}},
        {Span(SymbName, "SymbName"), {1143, 16}},
        {Span(SymbEdra, "SymbEdra"), {1159, 51}},
        {Span(AntikAFM, "AntikAFM"), {1210, 13}},
        {Span(AntikBigName, "AntikBigName"), {1223, 41}},
        {Span(AntikName, "AntikName"), {1264, 16}},
        {Span(AntikOdos, "AntikOdos"), {1280, 31}},
        {Span(AntikNum, "AntikNum"), {1311, 11}},
        {Span(AntikTK, "AntikTK"), {1322, 7}},
        {Span(AntikDimos, "AntikDimos"), {1329, 31}},
        {Span(AntikDimDiam, "AntikDimDiam"), {1360, 31}},
        {Span(AntikPhone, "AntikPhone"), {1391, 16}},
        {Span(Aitia, "Aitia"), {1407, 101}},
        {Span(GoneasYes, "GoneasYes"), {1508, 1}},
        {Span(GoneasNo, "GoneasNo"), {1509, 1}},
        {Span(DeathDate, "DeathDate"), {1510, 11}},
        {Span(AllosAFM, "AllosAFM"), {1521, 13}},
        {Span(AllosStoixeia, "AllosStoixeia"), {1534, 51}},
        {Span(AssetBlock, "AssetBlock"), {1585, 2249}},
        {LayoutSpan{AssetRow(13), 173, "AssetRow13"}, {3661, 173}},
        {LayoutSpan{Bari(1), 131, "Bari1"}, {3834, 131}},
        {LayoutSpan{Bari(2), 131, "Bari2"}, {3965, 131}},
        {Span(ApalFirstYes, "ApalFirstYes"), {4096, 1}},
        {Span(ApalFirstNo, "ApalFirstNo"), {4097, 1}},
        {Span(Fyllo, "Fyllo"), {4098, 6}},
        {Span(ForolPsiliYes, "ForolPsiliYes"), {4104, 1}},
        {Span(ForolPsiliNo, "ForolPsiliNo"), {4105, 1}},
        {LayoutSpan{Prog(1), 244, "Prog1"}, {4106, 244}},
        {LayoutSpan{Prog(4), 244, "Prog4"}, {4838, 244}},
        {Span(Synolo1DRX, "Synolo1DRX"), {5082, 16}},
        {Span(Synolo1EURO, "Synolo1EURO"), {5098, 16}},
        {Span(Synolo2DRX, "Synolo2DRX"), {5114, 16}},
        {Span(Synolo2EURO, "Synolo2EURO"), {5130, 16}},
        {LayoutSpan{Plirex(1), 221, "Plirex1"}, {5146, 221}},
        {LayoutSpan{Plirex(2), 221, "Plirex2"}, {5367, 221}},
        {Span(Dik(1), "Dik1"), {5588, 51}},
        {Span(Dik(4), "Dik4"), {5741, 51}},
        {Span(Type, "Type"), {5792, 11}},
        {Span(Katigoria, "Katigoria"), {5803, 11}},
        {Span(Axia, "Axia"), {5814, 11}},
        {Span(ProAxia, "ProAxia"), {5825, 11}},
        {Span(ProForos, "ProForos"), {5836, 11}},
        {Span(Eggamos, "Eggamos"), {5847, 11}},
        {Span(Tekna, "Tekna"), {5858, 11}},
        {Span(Nisia, "Nisia"), {5869, 11}},
        {Span(Anapiros, "Anapiros"), {5880, 11}},
    };
    ExpectSpans(fields);
    // Anapiros, the last listed field, ends at 5891, so the bytes from there up to 6892 are
    // covered only by this size check.
    EXPECT_EQ(Size, 6892);
}

TEST(GonikesLayout, TheRowsKeepTheirStoredFields) {
    // Offsets here are relative to the row's start. Only some fields are listed, which leaves gaps
    // such as 54 to 102 in GonikesParty. BariRow and ProgRow list nothing before offset 3, so
    // their first three bytes go unchecked.
    const std::pair<LayoutSpan, std::pair<int, int>> fields[] = {
        {Span(GonikesParty::AFM, "AFM"), {0, 13}},
        {Span(GonikesParty::BigName, "BigName"), {13, 41}},
        {Span(GonikesParty::DOY, "DOY"), {102, 31}},
        {Span(GonikesParty::HPhone, "HPhone"), {133, 16}},
        {Span(GonikesParty::Syggeneia, "Syggeneia"), {149, 21}},
        {Span(GonikesParty::HOdos, "HOdos"), {170, 41}},
        {Span(GonikesParty::JOdos, "JOdos"), {311, 41}},
        {Span(GonikesParty::JDimDiam, "JDimDiam"), {411, 41}},
        {Span(GonikesParty::BirthPlace, "BirthPlace"), {452, 41}},
        {Span(GonikesParty::BirthDate, "BirthDate"), {493, 11}},
        {Span(GonikesParty::Code, "Code"), {504, 4}},
        {Span(GonikesAssetRow::AA, "Asset.AA"), {0, 4}},
        {Span(GonikesAssetRow::Text, "Asset.Text"), {4, 101}},
        {Span(GonikesAssetRow::Eidos, "Asset.Eidos"), {105, 3}},
        {Span(GonikesAssetRow::Kategory, "Asset.Kategory"), {108, 3}},
        {Span(GonikesAssetRow::AntAxia, "Asset.AntAxia"), {111, 31}},
        {Span(GonikesAssetRow::DilAxia, "Asset.DilAxia"), {142, 31}},
        {Span(BariRow::Bari, "Bari.Bari"), {3, 81}},
        {Span(BariRow::Apodeiktika, "Bari.Apodeiktika"), {84, 31}},
        {Span(BariRow::Axia, "Bari.Axia"), {115, 16}},
        {Span(ProgRow::SymbNumDate, "Prog.SymbNumDate"), {3, 41}},
        {Span(ProgRow::AFM, "Prog.AFM"), {44, 13}},
        {Span(ProgRow::NotaryName, "Prog.NotaryName"), {57, 41}},
        {Span(ProgRow::DilDOY, "Prog.DilDOY"), {98, 41}},
        {Span(ProgRow::AxiaDrx, "Prog.AxiaDrx"), {139, 16}},
        {Span(ProgRow::ForosEuro, "Prog.ForosEuro"), {187, 16}},
        {Span(ProgRow::GoneasName, "Prog.GoneasName"), {203, 41}},
        {Span(PlirexRow::AFM, "Plirex.AFM"), {0, 16}},
        {Span(PlirexRow::BigName, "Plirex.BigName"), {16, 41}},
        {Span(PlirexRow::Odos, "Plirex.Odos"), {73, 31}},
        {Span(PlirexRow::TK, "Plirex.TK"), {115, 7}},
        {Span(PlirexRow::Dimos, "Plirex.Dimos"), {122, 21}},
        {Span(PlirexRow::DimDiam, "Plirex.DimDiam"), {143, 21}},
        {Span(PlirexRow::Phone, "Plirex.Phone"), {164, 16}},
        {Span(PlirexRow::Plirexousio, "Plirex.Plirexousio"), {180, 41}},
    };
    // In every row type the last listed field ends exactly at the size asserted below: Code 504 +
    // 4 = 508, Asset.DilAxia 142 + 31 = 173, Bari.Axia 115 + 16 = 131, Prog.GoneasName 203 + 41 =
    // 244, Plirexousio 180 + 41 = 221.
    ExpectSpans(fields);
    EXPECT_EQ(GonikesParty::Size, 508);
    EXPECT_EQ(GonikesAssetRow::Size, 173);
    EXPECT_EQ(BariRow::Size, 131);
    EXPECT_EQ(ProgRow::Size, 244);
    EXPECT_EQ(PlirexRow::Size, 221);
    // The boxes D1 to D20 in their order, each field once, then the code.
    for (int n = 1; n < 20; ++n)
        EXPECT_LT(GonikesParty::Texts[n - 1].offset, GonikesParty::Texts[n].offset) << n;
    // The loop above only shows that the 20 entries rise strictly. This line ties the list to the
    // span table, since 149 is the offset given for Syggeneia there.
    EXPECT_EQ(GonikesParty::Texts[7].offset, 149); // D8, the kinship
}
