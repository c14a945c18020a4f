/*
 * Tests SheetBoxes (the window) and RecordBoxes (the record) against one shared box table, kTable,
 * whose fields lie in a 120-byte image laid out by namespace L. The Boxes fixture builds the boxes
 * and tabs on a plain owner widget, and Filled supplies an image to load. The tests compare what
 * the window shows, what it saves, and what RecordBoxes reads from or writes to the same image,
 * and expect the two to agree. In and Out stand for a sheet's inputs and results through kInputs
 * and kResults. Small tables of their own test alternative captions and the option, and the last
 * test runs CheckBoxTable on kTable and on a faulty table.
 */
#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/sheets/BoxTableCheck.h"
#include "core/sheets/RecordBoxes.h"
#include "core/sheets/SheetBoxes.h"
#include "core/widgets/KVEdits.h"
#include "platform/record/RecordImage.h"

// The box table's loops on a small table of its own: the tabs built, loading and saving, an
// exclusive group, Clear, the stored copies, Gather and Scatter in the window and on the
// record, and the one check every sheet's table runs.

using namespace Qt::StringLiterals;

namespace {

namespace L { // the table's fields, in an image of 120 bytes
// Check boxes take one byte each, at offsets 0 to 3.
inline constexpr BoolField cbA{0}, cbB{1}, cbC{2}, cbDone{3};
// Number texts lie 16 bytes apart. The Scatter test shows such a field holding a length byte and
// then the text, zero-filled to 16 bytes.
inline constexpr NumberTextField edHidden{10}, edNum{26}, edInt{42}, edRes{58}, edResPrint{74};
// A 10-character date text, so it ends at byte 100, inside Size.
inline constexpr TextField edDate{90, 10};
inline constexpr int Size = 120;
// One block over the whole image. CheckBoxTable uses it to judge whether each field lies inside
// the sheet.
inline constexpr BytesField Block{0, Size};
} // namespace L

// Inputs bound by kInputs. Each member's type suits its box's kind, since CheckBoxTable passes
// kTable with these bindings.
struct In {
    bool a = false, b = false, c = false;
    double hidden = 0, num = 0;
    int whole = 0;
    QString date;
};
// Results bound by kResults. done is a one-element array bound by its element, so the check finds
// it wholly bound.
struct Out {
    double res = 0;
    std::array<bool, 1> done{};
};

// edHidden comes before the first Tab, so the window keeps it hidden, yet it still loads and
// saves. edAS has no field and shows its constant, and join puts it on cbA's line. cbA and cbB
// share group 1, which makes them exclusive on clicks. edRes, a Result box with a copy at
// edResPrint, is never read back from the record.
constexpr SheetBox kTable[] = {
    {.name = "edHidden",
     .kind = BoxKind::Number,
     .decimals = 2,
     .field = L::edHidden,
     .load = true},
    {.caption = u"Σελ. 1", .kind = BoxKind::Tab},
    {.caption = u"ΠΡΟΣΟΨΗ", .kind = BoxKind::Heading},
    {.name = "cbA",
     .caption = u"Σε ένα δρόμο",
     .kind = BoxKind::Check,
     .group = 1,
     .field = L::cbA},
    {.name = "edAS", .kind = BoxKind::Coefficient, .decimals = 2, .constant = 1.05, .join = true},
    {.name = "cbB",
     .caption = u"Σε δύο δρόμους",
     .kind = BoxKind::Check,
     .group = 1,
     .field = L::cbB},
    {.name = "cbC", .caption = u"Γωνιακό", .kind = BoxKind::Check, .field = L::cbC},
    {.name = "edNum",
     .caption = u"Εμβαδόν",
     .kind = BoxKind::Number,
     .decimals = 3,
     .field = L::edNum,
     .load = true},
    {.name = "edInt",
     .caption = u"Όροφος",
     .kind = BoxKind::Integer,
     .field = L::edInt,
     .load = true},
    {.name = "edDate",
     .caption = u"Άδεια",
     .kind = BoxKind::Date,
     .field = L::edDate,
     .load = true},
    {.caption = u"Σελ. 2", .kind = BoxKind::Tab},
    {.name = "edRes",
     .caption = u"Αξία",
     .kind = BoxKind::Result,
     .decimals = 2,
     .field = L::edRes,
     .copies = {L::edResPrint}},
    {.name = "cbDone", .caption = u"Αποπερατωμένο", .kind = BoxKind::Check, .field = L::cbDone},
};

// Every box kept in the record is bound here; in the faulty table below, kept boxes left unbound
// are reported.
constexpr Bound<In> kInputs[] = {
    {"cbA", &In::a},     {"cbB", &In::b},       {"cbC", &In::c},       {"edHidden", &In::hidden},
    {"edNum", &In::num}, {"edInt", &In::whole}, {"edDate", &In::date},
};
// At binds cbDone to element 0 of Out::done.
constexpr Bound<Out> kResults[] = {
    {"edRes", &Out::res},
    Bound<Out>::At<&Out::done>("cbDone", 0),
};

class Boxes : public ::testing::Test {
protected:
    // Members initialise in declaration order: owner exists before boxes takes it as parent, and
    // boxes exists before BuildTabs is called on it for tabs.
    Boxes() : boxes(new SheetBoxes(kTable, &owner)), tabs(boxes->BuildTabs(&owner)) {}

    template <typename T = QWidget> T* Box(const QString& name) {
        return test::Find<T>(&owner, name);
    }
    QString Shown(const QString& name) { return Box<QLineEdit>(name)->text(); }

    // An image with cbB and cbC ticked, cbA clear, and text in every loaded field and in the
    // Result field.
    static RecordImage Filled() {
        RecordImage image(L::Size);
        image.Set(L::cbB, true);
        image.Set(L::cbC, true);
        image.Set(L::edHidden, u"7,50"_s);
        image.Set(L::edNum, u"1.234,5"_s);
        image.Set(L::edInt, u"3"_s);
        image.Set(L::edDate, u"31/12/2004"_s);
        image.Set(L::edRes, u"99,00"_s); // computed: never read back
        return image;
    }

    QWidget owner;
    // Deleted with owner, its Qt parent.
    SheetBoxes* boxes;
    QList<SheetBoxes::Tab> tabs;
};

TEST_F(Boxes, TabsAreBuiltFromTheTableAndBoxesFoundByName) {
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_EQ(tabs[0].caption, u"Σελ. 1"_s);
    EXPECT_EQ(tabs[1].caption, u"Σελ. 2"_s);
    EXPECT_EQ(tabs[0].first, Box(u"cbA"_s)) << "headings do not take the focus";
    EXPECT_EQ(tabs[1].first, Box(u"edRes"_s));
    EXPECT_TRUE(Box(u"edHidden"_s)->isHidden()) << "a box before the first tab is kept unseen";
    EXPECT_EQ(Shown(u"edAS"_s), u"1,05"_s);
    EXPECT_TRUE(Box<QLineEdit>(u"edRes"_s)->isReadOnly());
    EXPECT_EQ(boxes->Box(u"EDNUM"_s), Box(u"edNum"_s)) << "names without regard to case";
    // The coefficient sits on its check box's line, in the coefficients' column.
    auto* grid =
        static_cast<QGridLayout*>(Box(u"cbA"_s)->parentWidget()->layout()->itemAt(0)->layout());
    int row = 0, column = 0, rs = 0, cs = 0;
    grid->getItemPosition(grid->indexOf(Box(u"edAS"_s)), &row, &column, &rs, &cs);
    int checkRow = 0;
    grid->getItemPosition(grid->indexOf(Box(u"cbA"_s)), &checkRow, &column, &rs, &cs);
    EXPECT_EQ(row, checkRow);
}

TEST_F(Boxes, LoadAndSaveGiveBackTheStoredBytes) {
    const RecordImage image = Filled();
    boxes->FromRecord(image);
    EXPECT_TRUE(Box<QCheckBox>(u"cbB"_s)->isChecked());
    EXPECT_EQ(Shown(u"edNum"_s), u"1.234,5"_s) << "loaded as stored";
    EXPECT_DOUBLE_EQ(boxes->Value(u"edNum"_s), 1234.5);
    EXPECT_EQ(boxes->Value(u"edInt"_s), 3);
    EXPECT_EQ(Shown(u"edRes"_s), QString()) << "a computed box is rebuilt, not read";

    // A fresh image, so every compared byte comes from the window's save.
    RecordImage saved(L::Size);
    boxes->ToRecord(saved);
    for (const BoxField f :
         {BoxField(L::edHidden), BoxField(L::edNum), BoxField(L::edInt), BoxField(L::edDate)})
        EXPECT_EQ(saved.Get(f.Text()), image.Get(f.Text())) << f.offset;
    for (const BoolField f : {L::cbA, L::cbB, L::cbC})
        EXPECT_EQ(saved.Get(f), image.Get(f)) << f.offset;
    // The Result box was not loaded, so its field is saved empty, not as the 99,00 stored in
    // Filled.
    EXPECT_EQ(saved.Get(L::edRes), QString());

    // After Clear the date is empty and is stored as its mask with spaces, while the window shows
    // underscores (see the Clear test).
    boxes->Clear();
    boxes->ToRecord(saved);
    EXPECT_EQ(saved.Get(L::edDate), u"  /  /    "_s) << "an empty date is stored as its mask";
}

// The clicks go through QCheckBox::click, as a user's would. Ticking cbB unticks cbA of the same
// group, while cbC, in no group, stays ticked.
TEST_F(Boxes, AnExclusiveGroupKeepsTheBoxJustTicked) {
    Box<QCheckBox>(u"cbA"_s)->click();
    Box<QCheckBox>(u"cbC"_s)->click();
    Box<QCheckBox>(u"cbB"_s)->click();
    EXPECT_FALSE(boxes->Checked(u"cbA"_s));
    EXPECT_TRUE(boxes->Checked(u"cbB"_s));
    EXPECT_TRUE(boxes->Checked(u"cbC"_s)) << "in no group";
    boxes->SetChecked(u"cbA"_s, true); // by code: the group is the caller's
    EXPECT_TRUE(boxes->Checked(u"cbB"_s));
}

// Leaving it is a change only where the sheet says so.
TEST_F(Boxes, AWatchedCheckBoxShowsItsFocusAndComputesWhenLeft) {
    // Exited names are collected and Changed signals counted, to tell a leave that counts as a
    // change from one that does not.
    QStringList left;
    int changes = 0;
    QObject::connect(boxes, &SheetBoxes::Exited, [&left](const QString& name) { left << name; });
    QObject::connect(boxes, &SheetBoxes::Changed, [&changes] { ++changes; });
    auto* check = Box<QCheckBox>(u"cbC"_s);
    QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
    QCoreApplication::sendEvent(check, &in);
    QCoreApplication::sendEvent(check, &out);
    EXPECT_TRUE(left.isEmpty()) << "unwatched, a check box only clicks";

    // With IsNoChange, entering sets a highlight style sheet, and leaving clears it and reports
    // Exited but not Changed.
    boxes->WatchCheckFocus(SheetBoxes::Leaving::IsNoChange);
    QCoreApplication::sendEvent(check, &in);
    EXPECT_TRUE(check->styleSheet().contains(u"#fff2a8"_s));
    QCoreApplication::sendEvent(check, &out);
    EXPECT_TRUE(check->styleSheet().isEmpty());
    EXPECT_EQ(left, QStringList{u"cbC"_s});
    EXPECT_EQ(changes, 0);

    // With IsChange, the same leave now also reports one Changed.
    boxes->WatchCheckFocus(SheetBoxes::Leaving::IsChange);
    QCoreApplication::sendEvent(check, &in);
    QCoreApplication::sendEvent(check, &out);
    EXPECT_EQ(left, (QStringList{u"cbC"_s, u"cbC"_s}));
    EXPECT_EQ(changes, 1);
}

TEST_F(Boxes, ClearEmptiesEveryBoxButTheCoefficients) {
    boxes->FromRecord(Filled());
    // edRes gets a value by code, so Clear must empty a Result box too.
    boxes->SetValue(u"edRes"_s, 12);
    boxes->Clear();
    for (const char* name : {"edHidden", "edNum", "edInt", "edRes"})
        EXPECT_EQ(Shown(QLatin1String(name)), QString()) << name;
    // The date box keeps its input mask, so its display text is the mask's blanks, not empty.
    EXPECT_EQ(Box<QLineEdit>(u"edDate"_s)->displayText(), u"__/__/____"_s);
    EXPECT_FALSE(boxes->Checked(u"cbB"_s));
    EXPECT_EQ(Shown(u"edAS"_s), u"1,05"_s);
}

TEST_F(Boxes, WindowAndRecordGatherAndScatterAlike) {
    RecordImage image = Filled();
    boxes->FromRecord(image);
    In fromWindow, fromRecord;
    boxes->Gather(fromWindow, kInputs);
    RecordBoxes record(kTable, image);
    record.Gather(fromRecord, kInputs);
    // Both sources must read alike: 7,50 becomes 7.5, 1.234,5 becomes 1234.5, and cbA stays false.
    for (const In& in : {fromWindow, fromRecord}) {
        EXPECT_TRUE(in.b && in.c && !in.a);
        EXPECT_DOUBLE_EQ(in.hidden, 7.5);
        EXPECT_DOUBLE_EQ(in.num, 1234.5);
        EXPECT_EQ(in.whole, 3);
        EXPECT_EQ(in.date, u"31/12/2004"_s);
    }

    // 1234.5 with two decimals is shown as 1.234,50.
    const Out out{1234.5, {true}};
    boxes->Scatter(out, kResults);
    record.Scatter(out, kResults);
    EXPECT_EQ(Shown(u"edRes"_s), u"1.234,50"_s);
    // saved starts as a copy of the image the record scattered into, so equal bytes mean the
    // window writes exactly what the record wrote, copy included.
    RecordImage saved = image;
    boxes->ToRecord(saved);
    EXPECT_EQ(saved.bytes(), image.bytes()) << "the window saves what the record was given";
    // Stored in its field and its copy, the old text wiped.
    EXPECT_EQ(image.Get(L::edResPrint), u"1.234,50"_s);
    // Byte 0x08 is the length of the 8-character text, followed by its characters and 7 zero
    // bytes, 16 in all. The zeros show that the 99,00 from Filled is overwritten, not left behind.
    const QByteArray stored = QByteArray("\x08"
                                         "1.234,50",
                                         9) +
                              QByteArray(7, '\0');
    EXPECT_EQ(image.Get(BytesField{L::edRes.offset, 16}), stored);
    EXPECT_TRUE(image.Get(L::cbDone));
}

// Bands whose captions change with a sheet's option: each shows its alternative caption or its
// own, and a band that has only the alternative one is there only while it shows.
TEST(BoxAltCaptions, BandsSwitchTheirCaptionsAndTheExtraBandComesAndGoes) {
    // cbExtra has only an alternative caption, so it shows only while alternative captions are on.
    // edFactor is a Result box whose label switches too.
    constexpr SheetBox table[] = {
        {.caption = u"Σελ. 1", .kind = BoxKind::Tab},
        {.name = "cbUpTo", .caption = u"μέχρι 500 τ.μ.: 1,00", .kind = BoxKind::Check},
        {.name = "cbOver",
         .caption = u"πάνω από 500 τ.μ.: 0,80",
         .altCaption = u"πάνω από 500 τ.μ. και μέχρι 3000 τ.μ.: 0,60",
         .kind = BoxKind::Check},
        {.name = "cbExtra", .altCaption = u"πάνω από 3000 τ.μ.: 0,50", .kind = BoxKind::Check},
        {.name = "edFactor",
         .caption = u"Συντελεστής",
         .altCaption = u"Συντελεστής πλειστηριασμού",
         .kind = BoxKind::Result,
         .decimals = 2},
    };
    QWidget owner;
    SheetBoxes boxes(table, &owner);
    boxes.BuildTabs(&owner);
    // True only when some label has exactly this text and is not hidden. A caption that no label
    // carries counts as not shown.
    const auto shown = [&owner](const char16_t* text) {
        for (const QLabel* label : owner.findChildren<QLabel*>()) {
            if (label->text() == QString::fromUtf16(text))
                return !label->isHidden();
        }
        return false;
    };
    const auto expectCaptions = [&](bool alt) {
        SCOPED_TRACE(alt ? "alternative" : "own");
        EXPECT_TRUE(shown(u"μέχρι 500 τ.μ.: 1,00")) << "a box without an alternative keeps its own";
        EXPECT_EQ(shown(u"πάνω από 500 τ.μ.: 0,80"), !alt);
        EXPECT_EQ(shown(u"πάνω από 500 τ.μ. και μέχρι 3000 τ.μ.: 0,60"), alt);
        EXPECT_EQ(shown(u"Συντελεστής"), !alt);
        EXPECT_EQ(shown(u"Συντελεστής πλειστηριασμού"), alt);
        // The accessible name follows the caption in use.
        EXPECT_EQ(boxes.Box(u"cbOver"_s)->accessibleName(),
                  QString::fromUtf16(alt ? table[2].altCaption : table[2].caption));
        EXPECT_EQ(boxes.Box(u"cbExtra"_s)->isHidden(), !alt);
        EXPECT_EQ(shown(u"πάνω από 3000 τ.μ.: 0,50"), alt);
        EXPECT_FALSE(boxes.Box(u"cbUpTo"_s)->isHidden());
    };
    expectCaptions(false);
    boxes.SetAltCaptions(true);
    expectCaptions(true);
    // Turning alternative captions on again while cbExtra is ticked leaves it ticked. Only turning
    // them off, which hides the band, unticks it.
    boxes.SetChecked(u"cbExtra"_s, true);
    boxes.SetAltCaptions(true);
    EXPECT_TRUE(boxes.Checked(u"cbExtra"_s)) << "still shown";
    boxes.SetAltCaptions(false);
    expectCaptions(false);
    EXPECT_FALSE(boxes.Checked(u"cbExtra"_s)) << "a band that goes is unticked";
}

// A sheet's option switches, besides the captions, a coefficient's factor and the boxes it
// alone enables; without it those boxes are disabled and unticked, and no click reports it.
TEST(BoxOption, SwitchesFactorsAndEnablesItsBands) {
    // edCatS has both constants and edLuxS only its own. cbBand is optionOnly; cbOther is not.
    constexpr SheetBox table[] = {
        {.caption = u"Σελ. 1", .kind = BoxKind::Tab},
        {.name = "edCatS",
         .kind = BoxKind::Coefficient,
         .decimals = 2,
         .constant = 0.80,
         .altConstant = 0.70},
        {.name = "edLuxS", .kind = BoxKind::Coefficient, .decimals = 2, .constant = 1.10},
        {.name = "cbBand",
         .caption = u"μέχρι 500 τ.μ.",
         .kind = BoxKind::Check,
         .optionOnly = true},
        {.name = "cbOther", .caption = u"άλλο", .kind = BoxKind::Check},
    };
    QWidget owner;
    SheetBoxes boxes(table, &owner);
    boxes.BuildTabs(&owner);
    int clicks = 0;
    // Clicked is counted to show that the unticking done by SetOption reports no click.
    QObject::connect(&boxes, &SheetBoxes::Clicked, [&clicks] { ++clicks; });
    boxes.SetOption(true);
    EXPECT_EQ(boxes.Text(u"edCatS"_s), u"0,70"_s);
    EXPECT_EQ(boxes.Text(u"edLuxS"_s), u"1,10"_s) << "no alternative: its own";
    EXPECT_TRUE(boxes.Box(u"cbBand"_s)->isEnabled());
    boxes.SetChecked(u"cbBand"_s, true);
    boxes.SetChecked(u"cbOther"_s, true);
    boxes.SetOption(false);
    EXPECT_EQ(boxes.Text(u"edCatS"_s), u"0,80"_s);
    EXPECT_FALSE(boxes.Box(u"cbBand"_s)->isEnabled());
    EXPECT_FALSE(boxes.Checked(u"cbBand"_s));
    EXPECT_TRUE(boxes.Checked(u"cbOther"_s));
    EXPECT_TRUE(boxes.Box(u"cbOther"_s)->isEnabled());
    EXPECT_EQ(clicks, 0);
}

TEST(BoxTableCheck, PassesAGoodTableAndNamesEveryFault) {
    // Every field of kTable lies inside the one 120-byte block.
    const BytesField blocks[] = {L::Block};
    // A consistent table with its bindings gives an empty list.
    const QStringList good = CheckBoxTable<In, Out>(kTable, blocks, kInputs, kResults);
    EXPECT_EQ(good, QStringList());

    // Each row after the tab carries a fault. CBA repeats cbA apart from case. edOver at 30
    // overlaps edNum's 16 bytes from 26. edFar lies beyond the 120-byte block. edFlag and edIndex
    // have fields that do not suit their kinds. edReal is a Real box without two decimals.
    constexpr SheetBox bad[] = {
        {.caption = u"Σελ. 1", .kind = BoxKind::Tab},
        {.name = "cbA", .caption = u"Α", .kind = BoxKind::Check, .field = L::cbA},
        {.name = "CBA", .caption = u"Α", .kind = BoxKind::Check, .field = L::cbB},
        {.name = "edNum", .kind = BoxKind::Number, .field = L::edNum, .load = true},
        {.name = "edOver", .kind = BoxKind::Number, .field = NumberTextField{30}},
        {.name = "edFar", .kind = BoxKind::Result, .field = NumberTextField{200}},
        {.name = "edFlag", .kind = BoxKind::Number, .field = BoolField{5}},
        {.name = "edIndex", .kind = BoxKind::Text, .field = Int16Field{6}},
        {.name = "edReal", .kind = BoxKind::Real, .field = Real48Field{8}},
    };
    struct Two {
        std::array<bool, 2> pair{};
        double num = 0;
    };
    // Binding faults: a two-element array bound in one element, a name missing from the table, and
    // cbA bound again to num, which edMissing already binds and which does not suit a check box.
    constexpr Bound<Two> inputs[] = {
        Bound<Two>::At<&Two::pair>("cbA", 0), // the second element unbound
        {"edMissing", &Two::num},
        {"cbA", &Two::num}, // a number on a check box
    };
    // kResults names edRes and cbDone, which bad lacks. CBA and edNum are kept yet unbound, and no
    // result is bound to edFar.
    const QStringList problems = CheckBoxTable<Two, Out>(bad, blocks, inputs, kResults);
    const QStringList expected = {
        u"«CBA» is named twice"_s,
        u"«edNum» and «edOver» share byte 30"_s,
        u"«edFar»: its field at 200 is outside the sheet's blocks"_s,
        u"«edFlag»: its field does not suit its kind"_s,
        u"«edIndex»: its field does not suit its kind"_s,
        u"«edReal»: a real box shows two decimals"_s,
        u"inputs: «edMissing» is no box of the table"_s,
        u"inputs: «cbA» is bound to a member that does not suit its box"_s,
        u"inputs: «cbA» binds a member bound before"_s,
        u"inputs: an array is bound in 1 of its 2 elements"_s,
        u"results: «edRes» is no box of the table"_s,
        u"results: «cbDone» is no box of the table"_s,
        u"«CBA» is kept in the record, yet bound to nothing"_s,
        u"«edNum» is kept in the record, yet bound to nothing"_s,
        u"«edFar» is a result box that no result is bound to"_s,
    };
    for (const QString& e : expected)
        EXPECT_TRUE(problems.contains(e)) << e.toStdString() << "\n"
                                          << problems.join(u'\n').toStdString();
    // Equal counts, with every expected message present, mean no further problem was reported.
    EXPECT_EQ(problems.size(), expected.size()) << problems.join(u'\n').toStdString();
}

} // namespace
