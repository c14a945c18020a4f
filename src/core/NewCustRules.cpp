/*
 * Rules for saving a party, either a natural or a legal person, to the parties table. Two maps tie
 * the form's boxes to table fields. Lookups find the code that holds an identifier, CheckCustSave
 * collects the messages that block a save, and WriteCust stores one row. CheckCustSave writes
 * nothing and WriteCust checks nothing, so the check's messages matter only if the caller runs it
 * first.
 */
#include "NewCustRules.h"

#include "Files.h"
#include "OfficeTable.h"
#include "TableDefs.h"

using namespace Qt::StringLiterals;

namespace {

// Turns the literal pairs into box/field entries. Every name is plain ASCII.
QList<TCustBox> Boxes(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    QList<TCustBox> out;
    for (const auto& [box, field] : pairs)
        out.append({QLatin1String(box), QLatin1String(field)});
    return out;
}

qint32 FindCodeBy(const QString& field, const QString& text) {
    // An empty identifier returns 0 without touching the table, so an empty identifier never
    // counts as taken.
    if (text.isEmpty())
        return 0;
    OfficeTable reg(CustsDef(), Files().tblCust.TableName());
    reg.SetFilter(TableFilter({{field, FilterOp::Equal, text}}));
    // An open failure and a missing match both give 0, which callers read as free. Otherwise the
    // code of the current row after opening is returned.
    if (!reg.Open() || reg.RecordCount() == 0)
        return 0;
    return reg.FieldByName(u"Code"_s).AsInteger();
}

// The "changed" variants are for an existing party (code above 0), and the others for a new one.
const QString kAfmTaken =
    u"Ο ΑΦΜ που δώσατε υπάρχει ήδη στο αρχείο και ανήκει σε άλλο συναλλασσόμενο. Η Αποθήκευση δεν θα πραγματοποιηθεί"_s;
const QString kAfmChangedTaken =
    u"Ο ΑΦΜ που τροποποιήσατε υπάρχει ήδη στο αρχείο και ανήκει σε άλλο συναλλασσόμενο. Η Αποθήκευση δεν θα πραγματοποιηθεί"_s;
const QString kArTTaken =
    u"Ο Αρ. Ταυτότητας που δώσατε υπάρχει ήδη στο αρχείο και ανήκει σε άλλο συναλλασσόμενο. Η Αποθήκευση δεν θα πραγματοποιηθεί"_s;
const QString kPassportTaken =
    u"Ο Αρ. Διαβατηρίου που δώσατε υπάρχει ήδη στο αρχείο και ανήκει σε άλλο συναλλασσόμενο. Η Αποθήκευση δεν θα πραγματοποιηθεί"_s;
const QString kNoId =
    u"Για να καταχωρίσετε συναλλασσόμενο πρέπει να έχετε συμπληρώσει τον Α.Φ.Μ. ή τον  Αρ. Ταυτότητας ή τον Αρ. Διαβατηρίου."_s;
const QString kLegalNoAfm =
    u"Για να καταχωρίσετε νομικό πρόσωπο πρέπει να έχετε συμπληρώσει τον Α.Φ.Μ."_s;
const QString kLegalAfmChangedTaken =
    u"Ο ΑΦΜ που τροποποιήσατε υπάρχει ήδη στο αρχείο και ανήκει σε άλλο  νομικό πρόσωπο ή συναλλασσόμενο. Η Αποθήκευση δεν θα πραγματοποιηθεί"_s;
const QString kLegalAfmTaken =
    u"Ο ΑΦΜ που δώσατε υπάρχει ήδη στο αρχείο και ανήκει σε άλλο νομικό πρόσωπο ή συναλλασσόμενο. Η Αποθήκευση δεν θα πραγματοποιηθεί"_s;

} // namespace

// Each entry maps a form box to the table field it is written to; edPhone, for example, fills
// HPhone.
const QList<TCustBox>& NaturalBoxes() {
    static const QList<TCustBox> boxes = Boxes({
        {"edAFM", "AFM"},
        {"edAT", "ArT"},
        {"edPassport", "Passport"},
        {"edAMKA", "AMKA"},
        {"edBigName", "BigName"},
        {"edName", "Name"},
        {"edGenos", "Genos"},
        {"edFName", "FName"},
        {"edFBIgName", "FBigName"},
        {"edMName", "MName"},
        {"edMBigName", "MBigName"},
        {"edSName", "SName"},
        {"edSBigName", "SBigName"},
        {"edJob", "Job"},
        {"edDOY", "DOY"},
        {"edPhone", "HPhone"},
        {"edMobilePhone", "MobilePhone"},
        {"edFax", "Fax"},
        {"edEmail", "Email"},
        {"edHNomos", "HNomos"},
        {"edHDimos", "HDimos"},
        {"edHDimDiam", "HDimDiam"},
        {"edHOdos", "HOdos"},
        {"edHNum", "HNum"},
        {"edHZip", "HZip"},
        {"edJNomos", "JNomos"},
        {"edJDimos", "JDimos"},
        {"edJDimDiam", "JDimDiam"},
        {"edJOdos", "JOdos"},
        {"edJNum", "JNum"},
        {"edJZip", "JZip"},
        {"edBirthPlace", "BirthPlace"},
        {"edBirthDate", "BirthDate"},
        {"edDimotologio", "Dimotologio"},
    });
    return boxes;
}

const QList<TCustBox>& LegalBoxes() {
    // The legal form writes into the same fields as the natural one (AFM, BigName, HPhone, the
    // address) from its N-prefixed boxes. Drast is written only here.
    static const QList<TCustBox> boxes = Boxes({
        {"edNAFM", "AFM"},
        {"edNBigName", "BigName"},
        {"edNDrast", "Drast"},
        {"edNDOY", "DOY"},
        {"edNPhone", "HPhone"},
        {"edNMobilePhone", "MobilePhone"},
        {"edNFax", "Fax"},
        {"edNEmail", "Email"},
        {"edNNomos", "HNomos"},
        {"edNDimos", "HDimos"},
        {"edNDimDiam", "HDimDiam"},
        {"edNOdos", "HOdos"},
        {"edNNum", "HNum"},
        {"edNZip", "HZip"},
    });
    return boxes;
}

qint32 FindCodeByAFM(const QString& text) {
    return FindCodeBy(u"AFM"_s, text);
}

qint32 FindCodeByArT(const QString& text) {
    return FindCodeBy(u"ArT"_s, text);
}

qint32 FindCodeByPassport(const QString& text) {
    return FindCodeBy(u"Passport"_s, text);
}

TCustSaveCheck CheckCustSave(bool natural, qint32 code, const QString& afm, const QString& art,
                             const QString& passport) {
    TCustSaveCheck check;
    // An identifier belongs to another party when it is found under another code; a new
    // party (code 0) owns none yet.
    const auto taken = [code](qint32 found) { return found > 0 && found != code; };
    if (!natural) {
        if (afm.isEmpty()) {
            check.Messages << kLegalNoAfm;
            check.MissingId = true;
        } else if (taken(FindCodeByAFM(afm))) {
            check.Messages << (code > 0 ? kLegalAfmChangedTaken : kLegalAfmTaken);
        }
        return check;
    }
    if (afm.isEmpty() && art.isEmpty() && passport.isEmpty()) {
        check.Messages << kNoId;
        check.MissingId = true;
        return check;
    }
    // An empty identifier looks up as 0, so it never adds a message.
    if (taken(FindCodeByAFM(afm)))
        check.Messages << (code > 0 ? kAfmChangedTaken : kAfmTaken);
    if (taken(FindCodeByArT(art)))
        check.Messages << kArTTaken;
    if (taken(FindCodeByPassport(passport)))
        check.Messages << kPassportTaken;
    return check;
}

TCustWrite WriteCust(Table& reg, qint32 code, bool natural, const TCustRow& fields,
                     qint32* savedCode) {
    // An existing code must still be in the table, or RowMissing is returned and nothing is
    // written.
    if (code > 0) {
        if (!reg.FindKey({code}))
            return TCustWrite::RowMissing;
        if (!reg.Edit())
            return TCustWrite::Failed;
    } else {
        // Deleted parties keep their codes: the largest of all rows counts.
        qint32 next = 1;
        // Example: if the last row holds code 41 the new party gets 42. An empty table starts at
        // 1.
        if (reg.RecordCount() > 0) {
            reg.Last();
            next = reg.FieldByName(u"Code"_s).AsInteger() + 1;
        }
        if (!reg.Insert())
            return TCustWrite::Failed;
        reg.FieldByName(u"Code"_s).SetInteger(next);
    }
    // Every save marks the row active and sets NomikiMorfi to 0 and CustType to 1 (natural) or 2
    // (legal). Only the chosen map's fields are written, so fields of the other map keep their
    // stored values.
    reg.FieldByName(u"IsActive"_s).SetInteger(1);
    reg.FieldByName(u"NomikiMorfi"_s).SetInteger(0);
    reg.FieldByName(u"CustType"_s).SetInteger(natural ? 1 : 2);
    for (const TCustBox& b : natural ? NaturalBoxes() : LegalBoxes())
        reg.FieldByName(b.Field).SetString(fields.Text(b.Field));
    // savedCode is dereferenced without a check, so it must point somewhere valid. It is left
    // untouched on every outcome but Saved.
    if (!reg.Post())
        return TCustWrite::Failed;
    *savedCode = reg.FieldByName(u"Code"_s).AsInteger();
    return TCustWrite::Saved;
}

// The text shown for the RowMissing outcome.
QString CustRowMissingMessage() {
    return u"Δημιουργήθηκε κάποιο πρόβλημα με το αρχείο των συναλλασσομένων. Η Αποθήκευση δεν θα πραγματοποιηθεί"_s;
}
