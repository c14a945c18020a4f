/*
 * Checks the Klir declaration record's layout against offsets and sizes written down from the
 * stored record. The first test covers the top-level fields, the repeated groups through their
 * indexed accessors, and the total Size. The second covers the fields inside the deceased block,
 * an heir and the rows, plus the order of their text boxes. Each Span pairs a field with a name,
 * and ExpectSpans compares each span with its typed offset and size.
 */
#include <gtest/gtest.h>

#include "common/LayoutSpans.h"
#include "core/records/KlirLayout.h"

// Every offset below is typed in from the stored record's description, not from the layout.

TEST(KlirLayout, TheDeclarationsFieldsLieAtTheStoredOffsets) {
    using namespace KlirLayout;
    // Heir, Energ, Path, Prog and Plirex give only an offset, so their spans are built by hand
    // with the entry's size. Each repeat is an even stride from the first: Heir(5) = 1082 + 4 *
    // 341 = 2446, and Dik(8) = 674 + 7 * 51 = 1031, ending at 1082 where the heirs start.
    // Energ(20) = 2994 + 19 * 140 = 5654 is the last row of the 2800-byte EnergBlock, and it ends
    // at 5794, where EnergSynolo starts.
    const std::pair<LayoutSpan, std::pair<int, int>> fields[] = {
        {Span(DOY, "DOY"), {0, 21}},
        {Span(ForolDate, "ForolDate"), {21, 13}},
        {Span(DilType, "DilType"), {34, 21}},
        {Span(KlirDeceased::Block, "Deceased"), {55, 512}},
        {Span(PubDate, "PubDate"), {567, 11}},
        {Span(Arxi, "Arxi"), {578, 41}},
        {Span(Bebai(1), "Bebai1"), {619, 11}},
        {Span(Bebai(5), "Bebai5"), {663, 11}},
        {Span(Dik(1), "Dik1"), {674, 51}},
        {Span(Dik(8), "Dik8"), {1031, 51}},
        {LayoutSpan{Heir(1), 341, "Heir1"}, {1082, 341}},
        {LayoutSpan{Heir(5), 341, "Heir5"}, {2446, 341}},
        {Span(AntikAFM, "AntikAFM"), {2787, 13}},
        {Span(AntikBigName, "AntikBigName"), {2800, 41}},
        {Span(AntikName, "AntikName"), {2841, 16}},
        {Span(AntikOdos, "AntikOdos"), {2857, 31}},
        {Span(AntikNum, "AntikNum"), {2888, 11}},
        {Span(AntikTK, "AntikTK"), {2899, 7}},
        {Span(AntikDimos, "AntikDimos"), {2906, 31}},
        {Span(AntikDimDiam, "AntikDimDiam"), {2937, 31}},
        {Span(AntikPhone, "AntikPhone"), {2968, 16}},
        {Span(ForolPsiliYes, "ForolPsiliYes"), {2984, 1}},
        {Span(ForolPsiliNo, "ForolPsiliNo"), {2985, 1}},
        {Span(ApalFirstYes, "ApalFirstYes"), {2986, 1}},
        {Span(ApalFirstNo, "ApalFirstNo"), {2987, 1}},
        {Span(Fyllo, "Fyllo"), {2988, 6}},
        {Span(EnergBlock, "EnergBlock"), {2994, 2800}},
        {LayoutSpan{Energ(20), 140, "Energ20"}, {5654, 140}},
        {Span(EnergSynolo, "EnergSynolo"), {5794, 6}},
        {LayoutSpan{Path(1), 111, "Path1"}, {5800, 111}},
        {LayoutSpan{Path(20), 111, "Path20"}, {7909, 111}},
        {Span(PathSynolo, "PathSynolo"), {8020, 6}},
        {LayoutSpan{Prog(1), 244, "Prog1"}, {8026, 244}},
        {LayoutSpan{Prog(4), 244, "Prog4"}, {8758, 244}},
        {Span(ProgSynolo(1), "ProgSynolo1"), {9002, 16}},
        {Span(ProgSynolo(4), "ProgSynolo4"), {9050, 16}},
        {LayoutSpan{Plirex(1), 221, "Plirex1"}, {9066, 221}},
        {LayoutSpan{Plirex(2), 221, "Plirex2"}, {9287, 221}},
        {Span(KlirNum, "KlirNum"), {9508, 10}},
        {Span(Katigoria, "Katigoria"), {9518, 10}},
        {Span(Axia, "Axia"), {9528, 10}},
        {Span(ProAxia, "ProAxia"), {9538, 10}},
        {Span(ProForos, "ProForos"), {9548, 10}},
        {Span(Anapiros, "Anapiros"), {9558, 10}},
        {Span(Anilikos, "Anilikos"), {9568, 10}},
        {Span(Eggamos, "Eggamos"), {9578, 10}},
        {Span(Tekna, "Tekna"), {9588, 10}},
    };
    ExpectSpans(fields);
    EXPECT_EQ(Size, 10508);
}

TEST(KlirLayout, TheDeceasedHeirAndRowsKeepTheirStoredFields) {
    // The deceased fields are offsets within the whole record, starting at the block's 55. The
    // heir and row fields count from the start of their own entry. So D.Code ends at 567, the end
    // of the block, and H.Code ends at 341, the heir's size.
    const std::pair<LayoutSpan, std::pair<int, int>> fields[] = {
        {Span(KlirDeceased::AFM, "D.AFM"), {55, 13}},
        {Span(KlirDeceased::Genos, "D.Genos"), {157, 31}},
        {Span(KlirDeceased::DeathDate, "D.DeathDate"), {188, 11}},
        {Span(KlirDeceased::HOdos, "D.HOdos"), {199, 41}},
        {Span(KlirDeceased::JZip, "D.JZip"), {392, 7}},
        {Span(KlirDeceased::BirthDate, "D.BirthDate"), {522, 41}},
        {Span(KlirDeceased::Code, "D.Code"), {563, 4}},
        {Span(KlirHeir::Reserved, "H.Reserved"), {0, 3}},
        {Span(KlirHeir::AFM, "H.AFM"), {3, 13}},
        {Span(KlirHeir::BigName, "H.BigName"), {16, 41}},
        {Span(KlirHeir::SName, "H.SName"), {89, 16}},
        {Span(KlirHeir::Odos, "H.Odos"), {105, 31}},
        {Span(KlirHeir::Num, "H.Num"), {136, 8}},
        {Span(KlirHeir::TK, "H.TK"), {144, 7}},
        {Span(KlirHeir::Dimos, "H.Dimos"), {151, 41}},
        {Span(KlirHeir::DimDiam, "H.DimDiam"), {192, 41}},
        {Span(KlirHeir::Phone, "H.Phone"), {233, 16}},
        {Span(KlirHeir::Birth, "H.Birth"), {249, 11}},
        {Span(KlirHeir::DOY, "H.DOY"), {260, 31}},
        {Span(KlirHeir::Syggeneia, "H.Syggeneia"), {291, 21}},
        {Span(KlirHeir::YpovDilosi, "H.YpovDilosi"), {312, 21}},
        {Span(KlirHeir::Idiotita, "H.Idiotita"), {333, 4}},
        {Span(KlirHeir::Code, "H.Code"), {337, 4}},
        {Span(KlirEnergRow::AA, "E.AA"), {0, 6}},
        {Span(KlirEnergRow::Line, "E.Line"), {6, 81}},
        {Span(KlirEnergRow::Eidos, "E.Eidos"), {87, 2}},
        {Span(KlirEnergRow::Kategory, "E.Kategory"), {89, 3}},
        {Span(KlirEnergRow::AntAxia, "E.AntAxia"), {92, 16}},
        {Span(KlirEnergRow::AgorAxia, "E.AgorAxia"), {108, 16}},
        {Span(KlirEnergRow::TotalAxia, "E.TotalAxia"), {124, 16}},
        {Span(KlirPathRow::AA, "P.AA"), {0, 3}},
        {Span(KlirPathRow::Bari, "P.Bari"), {3, 51}},
        {Span(KlirPathRow::Apodeiktika, "P.Apodeiktika"), {54, 41}},
        {Span(KlirPathRow::Axia, "P.Axia"), {95, 16}},
    };
    ExpectSpans(fields);
    // These entry sizes match the strides seen in the first test: 1082 to 2446 over four heirs,
    // 2994 to 5654 over nineteen rows, and 5800 to 7909 over nineteen paths.
    EXPECT_EQ(KlirHeir::Size, 341);
    EXPECT_EQ(KlirEnergRow::Size, 140);
    EXPECT_EQ(KlirPathRow::Size, 111);
    // Boxes D1 to D19 of the deceased and 2 to 16 of an heir, in their order.
    for (int n = 1; n < 19; ++n)
        EXPECT_LT(KlirDeceased::Texts[n - 1].offset, KlirDeceased::Texts[n].offset) << n;
    for (int n = 1; n < 15; ++n)
        EXPECT_LT(KlirHeir::Texts[n - 1].offset, KlirHeir::Texts[n].offset) << n;
    EXPECT_EQ(KlirHeir::Texts[13].offset, 291); // box 15, the kinship
}
