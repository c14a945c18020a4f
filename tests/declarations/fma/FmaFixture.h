#pragma once

#include "core/parties/PartiesFixture.h"
#include "declarations/DeclFormFixture.h"
#include "declarations/fma/FMA.h"

template <> struct DeclFormKind<TfiFMA> {
    static FmaRecord& Record() { return Core().CurFma; }
    static OfficeTable& ActTable() { return Files().tblFMA; }
    static constexpr const char16_t* codeEdit = u"edFMACode";
    static TfiFMA* Reopen(const Table& t) { return ReopenFmaDeclaration(t); }
    static bool Load(const Table& t) { return LoadFmaEntypo(t); }
};

// Transfer declarations on the shared declaration fixture, with their parties.
class FmaFixture : public DeclFormFixture<TfiFMA> {
protected:
    // The buyer or seller (side "Ag" or "P") of slot n, as a pick fills it, with a share.
    static void Party(QWidget* form, const char* side, int n, int code, const QString& bigName,
                      const QString& name, const QString& pk) {
        const auto box = [&](const char* field) {
            return u"ed%1%2%3"_s.arg(QLatin1String(side), QLatin1String(field)).arg(n);
        };
        Box<TEditInt>(form, box("Code"))->SetValue(code);
        Set(form, box("BigName"), bigName);
        Set(form, box("Name"), name);
        Type(form, box("PK"), pk);
    }
    // Two buyers and two sellers, half each.
    static void TwoAndTwo(QWidget* form) {
        Party(form, "Ag", 1, 11, u"ΑΓΟΡΑΣΤΗΣ"_s, u"ΑΝΝΑ"_s, u"50"_s);
        Party(form, "Ag", 2, 12, u"ΔΕΥΤΕΡΟΣ"_s, u"ΒΑΣΙΛΗΣ"_s, u"1/2"_s);
        Party(form, "P", 1, 21, u"ΠΩΛΗΤΗΣ"_s, u"ΓΙΩΡΓΟΣ"_s, u"50"_s);
        Party(form, "P", 2, 22, u"ΠΩΛΗΤΡΙΑ"_s, u"ΔΕΣΠΟΙΝΑ"_s, u"50"_s);
    }
};
