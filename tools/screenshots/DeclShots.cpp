/*
 * Helpers shared by the declaration screenshots. ReopenedDeclaration creates a declaration through
 * a main window action, fills it, saves it, writes sample assets under its new code, closes it,
 * and then reopens it from its table row. The caller then uses ShootTabs to shoot each page of the
 * reopened form, and ShootAssetDialogAndClose to shoot its asset dialog and close it.
 */
#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <cstdio>

#include "Shots.h"
#include "app/mainwindow/ApaMain.h"
#include "core/office/Files.h"
#include "core/state/CoreState.h"
#include "declarations/frame/DeclFrame.h"
#include "platform/base/ObjectNames.h"

using namespace Qt::StringLiterals;

namespace shots {

// Returns null if the form does not dock, if the saved row cannot be found, or if reopen fails. A
// failure to write the assets is only reported.
DeclFrame* ReopenedDeclaration(TfiAAMain& window, const char* action,
                               const std::function<void()>& fill,
                               const std::function<bool(qint32)>& addAssets, OfficeTable& table,
                               const std::function<DeclFrame*(const Table&)>& reopen) {
    const QString command = QLatin1String(action);
    FindByName<QAction>(&window, command)->trigger();
    // The action docks the form as Core().DockedSheet. The cast gives null if nothing docked or
    // the docked sheet is not a DeclFrame.
    auto* form = qobject_cast<DeclFrame*>(Core().DockedSheet.data());
    DeclarationRecord* record = DeclarationOf(command);
    if (!form || !record) {
        std::fprintf(stderr, "the declaration of %s did not dock\n", action);
        return nullptr;
    }
    fill();
    // The filled record is pushed into the form and marked modified before miSave is triggered.
    form->RecordToForm();
    form->SetModified(true);
    FindByName<QAction>(form, u"miSave"_s)->trigger();
    // The code is read after the save. A code of zero or less skips the assets, and the failure is
    // reported.
    const qint32 code = record->InCode;
    if (code <= 0 || !addAssets(code))
        std::fprintf(stderr, "the sample assets of %s were not written\n", action);
    // The form is marked unchanged before acClose.
    form->SetModified(false);
    FindByName<QAction>(&window, u"acClose"_s)->trigger();

    // Opened again through the main window's routine, its assets in the grid.
    if (!table.Open() || !table.FindKey({code})) {
        std::fprintf(stderr, "the declaration of %s was not saved\n", action);
        return nullptr;
    }
    // reopen receives the table already opened and positioned on the saved key. The table is
    // closed straight after, whatever reopen returned.
    form = reopen(table);
    table.Close();
    if (!form)
        std::fprintf(stderr, "the declaration of %s did not reopen\n", action);
    return form;
}

void ShootTabs(Camera& camera, QWidget* window, QWidget* form, const QString& tabs,
               std::span<const char* const> names) {
    auto* pages = FindByName<QTabWidget>(form, tabs);
    // Stops at whichever is shorter, the pages or the names.
    for (int i = 0; i < pages->count() && i < int(names.size()); ++i) {
        pages->setCurrentIndex(i);
        camera.Shoot(window, names[size_t(i)]);
    }
}

void ShootAssetDialogAndClose(ShotOffice& office, Camera& camera, TfiAAMain& window,
                              DeclFrame* form, const QString& tabs, int assetsTab,
                              const char* name) {
    // The assets tab is made current first, so the modify button clicked below belongs to the page
    // that is showing.
    FindByName<QTabWidget>(form, tabs)->setCurrentIndex(assetsTab);
    {
        ShootDialog shoot(office, camera, name);
        FindByName<QPushButton>(form, u"btModifyPerioysia"_s)->click();
    }
    form->SetModified(false);
    FindByName<QAction>(&window, u"acClose"_s)->trigger();
}

} // namespace shots
