/*
 * Asks for a new act type's description and whether it may later be changed or deleted, and hands
 * both back through Descr and AllowDelete. Accepting is refused until the description holds more
 * than spaces, and the caller reads the two values only after a result of 1.
 */
#include "NewPraxiFutures.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/settings/ActTypes.h"
#include "core/widgets/BoxExit.h"
#include "core/widgets/CodePageGuard.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

TfiNewPraxiFutures::TfiNewPraxiFutures(QWidget* parent) : QDialog(parent) {
    setObjectName(u"fiNewPraxiFutures"_s);
    setWindowTitle(u"Καθορισμός νέας πράξης"_s);

    auto* caption = new QLabel(u"Περιγραφή :"_s, this);
    edPraxiDescr = new QLineEdit(this);
    edPraxiDescr->setObjectName(u"edPraxiDescr"_s);
    // The cap is ActTypeDescrSize characters, and the box is drawn four average characters wider
    // than that: with a size of 30 it has room for 34.
    edPraxiDescr->setMaxLength(ActTypeDescrSize);
    edPraxiDescr->setMinimumWidth(edPraxiDescr->fontMetrics().averageCharWidth() *
                                  (ActTypeDescrSize + 4));
    caption->setBuddy(edPraxiDescr);
    cbAllowDelete = new QCheckBox(u"Επιτρέπεται η μεταβολή ή διαγραφή"_s, this);
    cbAllowDelete->setObjectName(u"cbAllowDelete"_s);
    // A new type starts as one the user may change or delete.
    cbAllowDelete->setChecked(true);

    Button1 = new QPushButton(u"Αποδοχή"_s, this);
    Button1->setObjectName(u"Button1"_s);
    Button1->setDefault(true);
    Button2 = new QPushButton(u"Έξοδος"_s, this);
    Button2->setObjectName(u"Button2"_s);
    connect(Button1, &QPushButton::clicked, this, &TfiNewPraxiFutures::Button1Click);
    DiscardsWindow(Button2, this);

    auto* descr = new QHBoxLayout;
    descr->addWidget(caption);
    descr->addWidget(edPraxiDescr, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(12);
    layout->addLayout(descr);
    layout->addWidget(cbAllowDelete);
    layout->addLayout(buttons);
    // Opened after the settings held their boxes: it holds its own. The act types' table keeps
    // any letter.
    KeepAnyLetter(edPraxiDescr);
    HoldBoxesToCodePage(this);
}

QString TfiNewPraxiFutures::Descr() const {
    return edPraxiDescr->text();
}

bool TfiNewPraxiFutures::AllowDelete() const {
    return cbAllowDelete->isChecked();
}

void TfiNewPraxiFutures::Button1Click() {
    // A type needs a name: an empty one could never be told apart in the list.
    if (edPraxiDescr->text().trimmed().isEmpty()) {
        ShowMessage(u"Δεν έχετε δώσει περιγραφή της πράξης."_s);
        edPraxiDescr->setFocus();
        return;
    }
    // The result 1 is what the caller takes as acceptance before it reads Descr and AllowDelete.
    done(1);
}
