#pragma once

#include <QListWidget>
#include <QStringList>

#include "core/widgets/CodePageGuard.h"

class QMimeData;

// The act's saved sheets as a check list (clsFromFYAA): each item is a SavedSheetItems text
// ("kind.AA.descr") and shows only its description on one row. An item is ticked with the
// mouse or Space, and dragged with the mouse onto a SheetDropMemo.
class SheetCheckList : public QListWidget {
    Q_OBJECT
public:
    enum class Order {
        AsGiven, // the order SavedSheetItems gives: the act's tables one after another
        AsText,  // sorted as text, code unit by code unit: kinds and serials group as text does
    };

    explicit SheetCheckList(Order order, QWidget* parent = nullptr);

    // Replaces the items, none ticked.
    void SetItems(QStringList items);
    // The whole texts, in list order.
    QStringList Items() const;
    QStringList CheckedItems() const;
    // The whole text of the current item; empty when there is none.
    QString CurrentItemText() const;

    // What a drag of the list carries: the dragged item's whole text.
    static QString MimeType();
    // The item carried, or empty when data is not a drag of such a list.
    static QString ItemOf(const QMimeData* data);

protected:
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    QStringList mimeTypes() const override;

private:
    const Order order_;
};

// A description text that takes drops of a SheetCheckList only (never the dragged text at the
// pointer); each drop announces the item it carries, for its paragraph to be appended.
class SheetDropMemo : public CodePageMemo {
    Q_OBJECT
public:
    explicit SheetDropMemo(QWidget* parent = nullptr);

Q_SIGNALS:
    void Dropped(const QString& item);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
