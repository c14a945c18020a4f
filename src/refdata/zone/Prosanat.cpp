/*
 * Runs the position dialog. The constructor builds six buttons in a 2×3 grid, each with an event
 * filter, so focus moving between them drives the drawing's marker. On every show, FormActivate
 * resets Answer, sets the street name, shows one drawing and sets the button captions, all from
 * ChoiceCount and Side. ChoiceCount, Side and Streets must therefore be set before the dialog is
 * shown, as AskProsanatolismosDialog does.
 */
#include "Prosanat.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/services/Prompts.h"
#include "refdata/zone/ProsanatDrawing.h"

using namespace Qt::StringLiterals;

namespace {

// The marker each button shows: with one axis the middle button is the right side.
constexpr int kOneAxisMarker[] = {1, 3, 2};
// Indexed by button: buttons 1 to 3 give markers 4, 6 and 8 (the parts), and buttons 4 to 6 give
// 5, 7 and 9 (left axis, right axis, both). This follows the captions' order.
constexpr int kTwoAxesMarker[] = {4, 6, 8, 5, 7, 9};

} // namespace

TfiProsanatolismos::TfiProsanatolismos(QWidget* parent)
    : QDialog(parent), od1(new QLabel), Panel1(new ProsanatDrawing(1)),
      Panel5(new ProsanatDrawing(2)) {
    setObjectName(u"fiProsanatolismos"_s);
    setWindowTitle(u"Θέση του ακινήτου στο Οικ. Τετράγωνο"_s);
    od1->setObjectName(u"od1"_s);
    Panel1->setObjectName(u"Panel1"_s);
    Panel5->setObjectName(u"Panel5"_s);
    QFont bold = od1->font();
    bold.setBold(true);
    od1->setFont(bold);

    auto* label1 = new QLabel(u"Το ακίνητο που επιλέγατε ανήκει σε σύνθετη περίπτωση όπως "
                              u"δείχνει το πιο πάνω σχήμα."_s);
    label1->setObjectName(u"Label1"_s);
    label1->setWordWrap(true);
    auto* label2 = new QLabel(u"Επιλέξτε τη θέση του ακινήτου σε σχέση με το νοητό άξονα του "
                              u"δρόμου που καταλήγει στην οδό"_s);
    label2->setObjectName(u"Label2"_s);
    label2->setWordWrap(true);

    auto* grid = new QGridLayout;
    for (int n = 1; n <= 6; ++n) {
        auto* b = new QPushButton;
        b->setObjectName(u"bt%1"_s.arg(n));
        b->installEventFilter(this);
        // n is captured by value, so each button reports its own number.
        connect(b, &QPushButton::clicked, this, [this, n] {
            Answer = n;
            accept();
        });
        // Buttons 1 to 3 fill row 0 and buttons 4 to 6 fill row 1. For example, n 5 goes to row 1,
        // column 1.
        grid->addWidget(b, (n - 1) / 3, (n - 1) % 3);
        buttons_[n - 1] = b;
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1, 1);
    layout->addWidget(Panel5, 1);
    layout->addWidget(label1);
    layout->addWidget(label2);
    layout->addWidget(od1);
    layout->addLayout(grid);
    resize(560, 440);
}

// ChoiceCount below 4 means one axis, and therefore Panel1.
int TfiProsanatolismos::ShownMarker() const {
    return ChoiceCount < 4 ? Panel1->Marker() : Panel5->Marker();
}

void TfiProsanatolismos::showEvent(QShowEvent* e) {
    FormActivate();
    QDialog::showEvent(e);
}

void TfiProsanatolismos::FormActivate() {
    // Resetting on each show makes a close without a button return 1.
    Answer = 1;
    // A Side outside 1 to Streets.size() shows an empty street name.
    const QString street = Side >= 1 && Side <= Streets.size() ? Streets[Side - 1] : QString();
    od1->setText(street);
    Panel1->SetStreet(street);
    Panel5->SetStreet(street);
    const bool one = ChoiceCount < 4;
    Panel1->setVisible(one);
    Panel5->setVisible(!one);
    // The starting markers, 1 or 4, belong to button 1, which gets the focus below.
    Panel1->ShowMarker(one ? 1 : 0);
    Panel5->ShowMarker(one ? 0 : 4);
    const QStringList captions =
        one ? QStringList{u"Αριστερά του άξονα"_s, u"Δεξιά του άξονα"_s, u"Πάνω στον άξονα"_s}
            : QStringList{u"Αριστερό τμήμα"_s,       u"Μεσαίο τμήμα"_s,
                          u"Δεξιό τμήμα"_s,          u"Πάνω στον αρ. άξονα"_s,
                          u"Πάνω στον δεξ. άξονα"_s, u"Και στους δύο άξονες"_s};
    for (int n = 1; n <= 6; ++n) {
        QPushButton* b = buttons_[n - 1];
        // With one axis, buttons 4 to 6 are hidden and disabled.
        const bool used = n <= captions.size();
        b->setText(used ? captions[n - 1] : QString());
        b->setVisible(used);
        b->setEnabled(used);
    }
    buttons_[0]->setFocus();
}

bool TfiProsanatolismos::eventFilter(QObject* watched, QEvent* e) {
    // The event still goes to the base filter afterwards, so focus handling is unchanged.
    if (e->type() == QEvent::FocusIn) {
        for (int n = 1; n <= 6; ++n) {
            if (watched == buttons_[n - 1])
                btEnter(n);
        }
    }
    return QDialog::eventFilter(watched, e);
}

void TfiProsanatolismos::btEnter(int n) {
    // Button numbers above 3 clear the marker, although those buttons are hidden with one axis.
    if (ChoiceCount < 4)
        Panel1->ShowMarker(n <= 3 ? kOneAxisMarker[n - 1] : 0);
    else
        Panel5->ShowMarker(kTwoAxesMarker[n - 1]);
}

// Answer is returned whatever the dialog's result, so a cancelled dialog gives 1.
int AskProsanatolismosDialog(QWidget* parent, int choiceCount, int side,
                             const QStringList& streets) {
    TfiProsanatolismos dialog(parent);
    dialog.ChoiceCount = choiceCount;
    dialog.Side = side;
    dialog.Streets = streets;
    Prompts().Exec(dialog);
    return dialog.Answer;
}
