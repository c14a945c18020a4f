#pragma once

#include <gtest/gtest.h>

#include "declarations/assets/AssetTable.h"

// An asset of the kind's declaration keyed inCode, written straight into the act's asset table:
// its text, and value as its objective value (a gift) or its total (an inheritance).
inline void AddDeclarationAsset(AssetKind kind, qint32 inCode, const QString& details,
                                double value) {
    AssetRow row;
    row.InCode = inCode;
    row.Details = details;
    (kind == AssetKind::Gift ? row.AntAxia : row.TotalAxia) = value;
    QString error;
    ASSERT_TRUE(InsertAsset(kind, &row, &error)) << error.toStdString();
}

// An asset of a gift declaration written straight into the act's asset table: its text and an
// objective value of 1.000.
inline void AddGiftAsset(qint32 inCode, const QString& details) {
    AddDeclarationAsset(AssetKind::Gift, inCode, details, 1000);
}
