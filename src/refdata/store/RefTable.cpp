#include "RefTable.h"

#include <QDir>

#include "platform/base/Paths.h"
#include "platform/services/Prompts.h"
#include "refdata/store/RefTables.h"

RefTable::RefTable(const TableDef& def, const QString& tableName)
    : def_(&def), tableName_(tableName) {
    // The reference data does not change during a run; the scratch table says otherwise.
    SetDurability(Durability::Fixed);
}

QString RefTable::FilePath() const {
    if (tableName_.isEmpty())
        return {};
    const QString file = TableFileName(tableName_);
    return QDir::isAbsolutePath(file) ? file : OfficePath(file);
}

bool RefTable::Open() {
    noName_.clear();
    if (tableName_.isEmpty()) {
        // Nothing names the table yet (the streets before a municipality is chosen).
        Close();
        noName_ = QStringLiteral("Δεν έχει οριστεί το αρχείο του πίνακα %1.").arg(def_->name);
        return false;
    }
    return Table::Open(FilePath(), *def_);
}

QString RefTable::LastError() const {
    return noName_.isEmpty() ? Table::LastError() : noName_;
}

bool RefTable::OpenOrReport() {
    if (Open())
        return true;
    ShowMessage(LastError(), PromptKind::Error);
    return false;
}

void RefTable::SetTableName(const QString& tableName) {
    Close();
    tableName_ = tableName;
}
