#include "FYAA1.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/records/FyaaLayout.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "platform/base/NumberFormat.h"
#include "platform/services/Prompts.h"
#include "refdata/zone/SES.h"
#include "valuesheets/frame/FyaaLocation.h"
#include "valuesheets/frame/SheetBoxes.h"
#include "valuesheets/fyaa1/FYAA1Calc.h"
#include "valuesheets/fyaa1/FYAA1Lines.h"
#include "valuesheets/fyaa1/FYAA1Print.h"

using namespace Qt::StringLiterals;

namespace {

const char* const kFloors[Fyaa1::FloorCount] = {"cbYpogeio", "cbIsogeio", "cbA", "cbB",
                                                "cbC",       "cbD",       "cbE", "cbST"};
const char* const kBands[Fyaa1::BandCount] = {"cb109", "cb110", "cb111", "cb112", "cb113", "cb114"};
const char* const kBandValues[Fyaa1::BandCount] = {"ed109", "ed110", "ed111",
                                                   "ed112", "ed113", "ed114"};

QString Stage(int s) {
    return u"cbApop%1"_s.arg(s + 1);
}

// The zone's working values in the sheet's block, as the location tab shows them.
constexpr NumberTextField kWorking[] = {FyaaLayout::Fyaa1::edZoni, FyaaLayout::Fyaa1::edTZ,
                                        FyaaLayout::Fyaa1::edSE,   FyaaLayout::Fyaa1::edSAO,
                                        FyaaLayout::Fyaa1::edTSAO, FyaaLayout::Fyaa1::edSO,
                                        FyaaLayout::Fyaa1::edTO,   FyaaLayout::Fyaa1::edK};

} // namespace

TfiFYAA1::TfiFYAA1(QWidget* parent)
    : TFyaaFrame(1, u"(Εντυπο 1) Υπολογισμός Αξίας Κατοικίας - Διαμερίσματος"_s, parent),
      boxes_(new SheetBoxes(Fyaa1Lines(), this)) {
    const char* first[] = {"ed101", "edOrofos", "ed107", "cb116", "cb121"};
    for (int tab = 1; tab <= 5; ++tab) {
        QWidget* page = boxes_->BuildTab(tab, this);
        if (tab == 3) { // the valuation date, written by the main window when it docks the form
            QWidget* inner = static_cast<QScrollArea*>(page)->widget();
            auto* date = new QLabel(u"(01/01/2000)"_s, inner);
            date->setObjectName(u"lbAxiesCalcDate"_s);
            static_cast<QVBoxLayout*>(inner->layout())->insertWidget(0, date);
        }
        const QString caption =
            tab == 1 ? u"Υ&πολογισμός (Σελ.1)"_s : u"Υπολογισμός (Σελ. %1)"_s.arg(tab);
        AddCalcTab(page, caption, boxes_->Box(QLatin1String(first[tab - 1])));
    }
    for (const char* floor : kFloors)
        boxes_->Box(QLatin1String(floor))->setEnabled(false); // they follow edOrofos
    connect(boxes_, &SheetBoxes::Clicked, this, &TfiFYAA1::BoxClicked);
    connect(boxes_, &SheetBoxes::Exited, this, &TfiFYAA1::BoxExited);
    connect(boxes_, &SheetBoxes::Changed, this, &TfiFYAA1::ChangeDilosi);
    connect(boxes_, &SheetBoxes::HelpClicked, this, &TfiFYAA1::LabelHelpClick);
    SetValueBox(qobject_cast<TEditReal*>(boxes_->Box(u"ed128"_s)));
    FinishFrame();
}

const FyaaSheetPages& TfiFYAA1::Pages() const {
    return Fyaa1Pages();
}

void TfiFYAA1::BoxClicked(const QString& name) {
    if (name == u"cb118"_s)
        GetSES();
    else
        Calculate();
}

void TfiFYAA1::BoxExited(const QString& name) {
    if (name == u"edOrofos"_s)
        edOrofosExit();
    else if (name == u"edTotalSurf"_s)
        edTotalSurfExit();
    else
        Calculate();
}

void TfiFYAA1::edOrofosExit() {
    const QString text = boxes_->Text(u"edOrofos"_s).trimmed();
    if (text.isEmpty())
        return;
    bool ok = false;
    const int floor = text.toInt(&ok);
    if (!ok) { // the boxes stay as they were, and the text for the user to mend
        ShowMessage(u"Ο όροφος πρέπει να είναι ακέραιος αριθμός: Υπόγειο = 99, Ισόγειο = 0, "
                    u"όροφος = 1, 2, 3 ..."_s,
                    PromptKind::Warning);
        return;
    }
    const int column = floor == 99                ? Fyaa1::Basement
                       : floor >= 0 && floor <= 5 ? Fyaa1::Ground + floor
                                                  : Fyaa1::SixthUp;
    for (int f = 0; f < Fyaa1::FloorCount; ++f)
        boxes_->SetChecked(QLatin1String(kFloors[f]), f == column);
    Calculate();
}

void TfiFYAA1::edTotalSurfExit() {
    if (boxes_->Value(u"edTotalSurf"_s) < boxes_->Value(u"ed107"_s))
        boxes_->SetValue(u"edTotalSurf"_s, 0);
    Calculate();
}

void TfiFYAA1::GetSES() {
    if (boxes_->Checked(u"cb118"_s)) {
        const std::optional<double> c = AskSpecialConditions(this);
        if (c)
            boxes_->SetValue(u"ed118"_s, *c);
        else
            boxes_->SetChecked(u"cb118"_s, false);
    }
    Calculate();
}

QString TfiFYAA1::AdeiaDateShown() const {
    return qobject_cast<TMaskEditDate*>(boxes_->Box(u"edAdeiaDate"_s))->ShownDate();
}

double TfiFYAA1::CalculateSheet() {
    const QString calcDate = Core().CurPraxi.AxiesCalcDate();
    const SheetBoxes& b = *boxes_;
    Fyaa1::Input in;
    in.TZ = Location()->ZonePrice();
    in.SE = Location()->SE();
    in.TSAO = Location()->TSAO();
    in.cb102 = b.Checked(u"cb102"_s);
    in.cb103 = b.Checked(u"cb103"_s);
    in.cb104 = b.Checked(u"cb104"_s);
    in.cb105 = b.Checked(u"cb105"_s);
    for (int f = 0; f < Fyaa1::FloorCount; ++f)
        in.floors[f] = b.Checked(QLatin1String(kFloors[f]));
    in.ed107 = b.Value(u"ed107"_s);
    in.edMikti = b.Value(u"edMikti"_s);
    in.edTotalSurf = b.Value(u"edTotalSurf"_s);
    in.cb108 = b.Checked(u"cb108"_s);
    in.calcDate = calcDate;
    in.adeiaDate = AdeiaDateShown();
    in.cb116 = b.Checked(u"cb116"_s);
    in.cb117 = b.Checked(u"cb117"_s);
    in.cb118 = b.Checked(u"cb118"_s);
    in.ed118 = b.Value(u"ed118"_s);
    in.cb119 = b.Checked(u"cb119"_s);
    for (int s = 0; s < Fyaa1::StageCount; ++s)
        in.stages[s] = b.Checked(Stage(s));
    in.cb121 = b.Checked(u"cb121"_s);
    in.cb122 = b.Checked(u"cb122"_s);
    in.cb123 = b.Checked(u"cb123"_s);
    in.cb124 = b.Checked(u"cb124"_s);
    in.cb125 = b.Checked(u"cb125"_s);
    in.cb126 = b.Checked(u"cb126"_s);
    in.cb127 = b.Checked(u"cb127"_s);

    const Fyaa1::Result r = Fyaa1::Calculate(in);
    SheetBoxes& w = *boxes_;
    const std::pair<const char16_t*, double> results[] = {
        {u"ed101", r.ed101}, {u"ed102", r.ed102}, {u"ed103", r.ed103}, {u"ed104", r.ed104},
        {u"ed105", r.ed105}, {u"edSE1", r.edSE1}, {u"ed106", r.ed106}, {u"ed107", r.ed107},
        {u"ed108", r.ed108}, {u"ed115", r.ed115}, {u"ed116", r.ed116}, {u"ed117", r.ed117},
        {u"ed118", r.ed118}, {u"ed119", r.ed119}, {u"ed120", r.ed120}, {u"ed121", r.ed121},
        {u"ed122", r.ed122}, {u"ed123", r.ed123}, {u"ed124", r.ed124}, {u"ed125", r.ed125},
        {u"ed126", r.ed126}, {u"ed127", r.ed127},
    };
    for (const auto& [name, value] : results)
        w.SetValue(QString::fromUtf16(name), value);
    w.SetValue(u"edPalaiotita"_s, r.palaiotita);
    for (int i = 0; i < Fyaa1::BandCount; ++i) {
        w.SetChecked(QLatin1String(kBands[i]), r.bands[i]);
        w.SetValue(QLatin1String(kBandValues[i]), r.bandValues[i]);
    }
    for (int s = 0; s < Fyaa1::StageCount; ++s)
        w.SetChecked(Stage(s), r.stages[s]);
    return r.ed128;
}

void TfiFYAA1::SheetToRecord(RecordImage& image) const {
    boxes_->Save(image);
    const QStringList working = Location()->WorkingTexts();
    for (int i = 0; i < working.size(); ++i)
        image.Set(kWorking[i], working[i]);
    const QString adeia = AdeiaDateShown();
    image.Set(FyaaLayout::AdeiaDate, adeia.isEmpty() ? u"  /  /    "_s : adeia);
}

void TfiFYAA1::SheetFromRecord(const RecordImage& image) {
    boxes_->Clear();
    boxes_->Load(image);
    boxes_->SetText(u"edAdeiaDate"_s, image.Get(FyaaLayout::AdeiaDate));
    QStringList working;
    for (const NumberTextField& f : kWorking)
        working << image.Get(f);
    Location()->SetWorkingTexts(working);
}
