/*
 * Each sheet item shows only its description but keeps its whole text in the item's user data,
 * which is what a drag onto the description memo hands on. The memo accepts a drag only when it
 * starts in its own list. On the drop it announces that list's current item through Dropped rather
 * than reading any dragged data, so a drop with no current item is refused.
 */
#include "FMADetails.h"

#include <QDropEvent>

#include "declarations/descriptions/SavedSheetItems.h"

SheetItemList::SheetItemList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setUniformItemSizes(true); // one fixed height
}

void SheetItemList::AddSheet(const QString& item) {
    // The shown text is ItemDescription's part of the whole text; the whole text goes under
    // Qt::UserRole so ItemText can return it later.
    auto* row = new QListWidgetItem(ItemDescription(item), this);
    row->setData(Qt::UserRole, item);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
    row->setCheckState(Qt::Unchecked);
}

QString SheetItemList::ItemText(const QListWidgetItem* item) {
    // A null item gives an empty string, so callers need not test it first.
    return item ? item->data(Qt::UserRole).toString() : QString();
}

DescriptionMemo::DescriptionMemo(SheetItemList* list, QWidget* parent)
    : QPlainTextEdit(parent), list_(list) {}

bool DescriptionMemo::DropFrom(const QObject* source) {
    // Both tests are needed: a drag from another widget is refused, and so is one from the list
    // when nothing is current, since there would be no item to announce.
    if (source != list_ || !list_->currentItem())
        return false;
    Q_EMIT Dropped(SheetItemList::ItemText(list_->currentItem()));
    return true;
}

void DescriptionMemo::dragEnterEvent(QDragEnterEvent* event) {
    // Accepting on enter and again on every move keeps the drop cursor only over the memo and only
    // for its list; anything else keeps the plain text edit's refusal.
    if (event->source() == list_)
        event->acceptProposedAction();
    else
        event->ignore();
}

void DescriptionMemo::dragMoveEvent(QDragMoveEvent* event) {
    if (event->source() == list_)
        event->acceptProposedAction();
    else
        event->ignore();
}

void DescriptionMemo::dropEvent(QDropEvent* event) {
    if (DropFrom(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}
