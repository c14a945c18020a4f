#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "core/sheets/PersonRules.h"
#include "core/sheets/PersonSlot.h"
#include "core/widgets/FieldKeys.h"
#include "platform/services/Prompts.h"
#include "valuesheets/fyaa1/Fyaa1Fixture.h"

// The persons of a sheet: ownership kinds, the usufruct by age, each person's part of the value.

namespace {

TEST(PersonRules, ShareValuesByKindAndAge) {
    struct Case {
        double pososto;
        int kind, age;
        double axia, share;
        int tenths;
    };
    const Case cases[] = {
        {100, 0, 0, 94500, 94500, 0},  {50, 0, 0, 94500, 47250, 0},
        {0, 2, 35, 0, 0, 6},           // no share: both values 0, whatever the kind
        {100, 2, 35, 94500, 56700, 6}, // usufruct at 35: 0,6
        {100, 1, 35, 94500, 37800, 4}, // bare ownership at 35: 0,4
        {100, 1, 0, 94500, 94500, 0},  // no age: not reduced
        {100, 2, 81, 94500, 9450, 1},  {100, 1, 20, 94500, 18900, 2},
        {100, 3, 0, 94500, 75600, 8}, // a legal person's: 0,8 both ways
        {50, 4, 0, 94500, 37800, 8},   {33.33333, 0, 0, 94500, 31500, 0}, // rounded to cents
    };
    for (const Case& c : cases) {
        const PersonRules::Values v = PersonRules::ShareValues(94500, c.pososto, c.kind, c.age);
        EXPECT_DOUBLE_EQ(v.axia, c.axia) << c.pososto << " kind " << c.kind << " age " << c.age;
        EXPECT_DOUBLE_EQ(v.axiaMeridioy, c.share)
            << c.pososto << " kind " << c.kind << " age " << c.age;
        EXPECT_EQ(PersonRules::Tenths(c.kind, c.age), c.tenths) << "kind " << c.kind;
    }
}

class PersonSlots : public Fyaa1Fixture {};

TEST_F(PersonSlots, UsufructuaryAgeTenthsAndValue) {
    auto form = NewSheet();
    TypeExample(form.get());
    Type(form.get(), u"edPososto1"_s, u"100"_s);
    auto* kind = Box<QComboBox>(form.get(), u"cbKyriotita1"_s);
    kind->setCurrentIndex(2);
    Q_EMIT kind->activated(2);
    EXPECT_FALSE(Box(form.get(), u"edEpikDate1"_s)->isHidden());
    Type(form.get(), u"edEpikDate1"_s, u"01/06/1984"_s); // in the 35th year on 2018/12/31
    EXPECT_EQ(Shown(form.get(), u"edAge1"_s), u"35"_s);
    EXPECT_EQ(Shown(form.get(), u"edEpikdekata1"_s), u"6"_s);
    EXPECT_EQ(Shown(form.get(), u"edAxia1"_s), u"94.500,00"_s);
    EXPECT_EQ(Shown(form.get(), u"edAxiaMeridioy1"_s), u"56.700,00"_s);

    form->FormToRecord();
    const RecordImage& image = Core().CurFyaa.image;
    EXPECT_EQ(image.Get(Int32Field{1718 + 228}), 2);
    EXPECT_EQ(image.Get(TextField{1718 + 232, 10}), u"1984/06/01"_s);
    EXPECT_EQ(image.Get(Int32Field{1718 + 243}), 35);
    EXPECT_EQ(image.Get(Int32Field{1718 + 247}), 6);
    EXPECT_EQ(image.Get(TextField{1718 + 220, 7}), u"100,00"_s);
    EXPECT_EQ(image.Get(TextField{1718 + 267, 15}), u"56.700,00"_s);

    // Back to full ownership: the usufruct's boxes go and are cleared.
    kind->setCurrentIndex(0);
    Q_EMIT kind->activated(0);
    EXPECT_TRUE(Box(form.get(), u"edEpikDate1"_s)->isHidden());
    EXPECT_TRUE(Box(form.get(), u"edEpikdekata1"_s)->isHidden());
    EXPECT_EQ(Shown(form.get(), u"edAge1"_s), QString());
    EXPECT_EQ(Shown(form.get(), u"edAxiaMeridioy1"_s), u"94.500,00"_s);

    // A legal person's usufruct: tenths without a date.
    kind->setCurrentIndex(4);
    Q_EMIT kind->activated(4);
    EXPECT_TRUE(Box(form.get(), u"edEpikDate1"_s)->isHidden());
    EXPECT_EQ(Shown(form.get(), u"edEpikdekata1"_s), u"8"_s);
    EXPECT_EQ(Shown(form.get(), u"edAxiaMeridioy1"_s), u"75.600,00"_s);
}

TEST_F(PersonSlots, TabCaptionsFollowTheSurnames) {
    Core().CurFyaa.Clear();
    Core().CurFyaa.image.Set(At(FyaaLayout::Persons + 283, SheetPerson::BigName),
                             u"ΠΑΠΑΔΟΠΟΥΛΟΥ"_s);
    TfiFYAA1 form;
    form.RecordToForm();
    auto* tabs = Box<QTabWidget>(&form, u"PageControl2"_s);
    EXPECT_EQ(tabs->tabText(0), u"1ος Υπόχρεος"_s);
    EXPECT_EQ(tabs->tabText(1), u"ΠΑΠΑΔΟΠΟΥΛΟΥ"_s);
    EXPECT_EQ(tabs->tabText(3), u"4ος Υπόχρεος"_s);
}

// Without a mouse: Tab reaches the party buttons, Enter presses them, Down changes the kind.
TEST_F(PersonSlots, TheKeyboardReachesThePartyButtonsAndTheOwnershipKind) {
    auto form = NewSheet();
    InstallFieldKeys(form.get(), form->HeldKeyRule()); // as the main window docks a form
    ASSERT_TRUE(test::ShowActive(form.get()));
    const auto focused = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    QWidget* first = Box(form.get(), u"imFindAndGetCust1"_s);
    first->setFocus();
    for (const QString& next :
         {u"imAddCust1"_s, u"imEditCust1"_s, u"imClearCust1"_s, u"edPososto1"_s}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focused(), next);
    }

    Box<QLineEdit>(form.get(), u"edBigName1"_s)->setText(u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s);
    Box(form.get(), u"imClearCust1"_s)->setFocus();
    QTest::keyClick(Box(form.get(), u"imClearCust1"_s), Qt::Key_Return);
    EXPECT_EQ(Shown(form.get(), u"edBigName1"_s), QString());

    auto* kind = Box<QComboBox>(form.get(), u"cbKyriotita1"_s);
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_Down);
    EXPECT_EQ(kind->currentIndex(), 1); // bare ownership, as F4 and the list choose it
    EXPECT_EQ(QApplication::focusWidget(), kind);
    EXPECT_FALSE(Box(form.get(), u"edEpikDate1"_s)->isHidden());
    EXPECT_TRUE(form->Modified());
}

// The party form opened from a slot's picture by Enter and closed by Esc, as a real modal
// window: the sheet has the keyboard again, on that picture.
TEST_F(PersonSlots, ThePartyFormGivesTheFocusBackToItsPicture) {
    auto form = NewSheet();
    InstallFieldKeys(form.get(), form->HeldKeyRule());
    ASSERT_TRUE(test::ShowActive(form.get()));
    QtPrompts real;
    SetPrompts(&real);
    QString shown;
    QTimer::singleShot(0, [&shown] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        shown = modal->objectName();
        QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape);
    });
    QWidget* picture = Box(form.get(), u"imAddCust1"_s);
    picture->setFocus();
    QTest::keyClick(picture, Qt::Key_Return);
    SetPrompts(&prompts);
    EXPECT_EQ(shown, u"fiNewCust"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == picture; },
                                test::kEventWaitMs));
    EXPECT_EQ(QApplication::activeWindow(), form.get());
}

// The boxes only a pick fills look read-only and still read well.
TEST_F(PersonSlots, ThePartyBoxesLookReadOnly) {
    auto form = NewSheet();
    const QColor typedInto =
        Box<QLineEdit>(form.get(), u"edPososto1"_s)->palette().color(QPalette::Base);
    for (const QString& name : {u"edBigName1"_s, u"edAFM2"_s, u"edDOYEisod4"_s, u"edAxia1"_s}) {
        SCOPED_TRACE(name.toStdString());
        auto* box = Box<QLineEdit>(form.get(), name);
        const QPalette p = box->palette();
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_NE(p.color(QPalette::Base), typedInto);
        EXPECT_GE(test::ContrastRatio(p.color(QPalette::Text), p.color(QPalette::Base)), 4.5);
    }
}

TEST_F(PersonSlots, EditDoesNothingOnAnEmptySlot) {
    auto form = NewSheet();
    test::Click(form.get(), u"imEditCust1"_s);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_TRUE(prompts.dialogsShown().isEmpty());
}

} // namespace
