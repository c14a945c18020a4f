#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <memory>

#include "core/pickers/PickerWidgets.h"
#include "declarations/descriptions/PropertyDescription.h"
#include "declarations/descriptions/SheetCheckList.h"
#include "declarations/fma/FmaFixture.h"

// The description from the act's saved sheets, and the tax grid as the tax tab shows it.

namespace {

class FmaDescription : public FmaFixture {
protected:
    static SheetCheckList* List(QWidget* form) {
        return test::Find<SheetCheckList>(form, u"clsFromFYAA"_s);
    }
    static QPlainTextEdit* Memo(QWidget* form) {
        return test::Find<QPlainTextEdit>(form, u"mmDetails"_s);
    }
    // A drop of data on the description; whether it was taken.
    static bool Drop(QWidget* form, const QMimeData& data) {
        return test::Drop(Memo(form)->viewport(), data);
    }
    // What dragging row of the list carries.
    static std::unique_ptr<QMimeData> Dragged(SheetCheckList* list, int row) {
        return std::unique_ptr<QMimeData>(list->model()->mimeData({list->model()->index(row, 0)}));
    }
    // The paragraph the description routine writes for a saved sheet's item.
    static QString Paragraph(const QString& item) {
        QStringList lines;
        double value = 0;
        EXPECT_TRUE(WritePropertyDescription(lines, item, value)) << item.toStdString();
        return lines.value(0);
    }
};

TEST_F(FmaDescription, WithoutSavedSheetsTheListStaysHidden) {
    auto form = NewForm();
    EXPECT_TRUE(Box(form.get(), u"gbLoadFromFYAA"_s)->isHidden());
    EXPECT_EQ(List(form.get())->count(), 0);
}

TEST_F(FmaDescription, TheListKeepsTheActsTableOrder) {
    const QString store = u"15.%1.ΑΠΟΘΗΚΗ"_s.arg(AddKapa(15, u"ΑΠΟΘΗΚΗ"_s));
    const QString shop = u"2.%1.ΚΑΤΑΣΤΗΜΑ"_s.arg(AddFyaa(2, u"ΚΑΤΑΣΤΗΜΑ"_s));
    auto form = NewForm();
    EXPECT_EQ(List(form.get())->Items(), (QStringList{shop, store})) << "ΦΥΑΑ rows before Κ rows";
}

TEST_F(FmaDescription, SavedSheetsShowTheirDescriptionAndAppendParagraphs) {
    AddFyaa(1, u"ΔΙΑΜΕΡΙΣΜΑ Α.1"_s, [](RecordImage& image) { PlaceProperty(image); });
    AddAaghs(u"ΑΓΡΟΣ ΣΤΗ ΒΡΥΣΗ"_s);
    auto form = NewForm();
    EXPECT_FALSE(Box(form.get(), u"gbLoadFromFYAA"_s)->isHidden());
    SheetCheckList* list = List(form.get());
    ASSERT_EQ(list->count(), 2);
    // Kind and number stay hidden, the description's own dots shown.
    EXPECT_EQ(list->item(0)->text(), u"ΔΙΑΜΕΡΙΣΜΑ Α.1"_s);
    EXPECT_EQ(list->item(1)->text(), u"ΑΓΡΟΣ ΣΤΗ ΒΡΥΣΗ"_s);
    EXPECT_EQ(list->Items(), (QStringList{u"1.1.ΔΙΑΜΕΡΙΣΜΑ Α.1"_s, u"21.1.ΑΓΡΟΣ ΣΤΗ ΒΡΥΣΗ"_s}));
    const QString flat = Paragraph(u"1.1.ΔΙΑΜΕΡΙΣΜΑ Α.1"_s);
    const QString land = Paragraph(u"21.1.ΑΓΡΟΣ ΣΤΗ ΒΡΥΣΗ"_s);
    ASSERT_FALSE(flat.isEmpty());

    QPlainTextEdit* memo = Memo(form.get());
    memo->setPlainText(u"ΓΡΑΜΜΕΝΟ"_s);
    QMimeData typed;
    typed.setText(u"1.1.ΔΙΑΜΕΡΙΣΜΑ Α.1"_s);
    EXPECT_FALSE(Drop(form.get(), typed)) << "only the list's items drop here";
    EXPECT_TRUE(Drop(form.get(), *Dragged(list, 1)));
    EXPECT_EQ(memo->toPlainText(), u"ΓΡΑΜΜΕΝΟ\n"_s + land);

    list->item(0)->setCheckState(Qt::Checked);
    list->item(1)->setCheckState(Qt::Checked);
    test::Click(form.get(), u"btSelectedFYAA"_s);
    const QStringList paragraphs{u"ΓΡΑΜΜΕΝΟ"_s, land, flat, land};
    EXPECT_EQ(memo->toPlainText(), paragraphs.join(u'\n'));
    EXPECT_TRUE(form->Modified());
    // Stored joined by one blank, so that two sheets' sentences do not run together.
    form->FormToRecord();
    EXPECT_EQ(Core().CurFma.image.Get(ZeroTextField{4588, 3000}), paragraphs.join(u' ').left(3000));
}

// A sheet dragged from the list with Shift held, which proposes a move, is answered as a copy:
// the list keeps the sheet on the screen.
TEST_F(FmaDescription, ASheetDraggedWithShiftIsAnsweredAsACopy) {
    const QString land = u"21.%1.ΑΓΡΟΣ ΣΤΗ ΒΡΥΣΗ"_s.arg(AddAaghs(u"ΑΓΡΟΣ ΣΤΗ ΒΡΥΣΗ"_s));
    auto form = NewForm();
    const test::DropAnswer a = test::DropFrom(Memo(form.get())->viewport(),
                                              *Dragged(List(form.get()), 0), Qt::ShiftModifier);
    ASSERT_EQ(a.proposed, Qt::MoveAction);
    EXPECT_EQ(a.entry, Qt::CopyAction);
    EXPECT_EQ(a.drop, Qt::CopyAction);
    EXPECT_EQ(Memo(form.get())->toPlainText(), Paragraph(land));
}

// Sheets brought into a description that then passes what the record keeps stop the save, which
// says so and gives the description the keyboard: nothing is cut, nothing stored.
TEST_F(FmaDescription, SheetsBroughtPastWhatTheRecordKeepsStopTheSave) {
    AddFyaa(1, u"ΔΙΑΜΕΡΙΣΜΑ Α.1"_s, [](RecordImage& image) { PlaceProperty(image); });
    auto form = NewForm();
    form->show();
    QPlainTextEdit* memo = Memo(form.get());
    const QString flat = Paragraph(u"1.1.ΔΙΑΜΕΡΙΣΜΑ Α.1"_s);
    const QString typed(3000 - qsizetype(flat.size()), u'Α');
    memo->setPlainText(typed); // with the sheet, one blank too many
    List(form.get())->item(0)->setCheckState(Qt::Checked);
    test::Click(form.get(), u"btSelectedFYAA"_s);
    ASSERT_EQ(memo->toPlainText(), typed + u'\n' + flat);

    const qsizetype told = prompts.texts().size();
    EXPECT_EQ(Save(form.get()), 0);
    EXPECT_TRUE(SavedRows().empty());
    ASSERT_EQ(prompts.texts().size(), told + 1);
    EXPECT_EQ(prompts.texts().last(),
              u"Το πεδίο «Περιγραφή Ακινήτου» έχει 3001 χαρακτήρες, όπως αποθηκεύεται (κάθε "
              u"αλλαγή γραμμής μετρά ως ένα κενό), ενώ κρατά έως 3000. Διορθώστε το: ως τότε η "
              u"δήλωση δεν αποθηκεύεται ούτε τυπώνεται."_s);
    EXPECT_EQ(form->focusWidget(), memo);
    EXPECT_TRUE(form->Modified());
}

// Counted as the record joins it: a line break after the last paragraph takes no place there,
// so 3000 letters and one save, and the record keeps the 3000.
TEST_F(FmaDescription, ATrailingLineBreakTakesNoPlaceInTheRecord) {
    auto form = NewForm();
    form->show();
    const QString letters(3000, u'Α');
    Memo(form.get())->setPlainText(letters + u'\n');
    const qsizetype told = prompts.texts().size();
    const int code = Save(form.get());
    EXPECT_GT(code, 0);
    EXPECT_EQ(prompts.texts().mid(told), QStringList());
    LoadSaved(code);
    EXPECT_EQ(Core().CurFma.image.Get(ZeroTextField{4588, 3000}), letters);
}

// One buyer and one seller at "100", 400.000,00 against a price of 350.000,00, married with two
// children asking the first-residence exemption on a dwelling.
TEST_F(FmaDescription, TheTaxTabShowsTheGridOfTheDeclaration) {
    auto form = NewForm();
    Party(form.get(), "Ag", 1, 1, u"ΑΓΟΡΑΣΤΗΣ"_s, u"ΑΝΝΑ"_s, u"100"_s);
    Party(form.get(), "P", 1, 2, u"ΠΩΛΗΤΗΣ"_s, u"ΓΙΩΡΓΟΣ"_s, u"100"_s);
    form->UpdatePartyCaptions(); // as after a pick
    Type(form.get(), u"edFullAxia"_s, u"400000"_s);
    Type(form.get(), u"edTimima"_s, u"350000"_s);
    Tick(form.get(), u"cbApalFirst"_s);
    Box<RadioGroup>(form.get(), u"rgKatast"_s)->Item(0)->click();
    Type(form.get(), u"edTekna"_s, u"2"_s);
    Box<QTabWidget>(form.get(), u"pgFMA"_s)->setCurrentIndex(5);
    auto* grid = Box<QTableWidget>(form.get(), u"grFMA"_s);
    const auto cell = [grid](int row, int column) { return grid->item(row, column)->text(); };
    EXPECT_EQ(cell(0, 2), u"ΑΓΟΡΑΣΤΗΣ ΑΝ."_s);
    EXPECT_EQ(cell(11, 0), u"Σύνολο Φόρου"_s);
    EXPECT_EQ(cell(1, 1), u"400.000,00"_s);
    EXPECT_EQ(cell(2, 1), u"300.000,00"_s);
    EXPECT_EQ(cell(3, 1), u"100.000,00"_s);
    for (int column : {1, 2}) {
        SCOPED_TRACE(column);
        EXPECT_EQ(cell(4, column), u"3.000,00"_s);
        EXPECT_EQ(cell(7, column), u"90,00"_s);
        EXPECT_EQ(cell(9, column), u"3.090,00"_s);
        EXPECT_EQ(cell(11, column), u"3.090,00"_s);
    }
    EXPECT_EQ(cell(4, 3), QString());
    EXPECT_EQ(Core().CurFma.image.Get(Real48Field{4464}), 1.0);
    EXPECT_EQ(Core().CurFma.image.Get(Real48Field{4494}), 1.0);
    EXPECT_TRUE(Box(form.get(), u"lbErrorMessage1"_s)->isHidden());

    // The agricultural exemption asked beside it: the notices, no agricultural amount.
    Box<QTabWidget>(form.get(), u"pgFMA"_s)->setCurrentIndex(3);
    Tick(form.get(), u"cbApalAgrot"_s);
    Box<QTabWidget>(form.get(), u"pgFMA"_s)->setCurrentIndex(5);
    EXPECT_FALSE(Box(form.get(), u"lbErrorMessage1"_s)->isHidden());
    EXPECT_FALSE(Box(form.get(), u"lbErrormessage2"_s)->isHidden());
    EXPECT_EQ(cell(2, 1), u"300.000,00"_s);

    // Without a first buyer nothing is computed and the grid holds no amount.
    test::Click(form.get(), u"imClear1"_s);
    Tick(form.get(), u"cbOikopedo"_s);
    for (int row = 1; row <= 11; ++row)
        EXPECT_EQ(cell(row, 1), QString()) << row;
}

} // namespace
