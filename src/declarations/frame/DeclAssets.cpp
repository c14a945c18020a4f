/*
 * Shows the asset rows stored for one code in a grid under insert, modify, delete and statement
 * buttons. Show reads the rows through ReadAssets into rows_ and builds the grid from them, so
 * rows_ and the grid's rows match by index. Insert, Modify and Delete run the matching asset
 * command, and on success they reload through ShowAgain, which reselects a row and emits Changed.
 * FollowKey reloads the same way on each text change of a code edit.
 */
#include "DeclAssets.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <limits>

#include "core/widgets/KVEdits.h"
#include "core/widgets/RowList.h"
#include "declarations/assets/AssetCommands.h"
#include "declarations/assets/AssetLines.h"
#include "declarations/frame/DeclBoxes.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

// Up and Down choose a row and stay with the grid, at its first and last row and while it is
// empty too, where a grid would pass them on to the form's moves.
class AssetGrid : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        QTableWidget::keyPressEvent(event);
        // Accepting after the base class has handled the key keeps the event from reaching the
        // parent.
        if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
            event->accept();
    }
};

} // namespace

DeclAssets::DeclAssets(AssetKind kind, const QString& caption, std::span<const QString> titles,
                       std::span<const int> widths, QWidget* parent)
    : QGroupBox(caption, parent), kind_(kind) {
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    // The order matters, because the connections below take the buttons by index 0 to 3.
    const std::pair<const char*, const char16_t*> commands[] = {
        {"btInsertPerioysia", u"Εισαγωγή"},
        {"btModifyPerioysia", u"Μεταβολή"},
        {"btDetelePerioysia", u"Διαγραφή"},
        {"btPrintEnergitiko", u"Εκτύπωση κατάστασης"},
    };
    QList<QPushButton*> pushes;
    for (const auto& [name, text] : commands) {
        auto* b = Named<QPushButton>(this, QLatin1String(name));
        b->setText(QString::fromUtf16(text));
        buttons->addWidget(b);
        pushes << b;
    }
    buttons->addStretch(1);
    connect(pushes[0], &QPushButton::clicked, this, &DeclAssets::Insert);
    connect(pushes[1], &QPushButton::clicked, this, &DeclAssets::Modify);
    connect(pushes[2], &QPushButton::clicked, this, &DeclAssets::Delete);
    statement_ = pushes[3];
    grid_ = Named<AssetGrid>(this, u"dbgPerDetails"_s);
    // Each title makes a column and widths is read at the same index, so widths needs at least as
    // many entries as titles.
    const int columns = int(titles.size());
    grid_->setColumnCount(columns);
    grid_->setHorizontalHeaderLabels(QStringList(titles.begin(), titles.end()));
    // No narrower than its title, which would show cut.
    for (int c = 0; c < columns; ++c)
        grid_->setColumnWidth(
            c, std::max(widths[size_t(c)], grid_->horizontalHeader()->sectionSizeHint(c)));
    // Column 1, the second one, takes the remaining width.
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid_->verticalHeader()->hide();
    // The arrows choose a row; Tab leaves for the boxes after it.
    MakeRowList(grid_);
    layout->addLayout(buttons);
    layout->addWidget(grid_, 1);
}

void DeclAssets::Show(qint32 code) {
    // A code of 0 or less leaves the grid empty without any read. A failed read shows its error as
    // a warning and the grid is still filled from rows_.
    code_ = std::max(0, code);
    rows_.clear();
    QString error;
    if (code_ > 0 && !ReadAssets(kind_, code_, &rows_, &error))
        ShowMessage(error, PromptKind::Warning);
    grid_->setRowCount(int(rows_.size()));
    for (int i = 0; i < int(rows_.size()); ++i) {
        const AssetRow& a = rows_[size_t(i)];
        QStringList cells = {QString::number(a.AA), a.DetailsStart, a.Eidos,
                             AssetCategoryText(a.Kategory)};
        // Cells past the list's end come out empty through QStringList::value, and columns from
        // index 4 on are right-aligned as amounts.
        cells << AssetAmounts(a, kind_);
        for (int c = 0; c < grid_->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(cells.value(c));
            if (c >= 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(i, c, item);
        }
    }
    // The amounts whole: a value column widens to its longest.
    for (int c = 4; c < grid_->columnCount(); ++c) {
        // The current width is the floor, so a value column can widen across calls but never
        // narrows.
        const int least = grid_->columnWidth(c);
        grid_->resizeColumnToContents(c);
        grid_->setColumnWidth(c, std::max(least, grid_->columnWidth(c)));
    }
    if (!rows_.empty())
        grid_->selectRow(0);
}

void DeclAssets::KeepRowsInSight(int rows) {
    // The height fits both frame edges, the header, the given number of rows at the default row
    // height and the horizontal scroll bar.
    grid_->setMinimumHeight(2 * grid_->frameWidth() +
                            grid_->horizontalHeader()->sizeHint().height() +
                            rows * grid_->verticalHeader()->defaultSectionSize() +
                            grid_->horizontalScrollBar()->sizeHint().height());
}

const AssetRow* DeclAssets::Current() const {
    const int row = grid_->currentRow();
    // Returns null when no row is current or the index lies past rows_.
    return row >= 0 && row < int(rows_.size()) ? &rows_[size_t(row)] : nullptr;
}

void DeclAssets::FollowKey(TEditInt* code) {
    connect(code, &QLineEdit::textChanged, this, [this, code] {
        Show(code->Value);
        Q_EMIT Changed();
    });
}

void DeclAssets::ShowAgain(int row) {
    Show(code_);
    // The row is clamped to the last one, so deleting the 5th of 5 rows asks for index 4 and
    // selects index 3.
    grid_->selectRow(std::min(row, grid_->rowCount() - 1));
    Q_EMIT Changed();
}

void DeclAssets::Insert() {
    if (InsertAssetCommand(window(), kind_, code_))
        ShowAgain(std::numeric_limits<int>::max()); // the new last row
}

void DeclAssets::Modify() {
    const AssetRow* row = Current();
    // The index is taken before the command so that ShowAgain returns to the same position once
    // the grid is rebuilt.
    const int current = grid_->currentRow();
    if (row && ChangeAssetCommand(window(), kind_, *row))
        ShowAgain(current);
}

void DeclAssets::Delete() {
    const AssetRow* row = Current();
    const int current = grid_->currentRow();
    if (row && DeleteAssetCommand(kind_, code_, row->AA))
        ShowAgain(current);
}
