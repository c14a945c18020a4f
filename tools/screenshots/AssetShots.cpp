/*
 * Shoots the two asset dialogs of a declaration. First it saves four sample sheets into the office
 * tables: a flat, a storage room, a detached house and a field. It then opens a gift asset for
 * insert with the first two listed sheets ticked and transferred, and an inheritance asset opened
 * for a change from a hand-built row. Each dialog runs modally through Prompts().Exec while a
 * ShootDialog is alive around it, so the shot is taken while the dialog is open.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <cstdio>
#include <functional>
#include <memory>

#include "Shots.h"
#include "app/mainwindow/ApaMain.h"
#include "core/office/Files.h"
#include "core/records/AaghsLayout.h"
#include "core/records/Entypa.h"
#include "core/records/FyaaLayout.h"
#include "core/records/KapaLayout.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "declarations/assets/AssetDet.h"
#include "platform/base/ObjectNames.h"

using namespace Qt::StringLiterals;

namespace shots {

namespace {

// Puts the value into the share-value field of the person block that starts at persons.
void Owner(RecordImage& image, int persons, const QString& value) {
    image.Set(At(persons, SheetPerson::AxiaMeridioy), value);
}

// A flat, a storage room, a detached house and a field, each with its place and value.
bool AddSampleSheets() {
    // Each write is joined with &=, so all four are attempted even after one fails. The result is
    // only reported by the caller.
    bool ok = true;
    FyaaRecord& f = Core().CurFyaa;
    // All sheets share Core().CurFyaa, so each call clears it first, sets the location and streets
    // that both sheets have, and only then runs fill for the fields of its kind. The row is saved
    // under the kind number given.
    const auto fyaa = [&](qint32 kind, const QString& descr, const std::function<void()>& fill) {
        f.Clear();
        f.EntypoDescr = descr;
        f.image.Set(FyaaLayout::LocationPlaceName(3), u"ΔΟΚΙΜΗΣ"_s);
        f.image.Set(FyaaLayout::LocationOdos1, u"ΑΝΘΕΩΝ"_s);
        f.image.Set(FyaaLayout::LocationNumber, u"12"_s);
        f.image.Set(FyaaLayout::Odos1, u"ΑΝΘΕΩΝ"_s);
        f.image.Set(FyaaLayout::Odos(2), u"ΡΟΔΩΝ"_s);
        fill();
        // kind is captured by value for the save callback that AddRow runs.
        return AddRow(Files().tblFYAA, [kind](Table& t) { SaveFyaaEntypo(t, kind); });
    };
    ok &= fyaa(1, u"ΔΙΑΜΕΡΙΣΜΑ Γ' ΟΡΟΦΟΥ ΟΔΟΣ ΑΝΘΕΩΝ 12"_s, [&] {
        f.image.Set(FyaaLayout::Fyaa1::ed107Line, u"85,40"_s);
        Owner(f.image, FyaaLayout::Persons, u"126.480,00"_s);
    });
    ok &= fyaa(4, u"ΑΠΟΘΗΚΗ ΥΠΟΓΕΙΟΥ"_s, [&] {
        f.image.Set(FyaaLayout::Fyaa4::ed407, u"12,00"_s);
        Owner(f.image, FyaaLayout::Persons, u"6.300,00"_s);
    });
    KapaRecord& k = Core().CurKapa;
    k.Clear();
    k.EntypoDescr = u"ΜΟΝΟΚΑΤΟΙΚΙΑ ΣΤΗ ΘΕΣΗ ΛΑΚΚΑ"_s;
    k.image.Set(KapaLayout::DimDiam, u"Δ.Κ. ΔΟΚΙΜΗΣ"_s);
    k.image.Set(KapaLayout::Thesi, u"ΛΑΚΚΑ"_s);
    k.image.Set(KapaLayout::K2::ed203, u"140"_s);
    Owner(k.image, KapaLayout::Persons, u"98.000,00"_s);
    // The detached house is saved as kind 12, and the field below through SaveAaghsEntypo.
    ok &= AddRow(Files().tblKapa, [](Table& t) { SaveKapaEntypo(t, 12); });
    AaghsRecord& a = Core().CurAaghs;
    a.Clear();
    a.EntypoDescr = u"ΑΓΡΟΤΕΜΑΧΙΟ ΣΤΗ ΘΕΣΗ ΒΡΥΣΗ"_s;
    a.image.Set(AaghsLayout::DimDiam, u"Δ.Κ. ΔΟΚΙΜΗΣ"_s);
    a.image.Set(AaghsLayout::Thesi, u"ΒΡΥΣΗ"_s);
    a.image.Set(AaghsLayout::ed201, u"4.000,00"_s);
    Owner(a.image, AaghsLayout::Persons, u"3.200,00"_s);
    ok &= AddRow(Files().tblAAGHS, SaveAaghsEntypo);
    return ok;
}

// Returns null when no widget has that name or it is of another type, which is why each use below
// is guarded.
template <typename T> T* Named(QWidget* root, const char* name) {
    return qobject_cast<T*>(Find(root, name));
}

} // namespace

void AssetShots(Camera& camera) {
    ShotOffice office(ShotOffice::Tables);
    if (!office.Ready())
        return;
    std::unique_ptr<TfiAAMain> window = OpenSampleAct(u"ΓΟΝΙΚΗ ΠΑΡΟΧΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ"_s);
    if (!window)
        return;
    if (!AddSampleSheets())
        std::fprintf(stderr, "the sample sheets were not all written\n");

    {
        // A new gift asset: the flat and its storage room ticked and transferred.
        TfiGonikesDet dialog(window.get());
        dialog.StartInsert(1);
        if (auto* box = Named<QCheckBox>(&dialog, "cbEidos"))
            box->setChecked(true);
        if (auto* kind = Named<QComboBox>(&dialog, "cbKategory"))
            kind->setCurrentIndex(1);
        // Rows 0 and 1 are ticked only if the list holds them, so a shorter list leaves fewer rows
        // ticked and the shot still goes ahead.
        if (auto* list = Named<QListWidget>(&dialog, "clsFromFYAA"))
            for (int row : {0, 1})
                if (row < list->count())
                    list->item(row)->setCheckState(Qt::Checked);
        // The transfer button is clicked only after the ticks are set, so it acts on the two
        // ticked sheets.
        Click(&dialog, "btSelectedFYAA");
        if (auto* declared = Named<TEditReal>(&dialog, "edDilAxia"))
            (void)declared->SetValue(140000);
        // The ShootDialog is created before Exec so it is already active while the modal dialog
        // shows.
        ShootDialog shoot(office, camera, "as01-asset-gift.png");
        Prompts().Exec(dialog);
    }
    {
        // An inheritance asset opened for a change, nothing ticked.
        TfiKlironomiesDet dialog(window.get());
        AssetRow row;
        row.InCode = 1;
        row.AA = 2;
        row.Kategory = 14;
        // The values match the field saved above: 3200 is its share value, and the details repeat
        // its 4.000,00 area and its place, ΒΡΥΣΗ.
        row.AntAxia = 3200;
        row.AgorAxia = 5000;
        row.TotalAxia = 5000;
        row.Details = u"Αγροτεμάχιο συνολικής επιφάνειας 4.000,00 τ.μ. στη θέση ΒΡΥΣΗ, "
                      u"αρδευόμενο, με πηγάδι."_s;
        dialog.StartChange(row);
        ShootDialog shoot(office, camera, "as02-asset-inheritance.png");
        Prompts().Exec(dialog);
    }
}

} // namespace shots
