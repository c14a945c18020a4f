#pragma once

#include <QDialog>
#include <span>

#include "core/acts/CreatePraxi.h"
#include "core/parties/NewCust.h"
#include "core/settings/PrnSettings.h"
#include "core/settings/Settings.h"
#include "refdata/pickers/Dromlist.h"
#include "refdata/pickers/SecRoad.h"
#include "refdata/sao/CalcSAOD.h"
#include "refdata/zone/EidK.h"
#include "refdata/zone/EidSAO.h"
#include "refdata/zone/EidSo.h"
#include "refdata/zone/Prosanat.h"
#include "refdata/zone/SES.h"
#include "refdata/zone/Sqrs.h"
#include "valuesheets/list/FYAAList.h"

// The dialogs that the forms and the menu open, made afresh over the main window, for the walks
// over every window: where the keys stop, and how each box holds what is typed. A dialog added
// here is walked by all of them.
namespace test {

struct WalkedDialog {
    const char* name;
    QDialog* (*make)(QWidget* parent);
};

template <class Dialog> QDialog* Made(QWidget* parent) {
    return new Dialog(parent);
}

// A saved-sheet list of two rows of the family.
template <SheetFamily family> QDialog* SavedList(QWidget* parent) {
    const qint32 first = family == SheetFamily::Fyaa ? 1 : family == SheetFamily::Kapa ? 11 : 21;
    const qint32 second = family == SheetFamily::Aaghs ? first : first + 1;
    return new TfiFYAAList(
        family, {{first, 1, QStringLiteral("ΠΡΩΤΟ")}, {second, 2, QStringLiteral("ΔΕΥΤΕΡΟ")}},
        parent);
}

inline std::span<const WalkedDialog> WalkedDialogs() {
    static const WalkedDialog dialogs[] = {
        {"TfiSqr", &Made<TfiSqr>},
        {"TfiEidikoSo", &Made<TfiEidikoSo>},
        {"TfiEidikoK", &Made<TfiEidikoK>},
        {"TfiEidikoSAO", &Made<TfiEidikoSAO>},
        {"TfiProsanatolismos", &Made<TfiProsanatolismos>},
        {"TfiSES", &Made<TfiSES>},
        {"TfiSecRoad", &Made<TfiSecRoad>},
        {"TfiDromList", &Made<TfiDromList>},
        {"TfiSAOD", &Made<TfiSAOD>},
        {"TfiNewCust", &Made<TfiNewCust>},
        {"TfiCreatePraxi", &Made<TfiCreatePraxi>},
        {"TfiSettings", &Made<TfiSettings>},
        {"TfiPrnSettings", &Made<TfiPrnSettings>},
        {"TfiFYAAList Φ.Υ.Α.Α.", &SavedList<SheetFamily::Fyaa>},
        {"TfiFYAAList Κ", &SavedList<SheetFamily::Kapa>},
        {"TfiFYAAList land", &SavedList<SheetFamily::Aaghs>},
    };
    return dialogs;
}

} // namespace test
