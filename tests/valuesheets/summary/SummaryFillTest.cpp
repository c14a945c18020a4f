/*
 * Builds sheet records by hand, turns them into page fills with the summary fill functions, and
 * checks the text each labelled box receives. Some tests then lay the fill onto the named page and
 * count the drawn captions. Records are filled by setting boxes in the RecordImage, with owner
 * slots set through SetPerson. Every fill takes the same calculation date and a fixed today, so
 * printed dates do not depend on the clock. ZoneTextsOf is checked against an inline case list,
 * and the details page against generated lists whose lengths sit on either side of where each list
 * drops to a smaller type.
 */
#include <QFontInfo>
#include <functional>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/records/KapaLayout.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageJson.h"
#include "refdata/pickers/DimList_GRules.h"
#include "valuesheets/summary/SummFill.h"
#include "valuesheets/summary/SummPrint.h"

using namespace Qt::StringLiterals;

namespace {

namespace F = FyaaLayout;
namespace K = KapaLayout;
namespace A = AaghsLayout;

// Given year first with slashes; the tests expect it printed day first, so the fills reorder it.
const QString kCalcDate = u"2018/12/31"_s;
const QDate kToday(2026, 3, 9);

// Owner slots are zero-based: slot n starts at persons + SheetPerson::Size * n, so n = 3 writes
// the fourth block. Every slot gets the same first and father's name, so each expected owner row
// ends with the same pair. The kyriotita number picks the suffix after the share: 0, 1 and 2 give
// the three bracketed suffixes in these tests, and 3 or 4 give none.
void SetPerson(RecordImage& image, int persons, int n, const QString& bigName, int kyriotita,
               const QString& share, const QString& value) {
    const int slot = persons + SheetPerson::Size * n;
    image.Set(At(slot, SheetPerson::BigName), bigName);
    image.Set(At(slot, SheetPerson::Name), u"ΝΙΚΟΣ"_s);
    image.Set(At(slot, SheetPerson::FName), u"ΓΕΩΡΓΙΟΣ"_s);
    image.Set(At(slot, SheetPerson::Kyriotita), kyriotita);
    image.Set(At(slot, SheetPerson::Pososto), share);
    image.Set(At(slot, SheetPerson::AxiaMeridioy), value);
}

// The page laid out with its fill; fails the test on a label the page lacks.
DrawnPage Laid(const QString& page, const PageFill& fill) {
    QString error;
    // On a load failure ADD_FAILURE records the error without stopping the test, and an empty
    // DrawnPage is returned, so later caption counts read zero rather than crash.
    const std::optional<PageDef> def = LoadPage(SummaryPagePath(page), &error);
    if (!def) {
        ADD_FAILURE() << error.toStdString();
        return {};
    }
    DrawnPage drawn = LayoutPage(*def, fill);
    // Layout faults are joined into one message so every missing label is reported at once.
    EXPECT_TRUE(drawn.faults.isEmpty()) << drawn.faults.join(u", "_s).toStdString();
    return drawn;
}

// Counts captions whose text matches exactly. The bool comparison adds 0 or 1. Empty owner slots
// hide their captions, so this count is the number of slots shown.
int CaptionCount(const DrawnPage& page, const QString& text) {
    int n = 0;
    for (const DrawnText& caption : page.captions)
        n += caption.text == text;
    return n;
}

} // namespace

// Floor and particular condition by kind, with the storage room that gives no position.
TEST(SummaryFyaa, FloorAndConditionByKind) {
    // Each case carries its own setter, because the box that decides the floor or condition
    // differs by kind and may be a typed text box or a tick box.
    struct Case {
        const char* why;
        qint32 kind;
        std::function<void(RecordImage&)> set;
        QString floor, condition;
    };
    // Returns a closure that copies the box and text, so the setter stays valid after the table is
    // built.
    const auto typed = [](NumberTextField box, const QString& text) {
        return [=](RecordImage& i) { i.Set(box, text); };
    };
    const auto ticked = [](BoolField box) { return [=](RecordImage& i) { i.Set(box, true); }; };
    const Case cases[] = {
        {"1: basement", 1, typed(F::Fyaa1::edOrofos, u"99"_s), u"Υπόγειο"_s, {}},
        {"1: ground floor", 1, typed(F::Fyaa1::edOrofos, u"0"_s), u"Ισόγειο"_s, {}},
        {"1: third floor", 1, typed(F::Fyaa1::edOrofos, u"3"_s), u"3ος"_s, {}},
        {"1: no floor", 1, [](RecordImage&) {}, {}, {}},
        {"1: listed", 1, ticked(F::Fyaa1::cb116), {}, u"Διατηρητέο"_s},
        {"2: its floor box", 2, typed(F::Fyaa2::edOrofos, u"2"_s), u"2ος"_s, {}},
        {"2: to be expropriated", 2, ticked(F::Fyaa2::cb224), {}, u"Απαλλοτριωτέο"_s},
        {"3: not buildable", 3, ticked(F::Fyaa3::cb310), {}, u"Δεν είναι οικοδομήσιμο"_s},
        {"3: permits suspended",
         3,
         ticked(F::Fyaa3::cb312),
         {},
         u"Τελεί υπό αναστολή οικοδομικών αδειών"_s},
        {"4: ground floor", 4, ticked(F::Fyaa4::cbIsogeio), u"Ισόγειο"_s, {}},
        {"4: basement", 4, ticked(F::Fyaa4::cbYpogeio), u"Υπόγειο"_s, {}},
        {"4: no position", 4, [](RecordImage&) {}, {}, {}},
        {"5: upper floor", 5, ticked(F::Fyaa5::cbOrofos), u"Όροφο"_s, {}},
        {"5: pilotis", 5, ticked(F::Fyaa5::cb504), u"Πυλωτή"_s, {}},
        {"5: listed, no floor from it", 5, ticked(F::Fyaa5::cb507), {}, u"Διατηρητέο"_s},
    };
    // A fresh record per case, so no box set by one case leaks into the next. qr113 is the floor
    // row and qr115 the condition row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        FyaaRecord sheet;
        sheet.EntType = c.kind;
        c.set(sheet.image);
        const PageFill fill = FillSummaryFyaa(sheet, kCalcDate, kToday);
        EXPECT_EQ(fill.Text(u"qr113"_s), c.floor);
        EXPECT_EQ(fill.Text(u"qr115"_s), c.condition);
    }
}

// A whole dwelling summary: the kind in capitals, the place, the sheet's own value though the
// first person holds no share, four owners with their suffixes, the dates.
TEST(SummaryFyaa, FillsEveryRowFromTheRecord) {
    FyaaRecord sheet;
    sheet.EntType = 1;
    RecordImage& image = sheet.image;
    // Five place names go to PlaceName(1..5), but only the first, fourth and fifth are checked,
    // through qr101, qr104 and qr105.
    const char16_t* place[] = {u"ΑΤΤΙΚΗΣ", u"ΚΕΝΤΡΙΚΟΥ ΤΟΜΕΑ", u"ΔΟΚΙΜΗΣ", u"Δ.Κ. ΔΟΚΙΜΗΣ",
                               u"ΠΑΛΙΟ"};
    for (int i = 1; i <= 5; ++i)
        image.Set(F::PlaceName(i), QString::fromUtf16(place[i - 1]));
    image.Set(F::Odos1, u"ΟΔΟΣ ΔΟΚΙΜΗΣ"_s);
    image.Set(F::Number, u"12"_s);
    // Streets 2 to 6 are set, but the rows qr107 to qr110 hold only four of them, so the sixth is
    // dropped.
    for (int i = 2; i <= 6; ++i)
        image.Set(F::Odos(i), u"ΠΑΡΟΔΟΣ %1"_s.arg(i));
    // Money rows (qr111, qr116, qr119, qr128) get "€" appended to the typed text; the area row
    // qr112 stays as typed.
    image.Set(F::Fyaa1::edTZ, u"1.500"_s);
    image.Set(F::Fyaa1::ed107, u"85,00"_s);
    image.Set(F::AdeiaDate, u"15/03/1998"_s);
    image.Set(F::Fyaa1::ed128, u"126.480,00"_s);
    // Four slots with kyriotita 0 to 3 cover each suffix case plus one without a suffix.
    SetPerson(image, F::Persons, 0, u"ΠΑΠΑΣ"_s, 0, u"40"_s, u"50.592,00"_s);
    SetPerson(image, F::Persons, 1, u"ΓΚΙΚΑΣ"_s, 1, u"20"_s, u"25.296,00"_s);
    SetPerson(image, F::Persons, 2, u"ΔΗΜΟΥ"_s, 2, u"20"_s, u"25.296,00"_s);
    SetPerson(image, F::Persons, 3, u"ΕΤΑΙΡΙΑ Α.Ε."_s, 3, u"20"_s, u"25.296,00"_s);
    // The first person's value box is empty: the value row reads the sheet's own.
    const PageFill fill = FillSummaryFyaa(sheet, kCalcDate, kToday);
    // Slots take three labels each (name, share, value), starting at qr117: slot n has its name at
    // qr117 + 3n, so the fourth slot's name is qr126.
    const std::pair<const char*, QString> rows[] = {
        {"qrToday", u"09/03/2026"_s},
        {"qrCalcDate", u"31/12/2018"_s},
        {"qr100", u"ΚΑΤΟΙΚΙΑ - ΔΙΑΜΕΡΙΣΜΑ"_s},
        {"qr101", u"ΑΤΤΙΚΗΣ"_s},
        {"qr104", u"Δ.Κ. ΔΟΚΙΜΗΣ"_s},
        {"qr105", u"ΠΑΛΙΟ"_s},
        {"qr106", u"ΟΔΟΣ ΔΟΚΙΜΗΣ 12"_s},
        {"qr107", u"ΠΑΡΟΔΟΣ 2"_s},
        {"qr110", u"ΠΑΡΟΔΟΣ 5"_s},
        {"qr111", u"1.500€"_s},
        {"qr112", u"85,00"_s},
        {"qr114", u"15/03/1998"_s},
        {"qr116", u"126.480,00€"_s},
        {"qr117", u"ΠΑΠΑΣ ΝΙΚΟΣ (του) ΓΕΩΡΓΙΟΣ"_s},
        {"qr118", u"40% (Π.Κ.)"_s},
        {"qr119", u"50.592,00€"_s},
        {"qr121", u"20% (Ψ.Κ.)"_s},
        {"qr124", u"20% (Επικαρπία)"_s},
        {"qr126", u"ΕΤΑΙΡΙΑ Α.Ε. ΝΙΚΟΣ (του) ΓΕΩΡΓΙΟΣ"_s},
        {"qr127", u"20%"_s},
        {"qr128", u"25.296,00€"_s},
    };
    for (const auto& [label, text] : rows)
        EXPECT_EQ(fill.Text(QString::fromLatin1(label)), text) << label;
    EXPECT_FALSE(fill.Text(u"qr110"_s).contains(u"6"_s)) << "the sixth street is not shown";

    // Laying the page also checks that every filled label exists. The four name captions match the
    // four filled slots.
    const DrawnPage page = Laid(u"SummaryFyaa"_s, fill);
    EXPECT_EQ(CaptionCount(page, u"Ονοματεπώνυμο"_s), 4);
    EXPECT_EQ(page.Text(u"qr100"_s), u"ΚΑΤΟΙΚΙΑ - ΔΙΑΜΕΡΙΣΜΑ"_s);
}

// Each owner slot by itself: an empty first slot hides its captions and rule, not the second's;
// a sheet without a value prints no lone "€".
TEST(SummaryFyaa, AnEmptySlotPrintsNothingAndHidesNoOther) {
    FyaaRecord sheet;
    sheet.EntType = 3;
    // Only the second slot (n = 1) is filled, so its name lands at qr120 and the first slot's rows
    // stay empty.
    SetPerson(sheet.image, F::Persons, 1, u"ΠΑΠΑΣ"_s, 0, u"100"_s, u"1.000,00"_s);
    const PageFill fill = FillSummaryFyaa(sheet, kCalcDate, kToday);
    // qr116 stays empty because the sheet has no value of its own: no "€" is printed alone.
    for (const char* empty : {"qr116", "qr117", "qr118", "qr119", "qr123", "qr126", "qr128"})
        EXPECT_EQ(fill.Text(QString::fromLatin1(empty)), QString()) << empty;
    EXPECT_EQ(fill.Text(u"qr120"_s), u"ΠΑΠΑΣ ΝΙΚΟΣ (του) ΓΕΩΡΓΙΟΣ"_s);

    const DrawnPage page = Laid(u"SummaryFyaa"_s, fill);
    EXPECT_EQ(CaptionCount(page, u"Ονοματεπώνυμο"_s), 1);
    EXPECT_EQ(CaptionCount(page, u"Αξία Μεριδίου"_s), 1);
    const DrawnText* name = page.Label(u"qr120"_s);
    ASSERT_NE(name, nullptr);
    // The single name caption must sit within 4 units vertically of slot 2's name label. This
    // proves the shown caption belongs to slot 2 and not to the hidden slot 1.
    for (const DrawnText& caption : page.captions) {
        if (caption.text == u"Ονοματεπώνυμο"_s) {
            EXPECT_NEAR(caption.rect.center().y(), name->rect.center().y(), 4) << "slot 2's";
        }
    }
}

// Kind codes 11 to 19 choose the K1 to K9 box blocks. Category, area, condition and value (qr200,
// qr212, qr215, qr216) come from the chosen block, and qr213 stays empty for every kind.
TEST(SummaryKapa, AreaCategoryExpropriationAndValueByKind) {
    struct Case {
        const char* why;
        qint32 kind;
        std::function<void(RecordImage&)> set;
        QString category, area, special, value;
    };
    const Case cases[] = {
        {"Κ4 industrial only",
         14,
         [](RecordImage& i) {
             i.Set(K::K4::ed408, u"1.250,00"_s);
             i.Set(K::K4::ed434, u"310.000,00"_s);
         },
         u"ΣΤΑΘΜΟΙ ΑΥΤΟΚΙΝΗΤΩΝ - ΒΙΟΜΗΧΑΝΙΚΑ ΚΤΙΡΙΑ"_s,
         u"1.250,00"_s,
         {},
         u"310.000,00€"_s},
        {"Κ4 to be expropriated",
         14,
         [](RecordImage& i) { i.Set(K::K4::cb418, true); },
         u"ΣΤΑΘΜΟΙ ΑΥΤΟΚΙΝΗΤΩΝ - ΒΙΟΜΗΧΑΝΙΚΑ ΚΤΙΡΙΑ"_s,
         {},
         u"Απαλλοτριωτέο"_s,
         {}},
        {"Κ4 only its last completion stage",
         14,
         [](RecordImage& i) { i.Set(K::K4::cb417, true); },
         u"ΣΤΑΘΜΟΙ ΑΥΤΟΚΙΝΗΤΩΝ - ΒΙΟΜΗΧΑΝΙΚΑ ΚΤΙΡΙΑ"_s,
         {},
         {},
         {}},
        {"Κ5 closed and open",
         15,
         [](RecordImage& i) {
             // Kind 15 joins two area boxes into one row with short prefixes, giving the closed
             // area then the open one.
             i.Set(K::K5::ed503, u"120,00"_s);
             i.Set(K::K5::ed505, u"30,00"_s);
             i.Set(K::K5::ed526, u"45.000,00"_s);
         },
         u"ΓΕΩΡΓΙΚΑ ΚΤΙΡΙΑ - ΑΠΟΘΗΚΕΣ"_s,
         u"Κλ.:120,00 Αν.:30,00"_s,
         {},
         u"45.000,00€"_s},
        {"Κ1 the whole building", 11,
         [](RecordImage& i) {
             i.Set(K::K1::ed112, u"400,00"_s);
             i.Set(K::K1::ed140, u"98.000,00"_s);
             i.Set(K::K1::cb122, true);
         },
         u"ΚΑΤΟΙΚΙΑ ΠΛΗΝ ΜΟΝΟΚΑΤΟΙΚΙΑΣ"_s, u"400,00"_s, u"Απαλλοτριωτέο"_s, u"98.000,00€"_s},
        {"Κ2 its own value",
         12,
         [](RecordImage& i) {
             i.Set(K::K2::ed203, u"140,00"_s);
             i.Set(K::K2::ed232, u"150.000,00"_s);
         },
         u"ΜΟΝΟΚΑΤΟΙΚΙΑ"_s,
         u"140,00"_s,
         {},
         u"150.000,00€"_s},
        {"Κ3 the whole building",
         13,
         [](RecordImage& i) {
             i.Set(K::K3::ed312, u"900,00"_s);
             i.Set(K::K3::ed340, u"720.000,00"_s);
         },
         u"ΕΠΑΓΓΕΛΜΑΤΙΚΗ ΣΤΕΓΗ"_s,
         u"900,00"_s,
         {},
         u"720.000,00€"_s},
        {"Κ9 its own value",
         19,
         [](RecordImage& i) {
             i.Set(K::K9::ed903, u"60,00"_s);
             i.Set(K::K9::ed924, u"33.000,00"_s);
         },
         u"ΚΤΙΡΙΑ ΠΟΥ ΔΕΝ ΥΠΑΓΟΝΤΑΙ ΣΕ ΚΑΠΟΙΑ ΚΑΤΗΓΟΡΙΑ"_s,
         u"60,00"_s,
         {},
         u"33.000,00€"_s},
        {"Κ7, its block not laid out yet",
         17,
         [](RecordImage& i) { i.Set(K::K7::Expropriated, true); },
         u"ΕΚΠΑΙΔΕΥΤΗΡΙΑ"_s,
         {},
         u"Απαλλοτριωτέο"_s,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        KapaRecord sheet;
        sheet.EntType = c.kind;
        // Every case puts a person value in the first slot, so a fill that read the person's value
        // instead of the block's own box would fail on qr216.
        sheet.image.Set(At(K::Persons, SheetPerson::Axia), u"1,00"_s); // never the value
        c.set(sheet.image);
        const PageFill fill = FillSummaryKapa(sheet, kCalcDate, kToday);
        EXPECT_EQ(fill.Text(u"qr200"_s), c.category);
        EXPECT_EQ(fill.Text(u"qr212"_s), c.area);
        EXPECT_EQ(fill.Text(u"qr213"_s), QString());
        EXPECT_EQ(fill.Text(u"qr215"_s), c.special);
        EXPECT_EQ(fill.Text(u"qr216"_s), c.value);
        EXPECT_EQ(fill.Text(u"qrCalcDateK"_s), u"31/12/2018"_s);
    }
}

TEST(SummaryKapa, PlaceStartingPriceAndOwners) {
    KapaRecord sheet;
    sheet.EntType = 11;
    RecordImage& image = sheet.image;
    image.Set(K::Nomarxia, u"Π.Ε. ΔΟΚΙΜΗΣ"_s);
    image.Set(K::Thesi, u"ΠΑΛΙΟΧΩΡΙ"_s);
    image.Set(K::Perimetros, u"ΟΔΟΣ Α, ΟΔΟΣ Β"_s);
    // The starting price gets the "€" suffix in qr211 like the other money rows.
    image.Set(K::Ekkinisi, u"800,00"_s);
    image.Set(K::AdeiaDate, u"01/02/2005"_s);
    // Slot 3 maps to qr226, three labels per slot from qr217, which is why qr217 (slot 0's name)
    // stays empty.
    SetPerson(image, K::Persons, 3, u"ΔΗΜΟΥ"_s, 4, u"50"_s, u"49.000,00"_s);
    const PageFill fill = FillSummaryKapa(sheet, kCalcDate, kToday);
    EXPECT_EQ(fill.Text(u"qr201"_s), u"Π.Ε. ΔΟΚΙΜΗΣ"_s);
    EXPECT_EQ(fill.Text(u"qr204"_s), u"ΠΑΛΙΟΧΩΡΙ"_s);
    EXPECT_EQ(fill.Text(u"qr206"_s), u"ΟΔΟΣ Α, ΟΔΟΣ Β"_s);
    EXPECT_EQ(fill.Text(u"qr211"_s), u"800,00€"_s);
    EXPECT_EQ(fill.Text(u"qr214"_s), u"01/02/2005"_s);
    EXPECT_EQ(fill.Text(u"qr217"_s), QString());
    EXPECT_EQ(fill.Text(u"qr226"_s), u"ΔΗΜΟΥ ΝΙΚΟΣ (του) ΓΕΩΡΓΙΟΣ"_s);
    EXPECT_EQ(fill.Text(u"qr227"_s), u"50%"_s) << "kind 4 has no suffix";
    EXPECT_EQ(CaptionCount(Laid(u"SummaryK"_s, fill), u"Ποσοστό"_s), 1);
}

// The chosen case of each kind, counted in the tables' order among its own kind; long texts
// cut at 57 characters and "...".
TEST(SummaryAaghs, ZoneTextsChosenAmongTheirKind) {
    // Strings of 60 and 61 characters probe the limit: 60 prints whole, and 61 is cut to 57
    // characters plus "...", giving 60 in total.
    const QString sixty(60, u'α');
    const QString sixtyOne = sixty + u'β';
    // Two cases each of kinds 1, 2 and 3. Each index counts only among its own kind, so aba = 1
    // selects the second kind-1 entry whatever entries lie between.
    const std::vector<AghsCase> cases = {
        {1, u"Εντός ζώνης"_s, {}}, {1, u"Εκτός ζώνης"_s, {}},
        {2, u"Επαρχιακή"_s, {}},   {2, sixty, {}},
        {3, sixtyOne, {}},         {3, QString(), {}},
    };
    struct Case {
        const char* why;
        int aba, eba1, eba2;
        AaghsZoneTexts texts;
    };
    // The third row checks that -1 gives empty texts and that eba2 = 2, past the two kind-3
    // entries, also gives empty.
    const Case table[] = {
        {"the last starting case, rows of kinds 2 and 3 after it",
         1,
         0,
         -1,
         {u"Εκτός ζώνης"_s, u"Επαρχιακή"_s, {}}},
        {"60 characters whole, 61 cut",
         0,
         1,
         0,
         {u"Εντός ζώνης"_s, sixty, QString(57, u'α') + u"..."_s}},
        {"none chosen, and past the end", -1, -1, 2, {}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.why);
        const AaghsZoneTexts t = ZoneTextsOf(cases, c.aba, c.eba1, c.eba2);
        EXPECT_EQ(t.aba, c.texts.aba);
        EXPECT_EQ(t.eba1, c.texts.eba1);
        EXPECT_EQ(t.eba2, c.texts.eba2);
    }
}

TEST(SummaryAaghs, FillsAmountsDistanceAndOwners) {
    struct Case {
        qint16 sea;
        QString distance;
    };
    // The sea index maps to a distance text. Indexes -1 and 4 fall outside the mapped range here
    // and give empty.
    const Case seas[] = {{-1, {}}, {0, u"μέχρι 100 μ."_s}, {3, u"501 - 800 μ."_s}, {4, {}}};
    for (const Case& c : seas) {
        SCOPED_TRACE(c.sea);
        AaghsRecord sheet;
        RecordImage& image = sheet.image;
        image.Set(A::Adress, u"ΑΓΡΟΤΙΚΗ ΟΔΟΣ"_s);
        // Doubles are formatted with dot thousands, comma decimals and two places, rounded:
        // 12345.678 becomes "12.345,68", 0.0 becomes "0,00" and 1.2 becomes "1,20".
        image.Set(A::ABA, 12345.678);
        image.Set(A::EBA, 0.0);
        image.Set(A::TOarx, 1.2);
        image.Set(A::SeaIndex, c.sea);
        image.Set(A::ed201, u"10.000,00"_s);
        image.Set(A::ed106, u"0,80"_s);
        image.Set(A::ed110, u"41.062,50"_s);
        // Slot 2 on this sheet maps to qr323 (qr317 + 3·2), and qr317 for the empty first slot
        // stays blank.
        SetPerson(image, A::Persons, 2, u"ΠΑΠΑΣ"_s, 0, u"100"_s, u"41.062,50"_s);
        // The three zone texts passed in go to qr307, qr308 and qr309 in order, so the joined
        // check also checks their order.
        const PageFill fill = FillSummaryAaghs(sheet, {u"Α"_s, u"Β"_s, u"Γ"_s}, kCalcDate, kToday);
        EXPECT_EQ(fill.Text(u"qr300"_s), u"Αγροτεμάχιο"_s);
        EXPECT_EQ(fill.Text(u"qr305"_s), u"ΑΓΡΟΤΙΚΗ ΟΔΟΣ"_s);
        EXPECT_EQ(fill.Text(u"qr306"_s), QString());
        EXPECT_EQ(fill.Text(u"qr307"_s) + fill.Text(u"qr308"_s) + fill.Text(u"qr309"_s), u"ΑΒΓ"_s);
        EXPECT_EQ(fill.Text(u"qr310"_s), c.distance);
        EXPECT_EQ(fill.Text(u"qr311"_s), u"12.345,68"_s);
        EXPECT_EQ(fill.Text(u"qr312"_s), u"0,00"_s);
        EXPECT_EQ(fill.Text(u"qr313"_s), u"1,20"_s);
        EXPECT_EQ(fill.Text(u"qr314"_s), u"10.000,00"_s);
        EXPECT_EQ(fill.Text(u"qr315"_s), u"Απαλλοτριωτέο"_s);
        EXPECT_EQ(fill.Text(u"qr316"_s), u"41.062,50"_s);
        EXPECT_EQ(fill.Text(u"qr317"_s), QString());
        EXPECT_EQ(fill.Text(u"qr323"_s), u"ΠΑΠΑΣ ΝΙΚΟΣ (του) ΓΕΩΡΓΙΟΣ"_s);
        EXPECT_EQ(fill.Text(u"qrCalcDateAAGHS"_s), u"31/12/2018"_s);
    }
    // A default record with no zone texts fills no owner, so no name caption is drawn and qr315
    // stays empty.
    AaghsRecord plain;
    EXPECT_EQ(FillSummaryAaghs(plain, {}, kCalcDate, kToday).Text(u"qr315"_s), QString());
    EXPECT_EQ(CaptionCount(Laid(u"SummaryAaghs"_s, FillSummaryAaghs(plain, {}, kCalcDate, kToday)),
                           u"Ονοματεπώνυμο"_s),
              0);
}

// The details page: numbered road and sea cases, 7-point type for long lists, the distances
// only with the sea group.
TEST(SummaryGeo, ListsNumberedSmallerWhenLongAndDistancesWithTheSea) {
    // The expected point sizes assume the metrics of this font family, so the test is skipped when
    // the default page font resolves elsewhere.
    if (QFontInfo(PageFont(TextStyle{})).family() != u"Liberation Sans"_s)
        GTEST_SKIP() << "Arial does not resolve to Liberation Sans here";
    // Builds n numbered case lines, one per entry.
    const auto cases = [](int n) {
        QStringList out;
        for (int i = 1; i <= n; ++i)
            out << u"Περίπτωση %1"_s.arg(i);
        return out;
    };
    struct Case {
        int aba, road, sea;
        bool seaShown;
        double abaSize, roadSize, seaSize;
    };
    // The counts sit on either side of where a list drops to 7-point: 10 and 11 for the first two
    // lists, 5 and 6 for the sea list. The third row also hides the sea group.
    const Case table[] = {
        {10, 10, 5, true, 8, 8, 8},
        {11, 2, 6, true, 7, 8, 7},
        {1, 11, 0, false, 8, 7, 8},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << c.aba << "/" << c.road << "/" << c.sea);
        const AghsPrintLists lists{u"Π.Ε. ΔΟΚΙΜΗΣ"_s, u"ΔΗΜΟΣ ΔΟΚΙΜΗΣ"_s, u"Δ.Κ. ΔΟΚΙΜΗΣ"_s,
                                   cases(c.aba),      cases(c.road),      cases(c.sea),
                                   c.seaShown};
        const DrawnPage page = Laid(u"SummaryGeo"_s, FillAaghsGeoDetails(lists, kCalcDate, kToday));
        // Each list has a normal and a "Small" label; at most one of them may carry text. The
        // filled one is returned, with the normal one used when both are empty.
        const auto memo = [&page](const QString& name) -> const DrawnText* {
            const DrawnText* normal = page.Label(name);
            const DrawnText* small = page.Label(name + u"Small"_s);
            if (!normal || !small)
                return nullptr;
            EXPECT_TRUE(normal->text.isEmpty() || small->text.isEmpty());
            return small->text.isEmpty() ? normal : small;
        };
        const DrawnText* aba = memo(u"QRMemo1"_s);
        const DrawnText* road = memo(u"QRMemo2"_s);
        const DrawnText* sea = memo(u"QRMemo3"_s);
        ASSERT_TRUE(aba && road && sea);
        EXPECT_EQ(aba->style.pointSize, c.abaSize);
        EXPECT_EQ(road->style.pointSize, c.roadSize);
        EXPECT_EQ(sea->style.pointSize, c.seaSize);
        // The first list is unnumbered. A single entry has no line break, which is why the
        // one-entry case is exempt.
        EXPECT_TRUE(aba->text.startsWith(u"Περίπτωση 1\n"_s) || c.aba == 1);
        EXPECT_TRUE(road->text.startsWith(u"1.Περίπτωση 1\n2.Περίπτωση 2"_s));
        // Sea entries are joined by line breaks, so n entries give n - 1 breaks and an empty list
        // gives none.
        EXPECT_EQ(sea->text.count(u'\n'), std::max(c.sea - 1, 0));
        EXPECT_EQ(page.Text(u"qr502"_s), u"ΔΗΜΟΣ ΔΟΚΙΜΗΣ"_s);
        EXPECT_EQ(page.Text(u"QRLabel107"_s), u"31/12/2018"_s);
        EXPECT_EQ(page.Text(u"qrApostasi4"_s),
                  c.seaShown ? u"Πάνω από 500 και μέχρι 800 μέτρα"_s : QString());
    }
}
