/*
 * Builds widgets and a button row for the particular dialogs without parents. Each widget is owned
 * once the caller adds it to a layout installed on the dialog.
 */
#include "SpecialDialogParts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "core/widgets/BoxExit.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/ReadOnlyLook.h"

using namespace Qt::StringLiterals;

TEditFloat* NumberBox(const QString& name, int decimals, bool result) {
    auto* box = new TEditFloat;
    box->setObjectName(name);
    box->SetDecimalDigits(decimals);
    box->setFixedWidth(110);
    if (result) {
        SetReadOnlyLook(box);
        // Without focus a result box is skipped by Tab, so typing goes only into input boxes.
        box->setFocusPolicy(Qt::NoFocus);
    }
    return box;
}

QLabel* TextLabel(const QString& text, const QString& name) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

QHBoxLayout* AcceptCancelRow(QDialog* dialog, const QString& acceptName,
                             const QString& cancelName) {
    auto* accept = new QPushButton(u"Αποδοχή"_s);
    accept->setObjectName(acceptName);
    accept->setDefault(true);
    auto* cancel = new QPushButton(u"Ακύρωση"_s);
    cancel->setObjectName(cancelName);
    // Accept closes through QDialog::accept, so executing the dialog reports Accepted. As the
    // default button, it also takes Enter.
    QObject::connect(accept, &QPushButton::clicked, dialog, &QDialog::accept);
    DiscardsWindow(cancel, dialog);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(accept);
    row->addWidget(cancel);
    return row;
}
