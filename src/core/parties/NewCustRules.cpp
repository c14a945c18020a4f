/*
 * Holds the party entry form's rules without its window: two static tables map each form box to a
 * register field, one for natural and one for legal persons, and the captions, length checks and
 * writing all walk those tables in tab order. A save is expected to run CheckCustLengths, then
 * CheckCustSave, then WriteCust. The first two only read: CheckCustSave opens its own filtered
 * table for each identifier lookup, and WriteCust alone changes the caller's table. Identifier
 * lookups return a party code, 0 meaning none, and CheckCustSave compares it with the form's code
 * to tell the form's own row from another party's.
 */
#include "NewCustRules.h"

#include "core/office/Files.h"
#include "core/office/OfficeTable.h"
#include "core/office/TableDefs.h"
#include "platform/table/TableValue.h"

using namespace Qt::StringLiterals;

namespace {

// Turns literal box/field pairs into CustBox entries in the order given; that order is the tab
// order every caller relies on.
QList<CustBox> Boxes(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    QList<CustBox> out;
    for (const auto& [box, field] : pairs)
        out.append({QLatin1String(box), QLatin1String(field)});
    return out;
}

// Returns the Code of the row the filtered table stands on after opening, or 0. An empty text
// returns 0 before any table is opened, so an empty identifier never yields a code.
qint32 FindCodeBy(const QString& field, const QString& text) {
    if (text.isEmpty())
        return 0;
    OfficeTable reg(CustsDef(), Files().tblCust.TableName());
    // The text is the value of an Equal test on the one field.
    reg.SetFilter(TableFilter({{field, FilterOp::Equal, text}}));
    // A table that fails to open counts as no match, so the caller sees 0 just as for an unknown
    // identifier.
    if (!reg.Open() || reg.RecordCount() == 0)
        return 0;
    return reg.FieldByName(u"Code"_s).AsInteger();
}

// CheckCustSave adds each message below to CustSaveCheck::Messages; it picks the Changed variants
// when the form edits an existing party (code > 0).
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

// Built once on the first call and returned by reference. WriteCust and CheckCustLengths walk it
// in this order, so the first too-long box reported is the first in tab order.
const QList<CustBox>& NaturalBoxes() {
    static const QList<CustBox> boxes = Boxes({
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

// Its address and phone boxes write the same fields as the natural person's, so both kinds of
// party share those register columns.
const QList<CustBox>& LegalBoxes() {
    static const QList<CustBox> boxes = Boxes({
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

// Example: edHOdos drops ed to give HOdos, which has no entry, then drops its first letter to give
// Odos and takes that caption; edNAFM likewise falls back to AFM. A box found by neither lookup
// yields an empty string from QHash::value.
QString CustBoxCaption(const QString& box) {
    static const QHash<QString, QString> captions = {
        {u"AFM"_s, u"Α.Φ.Μ. :"_s},
        {u"AT"_s, u"Αρ. Ταυτότητας :"_s},
        {u"Passport"_s, u"Αρ. Διαβατηρίου :"_s},
        {u"AMKA"_s, u"Α.Μ.Κ.Α. :"_s},
        {u"BigName"_s, u"Επώνυμο :"_s},
        {u"Name"_s, u"Όνομα :"_s},
        {u"Genos"_s, u"Γένος :"_s},
        {u"FName"_s, u"Όνομα Πατέρα :"_s},
        {u"FBIgName"_s, u"Επώνυμο Πατέρα :"_s},
        {u"MName"_s, u"Όνομα Μητέρας :"_s},
        {u"MBigName"_s, u"Επώνυμο Μητέρας :"_s},
        {u"SName"_s, u"Όνομα Συζύγου :"_s},
        {u"SBigName"_s, u"Επώνυμο Συζύγου :"_s},
        {u"Job"_s, u"Επάγγελμα :"_s},
        {u"DOY"_s, u"ΔΟΥ Εισοδήματος :"_s},
        {u"Phone"_s, u"Σταθερό Τηλέφωνο :"_s},
        {u"MobilePhone"_s, u"Κινητό Τηλέφωνο :"_s},
        {u"Fax"_s, u"Φαξ :"_s},
        {u"Email"_s, u"Email :"_s},
        {u"Nomos"_s, u"Νομός :"_s},
        {u"Dimos"_s, u"Δήμος :"_s},
        {u"DimDiam"_s, u"Πόλη / Δ.Δ. :"_s},
        {u"Odos"_s, u"Οδός :"_s},
        {u"Num"_s, u"Αριθμός :"_s},
        {u"Zip"_s, u"Τ.Κ. :"_s},
        {u"BirthPlace"_s, u"Τόπος Γέννησης :"_s},
        {u"BirthDate"_s, u"Ημερ. Γέννησης :"_s},
        {u"Dimotologio"_s, u"Αρ. Δημοτολογίου :"_s},
        {u"NBigName"_s, u"Επωνυμία :"_s},
        {u"NDrast"_s, u"Δραστηριότητα :"_s},
    };
    const QString part = box.mid(2); // without "ed"
    if (captions.contains(part))
        return captions.value(part);
    // The address parts and the legal person's boxes share the captions of their part.
    return captions.value(part.mid(1));
}

// Searches the natural boxes before the legal ones, so a field both lists share, such as AFM or
// HNomos, takes the natural person's box and caption. Example: JOdos maps to edJOdos, whose
// caption loses its trailing " :" and gains the work address suffix.
QString CustFieldCaption(const QString& field) {
    for (const QList<CustBox>* boxes : {&NaturalBoxes(), &LegalBoxes()}) {
        for (const CustBox& b : *boxes) {
            if (b.Field != field)
                continue;
            QString caption = CustBoxCaption(b.Box);
            caption.chop(2); // " :"
            // The two addresses share their parts' captions.
            if (b.Box.startsWith(u"edH"_s) && field != u"HPhone"_s)
                caption += u" (Διεύθυνση Κατοικίας)"_s;
            else if (b.Box.startsWith(u"edJ"_s))
                caption += u" (Διεύθυνση Επαγγέλματος)"_s;
            return caption;
        }
    }
    // A field that no box writes, such as one WriteCust sets itself, comes back as its own name.
    return field;
}

// Compares exact box names, covering both the legal and the natural tax number boxes; any other
// name, unknown ones included, counts as limited.
bool CustBoxUnlimited(const QString& box) {
    return box == u"edAFM"_s || box == u"edNAFM"_s || box == u"edAMKA"_s ||
           box == u"edBirthPlace"_s || box == u"edBirthDate"_s;
}

std::optional<CustTooLong> CheckCustLengths(bool natural, const CustRow& fields) {
    const TableDef& def = CustsDef();
    // Checks only the boxes of the chosen kind, the same boxes WriteCust writes.
    for (const CustBox& b : natural ? NaturalBoxes() : LegalBoxes()) {
        const FieldDef& field = def.fields[def.FieldIndex(b.Field)];
        const QString text = fields.Text(b.Field);
        // KeepsWhole decides whether the register field holds the text unchanged. The first box it
        // refuses ends the check, and later boxes are not examined. Example: a 45-character text
        // in a field of size 40 yields a message naming 45 and 40, plus the box to focus.
        if (KeepsWhole(field, text))
            continue;
        return CustTooLong{
            b.Box,
            u"Το πεδίο «%1» έχει %2 χαρακτήρες, ενώ το αρχείο των συναλλασσομένων κρατά έως %3. "
            u"Συντομεύστε το. Η Αποθήκευση δεν θα πραγματοποιηθεί"_s
                .arg(CustBoxCaption(b.Box).chopped(2))
                .arg(text.size())
                .arg(field.size)};
    }
    return std::nullopt;
}

CustSaveCheck CheckCustSave(bool natural, qint32 code, const QString& afm, const QString& art,
                            const QString& passport) {
    CustSaveCheck check;
    // An identifier belongs to another party when it is found under another code; a new
    // party (code 0) owns none yet.
    const auto taken = [code](qint32 found) { return found > 0 && found != code; };
    if (!natural) {
        // A legal person needs the tax number; art and passport are never read on this branch.
        if (afm.isEmpty()) {
            check.Messages << kLegalNoAfm;
            check.MissingId = true;
        } else if (taken(FindCodeByAFM(afm))) {
            // Example: editing party 12 whose tax number is found under code 30 gives the
            // changed-number message; if it is found under 12, it is the party's own and passes.
            check.Messages << (code > 0 ? kLegalAfmChangedTaken : kLegalAfmTaken);
        }
        return check;
    }
    // With no identifier at all, the lookups are skipped and only the missing-id message is
    // returned.
    if (afm.isEmpty() && art.isEmpty() && passport.isEmpty()) {
        check.Messages << kNoId;
        check.MissingId = true;
        return check;
    }
    // Each identifier is checked on its own, so up to three messages can stack, in tax number,
    // identity card, passport order. An empty identifier looks up 0 and never counts as taken.
    if (taken(FindCodeByAFM(afm)))
        check.Messages << (code > 0 ? kAfmChangedTaken : kAfmTaken);
    if (taken(FindCodeByArT(art)))
        check.Messages << kArTTaken;
    if (taken(FindCodeByPassport(passport)))
        check.Messages << kPassportTaken;
    return check;
}

// savedCode is dereferenced, so it must point to storage; it is written only after Post succeeds,
// and a failure leaves it untouched.
CustWrite WriteCust(Table& reg, qint32 code, bool natural, const CustRow& fields,
                    qint32* savedCode) {
    if (code > 0) {
        // A code missing from the table stops the save as RowMissing, separate from a failed edit,
        // so the caller can show CustRowMissingMessage.
        if (!reg.FindKey({code}))
            return CustWrite::RowMissing;
        if (!reg.Edit())
            return CustWrite::Failed;
    } else {
        // Deleted parties keep their codes: the largest of all rows counts.
        qint32 next = 1;
        if (reg.RecordCount() > 0) {
            // Relies on the caller having opened the table on its primary index, so Last is the
            // row with the largest code. Example: a last code of 41 makes the new party 42.
            reg.Last();
            next = reg.FieldByName(u"Code"_s).AsInteger() + 1;
        }
        // The next code is read before Insert, while the last existing row is still current.
        if (!reg.Insert())
            return CustWrite::Failed;
        reg.FieldByName(u"Code"_s).SetInteger(next);
    }
    // These three fields are set on every save, new or edited, so editing a party also marks it
    // active and resets NomikiMorfi to 0.
    reg.FieldByName(u"IsActive"_s).SetInteger(1);
    reg.FieldByName(u"NomikiMorfi"_s).SetInteger(0);
    reg.FieldByName(u"CustType"_s).SetInteger(natural ? 1 : 2);
    // Every box of the kind is written, empty texts included, so clearing a box clears its field;
    // register fields outside this list keep their values.
    for (const CustBox& b : natural ? NaturalBoxes() : LegalBoxes())
        reg.FieldByName(b.Field).SetString(fields.Text(b.Field));
    // A failed Post returns Failed without touching savedCode.
    if (!reg.Post())
        return CustWrite::Failed;
    *savedCode = reg.FieldByName(u"Code"_s).AsInteger();
    return CustWrite::Saved;
}

// The caller shows this when WriteCust returns RowMissing.
QString CustRowMissingMessage() {
    return u"Δημιουργήθηκε κάποιο πρόβλημα με το αρχείο των συναλλασσομένων. Η Αποθήκευση δεν θα πραγματοποιηθεί"_s;
}
