#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "refdata/maps/MapAS.h"
#include "refdata/maps/MapFixture.h"
#include "refdata/maps/MapOT.h"
#include "refdata/state/RefDataState.h"

namespace maptest {

// A stand-in for a value sheet's location tab: the municipality and block boxes, the block
// button and the map, wired as the sheets wire them. The block button's look-up is a stand-in
// too: it counts its runs and accepts its dialog when told to.
class MapSheet : public QWidget {
public:
    MapSheet() {
        auto* column = new QVBoxLayout(this);
        dimos->setObjectName(QStringLiteral("edDimosCode"));
        ot->setObjectName(QStringLiteral("edOTCode"));
        button->setObjectName(QStringLiteral("btGetOT"));
        map->setObjectName(QStringLiteral("Maps"));
        column->addWidget(dimos);
        column->addWidget(ot);
        column->addWidget(button);
        column->addWidget(map, 1);
        dimos->setText(QStringLiteral("94"));
        SetUpSheetMap(*map);
        QObject::connect(
            map, &TMap_AS::OnMapMouseDown, this,
            [this](QWidget* sender, Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
                map->ZoomMouseDown(sender, b, s, x, y);
                MapClickGetOT(this, x, y, OTFromMap);
            });
        QObject::connect(button, &QPushButton::clicked, this, [this] {
            ++lookUps;
            RefData().MapOT.OTDialogAccepted = acceptDialog;
        });
        resize(900, 700);
    }

    QLineEdit* dimos = new QLineEdit(this);
    QLineEdit* ot = new QLineEdit(this);
    QPushButton* button = new QPushButton(QStringLiteral("Ο.Τ."), this);
    TMap_AS* map = new TMap_AS(this);
    bool OTFromMap = false;
    bool acceptDialog = true;
    int lookUps = 0;
};

// The sample office with that stand-in sheet shown, the block positions open for the run.
class MapSheetOffice : public MapOffice {
protected:
    void SetUp() override {
        MapOffice::SetUp();
        Module(); // the sheet's click handler picks blocks
        sheet = std::make_unique<MapSheet>();
        sheet->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
    }
    void TearDown() override {
        sheet.reset();
        MapOffice::TearDown();
    }
    TMap_AS& Map() { return *sheet->map; }

    test::ScriptedPrompts prompts;
    std::unique_ptr<MapSheet> sheet;
};

} // namespace maptest
