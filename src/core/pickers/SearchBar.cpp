/*
 * Builds the lists' search group and ties a search box to its grid. MakeSearchBar makes every
 * widget a child of the group and hands back their pointers in a SearchBar; the caller places the
 * group and connects the box and buttons. SearchBoxMovesGrid puts a GridArrows filter on the box,
 * which passes the moving keys to the grid.
 */
#include "SearchBar.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "core/pickers/PickerWidgets.h"
#include "core/widgets/CodePageGuard.h"
#include "core/widgets/GreekKeyEdit.h"

using namespace Qt::StringLiterals;

namespace {

class GridArrows : public QObject {
public:
    GridArrows(PickerGrid* grid, QObject* parent) : QObject(parent), grid_(grid) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Eaten only when MoveByKey takes the key. It takes the four moving keys even in an empty
        // grid, so these never reach the box; with any other modifier held, the box gets the key.
        return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
               grid_->MoveByKey(key->key());
    }

private:
    PickerGrid* grid_;
};

} // namespace

SearchBar MakeSearchBar(QWidget* parent, const QString& caption) {
    SearchBar bar;
    bar.group = new QGroupBox(caption, parent);
    auto* note = new QLabel(u"Γράψτε μέρος της λέξης που ψάχνετε"_s, bar.group);
    bar.edSearchStr = new GreekKeyEdit(bar.group);
    bar.edSearchStr->setObjectName(u"edSearchStr"_s);
    note->setBuddy(bar.edSearchStr);
    bar.btSearchPrev = new QPushButton(u"Προηγ. εύρεση"_s, bar.group);
    bar.btSearchPrev->setObjectName(u"btSearchPrev"_s);
    bar.btSearchNext = new QPushButton(u"Επομ. εύρεση"_s, bar.group);
    bar.btSearchNext->setObjectName(u"btSearchNext"_s);
    for (QPushButton* b : {bar.btSearchPrev, bar.btSearchNext})
        b->setAutoDefault(false);
    auto* row = new QHBoxLayout(bar.group);
    row->addWidget(note);
    row->addWidget(bar.edSearchStr, 1);
    row->addWidget(bar.btSearchPrev);
    row->addWidget(bar.btSearchNext);
    return bar;
}

void SearchBoxMovesGrid(QLineEdit* box, PickerGrid* grid) {
    // Owned by the grid: it goes with the grid it moves.
    box->installEventFilter(new GridArrows(grid, grid));
    HoldToLength(box);
}
