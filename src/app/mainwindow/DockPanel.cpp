/*
 * DockPanel stacks a docked widget above a fixed-height status bar and shows an empty placeholder
 * while nothing is docked. The status bar holds the valuation-date panel, a comment panel, an
 * unsaved-changes notice and a note that hides itself after NoteMilliseconds. A help-video panel
 * sits outside the layout and floats over the docked form at the top right, moved back into place
 * on every dock, toggle and resize.
 */
#include "DockPanel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/mainwindow/MenuWidgets.h"
#include "core/widgets/MenuPictures.h"
#include "platform/base/Fonts.h"

namespace {

const QColor kDockColor(236, 239, 243);

// Builds a plain-text status cell with a minimum width, so a longer text widens the cell rather
// than being cut.
QLabel* StatusPanel(const char* name, int width, QWidget* parent) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setMinimumWidth(width); // wider for a longer text: a form's caption shows whole
    panel->setTextFormat(Qt::PlainText);
    panel->setStyleSheet(QStringLiteral("QLabel { padding-left: 6px; color: rgb(24,70,130);"
                                        " border-right: 1px solid rgb(128,166,212); }"));
    return panel;
}

} // namespace

DockPanel::DockPanel(QWidget* parent)
    : QWidget(parent), layout_(new QVBoxLayout(this)), empty_(new QWidget(this)) {
    setObjectName(QStringLiteral("pnDockPanel"));
    setAutoFillBackground(true);
    SetPanelColor(this, kDockColor);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    // The placeholder holds the stretch while nothing is docked, and the status bar stays as the
    // last item.
    layout_->addWidget(empty_, 1);
    layout_->addWidget(BuildStatusBar());

    // Filled by the help videos.
    pnVideoHelp_ = MakePanel(QStringLiteral("pnVideoHelp"), QColor(70, 142, 222), this);
    pnVideoHelp_->setFixedWidth(210);
    // Its width is fixed at 210; resize only gives it an initial height of 31.
    pnVideoHelp_->resize(210, 31);
    pnVideoHelp_->hide();
}

QWidget* DockPanel::BuildStatusBar() {
    QWidget* bar = MakePanel(QStringLiteral("pnStatusBar"), MenuColors::StatusBar, this);
    bar->setFont(ScreenFont(QStringLiteral("Arial"), kMinScreenPointSize));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pnCalcDate_ = StatusPanel("pnCalcDate", 350, bar);
    pnCalcDate_->hide();
    // The valuation date is read at a glance.
    pnCalcDate_->setFont(ScreenFont(QStringLiteral("Arial"), kMinScreenPointSize + 1, true));
    // The comment panel comes after the date panel, whether or not the date panel is shown.
    pnSxolia_ = StatusPanel("pnSxolia", 350, bar);
    layout->addWidget(pnCalcDate_);
    layout->addWidget(pnSxolia_);

    pnSave_ = new QWidget(bar);
    pnSave_->setObjectName(QStringLiteral("pnSave"));
    auto* save = new QHBoxLayout(pnSave_);
    save->setContentsMargins(6, 0, 6, 0);
    save->setSpacing(5);
    auto* picture = new QLabel(pnSave_);
    picture->setObjectName(QStringLiteral("imSave"));
    picture->setPixmap(MenuPicture(QStringLiteral("modified")));
    picture->setToolTip(QStringLiteral("Τα στοιχεία του ακινήτου έχουν μεταβληθεί"));
    auto* note = new QLabel(QStringLiteral("Οι αλλαγές στη δήλωση δεν έχουν αποθηκευτεί"), pnSave_);
    note->setObjectName(QStringLiteral("lbSave"));
    note->setStyleSheet(QStringLiteral("color: rgb(150,40,20); font-weight: bold;"));
    save->addWidget(picture);
    save->addWidget(note);
    pnSave_->hide();
    layout->addWidget(pnSave_);

    lbNote_ = new QLabel(bar);
    lbNote_->setObjectName(QStringLiteral("lbNote"));
    lbNote_->setTextFormat(Qt::PlainText);
    lbNote_->setStyleSheet(
        QStringLiteral("QLabel { padding-left: 6px; color: %1; font-weight: bold; }")
            .arg(MenuColors::Note.name()));
    lbNote_->hide();
    layout->addWidget(lbNote_);
    noteTimer_ = new QTimer(this);
    noteTimer_->setSingleShot(true);
    // Each note hides itself once the single-shot timer fires.
    noteTimer_->setInterval(NoteMilliseconds);
    connect(noteTimer_, &QTimer::timeout, lbNote_, &QWidget::hide);
    layout->addStretch(1);
    // As tall as the tallest line of its texts, the bold date's, and a little room.
    bar->setFixedHeight(std::max(21, QFontMetrics(pnCalcDate_->font()).height() + 4));
    return bar;
}

void DockPanel::Dock(QWidget* form) {
    empty_->hide();
    // The form goes in at index 0, above the status bar, and takes the stretch from the hidden
    // placeholder.
    layout_->insertWidget(0, form, 1);
    form->show();
    PlaceVideoPanel();
}

void DockPanel::Undock(QWidget* form) {
    form->hide();
    // removeWidget only takes the widget out of the layout; it stays alive as a child, and the
    // caller decides its fate.
    layout_->removeWidget(form);
    empty_->show();
}

void DockPanel::SetSxolia(const QString& text) {
    pnSxolia_->setText(text);
}

void DockPanel::ShowCalcDate(const QString& text) {
    pnCalcDate_->setText(text);
    pnCalcDate_->show();
}

void DockPanel::HideCalcDate() {
    pnCalcDate_->hide();
    pnCalcDate_->clear();
}

void DockPanel::ShowSaveNotice(bool on) {
    pnSave_->setVisible(on);
}

void DockPanel::ShowNote(const QString& text) {
    lbNote_->setText(text);
    lbNote_->show();
    // Restarting the timer means a second note within the interval keeps the label up for a full
    // interval again.
    noteTimer_->start();
}

void DockPanel::ToggleVideoPanel() {
    pnVideoHelp_->setVisible(!pnVideoHelp_->isVisible());
    PlaceVideoPanel();
}

void DockPanel::HideVideoPanel() {
    pnVideoHelp_->hide();
}

void DockPanel::PlaceVideoPanel() {
    // The panel keeps an 8-pixel margin from the top and right edges: a width of 1000 puts it at x
    // = 1000 − 210 − 8 = 782, y = 8.
    pnVideoHelp_->move(width() - pnVideoHelp_->width() - 8, 8);
    pnVideoHelp_->raise(); // over the docked form
}

void DockPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceVideoPanel();
}
