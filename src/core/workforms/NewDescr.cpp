/*
 * Builds the copy question as a white dialog: a large wrapped question beside a question icon, a
 * bold prompt and a one-line description box. «Αποδοχή» accepts the dialog and «Ακύρωση» is wired
 * through DiscardsWindow. AskCopyDescr fills the box with CopyDescrPrefill's text, runs the dialog
 * through Prompts().Exec and returns the box's text only when the dialog was accepted.
 */
#include "NewDescr.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/records/Entypa.h"
#include "core/widgets/BoxExit.h"
#include "core/widgets/CodePageGuard.h"
#include "platform/services/Prompts.h"

TfiNewDescr::TfiNewDescr(QWidget* parent) : FinishedDialog(parent) {
    setObjectName(QStringLiteral("fiNewDescr"));
    setWindowTitle(QStringLiteral("Αντίγραφο δήλωσης"));
    // The palette's white Window colour is painted behind the dialog only because auto-fill is on.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* question = new QLabel(QStringLiteral("Θέλετε να δημιουργήσετε αντίγραφο της δήλωσης;"));
    question->setObjectName(QStringLiteral("lbQuestion"));
    QFont large = question->font();
    // Four points above the label's own size: a 9-point default becomes 13.
    large.setPointSize(large.pointSize() + 4);
    question->setFont(large);
    question->setWordWrap(true);

    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("imCopy"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(48, 48));

    auto* prompt = new QLabel(QStringLiteral("Δώστε Νέα περιγραφή"));
    prompt->setObjectName(QStringLiteral("lbNewDescr"));
    QFont bold = prompt->font();
    bold.setBold(true);
    prompt->setFont(bold);

    edNewDescr = new QLineEdit;
    edNewDescr->setObjectName(QStringLiteral("edNewDescr"));
    edNewDescr->setMaxLength(EntypoDescrSize);
    // The box takes at most EntypoDescrSize characters and is wide enough for about that many
    // average-width ones, so a full description shows whole.
    edNewDescr->setMinimumWidth(edNewDescr->fontMetrics().averageCharWidth() * EntypoDescrSize);

    btOK = new QPushButton(QStringLiteral("Αποδοχή"));
    btOK->setObjectName(QStringLiteral("btOK"));
    btOK->setDefault(true);
    btCancel = new QPushButton(QStringLiteral("Ακύρωση"));
    btCancel->setObjectName(QStringLiteral("btCancel"));
    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
    DiscardsWindow(btCancel, this);

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(question, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btOK);
    buttons->addWidget(btCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(prompt);
    layout->addWidget(edNewDescr);
    layout->addLayout(buttons);
    // It becomes the sheet's description, whose column keeps any letter.
    KeepAnyLetter(edNewDescr);
    HoldBoxesToCodePage(this);
}

void TfiNewDescr::SetDescr(const QString& descr) {
    edNewDescr->setText(descr);
}

QString TfiNewDescr::Descr() const {
    return edNewDescr->text();
}

QString AskCopyDescr(const QString& descr) {
    TfiNewDescr dialog;
    dialog.SetDescr(CopyDescrPrefill(descr));
    // Any result but Accepted returns an empty string; an accepted but emptied box returns one
    // too, so the caller cannot tell the two apart.
    if (Prompts().Exec(dialog) != QDialog::Accepted)
        return {};
    return dialog.Descr();
}
