#include <QAction>

#include "buildingsheets/KapaFixture.h"
#include "buildingsheets/k1/K1.h"
#include "buildingsheets/k2/K2.h"
#include "buildingsheets/k3/K3.h"
#include "buildingsheets/k4/K4.h"
#include "buildingsheets/k5/K5.h"
#include "buildingsheets/k6/K6.h"
#include "buildingsheets/k7/K7.h"
#include "buildingsheets/k8/K8.h"
#include "buildingsheets/k9/K9.h"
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
