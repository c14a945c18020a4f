/*
 * Tests the act overview form TfiPraxiInfo against an act prepared by ActFixture. Each test adds
 * its sheets and declarations with the fixture's Add helpers, then builds the form with Open. A
 * FakeHost registers itself as the main host for the test's lifetime and records the title,
 * calculation-date and notes calls the form makes, so a test can see which host updates a save
 * triggered. The constructor registers the sheet stubs, and the destructor puts back the shared
 * stub state whose log the save tests read. Tests drive the form through its named widgets and
 * read back texts, visibility and visible tabs.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/acts/ActFixture.h"
#include "core/common/Common.h"
#include "core/overview/PraxiInfo.h"
#include "core/overview/PropertyDetailsPane.h"
#include "core/widgets/KVEdits.h"
#include "core/workforms/MainHost.h"
#include "core/workforms/SheetFormStub.h"
#include "platform/base/ObjectNames.h"

// The act overview over an act whose sheets and declarations are written by code.

namespace {

using sheetstub::State;

// The main window as the overview reaches it.
class FakeHost : public IMainHost {
public:
    // Registering on construction and clearing on destruction means the form reaches this fake
    // only while the test that owns it runs.
    FakeHost() { SetMainHost(this); }
    ~FakeHost() override { SetMainHost(nullptr); }
    void SetMenuState(int, int, int) override {}
    WorkForm* OpenWorkForm(const QString&) override { return nullptr; }
    // Each callback appends "Name:value" to calls. Title and CalcDate read the current act at the
    // moment of the call, so an entry shows what the act held when the form asked the host to
    // refresh.
    void SetSxolia(const QString& text) override { calls << u"Sxolia:"_s + text; }
    void ShowCalcDate() override { calls << u"CalcDate:"_s + Core().CurPraxi.AxiesCalcDate(); }
    void ShowSaveNotice(bool) override {}
    void ShowActTitle() override { calls << u"Title:"_s + Core().CurPraxi.Descr(); }
    bool SelectDOY(QString&) override { return false; }
    // Entries keep the order of the form's calls, and tests compare the whole list, so both the
    // order and the number of calls count.
    QStringList calls;
};

class PraxiInfoTest : public ActFixture {
protected:
    PraxiInfoTest() {
        // The registry is emptied first, so each test starts with only the sheet stubs registered.
        ClearWorkFormRegistry();
        sheetstub::RegisterSheetStubs();
    }
    ~PraxiInfoTest() override {
        // The form is destroyed before the registry is cleared and the stub state is reset, so
        // nothing registered or logged here leaks into the next test.
        form.reset();
        ClearWorkFormRegistry();
        State() = sheetstub::Shared();
    }
    TfiPraxiInfo& Open() {
        // Each call builds a fresh form and destroys any earlier one. The form reads its lists
        // when it is built, so sheets must be added before this.
        form = std::make_unique<TfiPraxiInfo>();
        return *form;
    }
    template <typename T = QWidget> T* W(const QString& name) const {
        return test::Find<T>(form.get(), name);
    }
    QString Label(const char* name) const {
        // Label and Shown record a failure that names the missing widget, then return an empty
        // text or false instead of dereferencing null.
        auto* label = FindByName<QLabel>(form.get(), QLatin1String(name));
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text() : QString();
    }
    bool Shown(const char* name) const {
        auto* w = FindByName<QWidget>(form.get(), QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        // isHidden is used instead of isVisible, so the answer does not depend on the form window
        // itself ever being shown.
        return w && !w->isHidden();
    }
    static QStringList Captions(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // Returns the indexes of pgEpiskopisi tabs whose tab is visible. Choosing row 2 of
    // lbEpiskopisi is expected to give {2}.
    QList<int> VisibleTabs() const {
        QList<int> out;
        const auto* pages = W<QTabWidget>(u"pgEpiskopisi"_s);
        for (int i = 0; i < pages->count(); ++i)
            if (pages->isTabVisible(i))
                out << i;
        return out;
    }
    void Save(const QString& date) {
        // Save types the date and then clicks the general page's save button, which is the path
        // every save test takes.
        W<QLineEdit>(u"edAxiesCalcDate"_s)->setText(date);
        test::Click(form.get(), u"btSaveGenika"_s);
    }

    FakeHost host;
    std::unique_ptr<TfiPraxiInfo> form;
};

TEST_F(PraxiInfoTest, AnActWithoutSheetsOrDeclarationsSaysSoOnBothPages) {
    office.WriteFile(u"DATA/000000001/TABLES/Details.txt"_s, u"Σημείωση\nδεύτερη"_s.toUtf8());
    Core().CurPraxi.SetSymbNo(77);
    Open();
    EXPECT_EQ(form->windowTitle(), u"Επισκόπηση Πράξης"_s);
    EXPECT_EQ(W<QLabel>(u"lbIlvaroCrDate"_s)->text(), u"05/03/2024"_s);
    EXPECT_EQ(W<QLabel>(u"lbIlvaroID"_s)->text(), u"000000001"_s);
    EXPECT_EQ(W<QLineEdit>(u"edPraxiDescr"_s)->text(), u"ΠΡΑΞΗ ΔΟΚΙΜΗΣ"_s);
    // The field shows the stored date day first. The save test shows the host receiving the stored
    // form, 2018/12/31.
    EXPECT_EQ(W<QLineEdit>(u"edAxiesCalcDate"_s)->text(), u"31/12/2018"_s);
    EXPECT_EQ(W<QLineEdit>(u"edSymbNo"_s)->text(), u"77"_s);
    EXPECT_EQ(W<QPlainTextEdit>(u"mmIlvaroDetails"_s)->toPlainText(), u"Σημείωση\nδεύτερη"_s);
    EXPECT_TRUE(W<QCheckBox>(u"cbAxiesToDate"_s)->isHidden());
    EXPECT_EQ(VisibleTabs(), QList<int>{0});

    EXPECT_EQ(W<QLabel>(u"pnAkinita"_s)->text(),
              u"Δεν υπάρχουν αποθηκευμένα φύλλα υπολογισμού αντικειμενικών αξιών"_s);
    EXPECT_TRUE(Shown("pnAkinita"));
    EXPECT_FALSE(Shown("lvAkinita"));
    EXPECT_FALSE(Shown("pnAkinitaDetails"));
    EXPECT_EQ(W<QLabel>(u"pnTaxDetails"_s)->text(),
              u"Δεν υπάρχουν αποθηκευμένα έντυπα φορολογίας."_s);
    EXPECT_FALSE(Shown("lvEntypaforologias"));
    EXPECT_FALSE(Shown("sbTaxDetails"));
    for (int page : {1, 2, 0}) {
        W<QListWidget>(u"lbEpiskopisi"_s)->setCurrentRow(page);
        EXPECT_EQ(VisibleTabs(), QList<int>{page});
        EXPECT_EQ(W<QTabWidget>(u"pgEpiskopisi"_s)->currentIndex(), page);
    }
}

// Sheets are listed in table order, not in the order they were added. Both kind-1 sheets come
// before kind 4, and plots sort by description, so Α comes before Ω. Pictures follow the kind: 0
// for kind 1, 3 for kind 4, 13 for the building sheet and 14 for plots. Declarations always list
// as sale, gift, inheritance with pictures 15, 16 and 17.
TEST_F(PraxiInfoTest, ListsInTableOrderAndDetailsFoundByKey) {
    // Builds a fill callback for AddFyaa that writes one text field into the new sheet's record
    // image.
    const auto area = [](NumberTextField box, const QString& text) {
        return [box, text](RecordImage& image) { image.Set(box, text); };
    };
    // Two sheets of one kind under one description: each shows its own details.
    AddFyaa(4, u"ΑΠΟΘΗΚΗ"_s, area(FyaaLayout::Fyaa4::ed407, u"12"_s));
    AddFyaa(1, u"ΔΙΑΜΕΡΙΣΜΑ"_s, area(FyaaLayout::Fyaa1::ed107, u"85"_s));
    AddFyaa(1, u"ΔΙΑΜΕΡΙΣΜΑ"_s, area(FyaaLayout::Fyaa1::ed107, u"93"_s));
    AddKapa(19, u"ΚΤΙΣΜΑ"_s);
    AddAaghs(u"Ω ΑΓΡΟΣ"_s);
    AddAaghs(u"Α ΑΓΡΟΣ"_s);
    AddKlir(u"ΚΛΗΡΟΝΟΜΙΑ"_s);
    AddFma(u"ΠΩΛΗΣΗ"_s);
    AddGonik(u"ΓΟΝΙΚΗ ΠΑΡΟΧΗ"_s);
    Open();

    EXPECT_EQ(Captions(W<QListWidget>(u"lvAkinita"_s)),
              (QStringList{u"ΔΙΑΜΕΡΙΣΜΑ"_s, u"ΔΙΑΜΕΡΙΣΜΑ"_s, u"ΑΠΟΘΗΚΗ"_s, u"ΚΤΙΣΜΑ"_s,
                           u"Α ΑΓΡΟΣ"_s, u"Ω ΑΓΡΟΣ"_s}));
    QList<int> pictures;
    for (const OverviewItem& item : form->Properties())
        pictures << item.Picture;
    EXPECT_EQ(pictures, (QList<int>{0, 0, 3, 13, 14, 14}));
    EXPECT_EQ(Captions(W<QListWidget>(u"lvEntypaforologias"_s)),
              (QStringList{u"ΠΩΛΗΣΗ"_s, u"ΓΟΝΙΚΗ ΠΑΡΟΧΗ"_s, u"ΚΛΗΡΟΝΟΜΙΑ"_s}));
    pictures.clear();
    for (const OverviewItem& item : form->TaxForms())
        pictures << item.Picture;
    EXPECT_EQ(pictures, (QList<int>{15, 16, 17}));
    EXPECT_TRUE(W<QLabel>(u"pnAkinita"_s)->text().isEmpty());
    EXPECT_FALSE(Shown("pnAkinita"));
    EXPECT_TRUE(Shown("lvAkinita"));

    // Entering the properties page selects row 0 and fills the details pane. The lb6 values 85 and
    // 93 tell apart two sheets with the same description, so details are looked up by key.
    W<QListWidget>(u"lbEpiskopisi"_s)->setCurrentRow(1);
    EXPECT_EQ(W<QListWidget>(u"lvAkinita"_s)->currentRow(), 0);
    EXPECT_EQ(Label("lb6"), u"85"_s);
    W<QListWidget>(u"lvAkinita"_s)->setCurrentRow(1);
    EXPECT_EQ(Label("lb0"), u"ΔΙΑΜΕΡΙΣΜΑ"_s);
    EXPECT_EQ(Label("lb6"), u"93"_s);
    W<QListWidget>(u"lvAkinita"_s)->setCurrentRow(3);
    EXPECT_EQ(Label("lb1"), u"Κτιρία που δεν υπάγονται σε κάποια κατηγορία"_s);
    W<QListWidget>(u"lvAkinita"_s)->setCurrentRow(4);
    EXPECT_EQ(Label("lb0"), u"Α ΑΓΡΟΣ"_s);
    EXPECT_EQ(Label("lb1"), u"Αγροτεμάχιο"_s);

    // Coming back to the page shows its first entry again.
    W<QListWidget>(u"lbEpiskopisi"_s)->setCurrentRow(0);
    W<QListWidget>(u"lbEpiskopisi"_s)->setCurrentRow(1);
    EXPECT_EQ(W<QListWidget>(u"lvAkinita"_s)->currentRow(), 0);
    EXPECT_EQ(Label("lb6"), u"85"_s);

    // A row deleted since the list was read leaves the pane as it was.
    OfficeTable& t = Files().tblFYAA;
    // Deletes the kind-4 row, the third listed entry, straight from the table. Selecting that row
    // afterwards must leave lb6 at 85, the value from row 0.
    ASSERT_TRUE(t.Open());
    ASSERT_TRUE(t.FindKey({4, form->Properties()[2].Key}));
    ASSERT_TRUE(t.Delete());
    t.Close();
    W<QListWidget>(u"lvAkinita"_s)->setCurrentRow(2);
    EXPECT_EQ(Label("lb6"), u"85"_s);
}

// Kind-2 and kind-3 sheets take pictures 1 and 2. lb1 shows the category, lb6 the area, lb7 the
// floor and lb8 the note set by a checkbox. A plot has no floor, so its lb7 stays empty.
TEST_F(PraxiInfoTest, PremisesAndPlotSheetsListWithTheirOwnDetails) {
    using namespace FyaaLayout;
    AddFyaa(3, u"ΟΙΚΟΠΕΔΟ"_s, [](RecordImage& image) {
        image.Set(Fyaa3::edEpifania, u"350,00"_s);
        image.Set(Fyaa3::cb312, true);
    });
    AddFyaa(2, u"ΚΑΤΑΣΤΗΜΑ"_s, [](RecordImage& image) {
        image.Set(Fyaa2::edEpifania, u"150,00"_s);
        image.Set(Fyaa2::cbBOr, true);
        image.Set(Fyaa2::cb224, true);
    });
    Open();
    EXPECT_EQ(Captions(W<QListWidget>(u"lvAkinita"_s)),
              (QStringList{u"ΚΑΤΑΣΤΗΜΑ"_s, u"ΟΙΚΟΠΕΔΟ"_s}));
    QList<int> pictures;
    for (const OverviewItem& item : form->Properties())
        pictures << item.Picture;
    EXPECT_EQ(pictures, (QList<int>{1, 2}));
    W<QListWidget>(u"lbEpiskopisi"_s)->setCurrentRow(1);
    const QStringList shown[] = {
        {u"Επαγγελματική Στέγη"_s, u"150,00"_s, u"2ος όροφος"_s, u"Απαλλοτριωτέο"_s},
        {u"Οικόπεδο"_s, u"350,00"_s, QString(), u"Τελεί υπό αναστολή οικοδομικών αδειών"_s}};
    for (int row = 0; row < 2; ++row) {
        W<QListWidget>(u"lvAkinita"_s)->setCurrentRow(row);
        EXPECT_EQ((QStringList{Label("lb1"), Label("lb6"), Label("lb7"), Label("lb8")}),
                  shown[row]);
    }
}

// The sale's five sellers each get a visible panel with a numbered caption and their AFM, even
// though no code is in the register, while every buyer panel stays hidden. For the inheritance
// only heirs 1 and 3, the ones given codes, are shown. The total is formatted with grouping, so
// 2500.5 becomes "2.500,50".
TEST_F(PraxiInfoTest, TheTaxPageShowsTheChosenDeclarationsParties) {
    AddFma(u"ΠΩΛΗΣΗ"_s, [](RecordImage& image) {
        image.Set(FmaLayout::AxiaPosost, u"150.000,00"_s);
        for (int n = 1; n <= 5; ++n) {
            image.Set(At(FmaLayout::Seller(n), FmaParty::Code), 100 + n); // not in the register
            image.Set(At(FmaLayout::Seller(n), FmaParty::AFM), u"00000000%1"_s.arg(n));
        }
    });
    AddKlir(u"ΚΛΗΡΟΝΟΜΙΑ"_s, [](RecordImage& image) {
        image.Set(KlirLayout::EnergSynolo, 2500.5);
        for (int n : {1, 3}) {
            image.Set(At(KlirLayout::Heir(n), KlirHeir::Code), 200 + n);
            image.Set(At(KlirLayout::Heir(n), KlirHeir::AFM), u"11111111%1"_s.arg(n));
        }
    });
    Open();
    W<QListWidget>(u"lbEpiskopisi"_s)->setCurrentRow(2);
    EXPECT_EQ(Label("lbForTitle"), u"ΠΩΛΗΣΗ"_s);
    EXPECT_EQ(Label("lbTAxia"), u"150.000,00"_s);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(Shown(qPrintable(u"pnPolites%1"_s.arg(n))));
        EXPECT_FALSE(Shown(qPrintable(u"pnAgorastes%1"_s.arg(n))));
        EXPECT_EQ(Label(qPrintable(u"lbPolitis%1"_s.arg(n))), u"%1ος Πωλητής"_s.arg(n));
        EXPECT_EQ(Label(qPrintable(u"lbPn1%1AFM"_s.arg(n))), u"00000000%1"_s.arg(n));
    }

    W<QListWidget>(u"lvEntypaforologias"_s)->setCurrentRow(1);
    EXPECT_EQ(Label("lbForTitle"), u"ΚΛΗΡΟΝΟΜΙΑ"_s);
    EXPECT_EQ(Label("lbAxia"), u"Συνολική Αξία Ενεργητικού :"_s);
    EXPECT_EQ(Label("lbTAxia"), u"2.500,50"_s);
    const QList<bool> heirs = {Shown("pnAgorastes1"), Shown("pnAgorastes2"), Shown("pnAgorastes3"),
                               Shown("pnAgorastes4"), Shown("pnAgorastes5")};
    EXPECT_EQ(heirs, (QList<bool>{true, false, true, false, false}));
    EXPECT_FALSE(Shown("pnPolites1")); // the deceased has no code
    EXPECT_EQ(Label("lbAgorastis3"), u"3ος Κληρονόμος"_s);
    EXPECT_EQ(Label("lbPn23AFM"), u"111111113"_s);
}

// An empty date is refused with one prompt and no host call. Saving the same date writes the
// title, date and notes but no stub log. Any other date recalculates, and the host also gets an
// empty Sxolia call. Going back to 31/12/2018 differs from the date just saved, so it recalculates
// too. Four success prompts follow: the same-date save plus the three in the loop.
TEST_F(PraxiInfoTest, SavingTheGeneralPage) {
    AddFyaa(1, u"ΔΙΑΜΕΡΙΣΜΑ"_s);
    AddAaghs(u"ΑΓΡΟΣ"_s);
    Open();

    // No valid date: refused, nothing written.
    W<QLineEdit>(u"edAxiesCalcDate"_s)->clear();
    test::Click(form.get(), u"btSaveGenika"_s);
    EXPECT_EQ(prompts.texts(),
              QStringList{u"Η ημερομηνία υπολογισμού αξιών δεν μπορεί να είναι κενή."_s});
    EXPECT_TRUE(host.calls.isEmpty());

    // The same date: saved, not recalculated.
    W<QLineEdit>(u"edPraxiDescr"_s)->setText(u"ΝΕΑ ΠΕΡΙΓΡΑΦΗ"_s);
    auto* notes = W<QPlainTextEdit>(u"mmIlvaroDetails"_s);
    notes->selectAll();
    notes->insertPlainText(u"σχόλιο"_s); // as typed
    Save(u"31/12/2018"_s);
    EXPECT_EQ(host.calls, (QStringList{u"Title:ΝΕΑ ΠΕΡΙΓΡΑΦΗ"_s, u"CalcDate:2018/12/31"_s}));
    EXPECT_TRUE(State().log.isEmpty());
    EXPECT_EQ(office.ReadFile(u"DATA/000000001/TABLES/Details.txt"_s), u"σχόλιο"_s.toUtf8());

    // A new date recalculates every sheet, and again on every change, back included.
    for (const QString& date : {u"01/01/2019"_s, u"31/12/2018"_s, u"01/01/2019"_s}) {
        SCOPED_TRACE(date.toStdString());
        host.calls.clear();
        State().log.clear();
        Save(date);
        // Typed day-first dates become the stored order, for example 01/01/2019 becomes
        // 2019/01/01.
        const QString stored = SwapDate(date);
        EXPECT_EQ(Core().CurPraxi.AxiesCalcDate(), stored);
        // Two log entries match the two sheets added above, and the first ends with the new stored
        // date.
        EXPECT_EQ(State().log.size(), 2);
        EXPECT_TRUE(State().log.value(0).endsWith(stored));
        EXPECT_EQ(host.calls,
                  (QStringList{u"Title:ΝΕΑ ΠΕΡΙΓΡΑΦΗ"_s, u"CalcDate:"_s + stored, u"Sxolia:"_s}));
    }
    // Each save that went through says so.
    EXPECT_EQ(prompts.texts().mid(1),
              QStringList(4, u"Η αποθήκευση των γενικών στοιχείων της πράξης ολοκληρώθηκε με "
                             u"επιτυχία."_s));
}

// With the act's register row deleted, a save produces a single error prompt. It leaves the act's
// record image, the host, the stub log and Details.txt untouched, so the notes file is not written
// ahead of the failing row.
TEST_F(PraxiInfoTest, ASaveWithoutTheActsRowSaysSoAndChangesNothing) {
    AddFyaa(1, u"ΔΙΑΜΕΡΙΣΜΑ"_s);
    Open();
    // The act's row goes from the register behind the overview's back.
    OfficeTable& t = Files().tblPraxeis;
    ASSERT_TRUE(t.Open());
    ASSERT_TRUE(t.FindKey({Core().CurPraxi.CrDate(), Core().CurPraxi.IlvaroID()}));
    ASSERT_TRUE(t.Delete());
    t.Close();
    // Snapshot of the act's record bytes, used to show that the failed save changed nothing in
    // memory.
    const QByteArray act = Core().CurPraxi.image.bytes();

    W<QLineEdit>(u"edPraxiDescr"_s)->setText(u"ΑΛΛΗ"_s);
    auto* notes = W<QPlainTextEdit>(u"mmIlvaroDetails"_s);
    notes->selectAll();
    notes->insertPlainText(u"σχόλιο"_s); // as typed
    Save(u"01/01/2019"_s);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].startsWith(u"Πρόβλημα με την αποθήκευση των στοιχείων"_s));
    EXPECT_EQ(Core().CurPraxi.image.bytes(), act);
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_TRUE(State().log.isEmpty()); // no recalculation
    EXPECT_FALSE(Exists(u"DATA/000000001/TABLES/Details.txt"_s));
}

} // namespace
