/*
 * Checks SelectKoinotita and SelectDimosAgros against the RefOffice reference data, using bare
 * QWidget forms that carry only the named edits those actions look up. A ScriptedPrompts handler
 * answers each dialog the action opens, usually by choosing a row by key and clicking
 * btSelectDimo. The tests then read the edits back and check that the reference tables used were
 * closed again.
 */
#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

#include "core/pickers/PickerForm.h"
#include "core/pickers/StringRows.h"
#include "core/widgets/KVEdits.h"
#include "refdata/address/Address.h"
#include "refdata/pickers/DimList_G.h"
#include "refdata/store/RefFixture.h"

namespace {

using namespace Qt::StringLiterals;
using reftest::RefOffice;

// A stand-in form of that name carrying text edits and float and integer edits by name.
std::unique_ptr<QWidget> StandIn(const QString& name, const QStringList& texts,
                                 const QStringList& floats, const QStringList& ints = {}) {
    // The edits are Qt children of the form, so deleting the form through the unique_ptr also
    // deletes them.
    auto form = std::make_unique<QWidget>();
    form->setObjectName(name);
    for (const QString& t : texts)
        (new QLineEdit(form.get()))->setObjectName(t);
    for (const QString& f : floats)
        (new TEditFloat(form.get()))->setObjectName(f);
    for (const QString& i : ints)
        (new TEditInt(form.get()))->setObjectName(i);
    return form;
}

// Makes current the row whose first cell equals key, or the last such row if several match, and
// leaves the current row alone if none does. It then clicks select and returns the dialog's result
// as the prompt's answer.
int ChooseKey(QDialog& d, const QString& key) {
    auto& picker = dynamic_cast<PickerForm&>(d);
    for (int r = 0; r < picker.Rows().rowCount(); ++r) {
        if (picker.Cell(r, 0) == key)
            picker.SetCurrentRow(r);
    }
    test::Click(&d, u"btSelectDimo"_s);
    return d.result();
}

// An edit found as a QLineEdit that is a TEditReal gives its Value; otherwise the name is looked
// up as a TEditInt and its integer is returned as a double.
double ValueOf(const QWidget* form, const QString& name) {
    if (auto* f = test::Find<QLineEdit>(form, name); auto* real = qobject_cast<TEditReal*>(f))
        return real->Value;
    return test::Find<TEditInt>(form, name)->Value;
}

using Address = RefOffice;

// Every case chooses community 1, but only the exact names fiK1, fiK2 and fiK3 take its starting
// price. Other names, including FIK1 and fiK12, keep the 99 set beforehand.
TEST_F(Address, ACommunityGivesItsStartingPriceOnlyToTheFirstThreeKSheets) {
    Module();
    struct Case {
        QString form;
        double ekkinisi;
    };
    // Form names compare with their case.
    const Case cases[] = {{u"fiK1"_s, 700}, {u"fiK2"_s, 650}, {u"fiK3"_s, 800},
                          {u"fiK4"_s, 99},  {u"FIK1"_s, 99},  {u"fiK12"_s, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.toStdString());
        auto form =
            StandIn(c.form, {u"edNomarxia"_s, u"edDimos"_s, u"edDimDiam"_s}, {u"edEkkinisi"_s});
        // Presetting 99 makes a price the action left untouched visible.
        test::Find<TEditFloat>(form.get(), u"edEkkinisi"_s)->SetValue(99);
        test::ScriptedPrompts prompts;
        prompts.OnDialog([](QDialog& d) { return ChooseKey(d, u"1"_s); });
        SelectKoinotita(form.get());
        EXPECT_EQ(test::Find<QLineEdit>(form.get(), u"edNomarxia"_s)->text(), u"Π.Ε. ΔΟΚΙΜΗΣ"_s);
        EXPECT_EQ(test::Find<QLineEdit>(form.get(), u"edDimos"_s)->text(), u"ΔΗΜΟΣ ΔΟΚΙΜΗΣ"_s);
        EXPECT_EQ(test::Find<QLineEdit>(form.get(), u"edDimDiam"_s)->text(), u"Δ.Κ. ΔΟΚΙΜΗΣ"_s);
        EXPECT_EQ(ValueOf(form.get(), u"edEkkinisi"_s), c.ekkinisi);
    }
    EXPECT_FALSE(Module().tblKoinot.IsOpen());
}

// A land sheet form named fiAAGHS with the address texts, the price lines and the index edits that
// SelectDimosAgros reads and writes.
class LandSheet : public RefOffice {
protected:
    void SetUp() override {
        RefOffice::SetUp();
        Module();
        fiAAGHS = StandIn(
            u"fiAAGHS"_s, {u"edNomarxia"_s, u"edDimos"_s, u"edDimDiam"_s},
            {u"edABA"_s, u"edEBA"_s, u"edTOarx"_s, u"ed301"_s, u"ed401"_s, u"ed202"_s, u"ed203"_s},
            {u"edSelectedDimCode"_s, u"edABAIndex"_s, u"edEBA1Index"_s, u"edEBA2Index"_s,
             u"edSeaIndex"_s});
    }
    void SetInt(const QString& name, int v) {
        test::Find<TEditInt>(fiAAGHS.get(), name)->SetValue(v);
    }
    double Value(const QString& name) const { return ValueOf(fiAAGHS.get(), name); }

    test::ScriptedPrompts prompts;
    std::unique_ptr<QWidget> fiAAGHS;
};

// The form's index edits are left at their start values, so the picker opens on its first row and
// reports -1 for aba.
TEST_F(LandSheet, WithoutASpecialValueTheStartingOneGoesToLine202) {
    int openedRow = -1;
    AghsChoice opened;
    prompts.OnDialog([&](QDialog& d) {
        auto& list = dynamic_cast<TfiDimoiList_G&>(d);
        openedRow = list.CurrentRow();
        opened = list.Choice();
        return ChooseKey(d, u"2"_s);
    });
    SelectDimosAgros(fiAAGHS.get());
    EXPECT_EQ(openedRow, 0);
    EXPECT_EQ(opened.aba, -1); // the picker's own defaults
    EXPECT_EQ(test::Find<QLineEdit>(fiAAGHS.get(), u"edDimDiam"_s)->text(), u"Δ.Κ. ΔΕΥΤΕΡΗ"_s);
    EXPECT_EQ(Value(u"edSelectedDimCode"_s), 2);
    EXPECT_EQ(Value(u"edABAIndex"_s), 0);
    EXPECT_EQ(Value(u"edTOarx"_s), 8);
    EXPECT_EQ(Value(u"ed301"_s), 8);
    EXPECT_EQ(Value(u"ed401"_s), 8);
    EXPECT_EQ(Value(u"ed202"_s), 0.8);
    EXPECT_EQ(test::Find<QLineEdit>(fiAAGHS.get(), u"ed203"_s)->text(), QString());
    EXPECT_FALSE(Module().tblGhsM.IsOpen());
    EXPECT_FALSE(Module().tblGhsD.IsOpen());
}

// The preset code and indexes are passed to the picker. It opens on key 1 with eba1 1 and sea 3,
// and the chosen value lands in ed203 while ed202 stays empty.
TEST_F(LandSheet, OpensOnTheSheetsAreaAndCasesAndASpecialValueGoesToLine203) {
    SetInt(u"edSelectedDimCode"_s, 1);
    SetInt(u"edABAIndex"_s, 0);
    SetInt(u"edEBA1Index"_s, 1);
    SetInt(u"edEBA2Index"_s, 0);
    SetInt(u"edSeaIndex"_s, 3);
    QString openedKey;
    AghsChoice opened;
    prompts.OnDialog([&](QDialog& d) {
        auto& list = dynamic_cast<TfiDimoiList_G&>(d);
        openedKey = list.Cell(list.CurrentRow(), 0);
        opened = list.Choice();
        test::Click(&d, u"btSelectDimo"_s);
        return d.result();
    });
    SelectDimosAgros(fiAAGHS.get());
    EXPECT_EQ(openedKey, u"1"_s);
    EXPECT_EQ(opened.eba1, 1);
    EXPECT_EQ(opened.sea, 3);
    EXPECT_EQ(Value(u"edABA"_s), 1.2);
    EXPECT_EQ(Value(u"edEBA"_s), 2);
    EXPECT_EQ(test::Find<QLineEdit>(fiAAGHS.get(), u"ed202"_s)->text(), QString());
    EXPECT_EQ(Value(u"ed203"_s), 2);
    EXPECT_EQ(Value(u"edSeaIndex"_s), 3);
}

// A rejected dialog must change no edit, neither the chosen code nor the line values.
TEST_F(LandSheet, CancelLeavesTheSheetAsItWas) {
    SetInt(u"edSelectedDimCode"_s, 2);
    test::Find<TEditFloat>(fiAAGHS.get(), u"ed202"_s)->SetValue(5);
    prompts.OnDialog([](QDialog&) { return int(QDialog::Rejected); });
    SelectDimosAgros(fiAAGHS.get());
    EXPECT_EQ(Value(u"ed202"_s), 5);
    EXPECT_EQ(Value(u"edSelectedDimCode"_s), 2);
}

} // namespace
