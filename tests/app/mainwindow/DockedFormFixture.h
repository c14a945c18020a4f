#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "app/startup/AppFixture.h"
#include "core/pickers/PickerForm.h"
#include "core/pickers/StringRows.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "platform/base/ObjectNames.h"
#include "refdata/maps/MapFixture.h"
#include "refdata/pickers/Dromlist.h"
#include "refdata/state/RefDataState.h"
#include "refdata/store/DBFiles.h"

// The main window at the small screen's size (1366 × 768 less a window manager's frame), active,
// on a new act valued at the end of 2018, in an office that holds the sample reference data
// and its maps with the constant-data module open, as start-up opens it. Forms are docked
// through their menu commands.
class DockedFormFixture : public test::MainWindowTest {
protected:
    DockedFormFixture() {
        OpenNewAct(QStringLiteral("ΠΡΑΞΗ ΔΟΚΙΜΗΣ"));
        ResetRefData();
        reftest::CopyTree(maptest::MapSeed(), office.path());
        refdata = std::make_unique<TfiDBFiles>();
        window->resize(1264, 734);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get(), test::kEventWaitMs));
        Settle();
    }
    ~DockedFormFixture() override {
        window.reset(); // the docked form before the module it reads
        FreeDeferred();
        refdata.reset();
        ResetRefData();
    }

    static WorkForm* Docked() { return qobject_cast<WorkForm*>(Core().DockedSheet.data()); }

    // The form of the menu command, docked afresh: the one docked before closed unchanged.
    WorkForm* Dock(const char* action) {
        if (Docked()) {
            Docked()->SetModified(false);
            Trigger("acClose");
        }
        Trigger(action);
        Settle();
        return Docked();
    }

    // Every tab widget that holds the widget turned to it.
    static void ShowTabOf(QWidget* w) {
        for (QWidget* page = w; page && page->parentWidget(); page = page->parentWidget()) {
            QWidget* stack = page->parentWidget();
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
                tabs && tabs->indexOf(page) >= 0)
                tabs->setCurrentWidget(page);
        }
        Settle();
    }

    // The next picker the sheet opens (municipalities, communities, land zones) answered with
    // its row of that key.
    void AnswerPicker(const QString& key) {
        prompts.OnDialog([key](QDialog& d) {
            auto& picker = dynamic_cast<PickerForm&>(d);
            for (int r = 0; r < picker.Rows().rowCount(); ++r) {
                if (picker.Cell(r, 0) == key)
                    picker.SetCurrentRow(r);
            }
            test::Click(&d, QStringLiteral("btSelectDimo"));
            return d.result();
        });
    }

    // The docked sheet's municipality (94) and street (ΑΝΘΕΩΝ) chosen, so that its block can be
    // sought.
    void PlaceTheSheet() {
        ShowTabOf(Box("btGetDimo"));
        AnswerPicker(QStringLiteral("94"));
        test::Click(Docked(), QStringLiteral("btGetDimo"));
        prompts.OnDialog([](QDialog& d) {
            dynamic_cast<TfiDromList&>(d).Activate();
            test::Find<QLineEdit>(&d, QStringLiteral("edFastEdit"))->setText(QStringLiteral("ΑΝΘ"));
            test::Click(&d, QStringLiteral("btSelectDromo"));
            return d.result();
        });
        test::Click(Docked(), QStringLiteral("btGetMainOdo"));
        Settle();
        EXPECT_EQ(Box<QLineEdit>("edOdos1")->text(), QStringLiteral("ΑΝΘΕΩΝ"));
    }

    // What the docked sheet shows: every box's text, every check box's tick; no sheet, nothing.
    static QStringList SheetShows() {
        QStringList shown;
        if (!Docked())
            return shown;
        for (const QLineEdit* box : Docked()->findChildren<QLineEdit*>())
            shown << box->objectName() + u'=' + box->text();
        for (const QAbstractButton* box : Docked()->findChildren<QAbstractButton*>()) {
            if (box->isCheckable())
                shown << box->objectName() +
                             (box->isChecked() ? QStringLiteral("+") : QStringLiteral("-"));
        }
        return shown;
    }

    template <typename T = QWidget> static T* Box(const char* name) {
        auto* w = FindByName<T>(Docked(), QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    std::unique_ptr<TfiDBFiles> refdata;
};
