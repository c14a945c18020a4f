/*
 * Builds the one-box dialog that asks for an extra road to search blocks by. Road() returns the
 * box's text as typed, whatever button closed the dialog.
 */
#include "SecRoad.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/BoxExit.h"
#include "core/widgets/CodePageGuard.h"
#include "core/widgets/FieldKeys.h"
#include "core/widgets/GreekKeyEdit.h"

using namespace Qt::StringLiterals;

TfiSecRoad::TfiSecRoad(QWidget* parent) : QDialog(parent) {
    setObjectName(u"fiSecRoad"_s);
    setWindowTitle(u"Καθορισμός επιπλέον δρόμου για αναζήτηση τετραγώνων"_s);
    auto* label = new QLabel(
        u"Γράψτε το όνομα του δρόμου που θέλετε για αναζήτηση ή επιλέξτε τον από τον κατάλογο "_s,
        this);
    label->setWordWrap(true);
    edSecRoad = new GreekKeyEdit(this);
    edSecRoad->setObjectName(u"edSecRoad"_s);
    // At most 30 characters. HoldToLength keeps a longer entry from being cut silently.
    edSecRoad->setMaxLength(30);
    HoldToLength(edSecRoad); // it only searches: any letter, but no road cut unseen
    label->setBuddy(edSecRoad);
    auto* ok = new QPushButton(u"Αποδοχή"_s, this);
    ok->setObjectName(u"btOK"_s);
    auto* cancel = new QPushButton(u"Ακύρωση"_s, this);
    cancel->setObjectName(u"btCancel"_s);
    // Neither button is auto-default, so Enter in the box is left to InstallFieldKeys instead of
    // pressing Αποδοχή.
    for (QPushButton* b : {ok, cancel})
        b->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Only OK is connected to accept here; the cancel button's closing comes from DiscardsWindow.
    DiscardsWindow(cancel, this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(edSecRoad);
    layout->addLayout(buttons);
    resize(460, 130);
    // Enter and Down move on from the box, Up back; Enter on a button presses it.
    InstallFieldKeys(this);
}

QString TfiSecRoad::Road() const {
    // The text is returned untrimmed.
    return edSecRoad->text();
}
