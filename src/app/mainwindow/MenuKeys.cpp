/*
 * Catches key presses on the menu's tab stops and moves the focus between the shown row, the right
 * side's pictures and the shown sub-menu's captions. The constructor puts a tab focus policy and
 * this filter on every stop and connects each sub-menu item's click to FollowIntoSubMenu. Which
 * row and which sub-menu count is decided at each key press from the panels' visibility, so the
 * stop lists are rebuilt each time rather than kept. Hidden or disabled stops are skipped.
 */
#include "MenuKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "app/mainwindow/MenuWidgets.h"
#include "core/widgets/FieldKeys.h"
#include "core/widgets/KVImage.h"

namespace {

// Keeps the order of `stops` and drops hidden or disabled widgets; the result can be empty.
QList<QWidget*> Usable(const QList<QWidget*>& stops) {
    QList<QWidget*> out;
    for (QWidget* w : stops) {
        if (w->isVisible() && w->isEnabled())
            out << w;
    }
    return out;
}

// findChildren reaches labels at any depth under the panel, in Qt's child order.
QList<QWidget*> Captions(const QWidget* subMenu) {
    QList<QWidget*> out;
    for (MenuLabel* label : subMenu->findChildren<MenuLabel*>())
        out << label;
    return out;
}

void FocusFirst(const QList<QWidget*>& stops) {
    const QList<QWidget*> usable = Usable(stops);
    if (!usable.isEmpty())
        usable.first()->setFocus(Qt::TabFocusReason);
}

} // namespace

MenuKeys::MenuKeys(QList<Row> rows, QList<SubMenu> subMenus, QList<QWidget*> side, QObject* parent)
    : QObject(parent), rows_(std::move(rows)), subMenus_(std::move(subMenus)),
      side_(std::move(side)) {
    // The chain holds the stops of every row, hidden ones too, so showing or hiding a row needs no
    // new wiring.
    const QList<QWidget*> chain = Stops();
    for (QWidget* stop : chain) {
        stop->setFocusPolicy(Qt::TabFocus);
        stop->installEventFilter(this);
    }
    ChainTabOrder(chain);
    for (const SubMenu& s : subMenus_) {
        // After the menu's own handler of the click, which shows the sub-menu.
        connect(s.item, &TImageX::OnClick, this, [this, s] { FollowIntoSubMenu(s); });
    }
}

QList<QWidget*> MenuKeys::Stops() const {
    QList<QWidget*> stops;
    for (const Row& row : rows_)
        stops << row.stops;
    for (const SubMenu& s : subMenus_)
        stops << Captions(s.panel);
    return stops << side_;
}

QList<QWidget*> MenuKeys::RowStops() const {
    QList<QWidget*> stops;
    for (const Row& row : rows_) {
        if (row.panel->isVisible())
            stops << row.stops;
    }
    return stops << side_;
}

const MenuKeys::SubMenu* MenuKeys::ShownSubMenu() const {
    for (const SubMenu& s : subMenus_) {
        if (s.panel->isVisible())
            return &s;
    }
    return nullptr;
}

void MenuKeys::FocusMenu() {
    FocusFirst(RowStops());
}

bool MenuKeys::MenuHasFocus() const {
    const QWidget* focused = QApplication::focusWidget();
    // Stops() includes hidden rows, so a focused stop in any row counts.
    return focused && Stops().contains(focused);
}

void MenuKeys::FollowIntoSubMenu(const SubMenu& subMenu) {
    // The item keeps the focus only when it already had it before the press, so a press that
    // starts from another focused widget does not pull the focus into the sub-menu.
    if (subMenu.item->hasFocus() && subMenu.panel->isVisible())
        FocusFirst(Captions(subMenu.panel));
}

bool MenuKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Any modifier other than the keypad's lets the key through untouched, so Shift+Tab and
    // similar shortcuts keep their usual meaning.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* stop = static_cast<QWidget*>(watched); // only the stops are watched
    const SubMenu* shown = ShownSubMenu();
    const bool inSubMenu = shown && shown->panel->isAncestorOf(stop);
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const QList<QWidget*> stops = Usable(inSubMenu ? Captions(shown->panel) : RowStops());
        // -1 when the focused stop is not in the current list; the key is still consumed.
        const qsizetype at = stops.indexOf(stop);
        if (at >= 0) {
            const qsizetype step = key->key() == Qt::Key_Right ? 1 : -1;
            // Adding the size keeps the left side non-negative before the modulo. With 4 stops,
            // Left at 0 gives (0-1+4)%4 = 3, the last stop, and Right at 3 gives (3+1+4)%4 = 0.
            stops[(at + step + stops.size()) % stops.size()]->setFocus(Qt::TabFocusReason);
        }
        return true;
    }
    case Qt::Key_Down:
        // Down from the row moves to the first caption of the shown sub-menu; with none shown, the
        // key is just consumed.
        if (shown && !inSubMenu)
            FocusFirst(Captions(shown->panel));
        return true;
    case Qt::Key_Up:
        if (inSubMenu) {
            // When the item that opened the sub-menu is hidden, the focus falls back to the first
            // stop of the shown row.
            if (shown->item->isVisible())
                shown->item->setFocus(Qt::TabFocusReason);
            else
                FocusMenu();
        }
        return true;
    default:
        // Enter, Space and every other key reach the stop's own handler.
        return false;
    }
}
