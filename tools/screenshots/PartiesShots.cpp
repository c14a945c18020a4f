/*
 * Writes two sample parties to the customers table, then photographs the party list and the entry
 * form. The form is shot empty, loaded with party 1, and switched to a legal person. Last, it
 * builds a two-row tax offices table and photographs its list. AddSampleParties returns false at
 * the first failed create, open, append or post. The shots still go ahead after that, with only a
 * message on stderr.
 */
#include <cstdio>

#include "Shots.h"
#include "core/office/Files.h"
#include "core/office/TableDefs.h"
#include "core/parties/CustList.h"
#include "core/parties/CustRegister.h"
#include "core/parties/DOYS.h"
#include "core/parties/DOYSData.h"
#include "core/parties/NewCust.h"

using namespace Qt::StringLiterals;

namespace shots {

namespace {

// A natural person with the usual fields filled, and a company.
bool AddSampleParties() {
    if (!EnsureCustsTable())
        return false;
    OfficeTable reg(CustsDef(), Files().tblCust.TableName());
    if (!reg.Open())
        return false;
    // Every party gets the same integer fields, set below, followed by its own list of named
    // string fields.
    const struct {
        qint32 code;
        int type;
        QList<std::pair<QString, QString>> fields;
    } parties[] = {
        {1,
         1,
         {{u"AFM"_s, u"012345678"_s},
          {u"BigName"_s, u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s},
          {u"Name"_s, u"ΓΕΩΡΓΙΟΣ"_s},
          {u"ArT"_s, u"ΑΒ123456"_s},
          {u"FName"_s, u"ΝΙΚΟΛΑΟΣ"_s},
          {u"FBigName"_s, u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s},
          {u"MName"_s, u"ΜΑΡΙΑ"_s},
          {u"Job"_s, u"ΙΔΙΩΤΙΚΟΣ ΥΠΑΛΛΗΛΟΣ"_s},
          {u"HPhone"_s, u"2101234567"_s},
          {u"DOY"_s, u"Δ.Ο.Υ. ΔΟΚΙΜΗΣ Α΄ (ΔΕΙΓΜΑ)"_s}}},
        {2, 1, {{u"AFM"_s, u"099999999"_s}, {u"BigName"_s, u"ΔΟΚΙΜΑΣΤΙΚΗ Α.Ε."_s}}},
    };
    for (const auto& p : parties) {
        if (!reg.Append())
            return false;
        reg.FieldByName(u"Code"_s).SetInteger(p.code);
        reg.FieldByName(u"IsActive"_s).SetInteger(1);
        reg.FieldByName(u"CustType"_s).SetInteger(p.type);
        reg.FieldByName(u"NomikiMorfi"_s).SetInteger(0);
        for (const auto& [field, value] : p.fields)
            reg.FieldByName(field).SetString(value);
        // Each appended row is posted before the next is appended. A failed post stops the rest.
        if (!reg.Post())
            return false;
    }
    return true;
}

} // namespace

void PartiesShots(Camera& camera) {
    ShotOffice office(ShotOffice::Tables);
    if (!office.Ready())
        return;
    if (!AddSampleParties())
        std::fprintf(stderr, "the sample parties were not written\n");

    TfiCustList list;
    camera.Shoot(&list, "parties-list.png");

    TfiNewCust entry;
    camera.Shoot(&entry, "party-entry-natural.png");
    // Code 1 is the first sample party written above.
    entry.LoadCust(ReadCustRow(Files().tblCust.TableName(), 1), true);
    camera.Shoot(&entry, "party-entry-edit.png");
    Click(&entry, "cbNomiko");
    camera.Shoot(&entry, "party-entry-legal.png");

    // Through ||, the table is opened only if it was created, and on either failure no shot is
    // taken.
    if (!CreateDOYSTable(u"Tables\\DOYS.DB"_s, {{u"0001"_s, u"Δ.Ο.Υ. ΔΟΚΙΜΗΣ Α΄ (ΔΕΙΓΜΑ)"_s},
                                                {u"0002"_s, u"Δ.Ο.Υ. ΔΟΚΙΜΗΣ Β΄ (ΔΕΙΓΜΑ)"_s}}) ||
        !Files().tblDOYS.Open()) {
        std::fprintf(stderr, "the tax offices table was not made\n");
        return;
    }
    TfiDOYS doys(Files().tblDOYS);
    camera.Shoot(&doys, "tax-offices.png");
}

} // namespace shots
