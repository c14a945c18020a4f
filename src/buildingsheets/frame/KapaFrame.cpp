/*
 * Builds the frame shared by the building sheets. KapaSetup fills the base frame's setup for one
 * kind, the constructor adds the property tab, and AddSheetTabs adds the sheet's box tabs and
 * finishes the frame. Boxes left or clicked trigger Calculate. An optional FinishPart writes last,
 * and FollowAuction keeps the auction option's boxes in step on clicks and loads.
 */
#include "KapaFrame.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <memory>

#include "buildingsheets/frame/KapaLocation.h"
#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/records/KapaLayout.h"
#include "core/sheets/PersonSlot.h"
#include "core/sheets/SheetBoxes.h"
#include "core/sheets/SheetPart.h"
#include "core/state/CoreState.h"
#include "core/widgets/FieldKeys.h"
#include "core/widgets/KVEditsRules.h"
#include "platform/base/ObjectNames.h"
#include "valuesheets/frame/FyaaRecalc.h"
#include "valuesheets/summary/SummPrint.h"

using namespace Qt::StringLiterals;
namespace L = KapaLayout;

namespace {

// The record, table and printout are given as callables, so that each reads the current core state
// and files when used, not when the frame is built.
SheetFrameSetup KapaSetup(const KapaKind& kind) {
    SheetFrameSetup s;
    s.kind = kind.kind;
    s.caption = kind.caption;
    s.saveQuestion =
        u"Να γίνει αποθήκευση της δήλωσης %1 στο αρχείο πριν την έξοδο ;"_s.arg(kind.name);
    s.record = []() -> SheetRecord& { return Core().CurKapa; };
    s.table = {[]() -> OfficeTable& { return Files().tblKapa; }, &SaveKapaEntypo, true};
    s.codeEdit = u"edKCode"_s;
    s.doy = L::DOY;
    s.etos = L::Etos;
    s.ektimisi = L::Ektimisi;
    s.calcDate = L::AxiesCalcDate;
    s.persons = L::Persons;
    s.personCount = L::PersonCount;
    const auto pages = kind.pages;
    s.printout = [pages] { return Printout(pages(), Core().CurKapa); };
    s.a3 = true;
    s.summary = &PrintSummaryKapa;
    return s;
}

// The sheet's last writing, saved after every other part; nothing to show.
class FinishPart : public SheetPart {
public:
    explicit FinishPart(void (*finish)(RecordImage&)) : finish_(finish) {}
    void ToRecord(RecordImage& image) const override { finish_(image); }
    void FromRecord(const RecordImage&) override {}
    void Clear() override {}

private:
    void (*finish_)(RecordImage&);
};

} // namespace

KapaFrame::KapaFrame(const KapaKind& kind, QWidget* parent)
    : SheetFrame(KapaSetup(kind), parent), kind_(kind),
      location_(new KapaLocationTab(this, kind.defaultPrice, Tabs())) {
    // Kind 11 names the frame fiK1, and kind 19 names it fiK9.
    setObjectName(u"fiK%1"_s.arg(kind.kind - 10));
    Tabs()->setObjectName(u"PageControl1"_s);
    // The tax year is four digits; the record's slot is wider.
    FindByName<QLineEdit>(this, u"edEtos"_s)->setMaxLength(4);
    AddTab(location_, KapaLocationTab::Caption(), location_->FirstField());
    AddPart(location_);
    connect(location_, &KapaLocationTab::Changed, this, &KapaFrame::ChangeDilosi);
    connect(location_, &KapaLocationTab::CalculateNeeded, this, [this] { Calculate(); });
    // Another owner's tab chosen is a change of the sheet.
    connect(Persons()->Tabs(), &QTabWidget::currentChanged, this, &KapaFrame::ChangeDilosi);
}

void KapaFrame::AddSheetTabs(SheetBoxes* boxes, const char* valueBox) {
    const int first = Tabs()->count();
    AddBoxTabs(boxes);
    // A building sheet computes when a box bound to it is left or ticked, never as a tab shows:
    // a new sheet that computes nothing on creation keeps its computed boxes empty till then.
    SetCalcTab(-1);
    for (int i = 0; i < kind_.tabNames.size() && first + i < Tabs()->count(); ++i)
        Tabs()->widget(first + i)->setObjectName(kind_.tabNames[i]);
    // Only the first tab holding edAdeiaDate gets the valuation date's label.
    for (int i = first; i < Tabs()->count(); ++i) {
        if (FindByName<QWidget>(Tabs()->widget(i), u"edAdeiaDate"_s)) {
            AddCalcDateLabel(i);
            break;
        }
    }
    SetValueBox(boxes->Box(QLatin1String(valueBox)));
    boxes->WatchCheckFocus(SheetBoxes::Leaving::IsNoChange);
    // When FollowAuction was called earlier, the auction's boxes are set to match the option once
    // the tabs exist.
    if (auctionBoxes_)
        ShowAuctionBands();
    // Both a click and leaving a box compute. Because WatchCheckFocus is set above, leaving a
    // check box is not counted as a change.
    connect(boxes, &SheetBoxes::Clicked, this, [this] { Calculate(); });
    connect(boxes, &SheetBoxes::Exited, this, [this] { Calculate(); });
    FinishFrame();
}

void KapaFrame::AddFinish(void (*finish)(RecordImage&)) {
    finish_ = std::make_unique<FinishPart>(finish);
    AddPart(finish_.get());
}

void KapaFrame::FollowAuction(SheetBoxes* boxes, const char* option) {
    auctionBoxes_ = boxes;
    auctionOption_ = QString::fromLatin1(option);
    // Connected before the frame's computation on a click, so that it runs after this.
    connect(boxes, &SheetBoxes::Clicked, this, [this](const QString& name) {
        if (name.compare(auctionOption_, Qt::CaseInsensitive) == 0)
            ShowAuctionBands();
    });
}

void KapaFrame::ShowAuctionBands() {
    auctionBoxes_->SetOption(auctionBoxes_->Checked(auctionOption_));
}

void KapaFrame::Loaded() {
    if (auctionBoxes_)
        ShowAuctionBands();
}

KapaCommon KapaFrame::Common() const {
    // The starting price comes from the property tab and the date from the current act.
    return {location_->Ekkinisi(), Core().CurPraxi.AxiesCalcDate()};
}

bool KapaFrame::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses of move keys are handled here; everything else goes to the base frame.
    if (event->type() != QEvent::KeyPress)
        return SheetFrame::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const int k = key->key();
    if (!IsMoveKey(k))
        return SheetFrame::eventFilter(watched, event);
    if (HeldKeysStop(HeldKeyRule(), key->modifiers()))
        return true; // Alt alone: the sheet's keys do nothing
    // Any other modifiers still move. The key is consumed, so a combo box keeps its choice.
    MoveKeys(watched, k);
    return true;
}

void KapaFrame::FocusChosenTab(int) {
    // The index is ignored: a chosen tab always puts the focus on the bar, so no box is entered
    // and nothing is computed.
    Tabs()->tabBar()->setFocus(Qt::TabFocusReason);
}

bool KapaFrame::focusNextPrevChild(bool next) {
    if (!Tabs()->tabBar()->hasFocus())
        return SheetFrame::focusNextPrevChild(next);
    // From the bar into the tab shown: its first box, or going back its last.
    QList<QWidget*> stops;
    for (QWidget* w : FocusStopsIn(Tabs()->currentWidget())) {
        if (IsTabStop(w))
            stops << w;
    }
    // A tab with no tab stops keeps the focus on the bar, and the key is still consumed.
    if (stops.isEmpty())
        return true;
    QWidget* first = FirstField(Tabs()->currentIndex());
    // Going back reaches the last stop. Going forward reaches the tab's first field if it is a
    // stop, and otherwise the first stop.
    QWidget* to = !next ? stops.last() : stops.contains(first) ? first : stops.first();
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

KapaCommon KapaRecordCommon(RecordImage& image, const QString& date) {
    // The valuation date is stored in the record. The starting price is read back from the record,
    // and is 0 when it does not parse.
    RecordBoxes::WriteClean(image, L::AxiesCalcDate, date);
    return {KVEditsRules::RealValue(image.Get(L::Ekkinisi)).value_or(0), date};
}

QString RecalcKapaValue(RecordBoxes& boxes, const char* valueBox, double value,
                        const QString& date) {
    return RecalcSheetValue(boxes, valueBox, value, date, L::Persons, L::PersonCount);
}
