#pragma once

#include <QList>
#include <QObject>

class QWidget;
class TImageX;

// The keyboard's way through the image menu. Tab stops at each picture of the shown row, at the
// shown sub-menu's captions and at the pictures of the right side, in that order; a click does
// not take the focus, which stays in the docked form's box. Left and Right move along the row
// (with the right side) or along the sub-menu, round at the ends; Down goes into the shown
// sub-menu, Up back to its item. Enter or Space is the stop's own click, and an item pressed
// while it has the focus moves on into its sub-menu.
class MenuKeys : public QObject {
    Q_OBJECT
public:
    // A row of pictures, shown or hidden as a whole.
    struct Row {
        QWidget* panel;
        QList<QWidget*> stops;
    };
    // A sub-menu row of captions and the item picture that shows it.
    struct SubMenu {
        QWidget* panel;
        TImageX* item;
    };
    MenuKeys(QList<Row> rows, QList<SubMenu> subMenus, QList<QWidget*> side, QObject* parent);

    // Every stop, in the tab order.
    QList<QWidget*> Stops() const;
    // The first stop of the shown row takes the focus.
    void FocusMenu();
    bool MenuHasFocus() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QWidget*> RowStops() const; // the shown row's, then the right side's
    const SubMenu* ShownSubMenu() const;
    void FollowIntoSubMenu(const SubMenu& subMenu);

    QList<Row> rows_;
    QList<SubMenu> subMenus_;
    QList<QWidget*> side_;
};
