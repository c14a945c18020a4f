/*
 * Dialog listing municipalities and communities in a picker grid. A detail panel shows the chosen
 * row's names, its Α.Β.Α., Ε.Β.Α. and ΤΟ' Αρχ values, and radio groups for the area's value cases.
 * RowShown finds the row's key in ghsm_. When the area changes, ShowArea reads its cases from
 * ghsd_, fills the groups and applies the preset choice. Every group click or preset runs
 * Recompute, which turns the four chosen indexes into the two amounts. The print label calls an
 * externally set hook with the current names and case lists.
 */
#include "DimList_G.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "core/pickers/PickerWidgets.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/ScrollBox.h"
#include "platform/base/NumberFormat.h"
#include "platform/table/Table.h"
#include "refdata/pickers/PickerPanels.h"

using namespace Qt::StringLiterals;

namespace {

// The most case lines a group shows before its scroll box scrolls.
constexpr int kMostLines = 5;

PickerForm::Shape AreasShape() {
    PickerForm::Shape s = PlaceShape(3, 2, 1);
    s.title = u"Κατάλογος Δήμων και Κοινοτήτων"_s;
    s.gridName = u"sgDimoi_G"_s;
    s.headers = {QString(), u"Περιφερειακή ενότητα"_s, u"Δήμος"_s, u"Δημοτική/Τοπική Κοινότητα "_s,
                 QString()};
    s.markerCol = 4;
    // The key column 0 and column 4 stay out of sight, and sorting starts on the regional unit
    // column.
    s.hidden = {0, 4};
    s.selectCaption = u"Επιλογή "_s;
    s.sortCol = 1;
    return s;
}

QLineEdit* ValueBox(const QString& name, QWidget* parent) {
    auto* box = new TEditFloat(parent);
    // Two decimals, the same as ΤΟ' Αρχ, which is formatted with FormatNumber(…, 2).
    box->SetDecimalDigits(2);
    box->setObjectName(name);
    return box;
}

} // namespace

TfiDimoiList_G::TfiDimoiList_G(Table& ghsm, Table& ghsd, QWidget* parent)
    : PickerForm(AreasShape(), parent), ghsm_(ghsm), ghsd_(ghsd) {
    setObjectName(u"fiDimoiList_G"_s);
    resize(1000, 660);
    BuildDetails();
    SelectButton()->hide();
    // At this point areaKey_ is empty, so ShowArea starts with the ΤΟ' Αρχ box empty and no area
    // read.
    ShowArea();
}

void TfiDimoiList_G::BuildDetails() {
    QGroupBox* panel = MakeDetailPanel(this,
                                       {{"edPerenotita", u"Περ. ενότητα :"_s},
                                        {"edDimos", u"Δήμος :"_s},
                                        {"edDimEnotita", u"Δημ. ενότητα :"_s}},
                                       &details_);
    auto* grid = static_cast<QGridLayout*>(panel->layout());
    const QList<std::pair<const char*, QString>> values = {
        {"edABA", u"Αρχική Βασική Αξία Α.Β.Α. :"_s},
        {"edEBA", u"Ειδική Βασική Αξία Ε.Β.Α. :"_s},
        {"edTOArx", u"ΤΟ' Αρχ :"_s}};
    QList<QLineEdit*> boxes;
    for (int i = 0; i < values.size(); ++i) {
        QLineEdit* box = ValueBox(QLatin1String(values[i].first), panel);
        auto* label = new QLabel(values[i].second, panel);
        label->setBuddy(box);
        // Value boxes go on grid row 1, each label at an even column with its box in the next one;
        // for example, edTOArx's label is at column 4 and its box at 5.
        grid->addWidget(label, 1, 2 * i);
        grid->addWidget(box, 1, 2 * i + 1);
        boxes << box;
    }
    edABA = boxes[0];
    edEBA = boxes[1];
    edTOArx = boxes[2];
    lbPrintEpiloges = new QLabel(u"Εκτύπωση Επιλογών"_s, panel);
    lbPrintEpiloges->setObjectName(u"lbPrintEpiloges"_s);
    lbPrintEpiloges->setEnabled(false);
    lbPrintEpiloges->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so its mouse release is caught in eventFilter.
    lbPrintEpiloges->installEventFilter(this);
    // Row 2, column 5 puts the label under the last value box, right-aligned.
    grid->addWidget(lbPrintEpiloges, 2, 5, Qt::AlignRight);
    Body()->addWidget(panel);

    auto* details = new QGroupBox(u"Λεπτομέρειες"_s, this);
    details->setObjectName(u"gbDetails"_s);
    details->setStyleSheet(
        u"QGroupBox#gbDetails, QGroupBox#gbDetails QWidget { background: #FFFFE1; }"_s);
    auto* column = new QVBoxLayout(details);
    const auto addGroup = [&](const char* name, const QString& caption, int columns) {
        auto* group = new RadioGroup(caption, {}, columns);
        group->setObjectName(QLatin1String(name));
        QScrollArea* scroll = NewScrollBox(details, group);
        column->addWidget(scroll);
        // Kept so ShrinkGroup can find the scroll box of each group.
        scrolls_.insert(group, scroll);
        connect(group, &RadioGroup::Clicked, this, &TfiDimoiList_G::Recompute);
        return group;
    };
    rgABA = addGroup("rgABA", u"Καθορισμός Αρχικής Βασικής Αξίας (Α.Β.Α.)"_s, 1);
    rgEBA1 = addGroup("rgEBA1",
                      u"Καθορισμός Ειδικής Βασικής Αξίας (Ε.Β.Α.) ως προς πρόσωπο σε οδό"_s, 1);
    rgEBA2 = addGroup("rgEBA2", u"Καθορισμός Ειδικής Βασικής Αξίας (Ε.Β.Α.) ως προς θάλασσα"_s, 1);
    // The sea group sits in the column directly, not in a scroll box, so scrolls_ has no entry for
    // it.
    rgSea = new RadioGroup(u"Απέχει από τη θάλασσα"_s, SeaDistances(), 5, details);
    rgSea->setObjectName(u"rgSea"_s);
    connect(rgSea, &RadioGroup::Clicked, this, &TfiDimoiList_G::Recompute);
    column->addWidget(rgSea);
    for (RadioGroup* g : {rgABA, rgEBA1, rgEBA2}) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g, &RadioGroup::customContextMenuRequested, this, [this, g](const QPoint& at) {
            QMenu menu(this);
            // The boxes keep their values until the next click in a group.
            menu.addAction(u"Χωρίς επιλογή"_s, this, [g] { g->SetItemIndex(-1); });
            menu.exec(g->mapToGlobal(at));
        });
    }
    // However many cases an area has, the window keeps to the screen with «Επιλογή» in sight:
    // the cases scroll, and the focus brings the case it reaches into view.
    QScrollArea* detailsScroll = NewScrollBox(this, details);
    detailsScroll->setObjectName(u"sbDetails"_s);
    Body()->addWidget(detailsScroll, 1);
}

void TfiDimoiList_G::AddTableRow(const Table& ghsm) {
    AddRow({QString::number(ghsm.FieldByName(u"AA"_s).AsInteger()),
            ghsm.FieldByName(u"Nomarxia"_s).AsString(), ghsm.FieldByName(u"Dimos"_s).AsString(),
            ghsm.FieldByName(u"DimDiam"_s).AsString()});
}

void TfiDimoiList_G::RowShown(int row) {
    const QString key = Cell(row, 0);
    bool isNumber = false;
    const int aa = key.toInt(&isNumber);
    // A key that is not a number, or not in ghsm_, leaves the details as they were. Otherwise
    // ghsm_ stays on that row for ShowArea's reads of Toarx.
    if (!isNumber || !ghsm_.FindKey({aa}))
        return;
    PickerForm::RowShown(row);
    // The three detail boxes take the grid's columns 1 to 3 in order.
    for (int i = 0; i < details_.size(); ++i)
        details_[i]->setText(Cell(row, i + 1));
    // Only a change of area rebuilds the groups, so showing the same row again keeps the user's
    // choices.
    if (key != areaKey_) {
        areaKey_ = key;
        ShowArea();
    }
}

// A new area: its cases rebuilt, the choices it makes of itself, the values.
void TfiDimoiList_G::ShowArea() {
    const bool onArea = !areaKey_.isEmpty();
    edTOArx->setText(onArea ? FormatNumber(ghsm_.FieldByName(u"Toarx"_s).AsFloat(), 2) : QString());
    area_ = onArea ? BuildArea(ReadAreaCases(ghsd_, areaKey_.toInt())) : AghsArea{};
    rgABA->SetItems(area_.aba);
    rgEBA1->SetItems(area_.eba1);
    rgEBA2->SetItems(area_.eba2);
    rgSea->SetItemIndex(-1);
    ShrinkGroup(rgABA, area_.abaShrunk);
    // The street-front group is never shrunk to one line.
    ShrinkGroup(rgEBA1, false);
    ShrinkGroup(rgEBA2, area_.eba2Shrunk);
    rgSea->setVisible(area_.seaShown);
    SetChoice(area_.preset);
}

// A group as high as its caption and its items, up to a few lines; the rest scrolls. A group
// of one case or none is as high as that case.
void TfiDimoiList_G::ShrinkGroup(RadioGroup* group, bool shrunk) {
    QScrollArea* scroll = scrolls_.value(group);
    if (!scroll)
        return;
    // For example, 8 cases show 5 lines when not shrunk and 1 line when shrunk.
    const int shown = std::min(shrunk ? 1 : int(group->Count()), kMostLines);
    const int lineHeight = group->Count() > 0 ? group->Item(0)->sizeHint().height() : 0;
    // The group's height without its items, taking every item to be as high as the first. For
    // example, a size hint of 140 with 4 items of 25 gives 40, so 4 shown lines need 140.
    const int empty = group->sizeHint().height() - lineHeight * int(group->Count());
    scroll->setFixedHeight(empty + lineHeight * shown);
}

void TfiDimoiList_G::SetChoice(const AghsChoice& choice) {
    rgABA->SetItemIndex(choice.aba);
    rgEBA1->SetItemIndex(choice.eba1);
    rgEBA2->SetItemIndex(choice.eba2);
    rgSea->SetItemIndex(choice.sea);
    // Recompute is called here directly, so the boxes follow the preset as well as the clicks
    // connected to it.
    Recompute();
}

AghsChoice TfiDimoiList_G::Choice() const {
    return {rgABA->ItemIndex(), rgEBA1->ItemIndex(), rgEBA2->ItemIndex(), rgSea->ItemIndex()};
}

void TfiDimoiList_G::Recompute() {
    // The indexes of all four groups, -1 where nothing is chosen, go with the area's cases into
    // ComputeValues.
    const AghsValues v = ComputeValues(area_, Choice());
    edABA->setText(FormatAmountCell(v.aba));
    edEBA->setText(FormatAmountCell(v.eba));
}

void TfiDimoiList_G::SetPrintHook(PrintHook hook) {
    printHook_ = std::move(hook);
    // The label works only while a hook is set; an empty hook disables it again.
    lbPrintEpiloges->setEnabled(bool(printHook_));
}

void TfiDimoiList_G::PrintLists() {
    if (!printHook_)
        return;
    // details_ holds the regional unit, municipality and community boxes, in the order
    // MakeDetailPanel was given them.
    printHook_({details_[0]->text(), details_[1]->text(), details_[2]->text(), rgABA->Items(),
                rgEBA1->Items(), rgEBA2->Items(), area_.seaShown});
}

bool TfiDimoiList_G::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lbPrintEpiloges && event->type() == QEvent::MouseButtonRelease &&
        lbPrintEpiloges->isEnabled()) {
        PrintLists();
        // The release is consumed here; a release on a disabled label falls through to the base
        // filter.
        return true;
    }
    return PickerForm::eventFilter(watched, event);
}
