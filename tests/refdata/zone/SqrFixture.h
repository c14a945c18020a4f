#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QTableView>
#include <memory>

#include "common/TestSupport.h"
#include "refdata/store/RefFixture.h"
#include "refdata/zone/Sqrs.h"

namespace sqrtest {

using namespace Qt::StringLiterals;

// The block dialog on the sample's municipality 94 in the 2016 edition, as the block look-up
// sets it up: the main street in ZoneWork, the list filled, the row change bound.
class SqrDialog : public reftest::RefOffice {
protected:
    void TearDown() override {
        dialog.reset();
        if (files) {
            Module().CloseZoneTables();
            Module().tblDromoi.Close();
        }
        RefOffice::TearDown();
    }

    TfiSqr& Open(int kind, qint16 street, qint16 preset = 0, const TProsopsFlags& flags = {},
                 qint32 municipality = 94) {
        RefData().ZoneSheetKind = kind;
        OpenZones(u"2017/03/01"_s);
        Module().tblDromoi.SetIndexName(u"DromCodeIdx"_s);
        EXPECT_TRUE(Module().tblDromoi.Open());
        Work().Image.Set(LocationLayout::DimosCode, municipality);
        Work().Image.Set(LocationLayout::MainDistrict, qint16(municipality));
        Work().Image.Set(LocationLayout::MainCode, street);
        dialog = std::make_unique<TfiSqr>();
        dialog->Session().PresetBlock = preset;
        dialog->Session().PresetFlags = flags;
        dialog->FillBlocksByStreet(municipality, street);
        dialog->BindTetraCode();
        if (preset != 0)
            dialog->SetBoxes(flags);
        return *dialog;
    }

    // A block 501 of another municipality on its street 1, in the sample's block table, in a
    // zone of its own (code) whose Σ.Ο. is so (× 100, or a particular rule's code): the
    // particular cases, which the sample lacks.
    static void AddBlockOf(qint32 municipality, qint16 code, const QString& zone, int so) {
        reftest::AddZones(u"DBCnst16\\Zones.DB"_s,
                          {{municipality, zone, code, QString(), 2000, 100, so, 0}});
        QVariantList block{municipality, 501, 1, 2};
        block.resize(33, 0);
        block[8] = code; // F9, the block's zone
        QStringList fields;
        for (int f = 1; f <= 33; ++f)
            fields << u"F%1"_s.arg(f);
        reftest::AddRows(u"DBCnst16\\0094\\DBSqr"_s, reftables::Sqr(), fields, {block});
    }

    void GoToRow(int row) {
        auto* grid = test::Find<QTableView>(dialog.get(), u"grSqr"_s);
        grid->setCurrentIndex(grid->model()->index(row, 0));
    }
    QString Text(const char* name) {
        return test::Find<QLineEdit>(dialog.get(), QLatin1String(name))->text();
    }
    void Click(const QString& name) { test::Click(dialog.get(), name); }
    // The ticked boxes as "D1 O1 T1".
    QString Ticked() {
        QStringList on;
        for (const char* group : {"D", "O", "T"}) {
            for (int i = 1; i <= (group[0] == 'T' ? 3 : 7); ++i) {
                const QString name = u"cb%1%2"_s.arg(QLatin1String(group)).arg(i);
                if (test::Find<QCheckBox>(dialog.get(), name)->isChecked())
                    on << name.mid(2);
            }
        }
        return on.join(u' ');
    }

    std::unique_ptr<TfiSqr> dialog;
};

} // namespace sqrtest
