#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <functional>
#include <limits>
#include <memory>

#include "core/acts/ActFixture.h"
#include "core/office/TableDefs.h"
#include "core/widgets/KVEdits.h"
#include "declarations/assets/GiftAssets.h"
#include "declarations/gonikes/GONIKES.h"
#include "declarations/klir/KLIR.h"
#include "declarations/list/EntForList.h"
#include "platform/base/Paths.h"
#include "platform/table/AutoIncCounters.h"
#include "platform/table/TableFixtures.h"
#include "valuesheets/list/HostStub.h"

// The rows of an act's declaration tables: a declaration's key is never given twice (its asset
// rows outlive it, and a new declaration under its key would show them as its own), and an
// asset row holding a value no amount can be is told of, not used.

namespace {

class DeclarationRows : public ActFixture {
protected:
    DeclarationRows() {
        ClearWorkFormRegistry();
        TfiGonikes::Register();
        Tfiklironomies::Register();
    }
    ~DeclarationRows() override { ClearWorkFormRegistry(); }

    HostStub host;
};

struct Kind {
    const char* name;
    int listRow; // in the declarations list's kinds
    AssetKind assets;
    std::function<OfficeTable&()> table;
    const TableDef& def;
    std::function<std::unique_ptr<QWidget>()> newForm;
    QString codeEdit;
};

TEST_F(DeclarationRows, ANewDeclarationTakesAKeyAboveEveryKeyItsAssetRowsStillUse) {
    const Kind kinds[] = {
        {"gift", 1, AssetKind::Gift, []() -> OfficeTable& { return Files().tblGonikes; },
         GonikDef(),
         [] {
             Core().CurGonikes.Clear();
             return std::unique_ptr<QWidget>(new TfiGonikes);
         },
         u"edGonikesCode"_s},
        {"inheritance", 2, AssetKind::Inheritance, []() -> OfficeTable& { return Files().tblKlir; },
         KlirDef(),
         [] {
             Core().CurKlir.Clear();
             return std::unique_ptr<QWidget>(new Tfiklironomies);
         },
         u"edKlironomiaCode"_s},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        const bool gift = k.assets == AssetKind::Gift;
        const auto add = [&](const QString& descr) {
            return gift ? AddGonik(descr) : AddKlir(descr);
        };
        add(u"ΠΡΩΤΗ"_s);
        const qint32 last = add(u"ΤΕΛΕΥΤΑΙΑ"_s);
        AddDeclarationAsset(k.assets, last, u"ΤΗΣ ΤΕΛΕΥΤΑΙΑΣ"_s, 1000);
        // The rows of a declaration deleted long ago, above every key the table still holds.
        const qint32 orphan = last + 5;
        AddDeclarationAsset(k.assets, orphan, u"ΠΑΛΙΑΣ ΔΗΛΩΣΗΣ"_s, 2000);

        {
            TfiEntForList list;
            test::Find<QListWidget>(&list, u"lbEntFor"_s)->setCurrentRow(k.listRow);
            test::Find<QTableWidget>(&list, u"grListEntFor"_s)->selectRow(1);
            prompts.Answer(PromptResult::Yes);
            test::Click(&list, u"imDelete"_s);
        }
        ASSERT_EQ(Rows(k.table()).size(), 1u);

        // The table lost its counter (a copy made elsewhere).
        const QString file = OfficePath(k.table().TableName());
        tables::RawFile raw(file);
        const QString counter =
            u"SELECT \"Last\" FROM \"%1\" WHERE \"Field\" = 'InCode'"_s.arg(AutoIncTableName());
        ASSERT_TRUE(raw.Exec(u"DELETE FROM \"%1\""_s.arg(AutoIncTableName())));
        ASSERT_FALSE(raw.Scalar(counter).isValid());

        std::unique_ptr<QWidget> form = k.newForm();
        test::Find<QLineEdit>(form.get(), u"edEntypoDescr"_s)->setText(u"ΝΕΑ"_s);
        test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
        const int code = test::Find<TEditInt>(form.get(), k.codeEdit)->Value;
        EXPECT_EQ(code, orphan + 1);
        EXPECT_EQ(test::Find<QTableWidget>(form.get(), u"dbgPerDetails"_s)->rowCount(), 0)
            << "no asset of another declaration";
        EXPECT_EQ(raw.Scalar(counter).toInt(), code) << "the counter is written with it";

        // From then on the counter alone decides: the new row deleted, its key stays taken.
        form.reset();
        ASSERT_TRUE(
            raw.Exec(u"DELETE FROM \"%1\" WHERE \"InCode\" = %2"_s.arg(k.def.name).arg(code)));
        EXPECT_EQ(add(u"ΑΚΟΜΗ ΜΙΑ"_s), code + 1);
    }
}

// Written past the program's checks, as a damaged or foreign table holds them.
TEST_F(DeclarationRows, AnAssetValueNoAmountCanBeIsToldOnceAndNotUsed) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        const char* field; // AntAxia, AgorAxia or TotalAxia; the others hold 100
        QVariant value;
        QString shown; // in the grid; empty for a value not used
    };
    const Case cases[] = {
        {"+inf", "AntAxia", kInf, {}},
        {"-inf", "TotalAxia", -kInf, {}},
        {"NaN, kept as a text", "AgorAxia", u"NaN"_s, {}},
        {"a text", "AntAxia", u"πολλά"_s, {}},
        {"1e20", "TotalAxia", 1e20, {}},
        {"1.000.000.000.000,00", "AgorAxia", 1e12, {}},
        {"-1.000.000.000.000,00", "AgorAxia", -1e12, {}},
        {"999.999.999.999,99", "AntAxia", 999999999999.99, u"999.999.999.999,99"_s},
    };
    const QStringList fields = {u"AntAxia"_s, u"AgorAxia"_s, u"TotalAxia"_s};
    const qint32 code = AddKlir(u"ΚΛΗΡΟΝΟΜΙΑ"_s);
    const QString file = OfficePath(Files().tblKlirDet.TableName());
    {
        tables::RawFile raw(file);
        QSqlQuery q(raw.db());
        for (int n = 0; n < int(std::size(cases)); ++n) {
            ASSERT_TRUE(q.prepare(u"INSERT INTO KlirDet (InCode, AA, Kategory, AntAxia, AgorAxia, "
                                  u"TotalAxia, Details) VALUES (?, ?, 0, ?, ?, ?, 'ΑΚΙΝΗΤΟ')"_s));
            q.addBindValue(code);
            q.addBindValue(n + 1);
            for (const QString& f : fields)
                q.addBindValue(f == QLatin1String(cases[n].field) ? cases[n].value : QVariant(100));
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
    }
    // Every row opens twice: each damaged one is told the first time only.
    for (int open = 0; open < 2; ++open) {
        const size_t before = prompts.asked().size();
        OfficeTable& t = Files().tblKlir;
        ASSERT_TRUE(t.Open());
        ASSERT_TRUE(t.FindKey({code}));
        Tfiklironomies* form = ReopenKlirDeclaration(t);
        t.Close();
        ASSERT_TRUE(form);
        auto* grid = test::Find<QTableWidget>(form, u"dbgPerDetails"_s);
        ASSERT_EQ(grid->rowCount(), int(std::size(cases)));
        for (int n = 0; n < int(std::size(cases)); ++n) {
            const Case& c = cases[n];
            SCOPED_TRACE(c.name);
            const int column = 4 + int(fields.indexOf(QLatin1String(c.field)));
            EXPECT_EQ(grid->item(n, column)->text(), c.shown);
            EXPECT_EQ(grid->item(n, column == 5 ? 4 : 5)->text(), u"100,00"_s);
        }
        // Six totals of 100; the infinite one and 1e20 add nothing.
        EXPECT_EQ(test::Find<QLineEdit>(form, u"edEnergSynolo"_s)->text(), u"600,00"_s);
        if (open == 1) {
            EXPECT_EQ(prompts.asked().size(), before);
            continue;
        }
        ASSERT_EQ(prompts.asked().size(), before + 7);
        for (int n = 0; n < 7; ++n) {
            SCOPED_TRACE(cases[n].name);
            const QString said = prompts.asked()[before + size_t(n)].text;
            for (const QString& part :
                 {QDir::toNativeSeparators(file), u"InCode %1, AA %2"_s.arg(code).arg(n + 1),
                  QString::fromLatin1(cases[n].field) + u' '})
                EXPECT_TRUE(said.contains(part)) << said.toStdString();
        }
    }
}

} // namespace
