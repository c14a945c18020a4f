/*
 * Pictures the reference-data pickers on the sample reference office. Each block opens its tables,
 * fills the picker, types or clicks as a user would, shoots, and closes its tables before the next
 * block. ResetRefData runs before and after, so the zone image set for the street picker starts
 * clean and does not reach later shots. The helpers act only on widgets they find, and Find logs
 * the missing ones.
 */
#include <QLineEdit>
#include <QRadioButton>
#include <cstdio>

#include "Shots.h"
#include "core/pickers/PickerWidgets.h"
#include "core/records/LocationLayout.h"
#include "refdata/pickers/DimList_G.h"
#include "refdata/pickers/DimList_K.h"
#include "refdata/pickers/Dimlist.h"
#include "refdata/pickers/DromOfDiam.h"
#include "refdata/pickers/Dromlist.h"
#include "refdata/pickers/SecRoad.h"
#include "refdata/state/RefDataState.h"
#include "refdata/store/DBFiles.h"

using namespace Qt::StringLiterals;

namespace shots {

namespace {

// Every row of an open table into a picker, fitted and sorted as its caller will.
template <typename Picker> void Fill(Picker& picker, RefTable& table, int sortCol) {
    // Walks the table from First until Eof, so the table must already be open; an empty table
    // gives a picker with no rows, still fitted and sorted.
    for (table.First(); !table.Eof(); table.Next())
        picker.AddTableRow(table);
    picker.FitColumns();
    picker.SortByColumn(sortCol);
}

// setText raises textChanged, so a picker that reacts to its box sees the text as if it were
// typed; a widget that is missing or is no line edit is skipped.
void Type(QWidget* root, const char* box, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(Find(root, box)))
        edit->setText(text);
}

// Nothing happens when the group is not found or has no button at that index.
void ClickItem(QWidget* root, const char* group, int item) {
    if (auto* g = qobject_cast<RadioGroup*>(Find(root, group))) {
        if (QRadioButton* b = g->Item(item))
            b->click();
    }
}

} // namespace

void PickersShots(Camera& camera) {
    // Reference writes the sample reference data only, with no maps and no office tables; a
    // failure has already been logged.
    ShotOffice office(ShotOffice::Reference);
    if (!office.Ready())
        return;
    ResetRefData();
    TfiDBFiles files;

    {
        RefTable& t = files.tblDimoi;
        t.Open();
        TfiDimoiList list(t);
        Fill(list, t, 2);
        camera.Shoot(&list, "picker-dimoi.png");
        Type(&list, "edSearchStr", u"δοκιμ"_s);
        Click(&list, "btSearchNext");
        Click(&list, "btSearchNext");
        camera.Shoot(&list, "picker-dimoi-search.png");
        t.Close();
    }
    {
        RefTable& t = files.tblKoinot;
        t.Open();
        // tblKSpecial is not opened here, yet it is closed below together with tblKoinot.
        TfiDimoiList_K list(t, files.tblKSpecial);
        Fill(list, t, 1);
        Type(&list, "edSearchStr", u"τριτη"_s);
        camera.Shoot(&list, "picker-koinotites-particular.png");
        ClickItem(&list, "rgKSpecial", 1);
        camera.Shoot(&list, "picker-koinotites-chosen.png");
        t.Close();
        files.tblKSpecial.Close();
    }
    {
        RefTable& m = files.tblGhsM;
        m.Open();
        files.tblGhsD.Open();
        TfiDimoiList_G list(m, files.tblGhsD);
        Fill(list, m, 1);
        list.SetCurrentRow(0);
        ClickItem(&list, "rgEBA1", 0);
        ClickItem(&list, "rgSea", 1);
        camera.Shoot(&list, "picker-land-sea.png");
        list.SetCurrentRow(1);
        camera.Shoot(&list, "picker-land-one-case.png");
        m.Close();
        files.tblGhsD.Close();
    }
    {
        // The municipality code 94 in the zone image and the folder 0094 in the street table's
        // name go together.
        RefData().ZoneWork.Image.Set(LocationLayout::DimosCode, 94);
        files.tblDromoi.SetTableName(u"DBCnst16\\0094\\Dromoi"_s);
        files.tblDromoi.Open();
        TfiDromList list;
        list.PresetName = u"ΔΑΦ"_s;
        camera.Shoot(&list, "picker-dromoi.png");
        // A text no street begins with: the box and its note say so.
        if (auto* box = qobject_cast<QLineEdit*>(Find(&list, "edFastEdit")))
            box->setText(u"ΔΑΦΝΗΣΑ"_s);
        camera.Shoot(&list, "picker-dromoi-no-match.png");
        files.tblDromoi.Close();
    }
    {
        TfiDromOfDiam list;
        const QList<QStringList> rows = {{"1", "ΑΝΘΕΩΝ", "1ο ΔΙΑΜΕΡΙΣΜΑ", "1"},
                                         {"2", "ΒΙΟΛΕΤΑΣ", "7ο ΔΙΑΜΕΡΙΣΜΑ", "7"},
                                         {"1", "ΕΛΙΑΣ", "1ο ΔΙΑΜΕΡΙΣΜΑ", "122"},
                                         {"3", "ΠΑΡΟΔΟΣ ΕΛΙΑΣ", "3ο ΔΙΑΜΕΡΙΣΜΑ", "124"}};
        // These rows are given by hand, not read from a table; sorted by the name column they read
        // ΑΝΘΕΩΝ, ΒΙΟΛΕΤΑΣ, ΕΛΙΑΣ, ΠΑΡΟΔΟΣ ΕΛΙΑΣ.
        for (const QStringList& r : rows)
            list.AddRow(r);
        list.FitColumns();
        list.SortByColumn(1);
        Type(&list, "edSearchStr", u"ελια"_s);
        Click(&list, "btSearchNext");
        camera.Shoot(&list, "picker-district-streets.png");
    }
    {
        TfiSecRoad dialog;
        Type(&dialog, "edSecRoad", u"ΑΝΘΕΩΝ"_s);
        camera.Shoot(&dialog, "picker-second-street.png");
    }
    ResetRefData();
}

} // namespace shots
