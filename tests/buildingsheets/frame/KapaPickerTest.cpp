#include "buildingsheets/KapaFixture.h"
#include "buildingsheets/k1/K1.h"
#include "buildingsheets/k2/K2.h"
#include "buildingsheets/k3/K3.h"
#include "core/pickers/PickerForm.h"
#include "core/pickers/StringRows.h"
#include "refdata/store/RefFixture.h"

// The community picker on the building sheets' windows: each of the first three kinds takes its
// own starting price of the community chosen, and computes with it at once.

namespace {

class KapaPicker : public KapaFixture<TfiK2> {
protected:
    KapaPicker() {
        reftest::CopyTree(reftest::SampleSeed(), office.path());
        module = std::make_unique<TfiDBFiles>();
    }
    ~KapaPicker() override {
        module.reset();
        ResetRefData();
    }

    std::unique_ptr<TfiDBFiles> module;
};

int ChooseFirstCommunity(QDialog& d) {
    auto& picker = dynamic_cast<PickerForm&>(d);
    for (int r = 0; r < picker.Rows().rowCount(); ++r) {
        if (picker.Cell(r, 0) == u"1"_s)
            picker.SetCurrentRow(r);
    }
    test::Click(&d, u"btSelectDimo"_s);
    return d.result();
}

template <class Form> std::unique_ptr<QWidget> NewForm() {
    Core().CurKapa.Clear();
    return std::make_unique<Form>();
}

} // namespace

TEST_F(KapaPicker, EachOfTheFirstThreeKindsTakesItsOwnPrice) {
    // The sample community's prices for Κ1, Κ2 and Κ3: 700, 650 and 800.
    const struct {
        std::unique_ptr<QWidget> (*make)();
        const char* price;
        const char* first; // the calculation's first box, the price copied
    } cases[] = {
        {&NewForm<TfiK1>, "700,00", "ed101"},
        {&NewForm<TfiK2>, "650,00", "ed201"},
        {&NewForm<TfiK3>, "800,00", "ed301"},
    };
    for (const auto& c : cases) {
        auto form = c.make();
        SCOPED_TRACE(form->objectName().toStdString());
        prompts.OnDialog(&ChooseFirstCommunity);
        test::Click(form.get(), u"btGetDimo"_s);
        EXPECT_EQ(Shown(form.get(), u"edDimDiam"_s), u"Δ.Κ. ΔΟΚΙΜΗΣ"_s);
        EXPECT_EQ(Shown(form.get(), u"edEkkinisi"_s), QString::fromLatin1(c.price));
        EXPECT_EQ(Shown(form.get(), QString::fromLatin1(c.first)), QString::fromLatin1(c.price))
            << "computed at once";
    }
}
