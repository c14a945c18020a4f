/*
 * Shows saved-sheet items by their description only, while keeping each whole text under
 * kItemRole, and provides a memo that accepts only drags of such a list. Items, CheckedItems,
 * CurrentItemText and the drag data all read the whole text back from that role, so the shown text
 * is never parsed. A drag carries the text as UTF-8 under MimeType. SheetDropMemo tests that
 * format on enter, move and drop, then emits Dropped with the item.
 */
#include "SheetCheckList.h"

#include <QDropEvent>
#include <QMimeData>
#include <algorithm>

#include "declarations/descriptions/SavedSheetItems.h"

using namespace Qt::StringLiterals;

namespace {

// The display role holds only the description; this role holds the whole "kind.AA.descr" text.
constexpr int kItemRole = Qt::UserRole;

} // namespace

SheetCheckList::SheetCheckList(Order order, QWidget* parent) : QListWidget(parent), order_(order) {
    setUniformItemSizes(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    // DragOnly means the list takes no drops, its own items included.
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
}

void SheetCheckList::SetItems(QStringList items) {
    clear();
    // QString ordering compares code units, so "10.1.X" sorts before "2.1.X".
    if (order_ == Order::AsText)
        std::sort(items.begin(), items.end());
    for (const QString& text : items) {
        auto* item = new QListWidgetItem(ItemDescription(text), this);
        item->setData(kItemRole, text);
        item->setToolTip(ItemDescription(text));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
                       Qt::ItemIsDragEnabled);
        item->setCheckState(Qt::Unchecked);
    }
}

QStringList SheetCheckList::Items() const {
    QStringList texts;
    for (int i = 0; i < count(); ++i)
        texts << item(i)->data(kItemRole).toString();
    return texts;
}

QStringList SheetCheckList::CheckedItems() const {
    QStringList texts;
    for (int i = 0; i < count(); ++i)
        if (item(i)->checkState() == Qt::Checked)
            texts << item(i)->data(kItemRole).toString();
    return texts;
}

QString SheetCheckList::CurrentItemText() const {
    const QListWidgetItem* current = currentItem();
    return current ? current->data(kItemRole).toString() : QString();
}

QString SheetCheckList::MimeType() {
    return u"application/x-ilvaro-saved-sheet"_s;
}

QString SheetCheckList::ItemOf(const QMimeData* data) {
    return data && data->hasFormat(MimeType()) ? QString::fromUtf8(data->data(MimeType()))
                                               : QString();
}

QMimeData* SheetCheckList::mimeData(const QList<QListWidgetItem*>& items) const {
    // Only the first item goes into the drag; under single selection there is no other.
    if (items.isEmpty())
        return nullptr;
    auto* mime = new QMimeData;
    mime->setData(MimeType(), items.front()->data(kItemRole).toString().toUtf8());
    return mime;
}

QStringList SheetCheckList::mimeTypes() const {
    return {MimeType()};
}

SheetDropMemo::SheetDropMemo(QWidget* parent) : CodePageMemo(parent) {}

void SheetDropMemo::dragEnterEvent(QDragEnterEvent* event) {
    // Enter uses the move test, so both accept exactly the same data.
    dragMoveEvent(event);
}

void SheetDropMemo::dragMoveEvent(QDragMoveEvent* event) {
    if (SheetCheckList::ItemOf(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void SheetDropMemo::dropEvent(QDropEvent* event) {
    const QString item = SheetCheckList::ItemOf(event->mimeData());
    if (item.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Q_EMIT Dropped(item);
}
