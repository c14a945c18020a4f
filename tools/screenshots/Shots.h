#pragma once
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include <functional>

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <span>

#include "core/records/EntypaRecords.h"
#include "core/sheets/SheetPrint.h"
#include "platform/services/Clock.h"
#include "platform/services/Prompts.h"

class DeclFrame;
class OfficeTable;
class QWidget;
class Table;
class TfiAAMain;
class TfiFiles;
class TMap_AS;
class WorkForm;
struct FyaaRecord;

namespace shots {

// Where the pictures go, and whether every one of them was written.
class Camera {
public:
    explicit Camera(QString dir) : dir_(std::move(dir)) {}
    // Lets the window paint, then writes its picture under that file name.
    void Shoot(QWidget* w, const char* name);
    bool AllWritten() const { return allWritten_; }
    const QString& Dir() const { return dir_; }

private:
    QString dir_;
    bool allWritten_ = true;
};

// A throwaway office folder made current, with a clean core, an empty work-form registry,
// today fixed at 5 March 2024 and prompts that answer no question: each one is logged and
// answered with its safe button. Tables: the folder tree with its empty copies, and the
// tables module; Reference: the sample reference data, and with maps their tiles too; All: the
// tables, the reference data and the maps. Ready() tells whether that worked.
class ShotOffice : public IPrompts {
public:
    enum Kind { Empty, Tables, Reference, ReferenceAndMaps, All };
    explicit ShotOffice(Kind kind = Empty);
    ~ShotOffice() override;
    ShotOffice(const ShotOffice&) = delete;
    ShotOffice& operator=(const ShotOffice&) = delete;

    PromptResult Ask(PromptKind kind, const QString& text, PromptButtons buttons,
                     const QString& caption) override;
    int Exec(QDialog& dialog) override;

    bool Ready() const { return ready_; }

private:
    QTemporaryDir dir_;
    QString previousFolder_;
    FixedClock clock_{QDateTime(QDate(2024, 3, 5), QTime(10, 0))};
    std::unique_ptr<TfiFiles> files_;
    bool ready_ = true;
};

// The main window, built and shown.
std::unique_ptr<TfiAAMain> OpenMainWindow();
// The main window on a new act of that description, valued at the end of 2018, with the parties
// register and the work forms in place; nullptr (logged) when the act could not be made.
std::unique_ptr<TfiAAMain> OpenSampleAct(const QString& descr);

// A row of the open act's table written by save (a Save…Entypo of the record store) and posted.
bool AddRow(OfficeTable& t, const std::function<void(Table&)>& save);

// The widget of that objectName inside root, or nullptr (logged).
QWidget* Find(QWidget* root, const char* name);
// A mouse click, the pointer's entering and leaving, as the user gives them.
void Click(QWidget* root, const char* name);
void Enter(QWidget* root, const char* name);
void Leave(QWidget* root, const char* name);

// The main window in its states, and the small dialogs it opens.
void MainWindowShots(Camera& camera);
// The act overview's pages and the settings, in an act with a work form of each kind.
void OverviewShots(Camera& camera);
// The parties list, the party entry form and the tax offices.
void PartiesShots(Camera& camera);
// The particular Σ.Α.Ο. dialog in its layouts.
void SAODShots(Camera& camera);
// The particular coefficient dialogs of the zone engine.
void ZoneDialogsShots(Camera& camera);
// The print dialog and the print preview.
void PagesShots(Camera& camera);
// The ΦΥΑΑ 1 sheet's tabs, docked with a property on a block and two owners, the saved-sheet list,
// and the sheet opened again from it.
void SheetShots(Camera& camera);
void FyaaPrintShots(Camera& camera, WorkForm* form); // from SheetShots, on its sheet
// A sheet's pages as its PDF export writes them, kept beside the pictures as name.
void KeepSheetPdf(Camera& camera, const SheetPrintout& sheet, const char* name,
                  SheetPaper paper = SheetPaper::A4);
// A property on block 101 of the sample map (municipality ΔΟΚΙΜΗΣ, zone Α of 2016) with two
// owners, the second a usufructuary, described as descr.
void FillSamplePlace(FyaaRecord& rec, const QString& descr);
// Two owners of the whole, the second a usufructuary, into the person slots from persons.
void FillSampleOwners(RecordImage& image, int persons);
// The sheet the main window's action opens, docked, filled (fill), computed and showing its value;
// nullptr (logged) when it did not dock.
WorkForm* DockSampleSheet(TfiAAMain& window, const char* action, void (*fill)(FyaaRecord& rec));
// The same for a sheet of another family: fill writes its record.
WorkForm* DockSampleSheet(TfiAAMain& window, const char* action, const std::function<void()>& fill);
// Each tab of the sheet in the window (names in tab order), then the second owner's tab.
void ShootSheetTabs(Camera& camera, QWidget* window, WorkForm* form,
                    std::span<const char* const> names, const char* usufructuary);
// The ΦΥΑΑ 3 sheet's tabs, docked with a plot on a block, a building on it and two owners, and
// its particular Σ.Α.Ο. and Κ1 dialogs opened from the plot fraction.
void Fyaa3Shots(Camera& camera);
void AaghsShots(Camera& camera);
void KapaShots(Camera& camera);
// The transfer declaration's tabs, docked with two buyers, two sellers and a description from
// a saved ΦΥΑΑ 1.
void FmaShots(Camera& camera);
// The ΦΥΑΑ 2 sheet's tabs, docked with a shop on that block.
void Fyaa2Shots(Camera& camera);
// The ΦΥΑΑ 4 sheet's tabs, docked with a basement storage room on that block.
void Fyaa4Shots(Camera& camera);
// The ΦΥΑΑ 5 sheet's tabs, docked with a basement parking space on that block, and its two pages
// as a PDF.
void Fyaa5Shots(Camera& camera);
// The place, street and land pickers on the sample reference data.
void PickersShots(Camera& camera);
// The street map at its three zooms, with marks and a selection.
void MapShots(Camera& camera);
// The location tab of the ΦΥΑΑ sheets: new, with a municipality, a street on the map, a block.
void LocationShots(Camera& camera);
void MapPrintShots(Camera& camera, QWidget* sheet, TMap_AS* map); // from MapShots

// The block and frontage dialog.
void SqrShots(Camera& camera);

// The asset dialog of the gift and inheritance declarations, over an act with saved sheets.
void AssetShots(Camera& camera);
// The gift declaration's tabs, reopened with two assets, and the asset dialog over it.
void GonikesShots(Camera& camera);
// The inheritance declaration's tabs, reopened with a deceased, three heirs, three assets, eight
// liabilities and two proxies, and the asset dialog over it.
void KlirShots(Camera& camera);
// The list of the act's declarations on each kind: a transfer with two buyers and a seller, a
// gift, an inheritance with its deceased and two heirs.
void EntForListShots(Camera& camera);

// Qt's own edit menu on a line edit, in Greek.
void QtTextsShots(Camera& camera);

// The declaration the main window's action docks, filled by fill (which writes its record),
// saved, given its assets by addAssets (with its key; false when one was not written), closed,
// and opened again from table through reopen, as the user finds it; nullptr (logged) when it
// did not dock, save or reopen.
DeclFrame* ReopenedDeclaration(TfiAAMain& window, const char* action,
                               const std::function<void()>& fill,
                               const std::function<bool(qint32)>& addAssets, OfficeTable& table,
                               const std::function<DeclFrame*(const Table&)>& reopen);
// Each tab of the form's page control tabs in the window, under the names given.
void ShootTabs(Camera& camera, QWidget* window, QWidget* form, const QString& tabs,
               std::span<const char* const> names);
class ShotOffice;
// The asset dialog over the assets' tab as name, then the declaration closed unchanged.
void ShootAssetDialogAndClose(ShotOffice& office, Camera& camera, TfiAAMain& window,
                              DeclFrame* form, const QString& tabs, int assetsTab,
                              const char* name);

// Shows the sheet's dialog over the main window and pictures the screen, then cancels it.
class ShootDialog : public IPrompts {
public:
    ShootDialog(IPrompts& office, Camera& camera, const char* name)
        : office_(office), camera_(camera), name_(name) {
        SetPrompts(this);
    }
    ~ShootDialog() override { SetPrompts(&office_); }
    PromptResult Ask(PromptKind kind, const QString& text, PromptButtons buttons,
                     const QString& caption) override {
        return office_.Ask(kind, text, buttons, caption);
    }
    int Exec(QDialog& dialog) override {
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            std::fprintf(stderr, "the dialog %s was never shown\n", name_);
        QTest::qWait(50);
        QScreen* screen = QGuiApplication::primaryScreen();
        const QString file = camera_.Dir() + u'/' + QLatin1String(name_);
        // Under a real display the dialog over the sheet; off screen the dialog alone.
        if (QGuiApplication::platformName() != QStringLiteral("xcb") || !screen ||
            !screen->grabWindow(0).save(file))
            camera_.Shoot(&dialog, name_);
        dialog.reject();
        return QDialog::Rejected;
    }

private:
    IPrompts& office_;
    Camera& camera_;
    const char* name_;
};

} // namespace shots
