/*
 * Makes a line edit read-only and reachable only by a click, optionally drawing it on the window's
 * colour.
 */
#include "ReadOnlyLook.h"

#include <QLineEdit>

void SetReadOnlyBox(QLineEdit* box) {
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
}

void SetReadOnlyLook(QLineEdit* box) {
    SetReadOnlyBox(box);
    QPalette palette = box->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    box->setPalette(palette);
}
