#pragma once

#include <gtest/gtest.h>

#include "declarations/assets/AssetTable.h"

// An asset of a gift declaration written straight into the act's asset table: its text and an
// objective value of 1.000.
inline void AddGiftAsset(qint32 inCode, const QString& details) {
    AssetRow row;
    row.InCode = inCode;
    row.Details = details;
    row.AntAxia = 1000;
    QString error;
    ASSERT_TRUE(InsertAsset(AssetKind::Gift, &row, &error)) << error.toStdString();
}
