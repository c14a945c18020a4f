#include <QAction>
#include <QLabel>
#include <QTabWidget>

#include "buildingsheets/KapaFixture.h"
#include "buildingsheets/k1/K1.h"
#include "buildingsheets/k2/K2.h"
#include "buildingsheets/k3/K3.h"
#include "buildingsheets/k4/K4.h"
#include "buildingsheets/k5/K5.h"
#include "buildingsheets/k6/K6.h"
#include "buildingsheets/k7/K7.h"
#include "buildingsheets/k7/K7Lines.h"
#include "buildingsheets/k8/K8.h"
#include "buildingsheets/k8/K8Lines.h"
#include "buildingsheets/k9/K9.h"
#include "buildingsheets/k9/K9Lines.h"
#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/records/SheetKindBoxes.h"
#include "core/workforms/RecalcActSheets.h"
#include "valuesheets/list/SavedSheets.h"

// An act holding one saved building sheet of every kind: each opens from the registry as the
// main window opens it, is saved with a value, and the list's preview and the act's
// recalculation show and keep that value.

namespace {

constexpr int kKinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

class KapaAllKinds : public KapaFixture<TfiK1> {
protected:
    KapaAllKinds() {
        TfiK2::Register();
        TfiK3::Register();
        TfiK4::Register();
        TfiK5::Register();
        TfiK6::Register();
        TfiK7::Register();
        TfiK8::Register();
        TfiK9::Register();
    }
};

} // namespace

TEST_F(KapaAllKinds, EveryKindIsSavedListedAndRecalculatedWithItsValue) {
    std::map<int, std::pair<int, QString>> saved; // kind → key, value as shown
    for (int n : kKinds) {
        SCOPED_TRACE(testing::Message() << "K" << n);
        Core().CurKapa.Clear();
        std::unique_ptr<WorkForm> form(CreateWorkForm(u"acK%1"_s.arg(n)));
        ASSERT_TRUE(form);
        Type(form.get(), u"edEkkinisi"_s, u"1000"_s);
        const KapaKindBoxes* boxes = KapaBoxesOfKind(10 + n);
        ASSERT_TRUE(boxes && boxes->value);
        const int aa = Save(form.get());
        ASSERT_GT(aa, 0);
        const QString value = Core().CurKapa.image.Get(*boxes->value);
        EXPECT_FALSE(value.isEmpty()) << "the price alone gives a value";
        saved[n] = {aa, value};
    }
    for (const auto& [n, row] : saved) {
        SCOPED_TRACE(testing::Message() << "K" << n);
        ASSERT_TRUE(LoadSavedSheet(10 + n, row.first));
        EXPECT_EQ(PreviewOf(10 + n).Lines[8], row.second);
    }
    Core().CurPraxi.SetAxiesCalcDate(u"2019/01/02"_s);
    const RecalcOutcome outcome = RecalcActSheets();
    EXPECT_EQ(outcome.Saved, int(std::size(kKinds)));
    EXPECT_TRUE(outcome.Failed.isEmpty());
    for (const auto& [n, row] : saved) {
        SCOPED_TRACE(testing::Message() << "K" << n);
        ASSERT_TRUE(LoadSavedSheet(10 + n, row.first));
        EXPECT_EQ(Core().CurKapa.image.Get(*KapaBoxesOfKind(10 + n)->value), row.second);
        EXPECT_EQ(Core().CurKapa.image.Get(KapaLayout::AxiesCalcDate), u"2019/01/02"_s);
    }
}

// A new Κ7, Κ8 or Κ9 sheet computes nothing when it is made nor as its tabs show: every computed
// box stays empty until a box bound to the computation is left.
TEST_F(KapaAllKinds, NewSchoolSportsAndOtherSheetsComputeOnlyOnceABoundBoxIsLeft) {
    const struct {
        int n;
        std::span<const SheetBox> boxes;
        const char* valueBox;
    } kinds[] = {{7, K7Sheet::Boxes(), K7Sheet::ValueBox},
                 {8, K8Sheet::Boxes(), K8Sheet::ValueBox},
                 {9, K9Sheet::Boxes(), K9Sheet::ValueBox}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(testing::Message() << "K" << k.n);
        Core().CurKapa.Clear();
        std::unique_ptr<WorkForm> form(CreateWorkForm(u"acK%1"_s.arg(k.n)));
        ASSERT_TRUE(form);
        form->SetModified(false);
        auto* tabs = Box<QTabWidget>(form.get(), u"PageControl1"_s);
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setCurrentIndex(i);
        tabs->setCurrentIndex(2);
        int computed = 0;
        for (const SheetBox& box : k.boxes) {
            if (box.kind != BoxKind::Result && box.kind != BoxKind::WholeResult)
                continue;
            ++computed;
            EXPECT_EQ(Shown(form.get(), QLatin1String(box.name)), QString()) << box.name;
        }
        EXPECT_GT(computed, 5);
        EXPECT_EQ(Box<QLabel>(form.get(), u"lbAxia"_s)->text(), QString());
        EXPECT_FALSE(form->Modified()) << "nothing rewritten";

        Type(form.get(), u"edEkkinisi"_s, Shown(form.get(), u"edEkkinisi"_s));
        EXPECT_NE(Shown(form.get(), QLatin1String(k.valueBox)), QString()) << "the price alone";
    }
}

// The third calculation tab reads as the official sheet names it, whatever the kind.
TEST_F(KapaAllKinds, TheThirdCalculationTabIsPage3) {
    for (int n : {5, 6, 7, 8, 9}) {
        Core().CurKapa.Clear();
        std::unique_ptr<WorkForm> form(CreateWorkForm(u"acK%1"_s.arg(n)));
        ASSERT_TRUE(form);
        auto* tabs = Box<QTabWidget>(form.get(), u"PageControl1"_s);
        ASSERT_EQ(tabs->count(), 5) << "K" << n;
        EXPECT_EQ(tabs->tabText(4), u"Υπολογισμός (Σελ 3)"_s) << "K" << n;
    }
}
