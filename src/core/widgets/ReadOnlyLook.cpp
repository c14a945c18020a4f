#include "ReadOnlyLook.h"

#include <QLineEdit>

void SetReadOnlyLook(QLineEdit* box) {
    box->setReadOnly(true);
    QPalette palette = box->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    box->setPalette(palette);
}
