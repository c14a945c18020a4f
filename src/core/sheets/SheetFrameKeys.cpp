// The frame's keys: the tabs round the ends, the close, the moves between fields.
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "core/sheets/SheetFrame.h"
#include "core/widgets/FieldKeys.h"

void SheetFrame::NextTab(int step) {
    const int count = PageControl->count();
    int i = PageControl->currentIndex();
    for (int tried = 0; tried < count; ++tried) {
        i = (i + step + count) % count;
        if (PageControl->isTabVisible(i)) {
            PageControl->setCurrentIndex(i);
            return;
        }
    }
}

bool SheetFrame::IsMoveKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down ||
           key == Qt::Key_Up || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
           key == Qt::Key_Escape;
}

bool SheetFrame::MoveKeys(QObject* watched, int key) {
    switch (key) {
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        NextTab(key == Qt::Key_PageDown ? 1 : -1);
        return true;
    case Qt::Key_Escape:
        miClose->trigger();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
    case Qt::Key_Up:
        break;
    default:
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    const auto keepsKeys = [](const QWidget* w) {
        return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w);
    };
    if (!widget || keepsKeys(widget) || keepsKeys(widget->parentWidget()))
        return false;
    // A radio group chooses with the arrows, and so may a list box; Enter moves on from them.
    const bool arrow = key == Qt::Key_Down || key == Qt::Key_Up;
    if (arrow &&
        (ArrowsChooseIn(widget) || (setup_.listsChoose && qobject_cast<const QComboBox*>(widget))))
        return false;
    MoveToNextField(widget, key != Qt::Key_Up);
    return true;
}

bool SheetFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return WorkForm::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const int k = key->key();
    if (HeldKeysStop(HeldKeys::CtrlAloneStops, key->modifiers())) {
        // Ctrl alone moves nowhere; its editing keys (copy, paste) still work.
        return IsMoveKey(k) || k == Qt::Key_Tab;
    }
    // Held with Shift, Alt or Ctrl and another, the keys act as the plain ones.
    return (k == Qt::Key_PageDown || k == Qt::Key_PageUp || k == Qt::Key_Escape) &&
           MoveKeys(watched, k);
}
