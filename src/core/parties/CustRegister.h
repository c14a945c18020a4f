#pragma once

#include <QString>
#include <array>
#include <vector>

#include "core/parties/CustRow.h"

// The parties register as the picker uses it: the active parties listed in the order of an
// index, found by the nearest search text, read one at a time and soft-deleted.
//
// The list is read with one narrow query of the four fields it shows: a register of tens of
// thousands of parties opens in a few tens of milliseconds, where reading every field of every
// row would take several times as long. Whole rows are read one at a time, when shown.

// The two orders of the picker, after the register's indexes "AFMIdx" and "BigNameIdx".
enum class CustOrder { AFM, BigName };

// "AFMIdx" or "BigNameIdx", without regard to case; any other name gives the AFM order.
CustOrder CustOrderOfIndex(const QString& indexName);

struct CustListEntry {
    qint32 Code = 0;
    QString AFM;
    QString BigName;
    QString Name;
    QString AFMKey; // search texts, made when the list first takes their order
    QString BigNameKey;
};

class CustRegisterList {
public:
    // tableName: the system name of the register ("Tables\Custs.DB"). False, with a Greek
    // message, when the register cannot be read.
    bool Load(const QString& tableName, QString* error = nullptr);
    const QString& TableName() const { return tableName_; }

    // Rows with equal keys keep the register's order by code.
    void SetOrder(CustOrder order);
    CustOrder Order() const { return order_; }

    int Count() const { return int(entries_.size()); }
    const CustListEntry& At(int position) const { return entries_[size_t(position)]; }
    // The nearest position for a typed text: the first whose key in the current order is equal
    // to or follows it; the last position when none does; -1 for an empty list.
    int Nearest(const QString& typed) const;
    int PositionOfCode(qint32 code) const; // -1 when not listed
    void Remove(int position);

private:
    const QString& KeyAt(int position) const;

    QString tableName_;
    CustOrder order_ = CustOrder::AFM;
    std::vector<CustListEntry> entries_;
    std::array<bool, 2> keysMade_ = {false, false}; // the AFM and the surname order's
};

// The register's row with that code, inactive rows included; an empty row when there is none.
CustRow ReadCustRow(const QString& tableName, qint32 code, QString* error = nullptr);

// Soft delete: the row is kept with IsActive 0, so saved sheets still find it.
bool DeactivateCust(const QString& tableName, qint32 code, QString* error = nullptr);
