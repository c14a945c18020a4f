#pragma once

#include <QAction>
#include <QTabWidget>
#include <memory>

#include "core/office/Files.h"
#include "core/parties/PartiesFixture.h"
#include "declarations/fma/FMA.h"
#include "valuesheets/SheetFixture.h"
#include "valuesheets/list/HostStub.h"

// Transfer declarations on the sheet fixture's act, built as the main window builds a new one
// (the record zeroed, then the form), with a main window that docks nothing for the reopen.
class FmaFixture : public SheetFixture<TfiFMA> {
protected:
    std::unique_ptr<TfiFMA> NewFma() {
        Core().CurFma.Clear();
        return std::make_unique<TfiFMA>();
    }

    // A box filled as a pick or the user fills it (no leaving).
    static void Set(QWidget* form, const QString& name, const QString& text) {
        Box<QLineEdit>(form, name)->setText(text);
    }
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

    static QAction* Item(QWidget* form, const char* name) {
        return test::Find<QAction>(form, QLatin1String(name));
    }
    // Saved through miSave: the row's key.
    static int Save(QWidget* form) {
        Item(form, "miSave")->trigger();
        return Box<TEditInt>(form, u"edFMACode"_s)->Value;
    }
    // The rows of "fma.DB", in key order.
    static std::vector<Row> FmaRows() { return Rows(Files().tblFMA); }
    static QByteArray Details(int inCode) {
        for (const Row& row : FmaRows()) {
            if (row.key == inCode)
                return row.details;
        }
        return {};
    }
    // The saved row reopened through the main window's routine.
    TfiFMA* Reopen(int inCode) {
        OfficeTable& t = Files().tblFMA;
        EXPECT_TRUE(t.Open());
        EXPECT_TRUE(t.FindKey({inCode}));
        TfiFMA* form = ReopenFmaDeclaration(t);
        t.Close();
        return form;
    }

    HostStub host;
};
