#include "FyaaZoneLink.h"

#include <QLabel>
#include <QLineEdit>

#include "core/common/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/ObjectNames.h"
#include "platform/services/Prompts.h"
#include "valuesheets/frame/FyaaPlace.h"

using namespace Qt::StringLiterals;

namespace FyaaZoneLink {

namespace {

const char* const kWorking[] = {"edZoni", "edTZ", "edSE", "edSAO", "edTSAO", "edSO", "edTO", "edK"};
const char* const kPeriod[] = {"edZoneDescr", "edZonePrice", "edSE",      "edSAODescr",
                               "edSAOPrice",  "edSOPrice",   "edTOPrice", "edKPrice"};

} // namespace

bool GetOTForSheet(QWidget*, bool, QByteArray&) {
    ShowMessage(u"Η επιλογή του Οικοδομικού Τετραγώνου δεν είναι ακόμη διαθέσιμη."_s);
    return false;
}

void ApplyZoneYearColumn(QWidget* form) {
    static const char* const year[] = {"2015", "2016", "2018"};
    const int e = FyaaPlace::EditionOfDate(Core().CurPraxi.AxiesCalcDate());
    for (int i = 0; i < 8; ++i) {
        auto* from =
            FindByName<QLineEdit>(form, QLatin1String(kPeriod[i]) + QLatin1String(year[e]));
        auto* to = FindByName<QLineEdit>(form, QLatin1String(kWorking[i]));
        if (!from || !to)
            continue;
        auto* real = qobject_cast<TEditReal*>(to);
        if (real)
            real->SetValue(qobject_cast<TEditReal*>(from)->Value);
        else
            to->setText(from->text());
    }
}

void ColorOdosLabels(QWidget* form, const QByteArray& prosopsFlags) {
    for (int side = 1; side <= 6; ++side) {
        auto* label = FindByName<QLabel>(form, u"lbOdos%1"_s.arg(side));
        if (!label)
            continue;
        const bool front = prosopsFlags.size() > 3 + side && prosopsFlags[3 + side] != 0;
        label->setStyleSheet(front ? u"color: rgb(0, 0, 255);"_s : u"color: black;"_s);
    }
}

} // namespace FyaaZoneLink
