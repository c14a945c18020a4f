#include "Entypa.h"

#include <QSet>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/office/TableDefs.h"
#include "core/records/PartySlots.h"
#include "platform/base/Paths.h"
#include "platform/base/TextCut.h"
#include "platform/services/Prompts.h"
#include "platform/table/Table.h"

namespace {

const QString kDetails = QStringLiteral("Details");
const QString kDescr = QStringLiteral("EntypoDescr");

void WriteRow(Table& table, const QString& descr, const RecordImage& image) {
    table.FieldByName(kDescr).SetString(descr);
    table.FieldByName(kDetails).SetBytes(image.bytes());
}

void WriteSheet(Table& table, qint32 entType, const SheetRecord& rec) {
    table.FieldByName(QStringLiteral("EntType")).SetInteger(entType);
    WriteRow(table, rec.EntypoDescr, rec.image);
}

QString DamagedMessage(const QString& descr) {
    return QStringLiteral("Τα αποθηκευμένα στοιχεία του εντύπου «%1» είναι κατεστραμμένα και "
                          "δεν μπορούν να διαβαστούν. Το έντυπο δεν ανοίγει· τίποτα δεν "
                          "αλλάζει στο αρχείο.")
        .arg(descr);
}

// The image from the row's Details. Only a whole image is taken: a field of another size is
// no record of this kind, and filling part of the record from it would let a later save write
// the guess back as the sheet.
bool ReadImage(const Table& table, const QString& descr, RecordImage& image) {
    const QByteArray bytes = table.FieldByName(kDetails).AsBytes();
    if (!bytes.isEmpty() && bytes.size() != image.size()) {
        ShowMessage(DamagedMessage(descr), PromptKind::Error);
        return false;
    }
    image.Assign(bytes);
    return true;
}

// Refreshes the slots whose customer code the register holds. Only the rows named by the
// slots are read, in one pass over the register, so neither its size nor the number of slots
// slows a load; deleted parties are found too. The parties whose texts the code page cannot
// keep whole go to unheld, each once, in the order of the slots.
void RefreshSlots(RecordImage& image, const std::vector<PartySlot>& slots,
                  QList<UnheldParty>& unheld) {
    QList<FilterCondition> codes;
    QSet<qint32> seen;
    for (const PartySlot& s : slots) {
        const qint32 code = image.Get(s.code);
        if (code > 0 && !seen.contains(code)) {
            seen.insert(code);
            codes << FilterCondition{QStringLiteral("Code"), FilterOp::Equal, code};
        }
    }
    if (codes.isEmpty())
        return;
    Table parties;
    // Every sheet load reads the register: its connection stays open between loads.
    parties.SetKeepOpen(true);
    parties.SetFilter(TableFilter(codes, TableFilter::Join::Any));
    if (!parties.Open(OfficePath(QStringLiteral("Tables\\Custs.DB")), CustsDef())) {
        // The slots keep what was saved with the sheet.
        ShowMessage(parties.LastError(), PromptKind::Error);
        return;
    }
    std::vector<std::optional<UnheldParty>> refreshed(slots.size());
    const ConstTableField code = std::as_const(parties).FieldByName(QStringLiteral("Code"));
    qint32 previous = 0;
    for (; !parties.Eof(); parties.Next()) {
        // In code order; of two rows with one code the first counts, as a look-up by key finds.
        const qint32 c = qint32(code.AsInteger());
        if (c == previous)
            continue;
        previous = c;
        for (size_t i = 0; i < slots.size(); ++i) {
            const PartySlot& s = slots[i];
            if (image.Get(s.code) != c)
                continue;
            const QString name = parties.FieldByName(QStringLiteral("BigName")).AsString() +
                                 QLatin1Char(' ') +
                                 parties.FieldByName(QStringLiteral("Name")).AsString();
            UnheldParty party{c, name.trimmed(), {}};
            s.refresh(image, s.slot, parties, &party);
            refreshed[i] = std::move(party);
        }
    }
    for (const std::optional<UnheldParty>& party : refreshed) {
        if (!party || party->fields.isEmpty())
            continue;
        const bool told = std::any_of(unheld.begin(), unheld.end(),
                                      [&](const UnheldParty& u) { return u.code == party->code; });
        if (!told)
            unheld.append(*party);
    }
    parties.Close();
}

std::vector<PartySlot> SheetPersons(int first, int count) {
    std::vector<PartySlot> slots;
    for (int i = 0; i < count; ++i) {
        const int slot = first + SheetPerson::Size * i;
        slots.push_back({slot, At(slot, SheetPerson::Code), RefreshSheetPerson});
    }
    return slots;
}

std::vector<PartySlot> FmaParties() {
    std::vector<PartySlot> slots;
    for (int i = 1; i <= FmaLayout::PartyCount; ++i)
        for (const int slot : {FmaLayout::Buyer(i), FmaLayout::Seller(i)})
            slots.push_back({slot, At(slot, FmaParty::Code), RefreshFmaParty});
    return slots;
}

std::vector<PartySlot> GonikesParties() {
    std::vector<PartySlot> slots;
    for (const int slot : {GonikesLayout::Donor, GonikesLayout::Donee})
        slots.push_back({slot, At(slot, GonikesParty::Code), RefreshGonikesParty});
    return slots;
}

std::vector<PartySlot> KlirParties() {
    std::vector<PartySlot> slots{{0, KlirDeceased::Code, RefreshKlirDeceased}};
    for (int i = 1; i <= KlirLayout::HeirCount; ++i) {
        const int slot = KlirLayout::Heir(i);
        slots.push_back({slot, At(slot, KlirHeir::Code), RefreshKlirHeir});
    }
    return slots;
}

QString DescrOf(const Table& table) {
    return CutToLength(table.FieldByName(kDescr).AsString(), EntypoDescrSize);
}

bool LoadSheet(const Table& table, SheetRecord& rec, bool hasKind,
               const std::vector<PartySlot>& slots) {
    rec.Clear();
    const QString descr = DescrOf(table);
    if (!ReadImage(table, descr, rec.image))
        return false;
    if (hasKind)
        rec.EntType = table.FieldByName(QStringLiteral("EntType")).AsInteger();
    rec.AA = table.FieldByName(QStringLiteral("AA")).AsInteger();
    rec.EntypoDescr = descr;
    RefreshSlots(rec.image, slots, rec.unheldParties);
    return true;
}

bool LoadDeclaration(const Table& table, DeclarationRecord& rec,
                     const std::vector<PartySlot>& slots) {
    rec.Clear();
    const QString descr = DescrOf(table);
    if (!ReadImage(table, descr, rec.image))
        return false;
    rec.InCode = table.FieldByName(QStringLiteral("InCode")).AsInteger();
    rec.EntypoDescr = descr;
    RefreshSlots(rec.image, slots, rec.unheldParties);
    return true;
}

} // namespace

void SaveFyaaEntypo(Table& table, qint32 entType) {
    WriteSheet(table, entType, CurFyaa());
}

void SaveKapaEntypo(Table& table, qint32 entType) {
    WriteSheet(table, entType, CurKapa());
}

void SaveAaghsEntypo(Table& table) {
    WriteRow(table, CurAaghs().EntypoDescr, CurAaghs().image);
}

void SaveFmaEntypo(Table& table) {
    WriteRow(table, CurFma().EntypoDescr, CurFma().image);
}

void SaveGonikEntypo(Table& table) {
    WriteRow(table, CurGonikes().EntypoDescr, CurGonikes().image);
}

void SaveKlirEntypo(Table& table) {
    WriteRow(table, CurKlir().EntypoDescr, CurKlir().image);
}

bool LoadFyaaEntypo(const Table& table) {
    FyaaRecord& rec = CurFyaa();
    if (!LoadSheet(table, rec, true, SheetPersons(FyaaLayout::Persons, FyaaLayout::PersonCount)))
        return false;
    if (CurFyaaLocationSink())
        CurFyaaLocationSink()(rec.image.Get(FyaaLayout::Location));
    return true;
}

bool LoadKapaEntypo(const Table& table) {
    return LoadSheet(table, CurKapa(), true,
                     SheetPersons(KapaLayout::Persons, KapaLayout::PersonCount));
}

bool LoadAaghsEntypo(const Table& table) {
    AaghsRecord& rec = CurAaghs();
    if (!LoadSheet(table, rec, false, SheetPersons(AaghsLayout::Persons, AaghsLayout::PersonCount)))
        return false;
    // The row does not store it, and the emptied record would otherwise lose it.
    rec.EntType = AaghsRecord::Kind;
    return true;
}

bool LoadFmaEntypo(const Table& table) {
    return LoadDeclaration(table, CurFma(), FmaParties());
}

bool LoadGonikEntypo(const Table& table) {
    return LoadDeclaration(table, CurGonikes(), GonikesParties());
}

bool LoadKlirEntypo(const Table& table) {
    return LoadDeclaration(table, CurKlir(), KlirParties());
}

void SetFyaaLocationSink(FyaaLocationSink sink) {
    CurFyaaLocationSink() = std::move(sink);
}

QString CopyDescrPrefill(const QString& descr) {
    const QString copy = QStringLiteral(" (Αντίγραφο)");
    return CutToLength(descr, EntypoDescrSize - copy.size()) + copy;
}
