#include "ActsFloors.h"

#include <QCollator>
#include <algorithm>

#include "Floor.h"

std::vector<FloorAct> FloorReadActs(const QString& registerPath) {
    std::vector<FloorAct> rows;
    Sqlite db(registerPath);
    Statement q(db, "SELECT IlvaroCrDate, IlvaroDescr, IlvaroID FROM Praxeis WHERE "
                    "IlvaroIsActive = 1 ORDER BY IlvaroCrDate DESC, IlvaroID DESC");
    while (q.Step())
        rows.push_back({q.Text(0), q.Text(1), q.Text(2), std::nullopt});
    return rows;
}

QVariant FloorActsModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    const FloorAct& a = (*rows_)[size_t(index.row())];
    switch (index.column()) {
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
    list->rows = FloorReadActs(registerPath);
    list->view.setModel(&list->model);
    for (int col : {0, 3, 4, 5, 6})
        list->view.setColumnHidden(col, true);
    list->view.setCurrentIndex(list->model.index(0, 1));
    return list;
}

int FloorSearch(FloorActList& list, const QString& text, int from) {
    for (int r = std::max(from, 0); r < int(list.rows.size()); ++r) {
        if (!list.rows[size_t(r)].descr.contains(text))
            continue;
        if (list.marked >= 0)
            list.model.RowChanged(list.marked);
        list.marked = r;
        list.model.RowChanged(r);
        list.view.setCurrentIndex(list.model.index(r, 1));
        list.view.scrollTo(list.model.index(r, 2));
        return r;
    }
    return -1;
}

void FloorSortByDate(FloorActList& list) {
    std::stable_sort(list.rows.begin(), list.rows.end(),
                     [](const FloorAct& a, const FloorAct& b) { return a.crDate < b.crDate; });
    list.model.Reset();
    list.view.setCurrentIndex(list.model.index(0, 1));
}

void FloorSortByDescr(FloorActList& list) {
    const QCollator collator;
    for (FloorAct& a : list.rows) {
        if (!a.descrKey)
            a.descrKey = collator.sortKey(a.descr.toCaseFolded());
    }
    std::stable_sort(list.rows.begin(), list.rows.end(), [](const FloorAct& a, const FloorAct& b) {
        return a.descrKey->compare(*b.descrKey) < 0;
    });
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
    if (!q.Step())
        return false;
    *out = {q.Text(0), q.Text(1), q.Text(2), q.Text(4), q.Text(6), q.Int(3), q.Int(5), q.Int(7)};
    return true;
}
