#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "core/office/Files.h"
#include "core/office/OfficeFixture.h"
#include "core/office/TableDefs.h"
#include "core/widgets/KVEdits.h"
#include "platform/base/ObjectNames.h"

// An office with a parties register, and small stand-ins of the work forms that receive
// parties: each carries only its name, its page controls and its party boxes.

struct Party {
    qint32 code = 0;
    QList<std::pair<QString, QString>> fields; // register fields as texts
    int active = 1;
    int type = 1;
};

// Writes rows straight into the open office's register, made first when missing.
inline void AddRegisterParties(const std::vector<Party>& parties) {
    ASSERT_TRUE(EnsureCustsTable());
    OfficeTable reg(CustsDef(), Files().tblCust.TableName());
    ASSERT_TRUE(reg.Open()) << reg.LastError().toStdString();
    for (const Party& p : parties) {
        ASSERT_TRUE(reg.Append());
        reg.FieldByName(u"Code"_s).SetInteger(p.code);
        reg.FieldByName(u"IsActive"_s).SetInteger(p.active);
        reg.FieldByName(u"CustType"_s).SetInteger(p.type);
        reg.FieldByName(u"NomikiMorfi"_s).SetInteger(0);
        for (const auto& [field, value] : p.fields)
            reg.FieldByName(field).SetString(value);
        ASSERT_TRUE(reg.Post()) << reg.LastError().toStdString();
    }
}

class PartiesFixture : public OfficeFixture {
protected:
    void AddParties(const std::vector<Party>& parties) { AddRegisterParties(parties); }

    // A field of the register's row with that code; "?" when there is no such row.
    QString Stored(qint32 code, const QString& field) {
        OfficeTable reg(CustsDef(), Files().tblCust.TableName());
        if (!reg.Open() || !reg.FindKey({code}))
            return u"?"_s;
        return reg.FieldByName(field).AsString();
    }

    int RegisterRows() {
        OfficeTable reg(CustsDef(), Files().tblCust.TableName());
        return reg.Open() ? reg.RecordCount() : -1;
    }

    // The register component as every procedure must leave it: closed, on its primary index
    // and without a filter (opened, it shows the deleted parties too).
    void ExpectRegisterLeftClosedAndUnfiltered(int allRows) {
        OfficeTable& reg = Files().tblCust;
        EXPECT_FALSE(reg.IsOpen());
        ASSERT_TRUE(reg.Open()) << reg.LastError().toStdString();
        EXPECT_EQ(reg.RecordCount(), allRows);
        EXPECT_EQ(reg.IndexFields(), QStringList{u"Code"_s});
        reg.Close();
    }
};

// A party with the usual fields of a natural person.
inline Party Person(qint32 code, const QString& afm, const QString& bigName, const QString& name,
                    QList<std::pair<QString, QString>> more = {}) {
    Party p{code, {{u"AFM"_s, afm}, {u"BigName"_s, bigName}, {u"Name"_s, name}}};
    p.fields += more;
    return p;
}

// The text of a box of a form; "<none>" when the form lacks it.
inline QString BoxText(const QObject* form, const QString& name) {
    const auto* box = FindByName<QLineEdit>(form, name);
    return box ? box->text() : u"<none>"_s;
}

inline int CodeValue(const QObject* form, const QString& name) {
    const auto* box = FindByName<TEditInt>(form, name);
    return box ? box->Value : -1;
}

namespace forms {

inline QLineEdit* AddBox(QWidget* parent, const QString& name, bool integer = false) {
    QLineEdit* box = integer ? new TEditInt(parent) : new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

inline QTabWidget* AddTabs(QWidget* parent, const QString& name, int count) {
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(name);
    for (int i = 0; i < count; ++i)
        tabs->addTab(new QWidget(tabs), QString::number(i + 1));
    return tabs;
}

// A value sheet: PageControl2 with the persons' tabs and one more, and each slot's boxes.
inline std::unique_ptr<QWidget> ValueSheet(const QString& name, int slots = 4) {
    auto form = std::make_unique<QWidget>();
    form->setObjectName(name);
    QTabWidget* pages = AddTabs(form.get(), u"PageControl2"_s, slots + 1);
    for (int n = 1; n <= slots; ++n) {
        QWidget* tab = pages->widget(n - 1);
        tab->setObjectName(u"tbYpox%1"_s.arg(n));
        AddBox(tab, u"edCustCode%1"_s.arg(n), true);
        for (const char* part : {"edBigName", "edName", "edFName", "edAFM", "edAdress", "edZipCity",
                                 "edPhone", "edTaytNum", "edJob", "edDOYEisod"})
            AddBox(tab, QLatin1String(part) + QString::number(n));
    }
    return form;
}

inline const char* const kFmaParts[] = {"AFM",     "BigName", "Name",  "FName", "SName",
                                        "Genos",   "Odos",    "Num",   "TK",    "Dimos",
                                        "DimDiam", "Phone",   "Birth", "Job",   "DOY"};

// The transfer: pgFMA (0 general, 1 buyers, 2 sellers), five buyers and five sellers.
inline std::unique_ptr<QWidget> Transfer() {
    auto form = std::make_unique<QWidget>();
    form->setObjectName(u"fiFMA"_s);
    QTabWidget* main = AddTabs(form.get(), u"pgFMA"_s, 3);
    const struct {
        int tab;
        const char* pages;
        const char* prefix;
    } sides[] = {{1, "pgAgorastes", "Ag"}, {2, "pgPolites", "P"}};
    for (const auto& s : sides) {
        QTabWidget* people = AddTabs(main->widget(s.tab), QLatin1String(s.pages), 5);
        for (int n = 1; n <= 5; ++n) {
            QWidget* tab = people->widget(n - 1);
            AddBox(tab, u"ed%1Code%2"_s.arg(QLatin1String(s.prefix)).arg(n), true);
            for (const char* part : kFmaParts)
                AddBox(tab, u"ed%1%2%3"_s.arg(QLatin1String(s.prefix), QLatin1String(part)).arg(n));
        }
    }
    return form;
}

// The gift: donor or parent (1) and donee (2), boxes D1 to D20 and the code D21.
inline std::unique_ptr<QWidget> Gift() {
    auto form = std::make_unique<QWidget>();
    form->setObjectName(u"fiGonikes"_s);
    for (int n = 1; n <= 2; ++n) {
        for (int d = 1; d <= 20; ++d)
            AddBox(form.get(), u"edDor%1D%2"_s.arg(n).arg(d));
        AddBox(form.get(), u"edDor%1D21"_s.arg(n), true);
    }
    return form;
}

// The inheritance: pgKlir (0 the deceased, 1 the heirs), the deceased's D1 to D20 and five
// heirs' _2 to _14 and _18.
inline std::unique_ptr<QWidget> Inheritance() {
    auto form = std::make_unique<QWidget>();
    form->setObjectName(u"fiklironomies"_s);
    QTabWidget* pages = AddTabs(form.get(), u"pgKlir"_s, 2);
    for (int d = 1; d <= 19; ++d)
        AddBox(pages->widget(0), u"edKlir1D%1"_s.arg(d));
    AddBox(pages->widget(0), u"edKlir1D20"_s, true);
    for (int n = 1; n <= 5; ++n) {
        for (int k = 2; k <= 14; ++k)
            AddBox(pages->widget(1), u"edKlir%1_%2"_s.arg(n).arg(k));
        AddBox(pages->widget(1), u"edKlir%1_18"_s.arg(n), true);
    }
    return form;
}

} // namespace forms

// Runs a modal window's script: the actions, then the window's own result.
inline test::ScriptedPrompts::DialogScript Then(std::function<void(QDialog&)> actions) {
    return [actions = std::move(actions)](QDialog& d) {
        d.setResult(QDialog::Rejected);
        actions(d);
        return d.result();
    };
}
