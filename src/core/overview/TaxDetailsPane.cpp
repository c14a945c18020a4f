/*
 * Builds the declaration detail pane inside a scroll area: a value pane at the top and two group
 * boxes of five party panels each. Reset hides every party panel and empties the description and
 * the value. SetTitle sets the description, and Show sets the value caption, the value and the
 * group titles, then fills and shows only the panels named by the details' parties. The overview
 * calls Reset before the other two, so a panel that the new details do not name stays hidden.
 */
#include "TaxDetailsPane.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/overview/OverviewStyle.h"
#include "core/widgets/ElidedLabel.h"
#include "core/widgets/ScrollBox.h"

using namespace Qt::StringLiterals;

namespace {

// Builds a value label: elided when long, plain text, selectable, in the value style; callers may
// restyle it afterwards.
QLabel* ValueLabel(const QString& name, QWidget* parent) {
    auto* label = new ElidedLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    StyleValue(label);
    return label;
}

} // namespace

TaxDetailsPane::TaxDetailsPane(QWidget* parent) : QScrollArea(parent) {
    setObjectName(u"sbTaxDetails"_s);
    MakeScrollBox(this);
    auto* content = new QWidget;
    content->setObjectName(u"sbTaxDetailsContent"_s);
    StylePage(content);

    pnAxia_ = new QFrame(content);
    pnAxia_->setObjectName(u"pnAxia"_s);
    StyleDetailPane(pnAxia_);
    auto* heading = new QLabel(u"Λεπτομέρειες Δήλωσης :"_s, pnAxia_);
    StyleTitle(heading);
    lbForTitle_ = ValueLabel(u"lbForTitle"_s, pnAxia_);
    // The description label is restyled after ValueLabel's value style, so it shows in navy like
    // the heading.
    StyleTitle(lbForTitle_);
    lbAxia_ = new QLabel(pnAxia_);
    lbAxia_->setObjectName(u"lbAxia"_s);
    // Only the caption's text comes from the details, as AxiaCaption in Show; Reset does not clear
    // it.
    StyleCaption(lbAxia_);
    lbTAxia_ = ValueLabel(u"lbTAxia"_s, pnAxia_);
    auto* axia = new QGridLayout(pnAxia_);
    axia->setContentsMargins(16, 10, 16, 10);
    axia->setHorizontalSpacing(10);
    axia->addWidget(heading, 0, 0);
    axia->addWidget(lbForTitle_, 0, 1);
    axia->addWidget(lbAxia_, 1, 0);
    axia->addWidget(lbTAxia_, 1, 1);
    axia->setColumnStretch(1, 1);

    // The digit passed here becomes the first digit of the value labels' names: group 1 gives
    // lbPn11AFM to lbPn15FName, group 2 gives lbPn21AFM to lbPn25FName. MakeGroup returns a box
    // without a parent, so each box is then given the content widget as parent.
    gbPolites_ = MakeGroup(u"gbPolites"_s, u"pnPolites"_s, u"lbPolitis"_s, 1, polites_);
    gbAgorastes_ = MakeGroup(u"gbAgorastes"_s, u"pnAgorastes"_s, u"lbAgorastis"_s, 2, agorastes_);
    gbPolites_->setParent(content);
    gbAgorastes_->setParent(content);

    auto* groups = new QHBoxLayout;
    groups->setSpacing(12);
    groups->addWidget(gbPolites_, 1, Qt::AlignTop);
    groups->addWidget(gbAgorastes_, 1, Qt::AlignTop);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 8, 0);
    layout->setSpacing(12);
    layout->addWidget(pnAxia_);
    layout->addLayout(groups);
    layout->addStretch(1);
    // The content is set as the scroll area's widget only after it is fully laid out; Reset then
    // starts the pane with no party shown.
    setWidget(content);
    Reset();
}

// Fills panels[n - 1] with the n-th panel. Example: pnPolites, lbPolitis and group 1 with n = 3
// give frame pnPolites3, title lbPolitis3 and values lbPn13AFM to lbPn13FName.
QGroupBox* TaxDetailsPane::MakeGroup(const QString& name, const QString& panelName,
                                     const QString& titleName, int group, PartyPanel (&panels)[5]) {
    auto* box = new QGroupBox;
    box->setObjectName(name);
    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(8);
    static const char16_t* const captions[] = {u"Α.Φ.Μ. :", u"Επώνυμο/ία :", u"Όνομα :",
                                               u"Πατρώνυμο :"};
    for (int n = 1; n <= 5; ++n) {
        PartyPanel& p = panels[n - 1];
        p.panel = new QFrame(box);
        p.panel->setObjectName(panelName + QString::number(n));
        StyleDetailPane(p.panel);
        p.title = new QLabel(p.panel);
        p.title->setObjectName(titleName + QString::number(n));
        StyleTitle(p.title);
        const QString prefix = u"lbPn%1%2"_s.arg(group).arg(n);
        p.afm = ValueLabel(prefix + u"AFM"_s, p.panel);
        p.bigName = ValueLabel(prefix + u"BigName"_s, p.panel);
        p.name = ValueLabel(prefix + u"Name"_s, p.panel);
        p.fName = ValueLabel(prefix + u"FName"_s, p.panel);
        auto* grid = new QGridLayout(p.panel);
        grid->setContentsMargins(12, 8, 12, 8);
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(4);
        grid->addWidget(p.title, 0, 0, 1, 2);
        // The values follow the captions' order: AFM, family name, first name, father's name.
        QLabel* const values[] = {p.afm, p.bigName, p.name, p.fName};
        for (int row = 0; row < 4; ++row) {
            auto* caption = new QLabel(QString::fromUtf16(captions[row]), p.panel);
            StyleCaption(caption);
            grid->addWidget(caption, row + 1, 0, Qt::AlignRight);
            grid->addWidget(values[row], row + 1, 1);
        }
        grid->setColumnStretch(1, 1);
        layout->addWidget(p.panel);
    }
    return box;
}

void TaxDetailsPane::Reset() {
    // Hides all five panels of both groups; the group titles and the value caption keep their old
    // text until the next Show.
    for (PartyPanel* group : {polites_, agorastes_}) {
        for (int i = 0; i < 5; ++i)
            group[i].panel->hide();
    }
    lbForTitle_->clear();
    lbTAxia_->clear();
    pnAxia_->show();
}

void TaxDetailsPane::SetTitle(const QString& description) {
    lbForTitle_->setText(description);
}

void TaxDetailsPane::Show(const TaxFormDetails& details) {
    lbAxia_->setText(details.AxiaCaption);
    lbTAxia_->setText(details.Axia);
    gbPolites_->setTitle(details.FirstGroup);
    gbAgorastes_->setTitle(details.SecondGroup);
    Fill(polites_, details.First);
    Fill(agorastes_, details.Second);
}

// Each party fills the panel of its Slot (1 to 5), and a slot outside that range is skipped. If
// two parties share a slot, the later one overwrites the earlier. An empty title is hidden, so no
// blank row shows. Panels that no party names keep their hidden state from Reset.
void TaxDetailsPane::Fill(PartyPanel (&panels)[5], const std::vector<TaxParty>& parties) {
    for (const TaxParty& party : parties) {
        if (party.Slot < 1 || party.Slot > 5)
            continue;
        PartyPanel& p = panels[party.Slot - 1];
        p.title->setText(party.Title);
        p.title->setVisible(!party.Title.isEmpty());
        p.afm->setText(party.AFM);
        p.bigName->setText(party.BigName);
        p.name->setText(party.Name);
        p.fName->setText(party.FName);
        p.panel->show();
    }
}
