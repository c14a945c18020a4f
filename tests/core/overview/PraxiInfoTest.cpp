#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "core/acts/ActFixture.h"
#include "core/common/Common.h"
#include "core/overview/ActGeneralPage.h"
#include "core/overview/PraxiInfo.h"
#include "core/overview/PropertyDetailsPane.h"
#include "core/records/PartySlots.h"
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
    FakeHost() { SetMainHost(this); }
    ~FakeHost() override { SetMainHost(nullptr); }
    void SetMenuState(int, int, int) override {}
    WorkForm* OpenWorkForm(const QString&) override { return nullptr; }
    void SetSxolia(const QString& text) override { calls << u"Sxolia:"_s + text; }
    void ShowCalcDate() override { calls << u"CalcDate:"_s + Core().CurPraxi.AxiesCalcDate(); }
    void ShowSaveNotice(bool) override {}
    void ShowActTitle() override { calls << u"Title:"_s + Core().CurPraxi.Descr(); }
    bool SelectDOY(QString&) override { return false; }
    QStringList calls;
};

class PraxiInfoTest : public ActFixture {
protected:
    PraxiInfoTest() {
        ClearWorkFormRegistry();
        sheetstub::RegisterSheetStubs();
    }
    ~PraxiInfoTest() override {
        form.reset();
        ClearWorkFormRegistry();
        State() = sheetstub::Shared();
    }
    TfiPraxiInfo& Open() {
        form = std::make_unique<TfiPraxiInfo>();
        return *form;
    }
    QString Label(const char* name) const {
        auto* label = FindByName<QLabel>(form.get(), QLatin1String(name));
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text() : QString();
    }
    bool Shown(const char* name) const {
        auto* w = FindByName<QWidget>(form.get(), QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w && !w->isHidden();
    }
    static QStringList Captions(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    QList<int> VisibleTabs() const {
        QList<int> out;
        for (int i = 0; i < form->pgEpiskopisi->count(); ++i)
            if (form->pgEpiskopisi->isTabVisible(i))
                out << i;
        return out;
    }
    void Save(const QString& date) {
        form->General->edAxiesCalcDate->setText(date);
        form->General->btSaveGenikaClick();
    }

    FakeHost host;
    std::unique_ptr<TfiPraxiInfo> form;
};

TEST_F(PraxiInfoTest, AnActWithoutSheetsOrDeclarationsSaysSoOnBothPages) {
    office.WriteFile(u"DATA/000000001/TABLES/Details.txt"_s, u"Σημείωση\nδεύτερη"_s.toUtf8());
    Core().CurPraxi.SetSymbNo(77);
    Open();
    EXPECT_EQ(form->windowTitle(), u"Επισκόπηση Πράξης"_s);
    EXPECT_EQ(form->General->lbIlvaroCrDate->text(), u"05/03/2024"_s);
    EXPECT_EQ(form->General->lbIlvaroID->text(), u"000000001"_s);
    EXPECT_EQ(form->General->edPraxiDescr->text(), u"ΠΡΑΞΗ ΔΟΚΙΜΗΣ"_s);
    EXPECT_EQ(form->General->edAxiesCalcDate->text(), u"31/12/2018"_s);
    EXPECT_EQ(form->General->edSymbNo->text(), u"77"_s);
    EXPECT_EQ(form->General->mmIlvaroDetails->toPlainText(), u"Σημείωση\nδεύτερη"_s);
    EXPECT_TRUE(form->General->cbAxiesToDate->isHidden());
    EXPECT_EQ(VisibleTabs(), QList<int>{0});

    EXPECT_EQ(form->pnAkinita->text(),
              u"Δεν υπάρχουν αποθηκευμένα φύλλα υπολογισμού αντικειμενικών αξιών"_s);
    EXPECT_TRUE(Shown("pnAkinita"));
    EXPECT_FALSE(Shown("lvAkinita"));
    EXPECT_FALSE(Shown("pnAkinitaDetails"));
    EXPECT_EQ(form->pnTaxDetails->text(), u"Δεν υπάρχουν αποθηκευμένα έντυπα φορολογίας."_s);
    EXPECT_FALSE(Shown("lvEntypaforologias"));
    EXPECT_FALSE(Shown("sbTaxDetails"));
    for (int page : {1, 2, 0}) {
        form->lbEpiskopisi->setCurrentRow(page);
        EXPECT_EQ(VisibleTabs(), QList<int>{page});
        EXPECT_EQ(form->pgEpiskopisi->currentIndex(), page);
    }
}

TEST_F(PraxiInfoTest, ListsInTableOrderAndDetailsFoundByKey) {
    const auto area = [](const QString& text) {
        return [text](RecordImage& image) { image.SetString(3078, 15, text); };
    };
    // Two sheets of one kind under one description: each shows its own details.
    AddFyaa(4, u"ΑΠΟΘΗΚΗ"_s, area(u"12"_s));
    AddFyaa(1, u"ΔΙΑΜΕΡΙΣΜΑ"_s, area(u"85"_s));
    AddFyaa(1, u"ΔΙΑΜΕΡΙΣΜΑ"_s, area(u"93"_s));
    AddKapa(19, u"ΚΤΙΣΜΑ"_s);
    AddAaghs(u"Ω ΑΓΡΟΣ"_s);
    AddAaghs(u"Α ΑΓΡΟΣ"_s);
    AddKlir(u"ΚΛΗΡΟΝΟΜΙΑ"_s);
    AddFma(u"ΠΩΛΗΣΗ"_s);
    AddGonik(u"ΓΟΝΙΚΗ ΠΑΡΟΧΗ"_s);
    Open();

    EXPECT_EQ(Captions(form->lvAkinita),
              (QStringList{u"ΔΙΑΜΕΡΙΣΜΑ"_s, u"ΔΙΑΜΕΡΙΣΜΑ"_s, u"ΑΠΟΘΗΚΗ"_s, u"ΚΤΙΣΜΑ"_s,
                           u"Α ΑΓΡΟΣ"_s, u"Ω ΑΓΡΟΣ"_s}));
    QList<int> pictures;
    for (const OverviewItem& item : form->Properties())
        pictures << item.Picture;
    EXPECT_EQ(pictures, (QList<int>{0, 0, 3, 13, 14, 14}));
    EXPECT_EQ(Captions(form->lvEntypaforologias),
              (QStringList{u"ΠΩΛΗΣΗ"_s, u"ΓΟΝΙΚΗ ΠΑΡΟΧΗ"_s, u"ΚΛΗΡΟΝΟΜΙΑ"_s}));
    pictures.clear();
    for (const OverviewItem& item : form->TaxForms())
        pictures << item.Picture;
    EXPECT_EQ(pictures, (QList<int>{15, 16, 17}));
    EXPECT_TRUE(form->pnAkinita->text().isEmpty());
    EXPECT_FALSE(Shown("pnAkinita"));
    EXPECT_TRUE(Shown("lvAkinita"));

    form->lbEpiskopisi->setCurrentRow(1);
    EXPECT_EQ(form->lvAkinita->currentRow(), 0);
    EXPECT_EQ(Label("lb6"), u"85"_s);
    form->lvAkinita->setCurrentRow(1);
    EXPECT_EQ(Label("lb0"), u"ΔΙΑΜΕΡΙΣΜΑ"_s);
    EXPECT_EQ(Label("lb6"), u"93"_s);
    form->lvAkinita->setCurrentRow(3);
    EXPECT_EQ(Label("lb1"), u"Κτιρία που δεν υπάγονται σε κάποια κατηγορία"_s);
    form->lvAkinita->setCurrentRow(4);
    EXPECT_EQ(Label("lb0"), u"Α ΑΓΡΟΣ"_s);
    EXPECT_EQ(Label("lb1"), u"Αγροτεμάχιο"_s);

    // Coming back to the page shows its first entry again.
    form->lbEpiskopisi->setCurrentRow(0);
    form->lbEpiskopisi->setCurrentRow(1);
    EXPECT_EQ(form->lvAkinita->currentRow(), 0);
    EXPECT_EQ(Label("lb6"), u"85"_s);

    // A row deleted since the list was read leaves the pane as it was.
    OfficeTable& t = Files().tblFYAA;
    ASSERT_TRUE(t.Open());
    ASSERT_TRUE(t.FindKey({4, form->Properties()[2].Key}));
    ASSERT_TRUE(t.Delete());
    t.Close();
    form->lvAkinita->setCurrentRow(2);
    EXPECT_EQ(Label("lb6"), u"85"_s);
}

TEST_F(PraxiInfoTest, TheTaxPageShowsTheChosenDeclarationsParties) {
    AddFma(u"ΠΩΛΗΣΗ"_s, [](RecordImage& image) {
        image.SetString(4329, 20, u"150.000,00"_s);
        for (int n = 1; n <= 5; ++n) {
            PutInt(image, FmaRecord::Seller(n), FmaParty::Code, 100 + n); // not in the register
            PutText(image, FmaRecord::Seller(n), FmaParty::AFM, u"00000000%1"_s.arg(n));
        }
    });
    AddKlir(u"ΚΛΗΡΟΝΟΜΙΑ"_s, [](RecordImage& image) {
        image.SetReal48(5794, 2500.5);
        for (int n : {1, 3}) {
            PutInt(image, KlirRecord::Heir(n), KlirHeir::Code, 200 + n);
            PutText(image, KlirRecord::Heir(n), KlirHeir::AFM, u"11111111%1"_s.arg(n));
        }
    });
    Open();
    form->lbEpiskopisi->setCurrentRow(2);
    EXPECT_EQ(Label("lbForTitle"), u"ΠΩΛΗΣΗ"_s);
    EXPECT_EQ(Label("lbTAxia"), u"150.000,00"_s);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(Shown(qPrintable(u"pnPolites%1"_s.arg(n))));
        EXPECT_FALSE(Shown(qPrintable(u"pnAgorastes%1"_s.arg(n))));
        EXPECT_EQ(Label(qPrintable(u"lbPolitis%1"_s.arg(n))), u"%1ος Πωλητής"_s.arg(n));
        EXPECT_EQ(Label(qPrintable(u"lbPn1%1AFM"_s.arg(n))), u"00000000%1"_s.arg(n));
    }

    form->lvEntypaforologias->setCurrentRow(1);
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

TEST_F(PraxiInfoTest, SavingTheGeneralPage) {
    AddFyaa(1, u"ΔΙΑΜΕΡΙΣΜΑ"_s);
    AddAaghs(u"ΑΓΡΟΣ"_s);
    Open();

    // No valid date: refused, nothing written.
    form->General->edAxiesCalcDate->clear();
    form->General->btSaveGenikaClick();
    EXPECT_EQ(prompts.texts(),
              QStringList{u"Η ημερομηνία υπολογισμού αξιών δεν μπορεί να είναι κενή "_s});
    EXPECT_TRUE(host.calls.isEmpty());

    // The same date: saved, not recalculated.
    form->General->edPraxiDescr->setText(u"ΝΕΑ ΠΕΡΙΓΡΑΦΗ"_s);
    form->General->mmIlvaroDetails->setPlainText(u"σχόλιο"_s);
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
        const QString stored = SwapDate(date);
        EXPECT_EQ(Core().CurPraxi.AxiesCalcDate(), stored);
        EXPECT_EQ(State().log.size(), 2);
        EXPECT_TRUE(State().log.value(0).endsWith(stored));
        EXPECT_EQ(host.calls,
                  (QStringList{u"Title:ΝΕΑ ΠΕΡΙΓΡΑΦΗ"_s, u"CalcDate:"_s + stored, u"Sxolia:"_s}));
    }
    EXPECT_EQ(prompts.texts().size(), 1);
}

TEST_F(PraxiInfoTest, ASaveWithoutTheActsRowSaysSoAndChangesNothing) {
    AddFyaa(1, u"ΔΙΑΜΕΡΙΣΜΑ"_s);
    Open();
    // The act's row goes from the register behind the overview's back.
    OfficeTable& t = Files().tblPraxeis;
    ASSERT_TRUE(t.Open());
    ASSERT_TRUE(t.FindKey({Core().CurPraxi.CrDate(), Core().CurPraxi.IlvaroID()}));
    ASSERT_TRUE(t.Delete());
    t.Close();
    const QByteArray act = Core().CurPraxi.image.bytes();

    form->General->edPraxiDescr->setText(u"ΑΛΛΗ"_s);
    form->General->mmIlvaroDetails->setPlainText(u"σχόλιο"_s);
    Save(u"01/01/2019"_s);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].startsWith(u"Πρόβλημα με την αποθήκευση των στοιχείων"_s));
    EXPECT_EQ(Core().CurPraxi.image.bytes(), act);
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_TRUE(State().log.isEmpty()); // no recalculation
    EXPECT_FALSE(Exists(u"DATA/000000001/TABLES/Details.txt"_s));
}

} // namespace
