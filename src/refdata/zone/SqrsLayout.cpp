/*
 * Builds TfiSqr's window and routes its keyboard and mouse input. BuildWindow stacks the
 * second-street filter, the block list, the frontage and position boxes beside the eight result
 * boxes, and the closing buttons; the list and the result boxes are wired straight to session_.
 * SetCaptionsByKind reshapes the boxes for the engine's sheet kind, at construction and again on
 * each show. One eventFilter serves the filter box, the grid, every check box, frontage label and
 * result box. It supplies the highlight of the focused box, toggling through a label, and the
 * Enter and F6 keys.
 */
#include "refdata/zone/Sqrs.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

#include "core/common/Common.h"
#include "core/widgets/BoxExit.h"
#include "core/widgets/ExitRule.h"
#include "core/widgets/GreekKeyEdit.h"
#include "core/widgets/RowList.h"
#include "refdata/zone/ZoneValues.h"

using namespace Qt::StringLiterals;

namespace {

// Sets the object name and returns the same widget, so creating, naming and assigning fit in one
// expression.
template <typename T> T* Named(T* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

QLabel* HelpLine(const QString& text) {
    auto* l = new QLabel(text);
    l->setWordWrap(true);
    return l;
}

} // namespace

void TfiSqr::BuildWindow() {
    setWindowTitle(u"Εύρεση του Οικοδομικού Τετραγώνου και προσδιορισμός των Προσόψεων του "
                   u"Ακινήτου"_s);
    auto* top = new QVBoxLayout(this);
    top->addWidget(HelpLine(u"Κάθε γραμμή του παρακάτω καταλόγου αποτελεί ένα Οικοδομικό "
                            u"Τετράγωνο με τις οδούς που το περιβάλλουν."_s));
    top->addWidget(HelpLine(u"Αν επιθυμείτε να περιορίσετε τα Οικοδομικά Τετράγωνα που "
                            u"εμφανίζονται στον παρακάτω κατάλογο πληκτρολογήστε"_s));
    auto* second = new QHBoxLayout;
    second->addWidget(new QLabel(u"τα τρία τουλάχιστον πρώτα γράμματα μίας 2ης οδού του Ο.Τ. "
                                 u"που ψάχνετε : "_s));
    edSecRoad = Named(new GreekKeyEdit, u"edSecRoad"_s);
    edSecRoad->setMaxLength(30);
    // Lets eventFilter turn Enter here into applying the second-street filter.
    edSecRoad->installEventFilter(this);
    second->addWidget(edSecRoad, 1);
    imgSelectSecRoad = Named(new QToolButton, u"imgSelectSecRoad"_s);
    imgSelectSecRoad->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    imgSelectSecRoad->setToolTip(u"Περιορισμός στα Ο.Τ. της 2ης οδού"_s);
    connect(imgSelectSecRoad, &QToolButton::clicked, this, &TfiSqr::imgSelectSecRoadClick);
    second->addWidget(imgSelectSecRoad);
    top->addLayout(second);
    top->addWidget(HelpLine(u"(Για επαναφορά όλων των Οικοδομικών Τετραγώνων αφήστε κενό το "
                            u"πεδίο της 2ης οδού και πατήστε στο κουμπί)"_s));
    // The list takes the stretch, so resizing the window grows the grid.
    top->addWidget(BuildList(), 1);

    auto* lower = new QHBoxLayout;
    lower->addWidget(BuildFrontages(), 1);
    lower->addWidget(BuildResults());
    top->addLayout(lower);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btSelectSynts = Named(new QPushButton(u"Επιλογή Συντελεστών "_s), u"btSelectSynts"_s);
    btCancelSynts = Named(new QPushButton(u"Έξοδος χωρίς επιλογή"_s), u"btCancelSynts"_s);
    // Without autoDefault, Enter does not press these buttons even while one has focus; only a
    // click or Space does.
    btSelectSynts->setAutoDefault(false);
    btCancelSynts->setAutoDefault(false);
    connect(btSelectSynts, &QPushButton::clicked, this, &TfiSqr::btOkSqrClick);
    DiscardsWindow(btCancelSynts, this);
    buttons->addWidget(btSelectSynts);
    buttons->addWidget(btCancelSynts);
    top->addLayout(buttons);
    resize(1100, 700);
}

QWidget* TfiSqr::BuildList() {
    grSqr = Named(new QTableView, u"grSqr"_s);
    // The session's list and current row: a row the user moves to is the session's.
    grSqr->setModel(&session_.Model());
    grSqr->setSelectionModel(&session_.Selection());
    // Up and Down choose the block; Tab and Shift+Tab leave the list on it.
    MakeRowList(grSqr);
    grSqr->verticalHeader()->hide();
    for (int c = 0; c < 6; ++c)
        grSqr->setColumnWidth(c, 130);
    grSqr->installEventFilter(this);

    // Hidden children of the grid that ShowBlock fills with the current block's two codes.
    edSQRDimCode = Named(new QLineEdit(grSqr), u"edSQRDimCode"_s);
    edSQRTetraCode = Named(new QLineEdit(grSqr), u"edSQRTetraCode"_s);
    edSQRDimCode->hide();
    edSQRTetraCode->hide();

    PopupMenu1 = Named(new QMenu(grSqr), u"PopupMenu1"_s);
    const auto item = [this](const QString& name, const QString& text, QKeySequence key,
                             void (TfiSqr::*slot)()) {
        auto* a = Named(new QAction(text, grSqr), name);
        a->setShortcut(key);
        // WidgetShortcut makes F3, F5 and F6 act only while the grid has focus. F6 pressed
        // elsewhere is caught in eventFilter.
        a->setShortcutContext(Qt::WidgetShortcut);
        connect(a, &QAction::triggered, this, slot);
        PopupMenu1->addAction(a);
        grSqr->addAction(a);
    };
    item(u"miSecRoad"_s, u" Αναζήτηση 2ου Δρόμου"_s, QKeySequence(Qt::Key_F3),
         &TfiSqr::miSecRoadClick);
    item(u"miAllRoads"_s, u"Επαναφορά όλων των τετραγώνων"_s, QKeySequence(Qt::Key_F5),
         &TfiSqr::miAllRoadsClick);
    item(u"D1"_s, u"Ειδικό ΣΑΟ    (D...)"_s, QKeySequence(Qt::Key_F6), &TfiSqr::btEidikoSAOClick);
    grSqr->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grSqr, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(grSqr->viewport()->mapToGlobal(at)); });
    return grSqr;
}

QWidget* TfiSqr::BuildFrontages() {
    auto* panel = new QWidget;
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    const auto group = [this](const QString& name, const QString& title, const QString& prefix,
                              std::array<QCheckBox*, 8>& boxes, std::array<QLabel*, 8>& labels,
                              int which) {
        auto* g = Named(new QGroupBox(title), name);
        auto* grid = new QGridLayout(g);
        // Rows 1 to 6 take the block's streets from ShowBlock, and row 7 takes a fixed caption;
        // slot 0 stays null.
        for (int i = 1; i <= 7; ++i) {
            boxes[size_t(i)] = Named(new QCheckBox, u"cb%1%2"_s.arg(prefix).arg(i));
            labels[size_t(i)] = Named(new QLabel, u"lb%1%2"_s.arg(prefix).arg(i));
            // The label is filtered so that a press on it toggles its box, which a plain QLabel
            // would not do.
            labels[size_t(i)]->installEventFilter(this);
            boxes[size_t(i)]->installEventFilter(this);
            grid->addWidget(boxes[size_t(i)], i - 1, 0);
            grid->addWidget(labels[size_t(i)], i - 1, 1);
            // clicked fires only on user action, not on the setChecked in ShowBoxes, so showing
            // the session's boxes does not report back to it.
            connect(boxes[size_t(i)], &QCheckBox::clicked, this,
                    [this, which, i] { BoxClicked(which, i); });
        }
        grid->setColumnStretch(1, 1);
        return g;
    };
    gbProsop = group(u"gbProsop"_s, u"Προσόψεις ακινήτου"_s, u"D"_s, cbD, lbD, 0);
    gbProsopOikop = group(u"gbProsopOikop"_s, u"Προσόψεις Οικοπέδου"_s, u"O"_s, cbO, lbO, 1);
    lbD[7]->setText(u"Aκάλυπτος ή χωρίς πρόσοψη"_s);
    lbO[7]->setText(u"Τυφλό"_s);
    row->addWidget(gbProsop, 1);
    row->addWidget(gbProsopOikop, 1);

    pnThesi = Named(new QWidget, u"pnThesi"_s);
    auto* pl = new QVBoxLayout(pnThesi);
    pl->setContentsMargins(0, 0, 0, 0);
    // The caption for kind 2; SetCaptionsByKind retitles the group for kind 5.
    gbThesi = Named(new QGroupBox(u"θέση της επαγγελματικής στέγης :"_s), u"gbThesi"_s);
    auto* tl = new QVBoxLayout(gbThesi);
    const QString captions[] = {u"Στο ισόγειο ή στο υπόγειο"_s,
                                u"Κάτω από την επιφάνεια του εδάφους"_s, u"Σε άλλο όροφο"_s};
    for (int i = 1; i <= 3; ++i) {
        cbT[size_t(i)] = Named(new QCheckBox(captions[i - 1]), u"cbT%1"_s.arg(i));
        cbT[size_t(i)]->installEventFilter(this);
        tl->addWidget(cbT[size_t(i)]);
        connect(cbT[size_t(i)], &QCheckBox::clicked, this, [this, i] { BoxClicked(2, i); });
    }
    tl->addStretch();
    pl->addWidget(gbThesi);
    row->addWidget(pnThesi);
    return panel;
}

QWidget* TfiSqr::BuildResults() {
    auto* g = Named(new QGroupBox(u"Συντελεστές"_s), u"gbSynt"_s);
    auto* grid = new QGridLayout(g);
    const QString captions[] = {u"Ζώνη"_s,     u"Τ.Ζ."_s, u"Σ.Ε."_s, u"Σ.Α.Ο."_s,
                                u"Τ. Σ.Α.Ο"_s, u"Σ.Ο"_s,  u"T.O."_s, u"Κ"_s};
    const QString names[] = {u"Zoni"_s, u"TZ"_s, u"SE"_s, u"SAO"_s,
                             u"TSAO"_s, u"SO"_s, u"TO"_s, u"K"_s};
    // Boxes are laid out in kSqrResults order, and captions and names are matched to them by
    // index, so the three lists must stay aligned.
    std::array<QLineEdit*, 8>& edits = resultBoxes_;
    for (int i = 0; i < 8; ++i) {
        resultLabels_[size_t(i)] = Named(new QLabel(captions[i]), u"lb"_s + names[i]);
        edits[size_t(i)] = Named(new QLineEdit, u"ed"_s + names[i]);
        edits[size_t(i)]->installEventFilter(this);
        grid->addWidget(resultLabels_[size_t(i)], i, 0);
        grid->addWidget(edits[size_t(i)], i, 1);
        // Whatever puts a text into the box, the session holds it too.
        QString SqrTexts::*box = kSqrResults[size_t(i)];
        // textChanged fires for typed and programmatic text alike, so text shown through ShowText
        // also goes back through TextTyped.
        connect(edits[size_t(i)], &QLineEdit::textChanged, this,
                [this, box](const QString& text) { session_.TextTyped(box, text); });
        // Only the results that hold numbers get the exit rule that refuses a non-number.
        if (HoldsNumber(box))
            SetExitRule(edits[size_t(i)],
                        [this, box, edit = edits[size_t(i)]] { ResultLeft(box, edit); });
    }
    edZoni = edits[0];
    edTZ = edits[1];
    edSE = edits[2];
    edSAO = edits[3];
    edTSAO = edits[4];
    edSO = edits[5];
    edTO = edits[6];
    edK = edits[7];
    btEidikoSAO = Named(new QPushButton(u"Ειδικό ΣΑΟ"_s), u"btEidikoSAO"_s);
    btEidikoSO = Named(new QPushButton(u"Ειδικό ΣΟ"_s), u"btEidikoSO"_s);
    for (QPushButton* b : {btEidikoSAO, btEidikoSO}) {
        b->setAutoDefault(false);
        b->hide();
    }
    // Rows 4 and 5 are the Τ. Σ.Α.Ο and Σ.Ο rows, the results these buttons compute into.
    grid->addWidget(btEidikoSAO, 4, 2);
    grid->addWidget(btEidikoSO, 5, 2);
    connect(btEidikoSAO, &QPushButton::clicked, this, &TfiSqr::btEidikoSAOClick);
    connect(btEidikoSO, &QPushButton::clicked, this, &TfiSqr::btEidikoSOClick);
    // Each change of the SAO text, typed or set by code, decides again whether the special SAO
    // button shows.
    connect(edSAO, &QLineEdit::textChanged, this, &TfiSqr::edSAOChange);
    // textEdited fires only on typing, so text put in by code does not re-enter this handler. The
    // text is set only when reformatting changed it.
    connect(edTZ, &QLineEdit::textEdited, this, [this] {
        // The typed price shown again with a dot every three digits.
        QString s = edTZ->text();
        RemoveDots(s);
        AddThousandDots(s);
        if (s != edTZ->text())
            session_.SetText(&SqrTexts::TZ, s);
    });
    return g;
}

void TfiSqr::SetCaptionsByKind() {
    const int kind = ZoneEngine().ZoneSheetKind;
    // Kinds 2 and 5 have a position panel; kind 3 has no plot frontages.
    const bool thesi = kind == 2 || kind == 5;
    pnThesi->setVisible(thesi);
    pnThesi->setEnabled(thesi);
    gbProsopOikop->setVisible(kind != 3);
    for (int i = 1; i <= 3; ++i) {
        // Trace: kind 2 shows all three position boxes and kind 5 only the second. For other kinds
        // on || !thesi is true, but the panel itself is hidden.
        const bool on = kind == 2 || (kind == 5 && i == 2);
        cbT[size_t(i)]->setVisible(on || !thesi);
        cbT[size_t(i)]->setEnabled(on || !thesi);
    }
    switch (kind) {
    case 1:
    case 4:
        lbD[7]->setText(u"Aκάλυπτος ή χωρίς πρόσοψη"_s); // the first letter is the Latin A
        gbProsop->setTitle(kind == 1 ? u"Προσόψεις ακινήτου"_s : u"Προσόψεις αποθήκης"_s);
        break;
    case 2:
        gbThesi->setTitle(u"θέση της επαγγελματικής στέγης :"_s);
        cbT[2]->setText(u"Κάτω από την επιφάνεια του εδάφους"_s);
        lbD[7]->setText(u"Ακάλυπτο αίθριο ή στοά"_s);
        gbProsop->setTitle(u"Προσόψεις ακινήτου"_s);
        break;
    case 3:
        lbD[7]->setText(u"Τυφλό"_s);
        gbProsop->setTitle(u"Προσόψεις Οικοπέδου"_s);
        break;
    case 5:
        gbThesi->setTitle(u"Η θέση στάθμευσης βρίσκεται :"_s);
        cbT[2]->setText(u"Σε κλειστό ισόγειο χώρο "_s);
        lbD[7]->setText(u"Τυφλό"_s);
        gbProsop->setTitle(u"Προσόψεις θέσης στάθμευσης"_s);
        break;
    default:
        break;
    }
    // Kinds outside 1 to 5 keep whatever captions were last set.
    if (kind >= 1 && kind <= 5) {
        gbProsopOikop->setTitle(u"Προσόψεις Οικοπέδου"_s);
        lbO[7]->setText(u"Τυφλό"_s);
    }
}

void TfiSqr::showEvent(QShowEvent* e) {
    FinishedDialog::showEvent(e);
    // The sheet kind is read from the engine again, so the captions follow it as it stands when
    // the window appears. Focus then starts on the list.
    SetCaptionsByKind();
    grSqr->setFocus();
}

void TfiSqr::HighlightBox(QWidget* box, bool on) {
    QLabel* label = nullptr;
    // Only frontage boxes have a paired label; a position box is highlighted alone.
    for (int i = 1; i <= 7; ++i) {
        if (box == cbD[size_t(i)])
            label = lbD[size_t(i)];
        else if (box == cbO[size_t(i)])
            label = lbO[size_t(i)];
    }
    for (QWidget* w : {box, static_cast<QWidget*>(label)}) {
        if (w == nullptr)
            continue;
        // Starts from the dialog's palette, so switching off restores the normal colours and drops
        // the fill.
        QPalette p = palette();
        if (on) {
            p.setColor(QPalette::Window, p.color(QPalette::Highlight));
            p.setColor(QPalette::WindowText, Qt::white);
        }
        w->setAutoFillBackground(on);
        w->setPalette(p);
    }
}

bool TfiSqr::eventFilter(QObject* watched, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(watched);
    const bool isBox = qobject_cast<QCheckBox*>(w) != nullptr;
    switch (e->type()) {
    case QEvent::FocusIn:
        if (isBox)
            HighlightBox(w, true);
        break;
    case QEvent::FocusOut:
        // Clears every box, not only the one losing focus. The FocusIn that follows then lights
        // only the newly focused box.
        if (isBox) {
            for (int i = 1; i <= 7; ++i) {
                HighlightBox(cbD[size_t(i)], false);
                HighlightBox(cbO[size_t(i)], false);
            }
            for (int i = 1; i <= 3; ++i)
                HighlightBox(cbT[size_t(i)], false);
        }
        break;
    case QEvent::MouseButtonPress:
        // Only frontage labels match here; presses on the boxes themselves fall through to their
        // normal handling.
        for (int i = 1; i <= 7; ++i) {
            for (auto [labels, boxes, group] : {std::tuple{&lbD, &cbD, 0}, {&lbO, &cbO, 1}}) {
                if (w != (*labels)[size_t(i)])
                    continue;
                QCheckBox* box = (*boxes)[size_t(i)];
                box->setFocus();
                // setChecked does not emit clicked, so BoxClicked is called directly. Returning
                // true keeps the press from going further.
                box->setChecked(!box->isChecked());
                BoxClicked(group, i);
                return true;
            }
        }
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (w == edSecRoad && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            imgSelectSecRoadClick();
            return true; // swallowed
        }
        if (w == grSqr && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // Enter in the list moves the focus to the next widget instead of pressing a button,
            // and the chosen block stays selected.
            focusNextChild();
            return true;
        }
        // F6 from the boxes and results runs the special SAO. The grid has its own F6 action, and
        // the filter box is left out.
        if (w != grSqr && w != edSecRoad && key->key() == Qt::Key_F6) {
            btEidikoSAOClick();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return FinishedDialog::eventFilter(watched, e);
}
