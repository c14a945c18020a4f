/*
 * Reads the register's active parties through SQLite into plain rows, which a three-column model
 * serves to a table view. When a copy of the program's window is given, the view is placed in it
 * and its boxes are located. Each current-row change re-runs one prepared details query and fills
 * those boxes. Finding a typed text searches the presorted folded keys of the current order, and
 * changing the order re-sorts them. FloorOpenPartyList must come first, and surname search needs
 * the keys it makes only when withSurnameKeys is set.
 */
#include "PartiesFloors.h"

#include <algorithm>

#include "core/common/SearchText.h"

QVariant FloorPartiesModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    // Column 0 is the tax number, column 1 the surname and any other column the name; only display
    // text is served.
    const FloorParty& p = (*rows_)[size_t(index.row())];
    return index.column() == 0 ? p.afm : index.column() == 1 ? p.bigName : p.name;
}

FloorPartyList::FloorPartyList(const QString& registerPath)
    : db(registerPath),
      details(db, "SELECT AFM, ArT, Passport, AMKA, BigName, Name, FBigName, FName, MBigName, "
                  "MName, Job, HPhone, MobilePhone, Email, Fax, DOY, CustType FROM Custs "
                  "WHERE Code = ?") {
    view.setModel(&model);
}

bool FloorPartyList::SetCurrent(int row) {
    view.setCurrentIndex(model.index(row, 0));
    // Resetting lets the statement prepared once in the constructor be rebound and stepped again
    // for each new row.
    details.Reset();
    details.Bind(1, qint64(rows[size_t(row)].code));
    if (!details.Step())
        return false;
    // Column 4 of the details query is BigName.
    shown = details.Text(4);
    if (code)
        code->setText(QString::number(rows[size_t(row)].code));
    // Box i takes column i because the window's boxes are looked up in the same field order as the
    // details query.
    for (int i = 0; i < detailBoxes.size(); ++i)
        detailBoxes[i]->setText(details.Text(i));
    // Column 16 is CustType; a kind other than 1 or 2 leaves both pictures as they were.
    const qint64 kind = details.Int(16);
    if (person && company && (kind == 1 || kind == 2)) {
        person->setVisible(kind == 1);
        company->setVisible(kind == 2);
    }
    return true;
}

namespace {

void PutInWindow(FloorPartyList& list, const Replica& copy) {
    // The copied window gets the floor's own view in place of its grid, which is why the
    // destructor takes the view back from it.
    list.window = copy.Build({{QStringLiteral("grCustomers"), &list.view}});
    list.search = list.window->findChild<QLineEdit*>(QStringLiteral("edFastEdit"));
    list.code = list.window->findChild<QLineEdit*>(QStringLiteral("dbCode"));
    list.person = list.window->findChild<QWidget*>(QStringLiteral("imFysiko"));
    list.company = list.window->findChild<QWidget*>(QStringLiteral("imNomiko"));
    const char* fields[] = {"AFM",         "ArT",   "Passport", "AMKA",  "BigName", "Name",
                            "FBigName",    "FName", "MBigName", "MName", "Job",     "HPhone",
                            "MobilePhone", "Email", "Fax",      "DOY"};
    for (const char* f : fields) {
        // A label the window lacks is skipped.
        if (auto* box = list.window->findChild<QLabel*>(QStringLiteral("db") + QLatin1String(f)))
            list.detailBoxes << box;
    }
}

} // namespace

std::unique_ptr<FloorPartyList> FloorOpenPartyList(const QString& registerPath,
                                                   bool withSurnameKeys, const Replica* window) {
    auto list = std::make_unique<FloorPartyList>(registerPath);
    if (window)
        PutInWindow(*list, *window);
    // The tax numbers are digits: the engine's order is the list's.
    Statement q(list->db, "SELECT Code, AFM, BigName, Name FROM Custs WHERE IsActive = 1 "
                          "ORDER BY AFM, Code");
    while (q.Step()) {
        FloorParty p{qint32(q.Int(0)), q.Text(1), q.Text(2), q.Text(3), {}, {}};
        p.afmKey = p.afm;
        if (withSurnameKeys)
            p.bigNameKey = SearchText(p.bigName);
        list->rows.push_back(std::move(p));
    }
    list->model.Reset();
    // An empty register yields a list with no current row.
    if (!list->rows.empty() && !list->SetCurrent(0))
        return nullptr;
    return list;
}

int FloorNearest(FloorPartyList& list, const QString& folded) {
    if (list.rows.empty())
        return -1;
    const bool bySurname = list.bySurname;
    // The rows must be sorted by the compared key. Example: keys "10", "20", "30" and text "15"
    // give row 1, while "40" reaches the end and is clamped to row 2.
    const auto it = std::lower_bound(list.rows.begin(), list.rows.end(), folded,
                                     [bySurname](const FloorParty& p, const QString& key) {
                                         return (bySurname ? p.bigNameKey : p.afmKey) < key;
                                     });
    const int row = std::min(int(it - list.rows.begin()), int(list.rows.size()) - 1);
    return list.SetCurrent(row) ? row : -1;
}

void FloorToggleOrder(FloorPartyList& list) {
    // With no current row, the party of row 0 is kept instead; the list must hold rows.
    const qint32 code = list.rows[size_t(std::max(list.CurrentRow(), 0))].code;
    list.bySurname = !list.bySurname;
    const bool bySurname = list.bySurname;
    std::sort(list.rows.begin(), list.rows.end(),
              [bySurname](const FloorParty& a, const FloorParty& b) {
                  const int c =
                      bySurname ? a.bigNameKey.compare(b.bigNameKey) : a.afmKey.compare(b.afmKey);
                  // Equal keys are ordered by code, so the order is total and repeatable.
                  return c != 0 ? c < 0 : a.code < b.code;
              });
    list.model.Reset();
    const auto it = std::find_if(list.rows.begin(), list.rows.end(),
                                 [code](const FloorParty& p) { return p.code == code; });
    // The sort only reorders rows, so the saved code is found again.
    list.SetCurrent(int(it - list.rows.begin()));
}

bool FloorHandOver(const QString& registerPath, qint32 code, QStringList* fields) {
    Sqlite db(registerPath);
    Statement q(db, "SELECT BigName, Name, FName, AFM, HPhone, ArT, Job, DOY, HOdos, HNum, "
                    "HDimDiam, HZip FROM Custs WHERE Code = ? AND IsActive = 1");
    q.Bind(1, qint64(code));
    if (!q.Step())
        return false;
    // Fields are cleared only once a matching active party is found; otherwise they stay as they
    // were.
    fields->clear();
    for (int i = 0; i < 12; ++i)
        fields->append(q.Text(i));
    return true;
}
