/*
 * Checks the sheet kind box tables. The first test covers the offset of each ΦΥΑΑ kind's value
 * box. The second covers the expropriation, area and total boxes of Κ kinds 11 to 19. The third
 * covers how KapaTypedArea turns the area boxes typed into a record image into one text. Kinds
 * just outside each range (0 and 11, 10 and 20) give no box or a null pointer.
 */
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/records/SheetKindBoxes.h"
#include "platform/record/RecordImage.h"

using namespace Qt::StringLiterals;

// The value boxes of the five ΦΥΑΑ kinds, at offsets typed in apart from the layout.
TEST(SheetKindBoxes, FyaaValueBoxesByKind) {
    const std::pair<qint32, int> cases[] = {{1, 3590}, {2, 4054}, {3, 4022}, {4, 3510}, {5, 3414}};
    for (const auto& [kind, offset] : cases) {
        ASSERT_TRUE(FyaaValueBox(kind)) << kind;
        EXPECT_EQ(FyaaValueBox(kind)->offset, offset) << kind;
    }
    EXPECT_FALSE(FyaaValueBox(0));
    EXPECT_FALSE(FyaaValueBox(11));
}

// Each Κ kind's expropriation byte, area and total.
TEST(SheetKindBoxes, KapaBoxesByKind) {
    struct Case {
        qint32 kind;
        int expropriated;
        int area = 0, areaElse = 0, openArea = 0, value = 0; // 0: none
    };
    const Case cases[] = {
        {11, 428, 539, 683, 0, 1131}, {12, 426, 539, 0, 0, 1003},  {13, 428, 539, 683, 0, 1131},
        {14, 424, 539, 619, 0, 1035}, {15, 423, 539, 0, 571, 907}, {16, 420, 571, 0, 0, 1035},
        {17, 414, 539, 0, 0, 891},    {18, 419, 539, 0, 0, 875},   {19, 421, 539, 0, 0, 875},
    };
    // A missing optional box maps to 0, so it compares against the Case members left at their
    // default of 0.
    const auto offset = [](const std::optional<NumberTextField>& box) {
        return box ? box->offset : 0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const KapaKindBoxes* boxes = KapaBoxesOfKind(c.kind);
        ASSERT_NE(boxes, nullptr);
        EXPECT_EQ(boxes->expropriated.offset, c.expropriated);
        EXPECT_EQ(offset(boxes->area), c.area);
        EXPECT_EQ(offset(boxes->areaElse), c.areaElse);
        EXPECT_EQ(offset(boxes->openArea), c.openArea);
        EXPECT_EQ(offset(boxes->value), c.value);
    }
    EXPECT_EQ(KapaBoxesOfKind(10), nullptr);
    EXPECT_EQ(KapaBoxesOfKind(20), nullptr);
}

TEST(SheetKindBoxes, KapaTypedArea) {
    struct Case {
        const char* why;
        qint32 kind;
        QList<std::pair<int, QString>> boxes; // offset, text
        QString area;
    };
    // The cases show which box wins. Κ1 prefers its own area at 539 over the whole building at
    // 683. Κ5 joins closed (539) and open (571) with their labels even when both are empty. Κ6
    // reads 571 and ignores 539. A non-Κ kind such as 3 gives a null QString.
    const Case cases[] = {
        {"Κ1 its own area", 11, {{539, u"85,00"_s}, {683, u"400,00"_s}}, u"85,00"_s},
        {"Κ1 the whole building", 11, {{683, u"400,00"_s}}, u"400,00"_s},
        {"Κ4 industrial only", 14, {{619, u"1.250,00"_s}}, u"1.250,00"_s},
        {"Κ5 closed and open",
         15,
         {{539, u"120,00"_s}, {571, u"30,00"_s}},
         u"Κλ.:120,00 Αν.:30,00"_s},
        {"Κ5 nothing typed", 15, {}, u"Κλ.: Αν.:"_s},
        {"Κ6 its one area", 16, {{539, u"90,00"_s}, {571, u"95,00"_s}}, u"95,00"_s},
        {"not a Κ kind", 3, {{539, u"90,00"_s}}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh blank image of 2721 bytes for each case, so boxes typed in one case never leak
        // into the next.
        RecordImage image(2721);
        for (const auto& [at, text] : c.boxes)
            image.Set(NumberTextField{at}, text);
        EXPECT_EQ(KapaTypedArea(image, c.kind), c.area);
    }
}
