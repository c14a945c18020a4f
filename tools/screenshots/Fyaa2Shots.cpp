#include <QAction>
#include <QTabWidget>
#include <cstdio>
#include <memory>

#include "Shots.h"
#include "app/mainwindow/ApaMain.h"
#include "core/records/EntypaRecords.h"
#include "core/records/FyaaLayout.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "platform/base/ObjectNames.h"
#include "refdata/store/DBFiles.h"

using namespace Qt::StringLiterals;

namespace shots {

void Fyaa2Shots(Camera& camera) {
    ShotOffice office(ShotOffice::All);
    if (!office.Ready())
        return;
    TfiDBFiles refdata;
    std::unique_ptr<TfiAAMain> window = OpenSampleAct(u"ΠΩΛΗΣΗ ΚΑΤΑΣΤΗΜΑΤΟΣ"_s);
    if (!window)
        return;
    window->resize(1366, 768);
    FindByName<QAction>(window.get(), u"acFyaa2"_s)->trigger();
    auto* form = qobject_cast<WorkForm*>(Core().DockedSheet.data());
    if (!form) {
        std::fprintf(stderr, "the ΦΥΑΑ 2 sheet did not dock\n");
        return;
    }
    // A shop on the first floor of 150 m² on a frontage of 5 m, with a mezzanine.
    using namespace FyaaLayout;
    FyaaRecord& rec = Core().CurFyaa;
    FillSampleProperty(rec);
    rec.EntypoDescr = u"ΚΑΤΑΣΤΗΜΑ Α' ΟΡΟΦΟΥ ΟΔΟΣ ΑΝΘΕΩΝ 12"_s;
    RecordImage& image = rec.image;
    for (BoolField tick :
         {Fyaa2::cb202, Fyaa2::cb204, Fyaa2::cbOrofos, Fyaa2::cbAOr, Fyaa2::cb228, Fyaa2::cb232})
        image.Set(tick, true);
    image.Set(Fyaa2::edOrofos, u"1"_s);
    image.Set(Fyaa2::edKB, u"5,00"_s);
    image.Set(Fyaa2::edEpifania, u"150,00"_s);
    image.Set(Fyaa2::edPatari, u"20,00"_s);
    image.Set(AdeiaDate, u"31/12/2004"_s);
    form->RecordToForm();
    form->Calculate();
    FindByName<QAction>(form, u"miDispAxia"_s)->trigger();
    FindByName<QAction>(form, u"miSave"_s)->trigger();
    auto* tabs = FindByName<QTabWidget>(form, u"PageControl1"_s);
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        const QByteArray name = "40-fyaa2-tab" + QByteArray::number(i) + ".png";
        camera.Shoot(window.get(), name.constData());
    }
    tabs->setCurrentIndex(0);
    FindByName<QTabWidget>(form, u"PageControl2"_s)->setCurrentIndex(1);
    camera.Shoot(window.get(), "40b-fyaa2-usufructuary.png");
}

} // namespace shots
