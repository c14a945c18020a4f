#include "SavedSheets.h"

#include <optional>

#include "core/office/Files.h"
#include "core/overview/OverviewDetails.h"
#include "core/records/Entypa.h"
#include "core/records/KapaLayout.h"
#include "core/records/KindNames.h"
#include "core/state/CoreState.h"

using namespace Qt::StringLiterals;

namespace {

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

enum class Found { Yes, No, Failed };

// The table opened and put on the row of that key; closed again unless found.
Found FindRow(OfficeTable& t, qint32 kind, qint32 aa) {
    if (!t.Open())
        return Found::Failed;
    if (kind == 21 ? t.FindKey({aa}) : t.FindKey({kind, aa}))
        return Found::Yes;
    t.Close();
    return Found::No;
}

struct PersonFields {
    int first;
    int count;
};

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

// The sheet's own value box, where the kind has one.
std::optional<NumberTextField> FyaaValueBox(qint32 kind) {
    namespace F = FyaaLayout;
    switch (kind) {
    case 1:
        return F::Fyaa1::ed128;
    case 2:
        return F::Fyaa2::ed236;
    case 3:
        return F::Fyaa3::ed320;
    case 4:
        return F::Fyaa4::ed423;
    case 5:
        return F::Fyaa5::ed519;
    default:
        return std::nullopt;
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

// Image offsets of the typed area boxes the preview reads, kept here until the record layout
// carries every kind's block.
namespace KapaBoxes {
constexpr NumberTextField Area539{539}, Area571{571}, Area619{619}, Area683{683};
} // namespace KapaBoxes

// The area as typed on the sheet; a sheet of the whole building fills the second box.
QString KapaTypedArea(const RecordImage& image, qint32 kind) {
    using namespace KapaBoxes;
    const auto firstElse = [&image](NumberTextField first, NumberTextField second) {
        const QString text = image.Get(first);
        return text.trimmed().isEmpty() ? image.Get(second) : text;
    };
    switch (kind) {
    case 11:
    case 13:
        return firstElse(Area539, Area683);
    case 14:
        return firstElse(Area539, Area619);
    case 15:
        return u"Κλ.:"_s + image.Get(Area539) + u" Αν.:"_s + image.Get(Area571);
    case 16:
        return image.Get(Area571);
    default:
        return image.Get(Area539);
    }
}

// The sheet's total value box, by kind; kinds without one yet show the first person's value.
std::optional<NumberTextField> KapaValueBox(qint32 kind) {
    switch (kind) {
    case 11:
        return KapaLayout::K1::ed140;
    case 12:
        return KapaLayout::K2::ed232;
    case 13:
        return KapaLayout::K3::ed340;
    case 14:
        return KapaLayout::K4::ed434;
    case 15:
        return KapaLayout::K5::ed526;
    case 16:
        return KapaLayout::K6::ed634;
    case 17:
        return KapaLayout::K7::ed725;
    default:
        return std::nullopt;
    }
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
    const std::optional<NumberTextField> value = KapaValueBox(rec.EntType);
    p.Lines[8] = value ? image.Get(*value) : d[9];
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
    rows->clear();
    if (!t.Open()) {
        *error = t.LastError();
        return false;
    }
    const bool kinds = family != SheetFamily::Aaghs;
    for (t.First(); !t.Eof(); t.Next()) {
        rows->push_back({kinds ? t.FieldByName(u"EntType"_s).AsInteger() : 21,
                         t.FieldByName(u"AA"_s).AsInteger(),
                         t.FieldByName(u"EntypoDescr"_s).AsString()});
    }
    t.Close();
    return true;
}

QString RowKeyText(SheetFamily family, const SavedSheetRow& row) {
    if (family == SheetFamily::Aaghs)
        return QString::number(row.AA);
    return u"%1.%2"_s.arg(row.AA).arg(row.Kind);
}

bool ParseRowKey(const QString& text, qint32* kind, qint32* aa) {
    const qsizetype dot = text.indexOf(u'.');
    bool okAA = false, okKind = true;
    *aa = text.left(dot < 0 ? text.size() : dot).trimmed().toInt(&okAA);
    *kind = dot < 0 ? 21 : text.mid(dot + 1).trimmed().toInt(&okKind);
    return okAA && okKind && !text.trimmed().isEmpty();
}

QString KindShortName(qint32 kind) {
    if (kind == 21)
        return u" Αγροτεμάχιο"_s;
    return kind <= 5 ? FyaaKindShortNames[kind] : KapaKindShortNames[kind];
}

bool LoadSavedSheet(qint32 kind, qint32 aa) {
    const std::optional<SheetFamily> family = SheetFamilyOf(kind);
    if (!family)
        return false;
    OfficeTable& t = TableOf(*family);
    if (FindRow(t, kind, aa) != Found::Yes)
        return false;
    const bool loaded = *family == SheetFamily::Fyaa   ? LoadFyaaEntypo(t)
                        : *family == SheetFamily::Kapa ? LoadKapaEntypo(t)
                                                       : LoadAaghsEntypo(t);
    t.Close();
    return loaded;
}

DeleteResult DeleteSavedSheet(qint32 kind, qint32 aa, QString* error) {
    const std::optional<SheetFamily> family = SheetFamilyOf(kind);
    if (!family)
        return DeleteResult::NotFound;
    OfficeTable& t = TableOf(*family);
    switch (FindRow(t, kind, aa)) {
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
