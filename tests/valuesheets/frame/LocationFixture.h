#pragma once

#include <QDialog>
#include <QLineEdit>
#include <memory>

#include "core/pickers/PickerForm.h"
#include "core/pickers/StringRows.h"
#include "core/state/CoreState.h"
#include "refdata/maps/MapFixture.h"
#include "refdata/pickers/Dromlist.h"
#include "valuesheets/frame/FyaaLocation.h"

// The location tab on a stand-in ΦΥΑΑ 1 form, in an office holding the sample reference data
// and maps, the act valued at 2018/12/31. The pickers are answered by the test's scripts.
class LocationFixture : public maptest::MapOffice {
protected:
    void SetUp() override {
        MapOffice::SetUp();
        Module();
        Core().CurPraxi.SetAxiesCalcDate(QStringLiteral("2018/12/31"));
        host = std::make_unique<QWidget>();
        host->setObjectName(QStringLiteral("fiFYAA1"));
        tab = new FyaaLocationTab(host.get(), 1, host.get());
        host->resize(1200, 700);
    }
    void TearDown() override {
        host.reset();
        ResetCore();
        MapOffice::TearDown();
    }

    QString Text(const QString& name) const {
        return test::Find<QLineEdit>(host.get(), name)->text();
    }
    bool Hidden(const QString& name) const { return test::Find(host.get(), name)->isHidden(); }
    bool Enabled(const QString& name) const { return test::Find(host.get(), name)->isEnabled(); }

    // A picker's row whose column holds the text is chosen, as the user chooses it.
    static int ChooseRow(QDialog& d, int col, const QString& text) {
        auto& picker = dynamic_cast<PickerForm&>(d);
        for (int r = 0; r < picker.Rows().rowCount(); ++r) {
            if (picker.Cell(r, col) == text)
                picker.SetCurrentRow(r);
        }
        test::Click(&d, QStringLiteral("btSelectDimo"));
        return d.result();
    }
    // The street list, typed into as the user types, then chosen.
    static int ChooseStreet(QDialog& d, const QString& typed, QString* preset = nullptr) {
        auto& list = dynamic_cast<TfiDromList&>(d);
        if (preset)
            *preset = list.PresetName;
        list.Activate();
        if (!typed.isEmpty())
            test::Find<QLineEdit>(&d, QStringLiteral("edFastEdit"))->setText(typed);
        test::Click(&d, QStringLiteral("btSelectDromo"));
        return d.result();
    }

    // Municipality 94 and one of its streets, chosen through the buttons.
    void PlaceOn(const QString& street) {
        prompts.OnDialog([](QDialog& d) { return ChooseRow(d, 0, QStringLiteral("94")); });
        test::Click(host.get(), QStringLiteral("btGetDimo"));
        prompts.OnDialog([street](QDialog& d) { return ChooseStreet(d, street); });
        test::Click(host.get(), QStringLiteral("btGetMainOdo"));
    }

    test::ScriptedPrompts prompts;
    std::unique_ptr<QWidget> host;
    FyaaLocationTab* tab = nullptr;
};
