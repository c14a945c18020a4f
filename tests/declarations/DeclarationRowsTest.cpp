#include <QAction>
#include <QListWidget>
#include <QTableWidget>
#include <functional>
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
// rows outlive it, and a new declaration under its key would show them as its own).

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

} // namespace
