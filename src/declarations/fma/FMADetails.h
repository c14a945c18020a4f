#pragma once

#include <QListWidget>
#include <QPlainTextEdit>

// The act's saved sheets as a check list (clsFromFYAA): each item shows the sheet's
// description only and keeps its whole text ("kind.AA.descr") for the description routine.
// A left press on an item starts dragging it.
class SheetItemList : public QListWidget {
    Q_OBJECT
public:
    explicit SheetItemList(QWidget* parent = nullptr);

    void AddSheet(const QString& item);
    // The whole text of an item.
    static QString ItemText(const QListWidgetItem* item);
};

// The property's description (mmDetails): takes drops from its sheet list only; a drop gives
// the list's selected item.
class DescriptionMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    DescriptionMemo(SheetItemList* list, QWidget* parent = nullptr);

    // What a drop from source does: the list's selected item announced; a drop from anywhere
    // else is refused. False when refused.
    bool DropFrom(const QObject* source);

Q_SIGNALS:
    void Dropped(const QString& item);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    SheetItemList* const list_;
};
