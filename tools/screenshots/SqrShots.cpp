// The block and frontage dialog on the sample municipality: a dwelling, premises with their
// position boxes, and a plot whose OK is refused for its particular Σ.Α.Ο.
#include <QCheckBox>
#include <QPushButton>
#include <cstdio>
#include <memory>

#include "Shots.h"
#include "platform/base/ObjectNames.h"
#include "refdata/state/RefDataState.h"
#include "refdata/store/DBFiles.h"
#include "refdata/zone/Sqrs.h"

using namespace Qt::StringLiterals;

namespace shots {

namespace {

// The dialog as the block look-up opens it for a street of municipality 94.
std::unique_ptr<TfiSqr> OpenSqr(TfiDBFiles& files, int kind, qint16 street) {
    const QString date = u"2017/03/01"_s;
    RefData().ZoneSheetKind = kind;
    RefData().ZoneCalcDate = date;
    RecordImage& w = RefData().ZoneWork.Image;
    w.Clear();
    w.Set(LocationLayout::DimosCode, 94);
    w.Set(LocationLayout::Dimos, u"ΔΗΜΟΣ ΔΟΚΙΜΗΣ"_s);
    w.Set(LocationLayout::MainDistrict, qint16(94));
    w.Set(LocationLayout::MainCode, street);
    files.CloseZoneTables();
    files.tblDromoi.Close();
    if (!files.OpenZoneTables(94, date))
        return nullptr;
    files.tblDromoi.SetIndexName(u"DromCodeIdx"_s);
    files.tblDromoi.Open();
    auto dialog = std::make_unique<TfiSqr>();
    dialog->FillBlocksByStreet(94, street);
    dialog->BindTetraCode();
    dialog->show();
    return dialog;
}

} // namespace

void SqrShots(Camera& camera) {
    ShotOffice office(ShotOffice::Reference);
    if (!office.Ready())
        return;
    {
        TfiDBFiles files;
        if (auto d = OpenSqr(files, 1, 1)) {
            Click(d.get(), "cbD2");
            camera.Shoot(d.get(), "sqr01-dwelling.png");
        }
        if (auto d = OpenSqr(files, 2, 1)) {
            Click(d.get(), "cbT2");
            Click(d.get(), "cbD7");
            camera.Shoot(d.get(), "sqr02-premises-position.png");
        }
        if (auto d = OpenSqr(files, 3, 6)) { // block 104: the rule code D1
            Click(d.get(), "btSelectSynts");
            camera.Shoot(d.get(), "sqr03-plot-refused.png");
        }
        files.CloseZoneTables();
        files.tblDromoi.Close();
    }
    ResetRefData();
}

} // namespace shots
