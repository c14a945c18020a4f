#pragma once

#include <QString>
#include <functional>
#include <gtest/gtest.h>

#include "core/office/OfficeTable.h"
#include "platform/record/RecordImage.h"
#include "platform/table/Table.h"

// A saved sheet or declaration written by code through the record store: the open act's record
// cleared, described and filled, then saved as a new row of its table. Its key (the key field).
template <typename Record>
qint32 AddActRow(OfficeTable& t, Record& rec, const QString& descr,
                 const std::function<void(RecordImage&)>& fill,
                 const std::function<void(Table&)>& save, const QString& key) {
    rec.Clear();
    rec.EntypoDescr = descr;
    if (fill)
        fill(rec.image);
    EXPECT_TRUE(t.Open()) << t.LastError().toStdString();
    EXPECT_TRUE(t.Insert());
    save(t);
    EXPECT_TRUE(t.Post()) << t.LastError().toStdString();
    const qint32 k = t.FieldByName(key).AsInteger();
    t.Close();
    return k;
}
