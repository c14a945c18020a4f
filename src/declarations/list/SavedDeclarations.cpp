/*
 * Maps each declaration kind to its table, loader and names, and reads, visits or deletes a kind's
 * rows by key through that table.
 */
#include "SavedDeclarations.h"

#include "core/office/Files.h"
#include "core/office/TableDefs.h"
#include "core/records/Entypa.h"

using namespace Qt::StringLiterals;

const DeclKindDef& DefOf(DeclKind kind) {
    // Indexed by the enum's value, so the entries must stay in DeclKind's order: Fma, Gonikes,
    // Klir.
    static const DeclKindDef defs[] = {
        {u"Μεταβιβάσεις"_s, u"acFMA"_s, u"edFMACode"_s,
         []() -> OfficeTable& { return Files().tblFMA; }, FmaDef, LoadFmaEntypo},
        {u"Δωρεές - Γονικές παροχές"_s, u"acDorees"_s, u"edGonikesCode"_s,
         []() -> OfficeTable& { return Files().tblGonikes; }, GonikDef, LoadGonikEntypo},
        {u"Κληρονομιές"_s, u"acKlir"_s, u"edKlironomiaCode"_s,
         []() -> OfficeTable& { return Files().tblKlir; }, KlirDef, LoadKlirEntypo},
    };
    return defs[int(kind)];
}

bool ReadDeclarations(DeclKind kind, std::vector<SavedDeclaration>* rows, QString* error) {
    OfficeTable& t = DefOf(kind).table();
    rows->clear();
    // On failure the rows stay cleared and the table's last error is handed back.
    if (!t.Open()) {
        *error = t.LastError();
        return false;
    }
    for (const QVariantList& row : t.ReadColumns({u"InCode"_s, u"EntypoDescr"_s}))
        rows->push_back({row[0].toInt(), row[1].toString()});
    t.Close();
    return true;
}

bool AtDeclaration(DeclKind kind, qint32 inCode, const std::function<void(const Table&)>& use) {
    OfficeTable& t = DefOf(kind).table();
    // On any result but Found::Yes, use never runs and false is returned.
    if (FindRow(t, {inCode}) != Found::Yes)
        return false;
    use(t);
    t.Close();
    return true;
}

DeleteResult DeleteDeclaration(DeclKind kind, qint32 inCode, QString* error) {
    return DeleteRow(DefOf(kind).table(), {inCode}, error);
}
