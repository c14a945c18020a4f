/*
 * Checks what a declaration takes from a sheet saved in the act: the one paragraph
 * WritePropertyDescription appends, the owners' share total it returns through its value argument,
 * PropertyAreaFigure's area for each Κ kind, and the items SavedSheetItems lists. Sheets are
 * written by code through the fixture's AddFyaa, AddKapa and AddAaghs. Saved sends kinds up to 5
 * to ΦΥΑΑ, 6 to 20 to Κ and the rest to land, and it returns the item key
 * "kind.serial.description" that the description reads. An item whose sheet cannot be found or
 * loaded appends nothing and sets the value to 0. A last fixture saves a dwelling sheet through
 * its window and describes it.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "core/acts/ActFixture.h"
#include "core/acts/Praxi.h"
#include "core/records/AaghsLayout.h"
#include "core/records/FyaaLayout.h"
#include "core/records/KapaLayout.h"
#include "declarations/descriptions/PropertyDescription.h"
#include "declarations/descriptions/SavedSheetItems.h"
#include "platform/base/Paths.h"
#include "valuesheets/fyaa1/Fyaa1Fixture.h"

// The sentence, area and owners' total that a declaration takes from a saved sheet of the act,
// on sheets written by code into the act's tables.

namespace {

using Fill = std::function<void(RecordImage&)>;

// The ΦΥΑΑ sheets' place: municipality ΔΟΚΙΜΗΣ, ΑΝΘΕΩΝ 12, no other street.
void FyaaPlace(RecordImage& image) {
    image.Set(FyaaLayout::LocationPlaceName(3), u"ΔΟΚΙΜΗΣ"_s);
    image.Set(FyaaLayout::Odos1, u"ΑΝΘΕΩΝ"_s);
    image.Set(FyaaLayout::Number, u"12"_s);
}
// The six street slots are joined by hyphens with empty slots left blank. A single street
// therefore ends in five hyphens, and the long-street case's slots 1, 3 and 6 give
// ΚΗΦΙΣΙΑΣ--ΡΟΔΩΝ---ΙΩΝΩΝ.
const QString kFyaaTail = u" βρίσκεται στο Δήμο ΔΟΚΙΜΗΣ επί της οδού ΑΝΘΕΩΝ 12 στο οικοδομικό "
                          u"τετράγωνο που περικλείεται από  τις οδούς ΑΝΘΕΩΝ-----"_s;

void KapaPlace(RecordImage& image) {
    image.Set(KapaLayout::DimDiam, u"ΚΕΝΤΡΟΥ"_s);
    image.Set(KapaLayout::Thesi, u"ΛΑΚΚΑ"_s);
    image.Set(KapaLayout::Dromos, u"ΑΝΘΕΩΝ - ΡΟΔΩΝ"_s);
}
// A Κ sheet names its position with "στη θέση" and puts Dromos, as stored, where the surrounding
// streets go.
const QString kKapaTail = u" βρίσκεται στο Δήμο ΚΕΝΤΡΟΥ στη θέση ΛΑΚΚΑ στο οικοδομικό "
                          u"τετράγωνο που περικλείεται από  τις οδούς ΑΝΘΕΩΝ - ΡΟΔΩΝ"_s;

void LandPlace(RecordImage& image) {
    image.Set(AaghsLayout::DimDiam, u"ΑΓΡΩΝ"_s);
    image.Set(AaghsLayout::Thesi, u"ΒΡΥΣΗ"_s);
}

class PropertyDescriptionTest : public ActFixture {
protected:
    // A sheet of that kind saved with its place and the fill; its item.
    QString Saved(qint32 kind, const Fill& fill) {
        // Applies the place first, so a case's fill can overwrite a place field, as the Dromos and
        // Odos1 cases do.
        const auto placed = [&](const Fill& place) {
            return [&fill, place](RecordImage& image) {
                place(image);
                fill(image);
            };
        };
        // Each Add call returns the new sheet's serial, which becomes the middle part of the item
        // key.
        const qint32 aa = kind <= 5   ? AddFyaa(kind, u"ΦΥΛΛΟ"_s, placed(FyaaPlace))
                          : kind < 21 ? AddKapa(kind, u"ΦΥΛΛΟ"_s, placed(KapaPlace))
                                      : AddAaghs(u"ΦΥΛΛΟ"_s, placed(LandPlace));
        return u"%1.%2.ΦΥΛΛΟ"_s.arg(kind).arg(aa);
    }
    // The one paragraph an item writes.
    static QString Paragraph(const QString& item, double* value = nullptr) {
        QStringList lines;
        // v starts at -1, so a write that leaves the value untouched shows up in
        // ValueSumsEveryOwnersShare.
        double v = -1;
        EXPECT_TRUE(WritePropertyDescription(lines, item, v)) << item.toStdString();
        if (value)
            *value = v;
        // Anything but exactly one line turns into "(n lines)", so a wrong count fails the
        // comparison with a readable text.
        return lines.size() == 1 ? lines[0] : u"(%1 lines)"_s.arg(lines.size());
    }
};

TEST_F(PropertyDescriptionTest, SentenceOfEachKind) {
    namespace F = FyaaLayout;
    namespace K = KapaLayout;
    namespace A = AaghsLayout;
    const struct Case {
        const char* what;
        qint32 kind;
        Fill fill;
        QString text; // the whole paragraph
    } cases[] = {
        {"dwelling: its area's second copy", 1,
         [](RecordImage& i) {
             i.Set(F::Fyaa1::ed107, u"99,00"_s);
             // The second copy wins: 80,00 is printed although ed107 holds 99,00.
             i.Set(F::Fyaa1::ed107Line, u"80,00"_s);
         },
         u"Κατοικία  συνολικής επιφάνειας  80,00  τ.μ. η οποία"_s + kFyaaTail},
        {"premises: the area as stored, separators kept", 2,
         [](RecordImage& i) { i.Set(F::Fyaa2::edEpifania, u"1.250,5"_s); },
         u"Επαγγελματική στέγη  συνολικής επιφάνειας  1.250,5  τ.μ. η οποία"_s + kFyaaTail},
        {"premises without an area: four blanks", 2, [](RecordImage&) {},
         u"Επαγγελματική στέγη  συνολικής επιφάνειας    τ.μ. η οποία"_s + kFyaaTail},
        {"plot", 3, [](RecordImage& i) { i.Set(F::Fyaa3::edEpifania, u"350"_s); },
         u"Οικόπεδο  συνολικής επιφάνειας  350  τ.μ. το οποίο"_s + kFyaaTail},
        {"plot up to the building coefficient (315)", 3,
         [](RecordImage& i) {
             i.Set(F::Fyaa3::edEpifania, u"350"_s);
             // The 315 flag replaces the noun with the remainder-of-plot wording.
             i.Set(F::Fyaa3::cb315, true);
         },
         u"Υπόλοιπο οικοπέδου μέχρι εξάντλησης του Σ.Δ.  συνολικής επιφάνειας  350  τ.μ. το οποίο"_s +
             kFyaaTail},
        {"plot share of a floor area (314)", 3,
         [](RecordImage& i) {
             i.Set(F::Fyaa3::edEpifania, u"350"_s);
             i.Set(F::Fyaa3::cb314, true);
             // The 314 flag uses edTEp (120) for the floor area and adds "(οικοπέδου)" before the
             // plot's area.
             i.Set(F::Fyaa3::edTEp, u"120"_s);
             i.Set(F::Fyaa3::edIsog, u"60"_s);
         },
         u"Αέρας οικοπέδου που αντιστοιχεί σε 120τ.μ. μελλοντικής επιφάνειας κτίσματος  "
         u"συνολικής επιφάνειας   (οικοπέδου) 350  τ.μ. το οποίο"_s +
             kFyaaTail},
        {"314 wins over 315; no floor area: the ground floor's", 3,
         [](RecordImage& i) {
             i.Set(F::Fyaa3::edEpifania, u"350"_s);
             // With 314 and 315 both set, 314's wording wins. With edTEp empty, edIsog's 60 is
             // used.
             i.Set(F::Fyaa3::cb314, true);
             i.Set(F::Fyaa3::cb315, true);
             i.Set(F::Fyaa3::edIsog, u"60"_s);
         },
         u"Αέρας οικοπέδου που αντιστοιχεί σε 60τ.μ. μελλοντικής επιφάνειας κτίσματος  "
         u"συνολικής επιφάνειας   (οικοπέδου) 350  τ.μ. το οποίο"_s +
             kFyaaTail},
        {"storage", 4, [](RecordImage& i) { i.Set(F::Fyaa4::ed407, u"12"_s); },
         u"Αποθήκη  συνολικής επιφάνειας  12  τ.μ. η οποία"_s + kFyaaTail},
        {"parking space", 5, [](RecordImage& i) { i.Set(F::Fyaa5::ed505, u"15"_s); },
         u"Θέση Στάθμευσης  συνολικής επιφάνειας  15  τ.μ. η οποία"_s + kFyaaTail},
        {"a long street and number whole; streets with gaps keep their hyphens", 1,
         [](RecordImage& i) {
             i.Set(F::Odos1, u"ΛΕΩΦΟΡΟΣ ΒΑΣΙΛΙΣΣΗΣ ΣΟΦΙΑΣ ΚΑΙ ΚΗΦΙΣΙΑΣ"_s);
             i.Set(F::Number, u"112Α-114"_s);
             i.Set(F::LocationOdos1, u"ΛΕΩΦΟΡΟΣ ΒΑΣΙΛΙΣΣΗΣ ΣΟΦΙΑΣ ΚΑΙ Κ"_s);
             i.Set(F::LocationNumber, u"112"_s);
             i.Set(F::Odos(3), u"ΡΟΔΩΝ"_s);
             i.Set(F::Odos(6), u"ΙΩΝΩΝ"_s);
             i.Set(F::Fyaa1::ed107Line, u"80,00"_s);
         },
         u"Κατοικία  συνολικής επιφάνειας  80,00  τ.μ. η οποία βρίσκεται στο Δήμο ΔΟΚΙΜΗΣ "
         u"επί της οδού ΛΕΩΦΟΡΟΣ ΒΑΣΙΛΙΣΣΗΣ ΣΟΦΙΑΣ ΚΑΙ ΚΗΦΙΣΙΑΣ 112Α-114 στο οικοδομικό "
         u"τετράγωνο που περικλείεται από  τις οδούς ΛΕΩΦΟΡΟΣ ΒΑΣΙΛΙΣΣΗΣ ΣΟΦΙΑΣ ΚΑΙ "
         u"ΚΗΦΙΣΙΑΣ--ΡΟΔΩΝ---ΙΩΝΩΝ"_s},
        {"residence: one blank after the noun, the area with thousands and two decimals", 11,
         [](RecordImage& i) {
             // Unlike ΦΥΑΑ, a Κ area is reformatted: 1.234,5 prints as 1.234,50. With ed111
             // filled, the figure comes from ed103.
             i.Set(K::K1::ed111, u"1.100,00"_s);
             i.Set(K::K1::ed103, u"1.234,5"_s);
         },
         u"Κατοικία συνολικής επιφάνειας  1.234,50  τ.μ. η οποία"_s + kKapaTail},
        {"residence without an area: zero", 11, [](RecordImage&) {},
         u"Κατοικία συνολικής επιφάνειας  0,00  τ.μ. η οποία"_s + kKapaTail},
        {"car park: masculine", 14,
         [](RecordImage& i) {
             // ed407 filled selects the car park: 300 + 20.5 = 320,50, with the masculine pronoun.
             i.Set(K::K4::ed407, u"300,00"_s);
             i.Set(K::K4::ed403, u"300"_s);
             i.Set(K::K4::ed404, u"20,5"_s);
         },
         u"Σταθμός αυτοκινήτων συνολικής επιφάνειας  320,50  τ.μ. ο οποίος"_s + kKapaTail},
        {"industrial building: two blanks after the noun", 14,
         [](RecordImage& i) {
             // ed412 filled selects the industrial building: 1000 + 250 = 1.250,00, and the noun
             // takes two blanks after it.
             i.Set(K::K4::ed412, u"900,00"_s);
             i.Set(K::K4::ed408, u"1.000"_s);
             i.Set(K::K4::ed409, u"250"_s);
         },
         u"Βιομηχανικό κτήριο  συνολικής επιφάνειας  1.250,00  τ.μ. η οποία"_s + kKapaTail},
        {"plural noun keeps the feminine pronoun", 17,
         [](RecordImage& i) { i.Set(K::K7::ed703, u"500"_s); },
         u"Εκπαιδευτήρια συνολικής επιφάνειας  500,00  τ.μ. η οποία"_s + kKapaTail},
        {"Κ without surrounding streets ends with the position", 19,
         [](RecordImage& i) {
             i.Set(K::K9::ed903, u"80"_s);
             // Dromos cleared: the sentence ends with a full stop after the position.
             i.Set(K::Dromos, QString());
         },
         u"Ειδικό κτήριο συνολικής επιφάνειας  80,00  τ.μ. η οποία βρίσκεται στο Δήμο "
         u"ΚΕΝΤΡΟΥ στη θέση ΛΑΚΚΑ."_s},
        {"land with an address", 21,
         [](RecordImage& i) {
             i.Set(A::ed201, u"12.500"_s);
             // Land prints its area as stored (12.500) and adds the address when there is one.
             i.Set(A::Adress, u"ΟΔΟΣ ΠΗΓΗΣ 5"_s);
         },
         u"Αγροτεμάχιο  συνολικής επιφάνειας  12.500  τ.μ. το οποίο βρίσκεται στο Δήμο ΑΓΡΩΝ "
         u"στη θέση ΒΡΥΣΗ στη διεύθυνση ΟΔΟΣ ΠΗΓΗΣ 5."_s},
        {"land without address or area", 21, [](RecordImage&) {},
         u"Αγροτεμάχιο  συνολικής επιφάνειας    τ.μ. το οποίο βρίσκεται στο Δήμο ΑΓΡΩΝ στη "
         u"θέση ΒΡΥΣΗ."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Paragraph(Saved(c.kind, c.fill)), c.text);
    }
}

// PropertyAreaFigure reads the shared Core().CurKapa record directly, so each case fills its boxes
// there instead of saving a sheet.
TEST_F(PropertyDescriptionTest, AreaOfEachBuildingKind) {
    namespace K = KapaLayout;
    const struct Case {
        const char* what;
        qint32 kind;
        std::vector<std::pair<NumberTextField, const char16_t*>> boxes;
        double area;
    } cases[] = {
        {"Κ1 separate unit first",
         11,
         {{K::K1::ed111, u"1"},
          {K::K1::ed103, u"1.234,5"},
          {K::K1::ed118, u"1"},
          {K::K1::ed112, u"9"}},
         1234.5},
        {"Κ1 whole building", 11, {{K::K1::ed118, u"1"}, {K::K1::ed112, u"200"}}, 200},
        {"Κ1 neither total", 11, {{K::K1::ed103, u"50"}, {K::K1::ed112, u"60"}}, 0},
        {"Κ2", 12, {{K::K2::ed203, u"75,5"}}, 75.5},
        {"Κ2 empty", 12, {}, 0},
        {"Κ3 separate unit", 13, {{K::K3::ed311, u"1"}, {K::K3::ed303, u"40"}}, 40},
        {"Κ3 whole building", 13, {{K::K3::ed318, u"1"}, {K::K3::ed312, u"400"}}, 400},
        {"Κ3 neither total", 13, {{K::K3::ed303, u"40"}}, 0},
        {"Κ4 car park first, an empty box as 0",
         14,
         {{K::K4::ed407, u"1"}, {K::K4::ed403, u"300"}, {K::K4::ed412, u"1"}, {K::K4::ed408, u"7"}},
         300},
        {"Κ4 car park summing below 0",
         14,
         {{K::K4::ed407, u"1"}, {K::K4::ed403, u"-10"}, {K::K4::ed404, u"5"}},
         0},
        {"Κ4 industrial",
         14,
         {{K::K4::ed412, u"1"}, {K::K4::ed408, u"1.000"}, {K::K4::ed409, u"250"}},
         1250},
        {"Κ4 neither total", 14, {{K::K4::ed403, u"300"}, {K::K4::ed408, u"7"}}, 0},
        {"Κ5 closed and open", 15, {{K::K5::ed503, u"100"}, {K::K5::ed505, u"30"}}, 130},
        {"Κ6 bungalows and main building",
         16,
         {{K::K6::ed603, u"20"}, {K::K6::ed605, u"1.000"}},
         1020},
        {"Κ7", 17, {{K::K7::ed703, u"500"}}, 500},
        {"Κ8 buildings, pools, courts",
         18,
         {{K::K8::ed803, u"100"},
          {K::K8::ed804, u"50"},
          {K::K8::ed806, u"25,5"},
          {K::K8::ed805, u"9"}},
         175.5},
        {"Κ9", 19, {{K::K9::ed903, u"80"}, {K::K9::ed904, u"9"}}, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without clearing, the previous case's boxes would still count in this one.
        Core().CurKapa.Clear();
        for (const auto& [box, text] : c.boxes)
            Core().CurKapa.image.Set(box, QString::fromUtf16(text));
        EXPECT_DOUBLE_EQ(PropertyAreaFigure(c.kind), c.area);
    }
}

TEST_F(PropertyDescriptionTest, ValueSumsEveryOwnersShare) {
    const auto owners = [](int first, std::vector<const char16_t*> values) {
        return [first, values](RecordImage& image) {
            int n = 0;
            // Each owner takes SheetPerson::Size fields, so owner n's share is at first + Size × n
            // in its AxiaMeridioy field.
            for (const char16_t* v : values)
                image.Set(At(first + SheetPerson::Size * n++, SheetPerson::AxiaMeridioy),
                          QString::fromUtf16(v));
        };
    };
    const struct Case {
        const char* what;
        qint32 kind;
        Fill fill;
        double value;
    } cases[] = {
        {"ΦΥΑΑ, four owners, an empty one", 2,
         owners(FyaaLayout::Persons, {u"1.000,50", u"", u"2.000", u"0,25"}), 3000.75},
        {"Κ, the fourth owner counts", 15,
         owners(KapaLayout::Persons, {u"10", u"20", u"30", u"40.000"}), 40060},
        {"land, three owners; the fourth slot's room is not read", 21,
         owners(AaghsLayout::Persons, {u"100", u"200", u"300", u"9.999"}), 600},
        {"no shares", 11, [](RecordImage&) {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double value = -1;
        Paragraph(Saved(c.kind, c.fill), &value);
        EXPECT_DOUBLE_EQ(value, c.value);
    }
}

TEST_F(PropertyDescriptionTest, AnItemWithoutItsSheetWritesNothing) {
    // Describing a Κ sheet loads it into the shared Core().CurKapa. Its bytes are kept so the
    // failing items can be shown to leave that record alone.
    const QString kept = Saved(11, [](RecordImage& i) { i.Set(KapaLayout::K1::ed103, u"5"_s); });
    Paragraph(kept);
    const QByteArray loaded = Core().CurKapa.image.bytes();
    // A ΦΥΑΑ row of 100 'x' bytes that its loader cannot read, listed as item 1.1.ΧΑΛΑΣΜΕΝΟ.
    AddRawFyaa(1, u"ΧΑΛΑΣΜΕΝΟ"_s, QByteArray(100, 'x'));
    const struct Case {
        const char* what;
        QString item;
        int messages; // the damaged row's is the loader's
    } cases[] = {
        {"row gone", u"11.99.ΚΑΤΟΙΚΙΑ"_s, 0},
        {"no such kind", u"7.1.ΚΑΤΙ"_s, 0},
        {"not a key", u"Χ.1.ΚΑΤΙ"_s, 0},
        {"no description part", u"11"_s, 0},
        {"empty", QString(), 0},
        {"damaged row", u"1.1.ΧΑΛΑΣΜΕΝΟ"_s, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList lines{u"ΠΡΩΤΗ"_s};
        double value = 5;
        // Prompts are counted per case, so only the damaged row may add one message.
        const int asked = int(prompts.asked().size());
        EXPECT_FALSE(WritePropertyDescription(lines, c.item, value));
        EXPECT_EQ(lines, QStringList{u"ΠΡΩΤΗ"_s});
        EXPECT_EQ(value, 0.0); // set, not computed
        EXPECT_EQ(int(prompts.asked().size()) - asked, c.messages);
    }
    EXPECT_EQ(Core().CurKapa.image.bytes(), loaded) << "the shared record kept";
}

// The list's items in its order, each appending its own line after those already there.
TEST_F(PropertyDescriptionTest, ItemsInListOrderAppendALineEach) {
    // error is preset so the check shows that an empty act clears it while returning no items.
    QString error = u"x"_s;
    EXPECT_EQ(SavedSheetItems(&error), QStringList());
    EXPECT_EQ(error, QString());

    // Sheets are added out of kind order; the list must come back ordered by kind: 1, 2, 11, 13,
    // 21.
    const qint32 k13 = AddKapa(13, u"ΓΡΑΦΕΙΟ"_s);
    const qint32 f2 = AddFyaa(2, u"ΚΑΤ. ΙΣΟΓΕΙΟ"_s);
    const qint32 land = AddAaghs(u"ΑΓΡΟΣ"_s);
    const qint32 f1 = AddFyaa(1, u"ΔΙΑΜ."_s);
    const qint32 k11 = AddKapa(11, u"ΔΙΑΜΕΡΙΣΜΑ"_s);
    const QStringList items = SavedSheetItems(&error);
    EXPECT_EQ(error, QString());
    EXPECT_EQ(items, (QStringList{u"1.%1.ΔΙΑΜ."_s.arg(f1), u"2.%1.ΚΑΤ. ΙΣΟΓΕΙΟ"_s.arg(f2),
                                  u"11.%1.ΔΙΑΜΕΡΙΣΜΑ"_s.arg(k11), u"13.%1.ΓΡΑΦΕΙΟ"_s.arg(k13),
                                  u"21.%1.ΑΓΡΟΣ"_s.arg(land)}));
    QStringList shown;
    for (const QString& item : items)
        shown << ItemDescription(item);
    EXPECT_EQ(shown, (QStringList{u"ΔΙΑΜ."_s, u"ΚΑΤ. ΙΣΟΓΕΙΟ"_s, u"ΔΙΑΜΕΡΙΣΜΑ"_s, u"ΓΡΑΦΕΙΟ"_s,
                                  u"ΑΓΡΟΣ"_s}));
    // A key with no description part shows as an empty text.
    EXPECT_EQ(ItemDescription(u"21.4"_s), QString());

    QStringList lines{u"ΠΡΩΤΗ ΓΡΑΜΜΗ"_s};
    for (const QString& item : items) {
        double value = 0;
        EXPECT_TRUE(WritePropertyDescription(lines, item, value));
    }
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], u"ΠΡΩΤΗ ΓΡΑΜΜΗ"_s);
    // Each line starts with its kind's noun. ΦΥΑΑ and land nouns take two blanks and Κ nouns one,
    // and kind 13's noun is shortened to "Επαγγ. στέγη".
    const char16_t* nouns[] = {u"Κατοικία  ", u"Επαγγελματική στέγη  ", u"Κατοικία συνολικής",
                               u"Επαγγ. στέγη συνολικής", u"Αγροτεμάχιο  "};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(lines[i + 1].startsWith(QString::fromUtf16(nouns[i])))
            << lines[i + 1].toStdString();

    // A table that cannot be read gives no items and says why; the others still do.
    ASSERT_TRUE(
        QFile::remove(OfficePath(ActFolder(Core().CurPraxi.IlvaroID()) + u"TABLES\\KAPA.db"_s)));
    // Removing the act's Κ table drops only items 11 and 13. The ΦΥΑΑ and land items are still
    // listed, and error says why.
    EXPECT_EQ(SavedSheetItems(&error), (QStringList{items[0], items[1], items[4]}));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace

namespace {

// A dwelling sheet typed and saved through its window, then described from the act's list.
class DescriptionOfASavedWindow : public Fyaa1Fixture {};

TEST_F(DescriptionOfASavedWindow, DwellingSheet) {
    auto form = NewSheet();
    TypeExample(form.get());
    Box<QLineEdit>(form.get(), u"edEntypoDescr"_s)->setText(u"ΔΙΑΜΕΡΙΣΜΑ"_s);
    // The 50 percent share is what halves the value checked at the end.
    Type(form.get(), u"edPososto1"_s, u"50"_s);
    test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
    // Called without an error argument; the saved window must give exactly one item.
    const QStringList items = SavedSheetItems();
    ASSERT_EQ(items.size(), 1);
    QStringList lines;
    double value = 0;
    EXPECT_TRUE(WritePropertyDescription(lines, items[0], value));
    EXPECT_EQ(lines, QStringList{u"Κατοικία  συνολικής επιφάνειας  80,00  τ.μ. η οποία βρίσκεται "
                                 u"στο Δήμο ΔΟΚΙΜΗΣ επί της οδού ΟΔΟΣ ΔΟΚΙΜΗΣ 12 στο οικοδομικό "
                                 u"τετράγωνο που περικλείεται από  τις οδούς ΟΔΟΣ ΔΟΚΙΜΗΣ-----"_s});
    EXPECT_DOUBLE_EQ(value, 47250); // half of 94.500,00
}

} // namespace
