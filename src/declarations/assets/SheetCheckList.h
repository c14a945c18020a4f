#pragma once

#include <QListWidget>
#include <QStringList>

class QMimeData;

// The act's saved sheets as a check list (clsFromFYAA): each item is a SavedSheetItems text
// ("kind.AA.descr"), kept sorted as text, and shows only its description on one row. An item
// is ticked with the mouse or Space, and dragged with the mouse onto a text box that takes
// SheetItemMime.
class SheetCheckList : public QListWidget {
    Q_OBJECT
public:
    explicit SheetCheckList(QWidget* parent = nullptr);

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
};
