/*
 * Fills the current office's parties register with generated parties inside one transaction, each
 * field derived only from the running code i, so every run writes the same rows; the name lists
 * below feed the surname and first-name columns by index.
 */
#include "BenchRegister.h"

#include <QStringList>

#include "core/office/Files.h"
#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

namespace {

const QStringList kSurnames = {u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s, u"Γεωργίου"_s,     u"ΝΙΚΟΛΑΟΥ"_s,  u"Δημητρίου"_s,
                               u"ΙΩΑΝΝΙΔΗΣ"_s,    u"Κωνσταντίνου"_s, u"ΑΘΑΝΑΣΙΟΥ"_s, u"Οικονόμου"_s,
                               u"ΜΑΚΡΗΣ"_s,       u"Ζαχαρίου"_s,     u"ΒΛΑΧΟΣ"_s,    u"Ψαρράς"_s,
                               u"ΧΑΤΖΗΣ"_s,       u"Τσολάκης"_s,     u"ΕΥΑΓΓΕΛΟΥ"_s};
const QStringList kFirstNames = {u"ΓΙΩΡΓΟΣ"_s, u"Μαρία"_s, u"ΝΙΚΟΣ"_s, u"Ελένη"_s, u"ΚΩΣΤΑΣ"_s};

} // namespace

bool FillParties(int count) {
    OfficeTable& t = Files().tblCust;
    if (!EnsureCustsTable() || !t.Open())
        return false;
    TableTransaction tx(t);
    // Codes start at 1, so by i % 20 and i % 9 code 20 is inactive, code 9 is type 2, and code 180
    // is both.
    for (int i = 1; i <= count; ++i) {
        if (!t.Append())
            return false;
        t.FieldByName(u"Code"_s).SetInteger(i);
        t.FieldByName(u"IsActive"_s).SetInteger(i % 20 == 0 ? 0 : 1);
        t.FieldByName(u"CustType"_s).SetInteger(i % 9 == 0 ? 2 : 1);
        // Tax numbers in no particular order, as offices type them.
        t.FieldByName(u"AFM"_s).SetString(u"%1"_s.arg((i * 7919LL) % 900000000 + 100000000));
        // The surname is taken at (i * 31) % 15 and followed by i % 997: code 1 gives "Γεωργίου
        // 1", code 998 gives "ΜΑΚΡΗΣ 1".
        t.FieldByName(u"BigName"_s)
            .SetString(u"%1 %2"_s.arg(kSurnames[(i * 31) % kSurnames.size()]).arg(i % 997));
        t.FieldByName(u"Name"_s).SetString(kFirstNames[i % kFirstNames.size()]);
        t.FieldByName(u"FName"_s).SetString(kFirstNames[(i + 2) % kFirstNames.size()]);
        t.FieldByName(u"ArT"_s).SetString(u"ΑΚ%1"_s.arg(i));
        t.FieldByName(u"HOdos"_s).SetString(u"ΑΘΗΝΑΣ"_s);
        t.FieldByName(u"HNum"_s).SetString(QString::number(i % 200));
        t.FieldByName(u"HDimDiam"_s).SetString(u"ΚΕΝΤΡΟ"_s);
        t.FieldByName(u"HZip"_s).SetString(u"10431"_s);
        // Seven zero-padded digits follow 210: code 42 gives 2100000042.
        t.FieldByName(u"HPhone"_s).SetString(u"210%1"_s.arg(i, 7, 10, QLatin1Char('0')));
        t.FieldByName(u"DOY"_s).SetString(u"Δ.Ο.Υ. ΔΟΚΙΜΗΣ Α΄ (ΔΕΙΓΜΑ)"_s);
        if (!t.Post())
            return false;
    }
    const bool ok = tx.Commit();
    t.Close();
    return ok;
}
