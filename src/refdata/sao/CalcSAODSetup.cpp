/*
 * Lays out the dialog for the case in the state. All three panels are hidden first, then each kind
 * shows only what it asks for. Kinds 3 and 6 fill the band boxes cb1 to cb6 from the case's
 * limits, and the condition kinds take their lines and boxes from `ConditionLayout`. `ApplyLayout`
 * records where cb10 stands before `PlaceLines` arranges the labels and boxes on the grid.
 */
#include "refdata/sao/CalcSAOD.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

#include "refdata/sao/CalcSAODCalc.h"
#include "refdata/sao/CalcSAODLayouts.h"
#include "refdata/sao/CalcSAODRules.h"
#include "refdata/sao/CalcSAODState.h"
#include "refdata/zonework/ZoneWork.h"

// How the dialog lays itself out for a case: the plot area, the band boxes and the condition
// lines.

using namespace Qt::StringLiterals;

namespace {

constexpr int kLineX = 40; // the condition lines; their boxes stand at x 8
constexpr int kBoxX = 8;

// The label line each condition box stands beside.
int LineOfBox(int box, bool cb10OnLb9) {
    switch (box) {
    case 7:
        return 2;
    case 8:
        return 4;
    case 9:
        return 6;
    case 10:
        return cb10OnLb9 ? 9 : 8;
    default:
        return 9;
    }
}

} // namespace

// The condition lines stand on a fixed grid, each box level with its line.
void TfiSAOD::PlaceLines() {
    // The row pitch is at least 16 px. A font height of 20 gives a pitch of 22.
    const int pitch = std::max(16, fontMetrics().height() + 2);
    const int top = 4;
    int width = 0;
    for (int i = 2; i <= 9; ++i) {
        QLabel* l = lb[size_t(i)];
        l->adjustSize();
        l->move(kLineX, top + (i - 2) * pitch);
        l->resize(l->sizeHint().width(), pitch);
        width = std::max(width, kLineX + l->width());
    }
    for (int k = 7; k <= 11; ++k) {
        QCheckBox* box = cb[size_t(k)];
        box->resize(box->sizeHint());
        // Each box is centred vertically within its line's row, so a box taller than the pitch
        // starts above the row.
        const int lineY = top + (LineOfBox(k, cb10OnLb9_) - 2) * pitch;
        box->move(kBoxX, lineY + (pitch - box->height()) / 2);
    }
    // The panel is never smaller than 409 × 142. With a 16 px pitch the height 4 + 128 + 4 = 136
    // is raised to 142.
    pn2->setMinimumSize(std::max(width + 8, 409), std::max(142, top + 8 * pitch + 4));
}

void TfiSAOD::SetupEidikoSAOCase() {
    // Hiding everything first keeps parts shown for an earlier case from staying visible.
    pn1->hide();
    pn2->hide();
    gb1->hide();
    const SAODialogState& s = SAOState();
    // The layout is worked out for every kind, but only the cases that call `ApplyLayout` use it.
    const SAOLayout layout = ConditionLayout(s, ZoneWork().Image.Get(LocationLayout::ResSAO));
    switch (s.SAOCaseKind) {
    case AreaBandChoice:
        if (s.SAODimosCode == 10116)
            ShowPlotAreaInput();
        SetupBands(false);
        break;
    case RoadWidthChoice:
        SetupBands(true);
        break;
    case AreaSteps:
    case AreaAndCondition:
    case AreaStepsMinPlot:
    case PublicUseOrTourism:
    case AreaStepsCeiling:
    case AreaStepsTourism:
    case PublicUseOrTourismAlt:
    case AreaStepsPublicUse:
    case BuiltAreaBands:
    case AreaCeiling:
        ShowPlotAreaInput();
        ApplyLayout(layout);
        break;
    case ConditionChoice:
    case SettlementConditions:
    case DenseQuarterChoice:
        ApplyLayout(layout);
        break;
    case FrontGardenChoice:
        gb1->setTitle(QString());
        gb1->show();
        cb[1]->setText(u"Yπάρχει πρασιά"_s);
        cb[2]->setText(u"Δεν υπάρχει πρασιά"_s);
        // The front-garden choice offers only cb1 and cb2.
        for (int k = 3; k <= 6; ++k)
            cb[size_t(k)]->hide();
        break;
    default: // kind 13 asks nothing
        break;
    }
}

void TfiSAOD::ShowPlotAreaInput(bool caption) {
    pn1->show();
    if (caption)
        lb1->setText(u"Συνολική επιφάνεια του Οικοπέδου σε τ.μ.:"_s);
}

void TfiSAOD::SetupBands(bool roadWidth) {
    const SAODialogState& s = SAOState();
    // n is the number of non-zero factors from F1 on, and each factor is one band box. With n at 0
    // every band box stays hidden.
    const int n = FactorCount(s);
    gb1->setTitle(roadWidth ? u"Το Πλάτος του Δρόμου σε μέτρα είναι : "_s
                            : u"Η συνολικη επιφάνεια του οικοπέδου σε τ.μ. είναι :"_s);
    gb1->show();
    for (int k = 1; k <= 6; ++k)
        cb[size_t(k)]->hide();
    const auto limit = [&](int i) {
        const qint32 l = s.SAOAreaLimits[size_t(i)];
        // Road widths are held in centimetres, so 450 shows as " 4.50". Areas show as whole
        // numbers, so 1000 shows as " 1000".
        return (roadWidth ? SAOPointText(l / 100.0, 2) : QString::number(l)).rightJustified(5);
    };
    // The Latin "o" endings of the road-width texts are as the rule's captions have them.
    const QString first = roadWidth ? u"μικρότερo ή ίσo των "_s : u"μικρότερη ή ίση των "_s;
    const QString from = roadWidth ? u"μεγαλύτερη ή ίσο των "_s : u"μεγαλύτερη των "_s;
    const QString upTo = roadWidth ? u" και μικρότερη των "_s : u" και μικρότερη ή ίση των "_s;
    const QString last = roadWidth ? u"μεγαλύτερo ή ίσο των "_s : u"μεγαλύτερη των "_s;
    // At most six boxes exist. When n exceeds 6, box 6 gets a middle caption, because only i equal
    // to n gets the last one.
    for (int i = 1; i <= std::min(n, 6); ++i) {
        QString caption;
        if (i == 1)
            caption = first + limit(1) + QString(25, u' ');
        else if (i == n)
            caption = last + limit(n - 1) + QString(30, u' ');
        else
            caption = from + limit(i - 1) + upTo + limit(i);
        cb[size_t(i)]->setText(caption);
        cb[size_t(i)]->show();
    }
}

void TfiSAOD::ApplyLayout(const SAOLayout& layout) {
    if (!layout.Found)
        return;
    if (layout.PlotArea != SAOLayout::NoPlotArea)
        ShowPlotAreaInput(layout.PlotArea == SAOLayout::PlotAreaCaption);
    // A layout without boxes leaves pn2 hidden and its line texts untouched.
    if (layout.Boxes == 0)
        return;
    for (size_t i = 0; i < layout.Lines.size(); ++i)
        if (layout.Lines[i])
            lb[i + 2]->setText(*layout.Lines[i]);
    // Only cb8 to cb11 are shown or hidden by the layout; cb7 keeps its current visibility.
    for (int k = 8; k <= 11; ++k)
        cb[size_t(k)]->setVisible(layout.Shows(k));
    // This must be stored before `PlaceLines`, which reads it to place cb10.
    cb10OnLb9_ = layout.Cb10OnLb9;
    PlaceLines();
    pn2->show();
}
