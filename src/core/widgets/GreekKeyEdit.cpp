#include "GreekKeyEdit.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "core/common/Common.h"

namespace {

// A key press whose one character GreekKey changes is sent again with the character it gives,
// through the box's other filters, and the first one goes no further.
class GreekKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* e = static_cast<QKeyEvent*>(event);
        const QString t = e->text();
        if (t.size() != 1 || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        const QChar greek = GreekKey(t[0]);
        if (greek == t[0])
            return false;
        QKeyEvent replaced(e->type(), e->key(), e->modifiers(), QString(greek), e->isAutoRepeat(),
                           ushort(e->count()));
        QCoreApplication::sendEvent(watched, &replaced);
        return true;
    }
};

} // namespace

GreekKeyEdit::GreekKeyEdit(QWidget* parent) : QLineEdit(parent) {
    InstallGreekKeys(this);
}

void InstallGreekKeys(QLineEdit* box) {
    static QObject* const filter = new GreekKeys(qApp);
    if (box)
        box->installEventFilter(filter);
}
