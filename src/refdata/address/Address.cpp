/*
 * Fills the location part of a value sheet from the reference tables. Each picker opens its table,
 * runs the list through Prompts().Exec, and on acceptance copies the choice onto the sheet's boxes
 * by name, emptying the boxes that depend on it. SelectDimos leads to FillDimosFields, which reads
 * the municipalities table's current row. SelectMainOdos writes the municipality's codes, opens
 * the streets table for the program code, and hands an accepted street to SetMainOdos, which reads
 * it from ZoneWork's image. Each picker closes its table after the dialog.
 */
#include "Address.h"

#include <QDialog>

#include "platform/base/ObjectNames.h"
#include "platform/services/Prompts.h"
#include "refdata/address/AddressBoxes.h"
#include "refdata/address/AddressRecords.h"
#include "refdata/address/ZoneColumns.h"
#include "refdata/maps/MapAS.h"
#include "refdata/pickers/Dimlist.h"
#include "refdata/pickers/Dromlist.h"
#include "refdata/state/RefDataState.h"
#include "refdata/store/DBFiles.h"
#include "refdata/store/Editions.h"
#include "refdata/store/OdosCodec.h"

using namespace Qt::StringLiterals;
using namespace AddressBoxes;

namespace {

// SelectMainOdos strips the trimmed form of this suffix before presetting the picker.
const QString kOT = u" (Ο.Τ.)"_s;

// gbDimos is only ever shown here, never hidden. The later groups are always hidden.
void ShowStep(QWidget* form, bool dimos, bool mainOdos) {
    if (dimos)
        ShowSheetGroups(form, {u"gbDimos"_s}, true);
    ShowSheetGroups(form, {u"gbMainOdos"_s}, mainOdos);
    ShowSheetGroups(form, {u"gbLoipesOdoi"_s, u"gbCurSynts"_s, u"gbSyntAPAA"_s}, false);
}

} // namespace

void SelectDimos(QWidget* form) {
    RefTable& dimoi = DBFiles().tblDimoi;
    if (!dimoi.OpenOrReport())
        return;
    {
        // No parent: the picker's own boxes (edDimos …) must not answer the sheet's names.
        TfiDimoiList list(dimoi);
        for (dimoi.First(); !dimoi.Eof(); dimoi.Next())
            list.AddTableRow(dimoi);
        list.FitColumns();
        list.SortByColumn(2);
        // Rewinds the table, because the filling loop leaves it at its end.
        dimoi.First();
        if (Prompts().Exec(list) == QDialog::Accepted) {
            DBFiles().ReadDimosRecord();
            FillDimosFields(form);
        }
    }
    dimoi.Close();
    // The index name is reset after closing.
    dimoi.SetIndexName({});
}

void FillDimosFields(QWidget* form) {
    const RefTable& dimoi = DBFiles().tblDimoi;
    const auto field = [&](const char16_t* name) {
        return dimoi.FieldByName(QString::fromUtf16(name)).AsString();
    };
    SetText(form, u"edPeriferia"_s, field(u"Periferia"));
    SetText(form, u"edPerEnotita"_s, field(u"PerEnotita"));
    SetText(form, u"edDimos"_s, field(u"Dimos"));
    SetText(form, u"edDimEnotita"_s, field(u"DimEnotita"));
    SetText(form, u"edOikismos"_s, field(u"Oikismos"));
    SetText(form, u"edDimosCode"_s, field(u"ASCode"));
    SetText(form, u"edProgramCode"_s, field(u"ProgramCode"));
    // Street and block are emptied and btGetOT is disabled, so a block can only be chosen after a
    // main street.
    Clear(form, u"edDromosCode"_s);
    Clear(form, u"edOTCode"_s);
    ShowStep(form, true, false);
    Clear(form, u"edOdos1"_s);
    Clear(form, u"edNumber"_s);
    ClearBlockBoxes(form);
    SetEnabled(form, u"btGetMainOdo"_s, true);
    SetEnabled(form, u"btGetOT"_s, false);
}

void SelectMainOdos(QWidget* form) {
    // An empty municipality box sends the user to the combined Athens and Thessaloniki list
    // instead.
    if (SheetText(form, u"edDimosCode"_s).isEmpty()) {
        SelectDromOfDiam(form);
        return;
    }
    const qint32 dimosCode = SheetCode(form, u"edDimosCode"_s);
    const qint32 programCode = SheetCode(form, u"edProgramCode"_s);
    WriteLocationCodes(dimosCode, programCode);
    RefTable& dromoi = DBFiles().tblDromoi;
    // The streets table's name depends on the program code, so it must be set before opening.
    dromoi.SetTableName(StreetsTableOf(programCode));
    if (!dromoi.OpenOrReport())
        return;
    {
        TfiDromList list;
        QString shown = SheetText(form, u"edOdos1"_s);
        // For example, "12 (Ο.Τ.)" loses "(Ο.Τ.)", is trimmed to "12", and is then encoded with
        // EncodeOdosName.
        list.PresetName = EncodeOdosName(shown.remove(kOT.trimmed()).trimmed());
        if (Prompts().Exec(list) == QDialog::Accepted)
            SetMainOdos(form);
    }
    // The filter is cleared and the table closed whether or not a street was chosen.
    dromoi.ClearFilter();
    dromoi.Close();
}

void SetMainOdos(QWidget* form) {
    // The street comes from ZoneWork's image, not from the streets table.
    const RecordImage& work = RefData().ZoneWork.Image;
    SetText(form, u"edDromosCode"_s, QString::number(work.Get(LocationLayout::MainCode)));
    Clear(form, u"edOTCode"_s);
    ShowStep(form, false, true);
    QString name = DecodeOdosName(work.Get(LocationLayout::MainName));
    bool number = false;
    // For example, a name "25" is shown as "25 (Ο.Τ.)".
    name.trimmed().toInt(&number);
    if (number)
        name += kOT;
    SetText(form, u"edOdos1"_s, name);
    ClearBlockBoxes(form);
    SetEnabled(form, u"btGetOT"_s, true);

    auto* map = FindByName<TMap_AS>(form, u"Maps"_s);
    const QString mapCode = DimosCodeStr(work.Get(LocationLayout::DimosCode));
    // With no map box, or no map for the code, the sheet stays filled and nothing further happens.
    if (!map || !map->MapExists(mapCode))
        return;
    map->ClearMarks();
    RefTable& labels = DBFiles().tblAllDrom;
    const qint32 dimosCode = SheetCode(form, u"edDimosCode"_s);
    // The labels table is only searched if it is already open; it is not opened here. The key is
    // the municipality code and the name as shown.
    if (labels.IsOpen() && labels.FindKey({dimosCode, name})) {
        map->show();
        map->ShowMapAt(mapCode, labels.FieldByName(u"StartX1"_s).AsInteger(),
                       labels.FieldByName(u"StartY1"_s).AsInteger());
    } else {
        ShowMessage(u"Ο Δρόμος που ζητήσατε δεν μπορεί να αποτυπωθεί στο χάρτη. Πατήστε Enter "
                    "για να συνεχίσετε"_s);
    }
}
