#include "GreekKeyEdit.h"

#include <QKeyEvent>

#include "core/common/Common.h"

GreekKeyEdit::GreekKeyEdit(QWidget* parent) : QLineEdit(parent) {}

void GreekKeyEdit::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    const bool typed = t.size() == 1 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typed && GreekKey(t[0]) != t[0]) {
        QKeyEvent replaced(e->type(), e->key(), e->modifiers(), QString(GreekKey(t[0])),
                           e->isAutoRepeat(), ushort(e->count()));
        QLineEdit::keyPressEvent(&replaced);
        return;
    }
    QLineEdit::keyPressEvent(e);
}
