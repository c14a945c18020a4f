#include "GetOT.h"

#include <QCoreApplication>
#include <optional>

#include "core/state/CoreState.h"
#include "core/widgets/Wait.h"
#include "platform/base/ObjectNames.h"
#include "platform/base/WaitCursor.h"
#include "platform/services/Prompts.h"
#include "refdata/address/ZoneColumns.h"
#include "refdata/maps/MapAS.h"
#include "refdata/maps/MapOT.h"
#include "refdata/state/RefDataState.h"
#include "refdata/store/DBFiles.h"
#include "refdata/store/Editions.h"
#include "refdata/zone/Sqrs.h"

using namespace Qt::StringLiterals;

namespace {

// The block row of a location record: F1 to F33 of the block table.
constexpr BytesField kBlockRow{LocationLayout::SqrDimos.offset, 33 * 2};

template <class Field> Field InFyaa(Field f) {
    return At(FyaaLayout::Location.offset, f);
}

RecordImage& Fyaa() {
    return Core().CurFyaa.image;
}

QString ValuationDate() {
    return Core().CurPraxi.AxiesCalcDate();
}

struct SheetPlace {
    qint32 Program = 0;
    qint32 Municipality = 0;
    qint16 Street = 0;
};

// The sheet's municipality and street into the open record's location, and that location into
// ZoneWork; none, after its message, when the sheet lacks one of them.
std::optional<SheetPlace> TakeSheetPlace(QWidget* form) {
    if (SheetText(form, u"edDimosCode"_s).isEmpty()) {
        ShowMessage(u" Δεν έχετε δηλώσει το Δήμο που βρίσκεται το ακίνητο"_s);
        return std::nullopt;
    }
    if (SheetText(form, u"edDromosCode"_s).isEmpty()) {
        ShowMessage(u" Δεν έχετε δηλώσει το Δρόμο που βρίσκεται το ακίνητο"_s);
        return std::nullopt;
    }
    SheetPlace p{SheetCode(form, u"edProgramCode"_s), SheetCode(form, u"edDimosCode"_s),
                 qint16(SheetCode(form, u"edDromosCode"_s))};
    using namespace LocationLayout;
    Fyaa().Set(InFyaa(DimosCode), p.Municipality);
    Fyaa().Set(InFyaa(MainDistrict), qint16(p.Municipality));
    Fyaa().Set(InFyaa(MainCode), p.Street);
    RefData().ZoneWork.SetLocation(Fyaa().Get(FyaaLayout::Location));
    return p;
}

// The blocks, streets, zones and SAO tables of the edition of a date.
bool OpenLookUpTables(qint32 program, const QString& date) {
    TfiDBFiles& m = DBFiles();
    if (!m.OpenZoneTables(program, date))
        return false;
    m.tblDromoi.SetIndexName(u"DromCodeIdx"_s);
    if (m.tblDromoi.OpenOrReport())
        return true;
    m.CloseZoneTables();
    return false;
}

void CloseLookUpTables() {
    TfiDBFiles& m = DBFiles();
    m.CloseZoneTables();
    m.tblDromoi.Close();
    m.tblDromoi.SetIndexName(QString());
}

// The sheet's map, when it has one of the municipality.
TMap_AS* SheetMap(QWidget* form, qint32 municipality) {
    auto* map = FindByName<TMap_AS>(form, u"Maps"_s);
    return map && map->MapExists(DimosCodeStr(municipality)) ? map : nullptr;
}

// A block picked on the map off the main street: the sheet's street becomes its first street.
void TakeFirstStreetOfMapBlock(QWidget* form, qint32 municipality, const SqrListRow& row) {
    Table& streets = DBFiles().tblDromoi;
    streets.SetIndexName(QString());
    if (streets.FindKey({municipality, EncodeOdosName(row.Dromos[0])}))
        SetSheetText(form, u"edDromosCode"_s,
                     QString::number(streets.FieldByName(u"F3"_s).AsInteger()));
}

// What the session lists: the street's blocks, the map hit's, or, for another period of a sheet
// that has its block, that block alone.
enum class Listing { Street, Map, SheetBlock };

// The block dialog's session set up for the sheet's block: preset, listed, bound, boxes set.
void SetUpSession(SqrSession& session, QWidget* form, const SheetPlace& p,
                  const TProsopsFlags& flags, Listing listing) {
    const bool hasBlock = !SheetText(form, u"edOTCode"_s).isEmpty();
    session.PresetBlock = hasBlock ? qint16(SheetCode(form, u"edOTCode"_s)) : qint16(0);
    if (hasBlock)
        session.PresetFlags = flags;
    if (listing == Listing::SheetBlock && session.PresetBlock != 0)
        session.FillPresetBlock(p.Municipality, p.Street);
    else if (listing != Listing::Map)
        session.FillBlocksByStreet(p.Municipality, p.Street);
    else if (SheetMap(form, p.Municipality) != nullptr)
        session.FillBlocksFromMap(p.Municipality, RefData().MapOT.Hit.Codes);
    session.BindTetraCode();
    if (hasBlock)
        session.SetBoxes(session.PresetFlags);
}

// What an accepted dialog gives the sheet, the open record and the flags.
void TakeDialogResults(QWidget* form, const TfiSqr& dialog, TProsopsFlags& flags) {
    using namespace LocationLayout;
    const RecordImage& w = RefData().ZoneWork.Image;
    Fyaa().Set(InFyaa(kBlockRow), w.Get(kBlockRow));
    for (int i = 1; i <= 7; ++i) {
        Fyaa().Set(InFyaa(PlotFront(i)), w.Get(PlotFront(i)));
        Fyaa().Set(InFyaa(PropFront(i)), w.Get(PropFront(i)));
    }
    const SqrListRow* row = dialog.CurrentRow();
    SetSheetText(form, u"edOTCode"_s, row ? QString::number(row->Code2) : QString());
    ShowSheetGroups(form, {u"gbLoipesOdoi"_s, u"gbSyntAPAA"_s, u"gbCurSynts"_s}, true);
    for (int n = 2; n <= 6; ++n)
        SetSheetText(form, u"edOdos%1"_s.arg(n), row ? row->Dromos[size_t(n - 1)] : QString());
    const ZoneValues values = ZoneValuesOfTexts(dialog.Texts());
    WriteZoneBoxes(form, 0, values);
    dialog.Boxes().ToFlags(flags);
    WriteZoneBoxes(form, EditionForDate(ValuationDate()), values);
}

} // namespace

bool GetOTForSheet(QWidget* form, bool fromMap, TProsopsFlags& flags) {
    RefData().MapOT.OTDialogAccepted = false;
    const std::optional<SheetPlace> place = TakeSheetPlace(form);
    if (!place)
        return false;
    bool accepted = false;
    bool noBlock = false;
    QHash<int, int> answers;
    {
        std::optional<WaitCursor> busy(std::in_place);
        if (!OpenLookUpTables(place->Program, ValuationDate()))
            return false;
        TfiSqr dialog(form);
        SetUpSession(dialog.Session(), form, *place, flags,
                     fromMap ? Listing::Map : Listing::Street);
        HandZoneResultsOn(
            dialog, [&dialog] { return dialog.Texts(); }, form, EditionForDate(ValuationDate()));
        busy.reset();
        accepted = Prompts().Exec(dialog) == QDialog::Accepted;
        noBlock = accepted && !dialog.CurrentRow();
        TMap_AS* map = SheetMap(form, place->Municipality);
        if (accepted && map && fromMap && dialog.CurrentRow())
            TakeFirstStreetOfMapBlock(form, place->Municipality, *dialog.CurrentRow());
        if (accepted) {
            RefData().MapOT.OTDialogAccepted = true;
            TakeDialogResults(form, dialog, flags);
            if (map && !fromMap)
                ShowOTOnMap(form); // the block's mark, the map centred on it
        } else
            RefData().ZoneWork.Image.Clear(kBlockRow);
        answers = dialog.PositionAnswers();
        CloseLookUpTables();
    }
    {
        WaitCursor busy;
        TfiWait wait(form);
        wait.SetProgress(0);
        wait.show();
        if (accepted) {
            const std::array<QString, 2> keys =
                RecalcKeysForColumn(EditionForDate(ValuationDate()));
            // No block, no period can have it: one notice says so, not one per period.
            const bool tell = !noBlock;
            wait.SetProgress(33);
            RecalcZoneForYear(form, keys[0], flags, answers, tell);
            wait.SetProgress(66);
            RecalcZoneForYear(form, keys[1], flags, answers, tell);
        }
        wait.SetProgress(100);
    }
    if (noBlock)
        ShowMessage(u"Δεν επιλέχθηκε Ο.Τ. από τον κατάλογο. Οι στήλες των συντελεστών των "
                    u"άλλων περιόδων έμειναν κενές."_s);
    ColorOdosLabels(form, flags);
    ApplyZoneYearColumn(form);
    return accepted;
}

void RecalcZoneForYear(QWidget* form, const QString& key, const TProsopsFlags& flags,
                       const QHash<int, int>& answers, bool tell) {
    const std::optional<SheetPlace> place = TakeSheetPlace(form);
    if (!place)
        return;
    const int column = ZoneColumnOfKey(key);
    {
        WaitCursor busy;
        if (!OpenLookUpTables(place->Program, key + u"/01/01"_s))
            return;
    }
    // The dialog's rules without its window, answering the position as the user did.
    SqrSession session;
    session.SetPositionAnswers(answers);
    TProsopsFlags preset{};
    std::copy(flags.begin() + 1, flags.end(), preset.begin() + 1);
    SetUpSession(session, form, *place, preset, Listing::SheetBlock);
    const SqrListRow* row = session.CurrentRow();
    if (row == nullptr || (session.PresetBlock != 0 && row->Code2 != session.PresetBlock)) {
        // Another block's values would pass for this one's.
        ClearZoneBoxes(form, column);
        CloseLookUpTables();
        if (!tell)
            return;
        ShowMessage(u"Το Ο.Τ. %1 δεν υπάρχει στους πίνακες της περιόδου %2. Η στήλη %3 των "
                    u"συντελεστών έμεινε κενή."_s.arg(SheetText(form, u"edOTCode"_s), key,
                                                      QString::number(column)));
        return;
    }
    const ZoneValues shown = ZoneValuesOfTexts(session.Texts());
    ZoneValues v = ReadZoneBoxes(form, 0); // ΣΑΟ and ΣΟ of the valuation date's edition
    v.Zone = shown.Zone;
    v.TZ = shown.TZ;
    v.SE = shown.SE;
    RecordImage& w = RefData().ZoneWork.Image;
    using namespace LocationLayout;
    if (v.TZ > 0)
        w.Set(ResTZ, qint32(std::lround(v.TZ)));
    if (v.SE > 0)
        w.Set(ResSE, v.SE);
    w.Set(ResSO, v.SO);
    w.Set(ResTSAO, v.TSAO);
    CalcZoneTO();
    CalcZoneK();
    v.TO = w.Get(ResTO) / 1000.0;
    v.K = w.Get(ResK);
    WriteZoneBoxes(form, column, v);
    CloseLookUpTables();
}
