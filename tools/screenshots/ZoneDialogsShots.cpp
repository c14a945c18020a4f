/*
 * Photographs the zone dialogs in set states: two special Σ.Ο. cases, the position dialog at two
 * choice counts, and the special Σ.Α.Ο., K and ΣΕΣ dialogs filled with sample figures. Cases share
 * the global RefData state, which SpecialSOCase resets and sets before its dialog is made.
 * ZoneDialogsShots ends by resetting it again.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <cstdio>

#include "Shots.h"
#include "core/widgets/KVEdits.h"
#include "platform/base/ObjectNames.h"
#include "refdata/state/RefDataState.h"
#include "refdata/zone/EidK.h"
#include "refdata/zone/EidSAO.h"
#include "refdata/zone/EidSo.h"
#include "refdata/zone/Prosanat.h"
#include "refdata/zone/SES.h"

using namespace Qt::StringLiterals;

namespace shots {

namespace {

// A block under a particular Σ.Ο. case, as the engine leaves it.
void SpecialSOCase(int municipality, int flag) {
    // Resetting first keeps values from an earlier case out of this one.
    ResetRefData();
    TZoneWorkRec& w = RefData().ZoneWork;
    SAOKeyFields key;
    key.DimCode = qint16(municipality);
    w.SetSAOKey(key);
    w.Image.Set(LocationLayout::ResZone, u"Β"_s);
    // At most one flag is set: flag 2 gives Flag1 0 and Flag2 1, and any value other than 1 or 2
    // leaves both 0.
    RefData().EidikoSOFlag1 = flag == 1 ? 1 : 0;
    RefData().EidikoSOFlag2 = flag == 2 ? 1 : 0;
}

void Type(QWidget* root, const char* name, const QString& text) {
    auto* box = FindByName<KVEditBase>(root, QLatin1String(name));
    // A missing field is skipped, so a renamed widget leaves that field empty in the shot rather
    // than stopping the run.
    if (box == nullptr)
        return;
    box->setText(text);
    // Leave is called only on TEditReal boxes; other edits keep just the text as set.
    if (auto* real = qobject_cast<TEditReal*>(box))
        real->Leave();
}

} // namespace

void ZoneDialogsShots(Camera& camera) {
    ShotOffice office;
    {
        SpecialSOCase(145, 2);
        TfiEidikoSo dialog;
        Type(&dialog, "edSurfForSO", u"1000"_s);
        FindByName<QCheckBox>(&dialog, u"cbPro1923"_s)->setChecked(true);
        camera.Shoot(&dialog, "z01-eidikoso-145.png");
    }
    {
        SpecialSOCase(769, 1);
        TfiEidikoSo dialog;
        camera.Shoot(&dialog, "z02-eidikoso-769.png");
    }
    const QStringList streets{u"ΑΝΘΕΩΝ"_s, u"ΒΙΟΛΕΤΑΣ"_s, u"ΓΑΡΔΕΝΙΑΣ"_s, u"ΔΑΦΝΗΣ"_s};
    // One position dialog is made per choice count and shot twice: as opened, then with focus on
    // bt3 or bt6.
    for (const int choices : {3, 4}) {
        TfiProsanatolismos dialog;
        dialog.ChoiceCount = choices;
        dialog.Side = 1;
        dialog.Streets = streets;
        camera.Shoot(&dialog, choices == 3 ? "z03-prosanat-3.png" : "z04-prosanat-6.png");
        dialog.activateWindow();
        // A window that never becomes active is only reported and the run goes on, so the second
        // shot may lack the focus.
        if (!QTest::qWaitForWindowActive(&dialog))
            std::fprintf(stderr, "the position dialog is not active\n");
        FindByName<QWidget>(&dialog, choices == 3 ? u"bt3"_s : u"bt6"_s)->setFocus();
        camera.Shoot(&dialog, choices == 3 ? "z05-prosanat-3-axis.png" : "z06-prosanat-6-both.png");
    }
    {
        TfiEidikoSAO dialog;
        dialog.Preset(0.8, 500);
        Type(&dialog, "edEpif1", u"100"_s);
        Type(&dialog, "edEidSAO1", u"0,8"_s);
        Type(&dialog, "edEpif2", u"100"_s);
        Type(&dialog, "edEpif3", u"200"_s);
        Type(&dialog, "edEidEpifania1", u"300"_s);
        camera.Shoot(&dialog, "z07-eidikosao.png");
    }
    {
        TfiEidikoK dialog;
        Type(&dialog, "edEpifania1", u"120"_s);
        dialog.PresetPlotArea(100);
        camera.Shoot(&dialog, "z08-eidikok.png");
    }
    {
        TfiSES dialog;
        Type(&dialog, "edDapani", u"25000"_s);
        Type(&dialog, "edAxia", u"100000"_s);
        camera.Shoot(&dialog, "z09-ses.png");
        // The same dialog is shot again with only edDapani changed.
        Type(&dialog, "edDapani", u"150000"_s);
        camera.Shoot(&dialog, "z10-ses-plot-share.png");
    }
    ResetRefData();
}

} // namespace shots
