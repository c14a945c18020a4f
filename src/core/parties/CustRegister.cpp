#include "CustRegister.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

#include "core/common/SearchText.h"
#include "core/office/OfficeTable.h"
#include "core/office/TableDefs.h"
#include "platform/base/Paths.h"
#include "platform/table/TableSql.h"

using namespace Qt::StringLiterals;

namespace {

void SetError(QString* error, const QString& message) {
    if (error)
        *error = message;
}

// The register's row with that code, through the table's own verbs.
bool OpenRow(OfficeTable& table, qint32 code, QString* error) {
    table.SetFilter(TableFilter({{u"Code"_s, FilterOp::Equal, code}}));
    if (!table.Open()) {
        SetError(error, table.LastError());
        return false;
    }
    return true;
}

} // namespace

CustOrder CustOrderOfIndex(const QString& indexName) {
    return indexName.compare(u"BigNameIdx"_s, Qt::CaseInsensitive) == 0 ? CustOrder::BigName
                                                                        : CustOrder::AFM;
}

bool CustRegisterList::Load(const QString& tableName, QString* error) {
    tableName_ = tableName;
    entries_.clear();
    if (!OfficeFileExists(tableName)) {
        SetError(error, u"Δεν βρέθηκε ο πίνακας %1."_s.arg(ShownOfficePath(tableName)));
        return false;
    }
    TableConnection connection;
    if (!connection.Open(OfficePath(tableName), error))
        return false;
    {
        QSqlQuery q(connection.Db());
        q.setForwardOnly(true);
        // In the engine's order of the key field, which is mostly ours already: the sort that
        // follows then has little or nothing to do.
        const QString sql = u"SELECT %1, %2, %3, %4 FROM %5 WHERE %6 = ? ORDER BY %7, %1"_s.arg(
            SqlName(u"Code"_s), SqlName(u"AFM"_s), SqlName(u"BigName"_s), SqlName(u"Name"_s),
            SqlName(CustsDef().name), SqlName(u"IsActive"_s),
            SqlName(order_ == CustOrder::AFM ? u"AFM"_s : u"BigName"_s));
        if (!connection.Exec(q, sql, {1}, error))
            return false;
        while (q.next()) {
            CustListEntry e;
            e.Code = q.value(0).toInt();
            e.AFM = q.value(1).toString();
            e.BigName = q.value(2).toString();
            e.Name = q.value(3).toString();
            entries_.push_back(std::move(e));
        }
        if (q.lastError().isValid()) {
            SetError(error, connection.Message(q.lastError()));
            entries_.clear();
            return false;
        }
    }
    keysMade_ = {false, false};
    SetOrder(order_);
    return true;
}

void CustRegisterList::SetOrder(CustOrder order) {
    order_ = order;
    const bool byAfm = order == CustOrder::AFM;
    // Each order's search texts are made the first time the list takes that order.
    if (!keysMade_[byAfm ? 0 : 1]) {
        for (CustListEntry& e : entries_) {
            if (byAfm)
                e.AFMKey = SearchText(e.AFM);
            else
                e.BigNameKey = SearchText(e.BigName);
        }
        keysMade_[byAfm ? 0 : 1] = true;
    }
    // Ties fall back to the code, as the register's indexes keep equal keys in insertion order.
    const auto less = [byAfm](const CustListEntry& a, const CustListEntry& b) {
        const int c = byAfm ? a.AFMKey.compare(b.AFMKey) : a.BigNameKey.compare(b.BigNameKey);
        return c != 0 ? c < 0 : a.Code < b.Code;
    };
    if (!std::is_sorted(entries_.begin(), entries_.end(), less))
        std::sort(entries_.begin(), entries_.end(), less);
}

const QString& CustRegisterList::KeyAt(int position) const {
    const CustListEntry& e = At(position);
    return order_ == CustOrder::AFM ? e.AFMKey : e.BigNameKey;
}

int CustRegisterList::Nearest(const QString& typed) const {
    if (entries_.empty())
        return -1;
    const int p = NearestPosition(
        Count(), [this](int i) -> const QString& { return KeyAt(i); }, typed);
    return std::min(p, Count() - 1);
}

int CustRegisterList::PositionOfCode(qint32 code) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [code](const CustListEntry& e) { return e.Code == code; });
    return it == entries_.end() ? -1 : int(it - entries_.begin());
}

void CustRegisterList::Remove(int position) {
    if (position >= 0 && position < Count())
        entries_.erase(entries_.begin() + position);
}

CustRow ReadCustRow(const QString& tableName, qint32 code, QString* error) {
    OfficeTable table(CustsDef(), tableName);
    // The list reads a row on every move; each read still queries afresh, so a saved change
    // is seen.
    table.SetKeepOpen(true);
    if (!OpenRow(table, code, error))
        return {};
    return CustRow::FromTable(table);
}

bool DeactivateCust(const QString& tableName, qint32 code, QString* error) {
    OfficeTable table(CustsDef(), tableName);
    if (!OpenRow(table, code, error))
        return false;
    if (table.RecordCount() == 0)
        return true; // already gone from the register: nothing to hide
    if (!table.Edit()) {
        SetError(error, table.LastError());
        return false;
    }
    table.FieldByName(u"IsActive"_s).SetInteger(0);
    if (!table.Post()) {
        SetError(error, table.LastError());
        return false;
    }
    return true;
}
