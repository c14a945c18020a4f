/*
 * Builds the update-check waiting window and, once the check has failed, switches it to offer
 * turning the start-up check off. The failure widgets are built hidden and appear only through
 * ShowFailure, and ShowProgress passes progress reports to the transfer area at the bottom.
 * Continuing with the box ticked shows a warning and writes the Autocheck17.ini marker in the
 * office folder, and the dialog is accepted either way.
 */
#include "NoConnection.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/online/TransferInfo.h"
#include "core/widgets/MenuPictures.h"
#include "platform/base/Paths.h"
#include "platform/base/SafeWrite.h"
#include "platform/services/Prompts.h"

namespace {

// Shown as a warning once the user chooses to skip the check, telling where to turn it back on.
const QString kNotCheckWarning =
    QStringLiteral(" ΠΡΟΣΟΧΗ!!! Επιλέξατε να μην γίνεται αυτόματος έλεγχος νέων εκδόσεων κατά "
                   "την εκκίνηση της εφαρμογής.\n"
                   "Αν επιθυμείτε να αλλάξετε αυτή τη ρύθμιση μπορείτε να το κάνετε από τις "
                   "Ρυθμίσεις (πάνω δεξιά), κατηγορία «Γενικά», επιλογή \n"
                   "«Αυτόματος έλεγχος νέας έκδοσης».\n"
                   "Λόγω των πολλών αλλαγών στη φορολογία παρακαλούμε να ελέγχετε από μόνοι σας "
                   "την ενημέρωση της εφαρμογής με τις νέες \n"
                   "εκδόσεις, με το κουμπί «Έλεγχος νέας έκδοσης» πάνω δεξιά.");

void WriteNoAutoCheckMarker() {
    // Only the file's existence counts at start-up, so its text is a filler line.
    WriteFileOrSay(OfficePathForWrite(QStringLiteral("Autocheck17.ini")), "NOT OK\n");
}

} // namespace

TfiNoConnection::TfiNoConnection(QWidget* parent)
    : QDialog(parent), lbWait(new QLabel(QStringLiteral("Παρακαλώ περιμένετε ..."), this)),
      lbNotCheck(new QLabel(
          QStringLiteral("Η σύνδεση με τον server για έλεγχο νέας έκδοσης δεν είναι εφικτή. "
                         "Μπορείτε με την πιο κάτω επιλογή να απενεργοποιήσετε τον αυτόματο "
                         "έλεγχο με την έναρξη της εφαρμογής :"),
          this)),
      cbNotCheck(new QCheckBox(QStringLiteral("Να μην γίνεται έλεγχος νέων εκδόσεων με την έναρξη"),
                               this)),
      btNotCheck(new QPushButton(QStringLiteral("Συνέχεια"), this)), Info(new TransferInfo(this)) {
    setObjectName(QStringLiteral("fiNoConnection"));
    setWindowTitle(QStringLiteral("Έλεγχος νέων εκδόσεων"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint);
    // Without auto-fill, the white Window colour set below would not be painted behind the child
    // widgets.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imLogo"));
    picture->setPixmap(MenuPicture(QStringLiteral("logo")));
    auto* title = new QLabel(QStringLiteral("Διαχείριση Συμβολαιογραφικών Πράξεων"), this);
    title->setObjectName(QStringLiteral("lbTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    // Bold and three points larger than the label's default font.
    bold.setPointSize(bold.pointSize() + 3);
    title->setFont(bold);
    lbWait->setObjectName(QStringLiteral("lbWait"));
    lbNotCheck->setObjectName(QStringLiteral("lbNotCheck"));
    lbNotCheck->setWordWrap(true);
    cbNotCheck->setObjectName(QStringLiteral("cbNotCheck"));
    btNotCheck->setObjectName(QStringLiteral("btNotCheck"));
    // Hidden until ShowFailure, so the dialog first shows only the waiting text.
    lbNotCheck->hide();
    cbNotCheck->hide();
    btNotCheck->hide();
    connect(btNotCheck, &QPushButton::clicked, this, &TfiNoConnection::NotCheckClick);

    auto* head = new QHBoxLayout;
    head->addWidget(picture);
    head->addWidget(title, 1);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 8);
    body->addLayout(head);
    body->addWidget(lbWait);
    body->addWidget(lbNotCheck);
    body->addWidget(cbNotCheck);
    body->addWidget(btNotCheck, 0, Qt::AlignRight);
    body->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    // Zero margins and spacing let the transfer area sit flush along the bottom.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(body, 1);
    layout->addWidget(Info);
    setFixedSize(460, 250);
}

void TfiNoConnection::ShowFailure() {
    lbWait->hide();
    lbNotCheck->show();
    cbNotCheck->show();
    btNotCheck->show();
}

void TfiNoConnection::ShowProgress(const UpdateProgress& progress) {
    Info->Show(progress);
}

void TfiNoConnection::NotCheckClick() {
    // With the box unticked, the dialog continues without writing anything.
    if (cbNotCheck->isChecked()) {
        ShowMessage(kNotCheckWarning, PromptKind::Warning);
        WriteNoAutoCheckMarker();
    }
    // Accepted whether or not the box was ticked, so the caller goes on the same way.
    accept();
}
