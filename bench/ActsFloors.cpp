/*
 * Hand-written floors for the act benchmarks. Acts are read with one SQLite query per open and
 * kept as rows, beside a separate shown order that the model reads through. Searching and sorting
 * change only the order, the current index and the mark. The date key is made on each row as it is
 * set, and the search and description keys at their first need. FloorSetRows replaces the rows and
 * resets order, mark and model, so any cached keys go with the old rows.
 */
#include "ActsFloors.h"

#include <QCollator>
#include <algorithm>
#include <numeric>

#include "Floor.h"
#include "core/common/SearchText.h"

// Dates written yyyy/MM/dd and nine-digit ids sort as text in the same order as their numbers, so
// this query gives newest first; keys start empty and dateKey 0 until FloorSetRows.
std::vector<FloorAct> FloorReadActs(const QString& registerPath) {
    std::vector<FloorAct> rows;
    Sqlite db(registerPath);
    Statement q(db, "SELECT IlvaroCrDate, IlvaroDescr, IlvaroID FROM Praxeis WHERE "
                    "IlvaroIsActive = 1 ORDER BY IlvaroCrDate DESC, IlvaroID DESC");
    while (q.Step())
        rows.push_back({q.Text(0), q.Text(1), q.Text(2), std::nullopt, std::nullopt, 0});
    return rows;
}

QVariant FloorActsModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    // A shown place goes through order to its row, so after a sort place 0 may hold any row.
    const FloorAct& a = (*rows_)[size_t((*order_)[size_t(index.row())])];
    switch (index.column()) {
    // yyyy/MM/dd is shown as dd/MM/yyyy: 2016/01/02 becomes 02/01/2016.
    case 1:
        return a.crDate.mid(8, 2) + QLatin1Char('/') + a.crDate.mid(5, 2) + QLatin1Char('/') +
               a.crDate.left(4);
    case 2:
        return a.descr;
    case 3:
        return a.id;
    default:
        return {};
    }
}

std::unique_ptr<FloorActList> FloorOpenActList(const QString& registerPath) {
    auto list = std::make_unique<FloorActList>();
    list->view.setModel(&list->model);
    // Only columns 1 and 2 stay visible; column 3 still answers data, which SameRows reads.
    for (int col : {0, 3, 4, 5, 6})
        list->view.setColumnHidden(col, true);
    FloorSetRows(*list, FloorReadActs(registerPath));
    return list;
}

int FloorSearch(FloorActList& list, const QString& text, int from) {
    // The text is folded once per call; each row's folded description is made at its first visit
    // and kept for later searches.
    const QString folded = SearchText(text);
    for (int r = std::max(from, 0); r < int(list.rows.size()); ++r) {
        FloorAct& a = FloorShown(list, r);
        if (!a.searchKey)
            a.searchKey = SearchText(a.descr);
        if (!a.searchKey->contains(folded))
            continue;
        // Both the old marked row and the new one emit dataChanged, so the view redraws them.
        if (list.marked >= 0)
            list.model.RowChanged(list.marked);
        list.marked = r;
        list.model.RowChanged(r);
        list.view.setCurrentIndex(list.model.index(r, 1));
        list.view.scrollTo(list.model.index(r, 2));
        return r;
    }
    // With no match, the current row and the mark stay as they were.
    return -1;
}

FloorAct& FloorShown(FloorActList& list, int r) {
    return list.rows[size_t(list.order[size_t(r)])];
}

namespace {

// The shown order sorted by the rows' keys, equal keys as they were.
template <typename Less> void SortOrder(FloorActList& list, Less less) {
    // stable_sort keeps equal keys in their prior order: sorting the opening order by date leaves
    // acts of the same day newest id first.
    std::stable_sort(list.order.begin(), list.order.end(), [&](int a, int b) {
        return less(list.rows[size_t(a)], list.rows[size_t(b)]);
    });
    list.model.Reset();
    list.view.setCurrentIndex(list.model.index(0, 1));
}

// "yyyy/mm/dd" as the number yyyymmdd.
int DateKey(const QString& date) {
    // Only digits count: 2016/01/02 gives 20160102, and an empty date gives 0.
    int key = 0;
    for (const QChar c : date) {
        if (c.isDigit())
            key = key * 10 + c.digitValue();
    }
    return key;
}

} // namespace

void FloorSortByDate(FloorActList& list) {
    SortOrder(list, [](const FloorAct& a, const FloorAct& b) { return a.dateKey < b.dateKey; });
}

void FloorSortByDescr(FloorActList& list) {
    // Each row's key is the collator's sort key of its case-folded description, made once and
    // reused by later sorts of the same rows.
    const QCollator collator = GreekCollator();
    for (FloorAct& a : list.rows) {
        if (!a.descrKey)
            a.descrKey = collator.sortKey(a.descr.toCaseFolded());
    }
    SortOrder(list, [](const FloorAct& a, const FloorAct& b) {
        return a.descrKey->compare(*b.descrKey) < 0;
    });
}

void FloorSetRows(FloorActList& list, std::vector<FloorAct> rows) {
    list.rows = std::move(rows);
    for (FloorAct& a : list.rows)
        a.dateKey = DateKey(a.crDate);
    // The identity order, place r showing row r, with no mark.
    list.order.resize(list.rows.size());
    std::iota(list.order.begin(), list.order.end(), 0);
    list.marked = -1;
    list.model.Reset();
    list.view.setCurrentIndex(list.model.index(0, 1));
}

bool FloorFindAct(const QString& registerPath, const QString& crDate, const QString& id,
                  FloorPraxi* out) {
    Sqlite db(registerPath);
    Statement q(db, "SELECT IlvaroCrDate, IlvaroID, IlvaroDescr, AxiesToDate, AxiesCalcDate, "
                    "SymbNo, SymbDate, IlvaroIsActive FROM Praxeis WHERE IlvaroCrDate = ? AND "
                    "IlvaroID = ?");
    q.Bind(1, crDate);
    q.Bind(2, id);
    // When no row matches, the result is false and out is left untouched.
    if (!q.Step())
        return false;
    *out = {q.Text(0), q.Text(1), q.Text(2), q.Text(4), q.Text(6), q.Int(3), q.Int(5), q.Int(7)};
    return true;
}
