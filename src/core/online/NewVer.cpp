/*
 * Builds the fixed-size update window: a wrapped notice, the two buttons at the right, and a
 * transfer-progress area along the bottom edge. The update button only emits UpdateRequested, and
 * ShowProgress hands each progress report to that area.
 */
#include "NewVer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/online/TransferInfo.h"
#include "core/widgets/BoxExit.h"

// The members are created in their declaration order, and each is parented to the dialog.
TfiNewVer::TfiNewVer(QWidget* parent)
    : QDialog(parent), btNewVersion(new QPushButton(QStringLiteral("Ενημέρωση"), this)),
      btExit(new QPushButton(QStringLiteral("Έξοδος"), this)), Info(new TransferInfo(this)) {
    setObjectName(QStringLiteral("fiNewVer"));
    setWindowTitle(QStringLiteral("Έλεγχος για νέα έκδοση της εφαρμογής"));
    // A fixed-size dialog with a title and a close button only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* text = new QLabel(QStringLiteral("Για να μπορέσετε να ενημερωθείτε με τη νέα έκδοση "
                                           "της εφαρμογής πρέπει απαραιτήτως να συνδεθείτε "
                                           "στο internet"),
                            this);
    text->setObjectName(QStringLiteral("lbInfo"));
    text->setWordWrap(true);
    btNewVersion->setObjectName(QStringLiteral("btNewVersion"));
    btExit->setObjectName(QStringLiteral("btExit"));
    connect(btNewVersion, &QPushButton::clicked, this, &TfiNewVer::UpdateRequested);
    DiscardsWindow(btExit, this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btNewVersion);
    buttons->addWidget(btExit);
    auto* layout = new QVBoxLayout(this);
    // The outer layout has no side margins, so the progress area spans the full width; the body
    // gets its own margins.
    layout->setContentsMargins(0, 12, 0, 0);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 0, 12, 8);
    body->addWidget(text);
    body->addLayout(buttons);
    layout->addLayout(body);
    layout->addWidget(Info);
    setFixedSize(444, 150);
}

void TfiNewVer::ShowProgress(const UpdateProgress& progress) {
    Info->Show(progress);
}
