/*
 * Two pickers for a value sheet's place. SelectKoinotita lists each community and, on OK, copies
 * the place boxes and, for the first three K sheets only, the community's start price.
 * SelectDimosAgros lists the master rows behind a progress window and preselects the row and
 * choice indexes saved on the sheet. It registers seven hand-ons that are checked when the user
 * accepts, and on OK copies the figures and indexes back and derives the 301, 401, 202 and 203
 * boxes. Each picker lives in an inner block, so it is destroyed before its tables are closed.
 */
#include "refdata/address/Address.h"

#include <QDialog>
#include <tuple>

#include "core/pickers/StringRows.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/Wait.h"
#include "platform/base/ObjectNames.h"
#include "platform/services/Prompts.h"
#include "refdata/address/AddressBoxes.h"
#include "refdata/address/ZoneColumns.h"
#include "refdata/pickers/DimList_G.h"
#include "refdata/pickers/DimList_K.h"
#include "refdata/store/DBFiles.h"

using namespace Qt::StringLiterals;
using namespace AddressBoxes;

namespace {

// The picker's place boxes into the sheet's.
void CopyPlace(const QWidget* picker, QWidget* form) {
    // The picker and the sheet name their boxes differently: edPerenotita goes to edNomarxia and
    // edDimEnotita goes to edDimDiam.
    SetText(form, u"edNomarxia"_s, SheetText(picker, u"edPerenotita"_s));
    SetText(form, u"edDimos"_s, SheetText(picker, u"edDimos"_s));
    SetText(form, u"edDimDiam"_s, SheetText(picker, u"edDimEnotita"_s));
}

// The picker's figure (its box from) handed to the land sheet's box into: «Επιλογή» stops at
// one the sheet's box cannot hold, which keeps what it had.
void HandOn(TfiDimoiList_G& list, QWidget* form, const QString& caption, const QString& into,
            const QString& from) {
    // The lambda holds the list by reference, so it is valid only while the list lives; both the
    // list and the Exec that runs the check are in the same block.
    list.HandsOn(FindByName<TEditReal>(form, into), caption, [&list, from] {
        return FinishedDialog::Figure{Value(&list, from), FindByName<QWidget>(&list, from)};
    });
}

} // namespace

void SelectKoinotita(QWidget* form) {
    RefTable& kapod = DBFiles().tblKoinot;
    if (!kapod.OpenOrReport())
        return;
    {
        TfiDimoiList_K list(kapod, DBFiles().tblKSpecial);
        for (kapod.First(); !kapod.Eof(); kapod.Next())
            list.AddTableRow(kapod);
        list.FitColumns();
        list.SortByColumn(1);
        // Moves the cursor back to the first record, since the listing loop left it at Eof.
        kapod.First();
        if (Prompts().Exec(list) == QDialog::Accepted) {
            CopyPlace(&list, form);
            // Only the first three Κ sheets start from the community's price; the name is
            // compared with its case, as the system compares form names.
            const QString name = form->objectName();
            // For example, a sheet named "fiK2" takes edTK2, while "fiK4" takes nothing.
            for (int k = 1; k <= 3; ++k) {
                if (name == u"fiK%1"_s.arg(k))
                    SetText(form, u"edEkkinisi"_s, SheetText(&list, u"edTK%1"_s.arg(k)));
            }
        }
    }
    // The picker was given the special table, so it is closed here together with the communities
    // table.
    DBFiles().tblKSpecial.Close();
    kapod.Close();
}

void SelectDimosAgros(QWidget* fiAAGHS,
                      const std::function<void(const AghsPrintLists&)>& printLists) {
    RefTable& master = DBFiles().tblGhsM;
    RefTable& detail = DBFiles().tblGhsD;
    // When master opens but detail does not, master is still closed; when master fails, detail is
    // never tried.
    if (!master.OpenOrReport() || !detail.OpenOrReport()) {
        master.Close();
        return;
    }
    {
        TfiDimoiList_G list(master, detail);
        if (printLists)
            list.SetPrintHook(printLists);
        {
            // The wait window is in its own block, so it closes before the picker is shown.
            TfiWait wait;
            wait.show();
            const int count = master.RecordCount();
            int r = 0;
            for (master.First(); !master.Eof(); master.Next()) {
                ++r;
                // With 200 records, the 50th sets 25%. An empty table never enters the loop, so a
                // count of 0 is never divided by.
                wait.SetProgress(qRound(r * 100.0 / count));
                list.AddTableRow(master);
            }
        }
        master.First();
        list.FitColumns();
        list.SortByColumn(1);
        // Row 0 stays current when the saved code matches no row, for example when the box is
        // empty.
        list.SetCurrentRow(0);
        const QString chosen = SheetText(fiAAGHS, u"edSelectedDimCode"_s).trimmed();
        for (int r = 0; r < list.Rows().rowCount(); ++r) {
            if (list.Cell(r, 0) == chosen) {
                list.SetCurrentRow(r);
                break;
            }
        }
        // The saved indexes are restored only once a code above 0 has been stored by an earlier
        // OK.
        if (Value(fiAAGHS, u"edSelectedDimCode"_s) > 0) {
            AghsChoice preset;
            preset.aba = int(Value(fiAAGHS, u"edABAIndex"_s));
            preset.eba1 = int(Value(fiAAGHS, u"edEBA1Index"_s));
            preset.eba2 = int(Value(fiAAGHS, u"edEBA2Index"_s));
            preset.sea = int(Value(fiAAGHS, u"edSeaIndex"_s));
            list.SetChoice(preset);
        }
        // Each tuple holds a caption, the sheet's box and the picker's box; 301 and 401 both take
        // edTOArx, so the same figure is checked against three sheet boxes.
        for (const auto& [caption, into, from] :
             {std::tuple{u"ΤΟ' Αρχ"_s, u"edTOarx"_s, u"edTOArx"_s},
              {u"Α.Β.Α."_s, u"edABA"_s, u"edABA"_s},
              {u"Ε.Β.Α."_s, u"edEBA"_s, u"edEBA"_s},
              {u"301 (ΤΟ' Αρχ)"_s, u"ed301"_s, u"edTOArx"_s},
              {u"401 (ΤΟ' Αρχ)"_s, u"ed401"_s, u"edTOArx"_s},
              {u"202 (Α.Β.Α.)"_s, u"ed202"_s, u"edABA"_s},
              {u"203 (Ε.Β.Α.)"_s, u"ed203"_s, u"edEBA"_s}})
            HandOn(list, fiAAGHS, caption, into, from);
        if (Prompts().Exec(list) == QDialog::Accepted) {
            CopyPlace(&list, fiAAGHS);
            const double aba = Value(&list, u"edABA"_s);
            const double eba = Value(&list, u"edEBA"_s);
            const double toArx = Value(&list, u"edTOArx"_s);
            SetValue(fiAAGHS, u"edABA"_s, aba);
            SetValue(fiAAGHS, u"edEBA"_s, eba);
            SetValue(fiAAGHS, u"edTOarx"_s, toArx);
            // Stores the chosen row's column 0 code, which the preselect loop matches on the next
            // opening.
            SetValue(fiAAGHS, u"edSelectedDimCode"_s, list.Cell(list.CurrentRow(), 0).toInt());
            const AghsChoice c = list.Choice();
            SetValue(fiAAGHS, u"edABAIndex"_s, c.aba);
            SetValue(fiAAGHS, u"edEBA1Index"_s, c.eba1);
            SetValue(fiAAGHS, u"edEBA2Index"_s, c.eba2);
            SetValue(fiAAGHS, u"edSeaIndex"_s, c.sea);
            SetValue(fiAAGHS, u"ed301"_s, toArx);
            SetValue(fiAAGHS, u"ed401"_s, toArx);
            // The sheet's own edEBA as it now shows it decides.
            const bool particular = Value(fiAAGHS, u"edEBA"_s) > 0;
            // For example, edEBA reading 0 gives ed202 the ABA value and ed203 zero; edEBA reading
            // 12.5 gives ed202 zero and ed203 12.5.
            SetValue(fiAAGHS, u"ed202"_s, particular ? 0 : Value(fiAAGHS, u"edABA"_s));
            SetValue(fiAAGHS, u"ed203"_s, particular ? Value(fiAAGHS, u"edEBA"_s) : 0);
        }
    }
    master.Close();
    detail.Close();
}
