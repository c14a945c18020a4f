#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QStringList>
#include <functional>
#include <span>
#include <vector>

#include "core/acts/CreatePraxi.h"
#include "declarations/assets/AssetDet.h"
#include "platform/base/ObjectNames.h"
#include "refdata/sao/CalcSAOD.h"
#include "refdata/zone/EidSo.h"
#include "refdata/zone/ZoneValues.h"
#include "refdata/zonework/ZoneWork.h"

// The windows whose number, amount, whole-number and date boxes the walk of refused values
// leaves refused, one box and one text at a time, and the commands it then gives in each: every
// command that stores, prints or hands a value on must say the box's refusal again, give it the
// keyboard, keep the window open and change nothing of what the window's row watches. A dialog
// class of the program is either a window here or named below as having no such box.

namespace refusedwalk {

// What a window's commands may change, looked at before and after each command. Printing, PDFs
// and the dialogs a command goes on to are always looked at.
enum Watch : unsigned {
    Zone = 1,   // the zone working record, which the block dialogs hand their values through
    Sheet = 2,  // what the docked form shows: every box's text and every tick
    Stored = 4, // the forms' records and the rows the act's sheets and declarations are saved in
    Acts = 8,   // the acts table, the open act's record and its notes
    Assets = 16 // the asset rows of the gift and the inheritance
};

enum class Way {
    Click,    // the button or link, clicked with the mouse
    EnterOn,  // Enter on the widget (a picker's list)
    CtrlKey,  // Ctrl and the key, wherever the keyboard is
    Action,   // the action of the window or of the main window
    CloseYes, // the button or action that closes, «Ναι» to its question
};

struct Command {
    const char* name; // as the failures name it
    Way way;
    const char* target = nullptr;
    int key = 0;
};

// A window up; the walk works in it, and then it goes the way a clerk who keeps nothing closes it.
using Visit = std::function<void(QWidget* window)>;

// What the table's windows need of the walk.
class Host {
public:
    virtual QWidget* Main() = 0;
    // The form of the menu command, docked; one docked already stays.
    virtual QWidget* Dock(const char* action) = 0;
    // The window is about to open: what it may change is looked at now.
    virtual void Opening() = 0;
    // The next modal dialog the program shows is given to script instead.
    virtual void OnNextDialog(std::function<int(QDialog&)> script) = 0;
    // Shown over the main window and active, as the program shows it.
    virtual void Show(QDialog& dialog) = 0;
    // Closed keeping nothing (Esc, «Όχι» to its question); its result.
    virtual int Cancel(QDialog& dialog) = 0;
    // A button, link or tick below root clicked with the mouse.
    virtual void Press(QWidget* root, const char* name) = 0;
    // A box below root typed over and left.
    virtual void Type(QWidget* root, const char* box, const char* text) = 0;

protected:
    ~Host() = default;
};

struct Window {
    const char* name;      // as the failures name it
    const char* className; // the program's class of a dialog, which the source scan finds
    std::function<void(Host&, const Visit&)> open;
    std::vector<Command> commands;
    unsigned watched;
    // A docked form: only the boxes of this page (its name, or its tab's caption) are walked.
    const char* within = nullptr;
    // What its commands need besides the box walked (a description to create an act with, a
    // change for the close question to ask about), typed first; %1 is the try's number.
    std::vector<std::pair<const char*, const char*>> typedFirst = {};
};

// A dialog made over the main window, as its caller makes it; setup as the caller does it.
template <class Dialog>
std::function<void(Host&, const Visit&)> Made(void (*setup)(Dialog&) = nullptr) {
    return [setup](Host& host, const Visit& visit) {
        host.Opening();
        Dialog dialog(host.Main());
        if (setup)
            setup(dialog);
        host.Show(dialog);
        visit(&dialog);
        host.Cancel(dialog);
    };
}

// The dialog a docked form's control opens, once the boxes before are typed in the form; what it
// hands back goes to the form as the dialog closes.
inline std::function<void(Host&, const Visit&)>
FromForm(const char* form, const char* control,
         std::vector<std::pair<const char*, const char*>> before = {}) {
    return [=](Host& host, const Visit& visit) {
        QWidget* docked = host.Dock(form);
        if (!docked)
            return;
        for (const auto& [box, text] : before)
            host.Type(docked, box, text);
        // Opened and cancelled once first: the form computes as a cancel leaves it.
        host.OnNextDialog([&host](QDialog& dialog) { return host.Cancel(dialog); });
        host.Press(docked, control);
        // A tick opens it as it is ticked.
        if (auto* tick = FindByName<QAbstractButton>(docked, QLatin1String(control));
            tick && tick->isCheckable())
            tick->setChecked(false);
        host.Opening();
        host.OnNextDialog([&host, &visit](QDialog& dialog) {
            host.Show(dialog);
            visit(&dialog);
            return host.Cancel(dialog);
        });
        host.Press(docked, control);
        host.OnNextDialog(nullptr);
    };
}

// A docked form, its own commands walked.
inline std::function<void(Host&, const Visit&)> Docked(const char* form) {
    return [=](Host& host, const Visit& visit) {
        if (QWidget* docked = host.Dock(form)) {
            host.Opening();
            visit(docked);
        }
    };
}

// The block dialog's special cases, as the zone engine leaves them for a block of the
// municipality under the case: the Σ.Ο. by the plot area of a settlement older than 1923 (145,
// zone Β), or in whole square metres (10331).
template <int municipality> void Pre1923(TfiEidikoSo& dialog) {
    if (municipality == 145)
        FindByName<QCheckBox>(&dialog, QStringLiteral("cbPro1923"))->setChecked(true);
}
template <int municipality> std::function<void(Host&, const Visit&)> SpecialSo() {
    return [](Host& host, const Visit& visit) {
        RecordImage& work = ZoneWork().Image;
        work.Set(LocationLayout::DimosCode, municipality);
        SAOKeyFields key = ZoneWork().SAOKey();
        key.DimCode = qint16(municipality);
        ZoneWork().SetSAOKey(key);
        work.Set(LocationLayout::ResZone, QStringLiteral("Β"));
        ZoneEngine().EidikoSOFlag1 = municipality == 10331 ? 1 : 0;
        ZoneEngine().EidikoSOFlag2 = municipality == 10331 ? 0 : 1;
        const auto open = Made<TfiEidikoSo>(&Pre1923<municipality>);
        open(host, visit);
    };
}

// A municipality and Σ.Α.Ο. code whose special coefficient needs the plot area, set up the way
// the block dialog sets up the dialog.
inline void PlotAreaSAOCase(TfiSAOD& dialog) {
    dialog.DimosCode = 16201;
    dialog.SAOCode = QStringLiteral("XXXV");
    dialog.IsEidikoSAOCase();
}

inline void NewGiftAsset(TfiGonikesDet& dialog) {
    dialog.StartInsert(1);
}
inline void NewInheritanceAsset(TfiKlironomiesDet& dialog) {
    dialog.StartInsert(1);
}

inline std::span<const Window> Windows() {
    static const Command accept{"«Αποδοχή»", Way::Click, "BitBtn1"};
    static const Window windows[] = {
        // The block dialog's special cases, made with the values the zone engine leaves.
        {"TfiEidikoSo, the area",
         "TfiEidikoSo",
         SpecialSo<145>(),
         {{"«Αποδοχή»", Way::Click, "btOk"}},
         Zone},
        {"TfiEidikoSo, whole square metres",
         "TfiEidikoSo",
         SpecialSo<10331>(),
         {{"«Αποδοχή»", Way::Click, "btOk"}},
         Zone},
        {"TfiSAOD",
         "TfiSAOD",
         Made<TfiSAOD>(&PlotAreaSAOCase),
         {{"«Αποδοχή»", Way::Click, "btOk"}},
         Zone},
        // The value sheets' special coefficients, from their forms, with a figure typed that
        // makes the coefficient one the form takes.
        {"TfiEidikoSAO from ΦΥΑΑ 3",
         "TfiEidikoSAO",
         FromForm("acFyaa3", "lbSAO3", {{"edEpifania", "500"}}),
         {{"«Αποδοχή»", Way::Click, "btOK"}},
         Sheet,
         nullptr,
         {{"edEpif1", "100"}}},
        {"TfiEidikoK from ΦΥΑΑ 3",
         "TfiEidikoK",
         FromForm("acFyaa3", "lbK3", {{"edEpifania", "500"}}),
         {accept},
         Sheet,
         nullptr,
         {{"edEpifania1", "100"}}},
        {"TfiSES from ΦΥΑΑ 1",
         "TfiSES",
         FromForm("acFyaa1", "cb118"),
         {accept},
         Sheet,
         nullptr,
         {{"edAxia", "1000"}}},
        // The land-zone picker, from the land sheet.
        {"TfiDimoiList_G from the land sheet",
         "TfiDimoiList_G",
         FromForm("acAAGHS", "btGetDimo"),
         {{"«Επιλογή»", Way::Click, "btSelectDimo"},
          {"Enter on the list", Way::EnterOn, "sgDimoi_G"}},
         Sheet | Zone},
        // The declarations' asset dialogs, on a new row of a saved declaration.
        {"TfiGonikesDet",
         "TfiGonikesDet",
         Made<TfiGonikesDet>(&NewGiftAsset),
         {{"«Καταχώριση Περιουσιακού Στοιχείου»", Way::Click, "btSave"},
          {"«Έξοδος», «Ναι»", Way::CloseYes, "btClose"}},
         Assets},
        {"TfiKlironomiesDet",
         "TfiKlironomiesDet",
         Made<TfiKlironomiesDet>(&NewInheritanceAsset),
         {{"«Καταχώριση Περιουσιακού Στοιχείου»", Way::Click, "btSave"},
          {"«Έξοδος», «Ναι»", Way::CloseYes, "btClose"}},
         Assets},
        // The act's own data: created, and saved from the overview's general page.
        {"TfiCreatePraxi",
         "TfiCreatePraxi",
         Made<TfiCreatePraxi>(),
         {{"«Δημιουργία»", Way::Click, "btCreate"}},
         Acts,
         nullptr,
         {{"edPraxiDescr", "ΠΡΑΞΗ ΔΕΥΤΕΡΗ"}}},
        {"the act overview's general page",
         nullptr,
         Docked("mn1lb1"),
         {{"«Αποθήκευση / Ενημέρωση των Γενικών στοιχείων»", Way::Click, "btSaveGenika"},
          {"«Κλείσιμο Πράξης», «Ναι»", Way::CloseYes, "acCloseIlvaro"}},
         Acts,
         "tbEpiskopisi1",
         {{"edPraxiDescr", "ΠΡΑΞΗ %1"}}}, // a change at each try, which closing asks about
        // The frame's commands, which go through the step already: the walk holds there.
        {"the land sheet's buildings, the frame's print",
         nullptr,
         Docked("acAAGHS"),
         {{"Ctrl+P", Way::CtrlKey, nullptr, Qt::Key_P}},
         Stored,
         "pgKtismata"},
        {"ΦΥΑΑ 3's calculation, the frame's save",
         nullptr,
         Docked("acFyaa3"),
         {{"Ctrl+S", Way::CtrlKey, nullptr, Qt::Key_S}},
         Stored,
         "Υπολογισμός (Σελ. 3)"},
        // The forms' own commands.
        {"the land sheet's buildings",
         nullptr,
         Docked("acAAGHS"),
         {{"«Εκτύπωση συμπλ.σελίδων»", Way::Click, "btPrintKtismata"}},
         Stored,
         "pgKtismata",
         {{"edK2302", "25"}}}, // a second building, which the command prints
        {"ΦΥΑΑ 3's calculation",
         nullptr,
         Docked("acFyaa3"),
         {{"«Σ.Α.Ο.» of 314", Way::Click, "lbSAO3"},
          {"«Σ.Α.Ο.» of 315", Way::Click, "lbSAO4"},
          {"«Κ1» of 314", Way::Click, "lbK3"},
          {"«Κ1» of 315", Way::Click, "lbK4"}},
         Stored,
         "Υπολογισμός (Σελ. 3)"},
        {"the inheritance",
         nullptr,
         Docked("acKlir"),
         {{"miPreview1", Way::Action, "miPreview1"},
          {"miPreview2", Way::Action, "miPreview2"},
          {"miPreview3", Way::Action, "miPreview3"},
          {"miPreview4", Way::Action, "miPreview4"}},
         Stored,
         "Υπολογισμός Φόρου"},
    };
    return windows;
}

// The program's dialogs with no number, amount, whole-number or date box a clerk types into,
// each with why; the walk makes those it can and looks.
struct NoTypedBox {
    const char* className;
    const char* why;
};

inline std::span<const NoTypedBox> DialogsWithNoTypedBox() {
    static const NoTypedBox dialogs[] = {
        {"TfiSqr", "its coefficients are text boxes its session judges at «Επιλογή Συντελεστών»"},
        {"TfiProsanatolismos", "buttons only"},
        {"TfiSecRoad", "a picker: a search box"},
        {"TfiDromList", "a picker: a search box"},
        {"TfiDimoiList", "a picker: a search box"},
        {"TfiDimoiList_K", "a picker: a search box"},
        {"TfiDromOfDiam", "a picker: a search box"},
        {"TfiNewCust", "texts and tax numbers; its whole-number code is hidden, the program's own"},
        {"TfiNewDescr", "a description"},
        {"TfiSettings", "texts, a tax number and ticks"},
        {"TfiPrnSettings", "the printers' choices"},
        {"TfiNewPraxiFutures", "texts"},
        {"TfiCustList", "a list and its search box"},
        {"TfiDOYS", "a list and its search box"},
        {"TfiPraxeisList", "a list and its search box"},
        {"TfiDeletePraxeis", "a list and its search box"},
        {"TfiFYAAList", "a list of saved sheets"},
        {"TfiEntForList", "a list of declarations"},
        {"TfiNoConnection", "a notice"},
        {"TfiNewVer", "a notice and its buttons"},
        {"TfiLHelp", "a help text"},
        {"TfiWait", "a progress bar"},
        {"PagePreview", "the pages of a print"},
        {"PrintDialogWindow", "the print's choices: a printer, copies in a spin box, pages"},
    };
    return dialogs;
}

// The dialog classes the table walks, and those it names as having no typed box.
inline QStringList WalkedClasses() {
    QStringList classes;
    for (const Window& w : Windows()) {
        if (w.className)
            classes << QString::fromLatin1(w.className);
    }
    return classes;
}
inline QStringList ClassesWithNoTypedBox() {
    QStringList classes;
    for (const NoTypedBox& d : DialogsWithNoTypedBox())
        classes << QString::fromLatin1(d.className);
    return classes;
}

} // namespace refusedwalk
