/*
 * Reads, finds, loads, deletes and previews the saved sheets of three families, each kept in its
 * own office table picked by TableOf. A row is addressed only by its key, built by KeyOf: AA alone
 * for the land table (kind 21), kind and AA for the others. FindRow leaves the table open on the
 * row it finds, so LoadSavedSheet and DeleteRow act on that row and then close the table
 * themselves. The previews read CurFyaa, CurKapa or CurAaghs, so they show whatever record was
 * last loaded there.
 */
#include "SavedSheets.h"

#include <optional>

#include "core/office/Files.h"
#include "core/overview/OverviewDetails.h"
#include "core/records/Entypa.h"
#include "core/records/KapaLayout.h"
#include "core/records/KindNames.h"
#include "core/records/SheetKindBoxes.h"
#include "core/state/CoreState.h"

using namespace Qt::StringLiterals;

namespace {

// Aaghs breaks out of the switch to the land table, and so would any value outside the enum.
OfficeTable& TableOf(SheetFamily family) {
    switch (family) {
    case SheetFamily::Fyaa:
        return Files().tblFYAA;
    case SheetFamily::Kapa:
        return Files().tblKapa;
    case SheetFamily::Aaghs:
        break;
    }
    return Files().tblAAGHS;
}

// Kind 21 marks a land sheet, whose table is keyed by AA alone: kind 3 with AA 7 gives {3, 7},
// while kind 21 with AA 7 gives {7}.
QVariantList KeyOf(qint32 kind, qint32 aa) {
    return kind == 21 ? QVariantList{aa} : QVariantList{kind, aa};
}

struct PersonFields {
    int first;
    int count;
};

// Person n starts at first + Size × n, so person 2 starts two Size steps past first. count must
// not exceed the four preview slots. A person counts as present only when the big name is filled,
// and a share gets its % only when it is not empty.
void FillPersons(SheetPreview& p, const RecordImage& image, PersonFields persons) {
    for (int n = 0; n < persons.count; ++n) {
        const int slot = persons.first + SheetPerson::Size * n;
        const QString big = image.Get(At(slot, SheetPerson::BigName));
        p.Persons[n] = big + u' ' + image.Get(At(slot, SheetPerson::Name));
        const QString share = image.Get(At(slot, SheetPerson::Pososto));
        p.Shares[n] = share.isEmpty() ? QString() : share + u'%';
        p.ShareValues[n] = image.Get(At(slot, SheetPerson::AxiaMeridioy));
        p.HasPerson[n] = !big.isEmpty();
    }
}

SheetPreview FyaaPreview() {
    const FyaaRecord& rec = Core().CurFyaa;
    const RecordImage& image = rec.image;
    const PropertyDetails d = FyaaDetails(rec);
    SheetPreview p;
    p.Title = FyaaKindNames[rec.EntType];
    for (int i = 1; i <= 3; ++i)
        p.Lines[i - 1] = image.Get(FyaaLayout::PlaceName(i));
    // The fourth line takes place name 4, or place name 5 when 4 is empty.
    p.Lines[3] = image.Get(FyaaLayout::PlaceName(4));
    if (p.Lines[3].isEmpty())
        p.Lines[3] = image.Get(FyaaLayout::PlaceName(5));
    p.Lines[4] = d[5];
    p.Lines[5] = d[6];
    p.Lines[6] = d[7];
    p.Lines[7] = d[8];
    // The sheet's own value where the kind has one, else the first person's.
    const std::optional<NumberTextField> value = FyaaValueBox(rec.EntType);
    p.Lines[8] = value ? image.Get(*value) : d[9];
    FillPersons(p, image, {FyaaLayout::Persons, FyaaLayout::PersonCount});
    return p;
}

SheetPreview KapaPreview() {
    const KapaRecord& rec = Core().CurKapa;
    const RecordImage& image = rec.image;
    const PropertyDetails d = KapaDetails(rec);
    SheetPreview p;
    p.Title = KapaKindNames[rec.EntType];
    p.RegionShown = false;
    for (int i = 1; i <= 4; ++i)
        p.Lines[i] = d[i + 1];
    p.Lines[5] = KapaTypedArea(image, rec.EntType);
    p.Lines[6].clear();
    p.Lines[7] = d[8];
    const KapaKindBoxes* boxes = KapaBoxesOfKind(rec.EntType);
    // Falls back to detail 9 when the kind has no boxes or no value box.
    p.Lines[8] = boxes && boxes->value ? image.Get(*boxes->value) : d[9];
    FillPersons(p, image, {KapaLayout::Persons, KapaLayout::PersonCount});
    return p;
}

SheetPreview AaghsPreview() {
    const AaghsRecord& rec = Core().CurAaghs;
    const PropertyDetails d = AaghsDetails(rec);
    SheetPreview p;
    p.Title = rec.EntypoDescr;
    p.RegionShown = false;
    for (int i = 1; i <= 5; ++i)
        p.Lines[i] = d[i + 1];
    p.Lines[8] = rec.image.Get(AaghsLayout::ed110); // the sheet's value
    FillPersons(p, rec.image, {AaghsLayout::Persons, AaghsLayout::PersonCount});
    return p;
}

} // namespace

bool ReadSavedSheets(SheetFamily family, std::vector<SavedSheetRow>* rows, QString* error) {
    OfficeTable& t = TableOf(family);
    // Cleared first, so a failed open hands back an empty list together with the error.
    rows->clear();
    if (!t.Open()) {
        *error = t.LastError();
        return false;
    }
    // The land table's EntType column is not read; every land row is given kind 21.
    const bool kinds = family != SheetFamily::Aaghs;
    for (t.First(); !t.Eof(); t.Next()) {
        rows->push_back({kinds ? t.FieldByName(u"EntType"_s).AsInteger() : 21,
                         t.FieldByName(u"AA"_s).AsInteger(),
                         t.FieldByName(u"EntypoDescr"_s).AsString()});
    }
    t.Close();
    return true;
}

// AA is written before the kind: AA 7 with kind 3 gives "7.3", and a land row with AA 7 gives "7".
QString RowKeyText(SheetFamily family, const SavedSheetRow& row) {
    if (family == SheetFamily::Aaghs)
        return QString::number(row.AA);
    return u"%1.%2"_s.arg(row.AA).arg(row.Kind);
}

// Text before the first dot is AA and text after it is the kind. "7.3" gives aa 7 and kind 3,
// while "7" with no dot gives aa 7 and kind 21.
bool ParseRowKey(const QString& text, qint32* kind, qint32* aa) {
    const qsizetype dot = text.indexOf(u'.');
    // okKind starts true so that text without a dot does not fail on the kind it never parses.
    bool okAA = false, okKind = true;
    *aa = text.left(dot < 0 ? text.size() : dot).trimmed().toInt(&okAA);
    *kind = dot < 0 ? 21 : text.mid(dot + 1).trimmed().toInt(&okKind);
    return okAA && okKind && !text.trimmed().isEmpty();
}

QString KindShortName(qint32 kind) {
    if (kind == 21)
        return u" Αγροτεμάχιο"_s;
    // Kinds up to 5 index the ΦΥΑΑ names and every other kind indexes the Κ names.
    return kind <= 5 ? FyaaKindShortNames[kind] : KapaKindShortNames[kind];
}

bool LoadSavedSheet(qint32 kind, qint32 aa) {
    // The family follows from the kind; a kind with no family loads nothing and touches no table.
    const std::optional<SheetFamily> family = SheetFamilyOf(kind);
    if (!family)
        return false;
    OfficeTable& t = TableOf(*family);
    // On any answer but Yes, FindRow has already left the table closed, so this return needs no
    // Close.
    if (FindRow(t, KeyOf(kind, aa)) != Found::Yes)
        return false;
    const bool loaded = *family == SheetFamily::Fyaa   ? LoadFyaaEntypo(t)
                        : *family == SheetFamily::Kapa ? LoadKapaEntypo(t)
                                                       : LoadAaghsEntypo(t);
    // Closed whether or not the load succeeded.
    t.Close();
    return loaded;
}

DeleteResult DeleteSavedSheet(qint32 kind, qint32 aa, QString* error) {
    const std::optional<SheetFamily> family = SheetFamilyOf(kind);
    // A kind with no family is reported as NotFound and no table is opened.
    if (!family)
        return DeleteResult::NotFound;
    return DeleteRow(TableOf(*family), KeyOf(kind, aa), error);
}

// On Yes the table stays open on the row and the caller must close it. On No it is closed here,
// and on Failed it never opened.
Found FindRow(OfficeTable& t, const QVariantList& key) {
    if (!t.Open())
        return Found::Failed;
    if (t.FindKey(key))
        return Found::Yes;
    t.Close();
    return Found::No;
}

// error is set on every path except NotFound: empty after a delete, LastError otherwise.
DeleteResult DeleteRow(OfficeTable& t, const QVariantList& key, QString* error) {
    switch (FindRow(t, key)) {
    case Found::Failed:
        *error = t.LastError();
        return DeleteResult::Failed;
    case Found::No:
        return DeleteResult::NotFound;
    case Found::Yes:
        break;
    }
    const bool deleted = t.Delete();
    *error = deleted ? QString() : t.LastError();
    t.Close();
    return deleted ? DeleteResult::Deleted : DeleteResult::Failed;
}

SheetPreview PreviewOf(qint32 kind) {
    // A kind with no family is treated as Κ and previews CurKapa.
    switch (SheetFamilyOf(kind).value_or(SheetFamily::Kapa)) {
    case SheetFamily::Fyaa:
        return FyaaPreview();
    case SheetFamily::Kapa:
        return KapaPreview();
    case SheetFamily::Aaghs:
        break;
    }
    return AaghsPreview();
}
