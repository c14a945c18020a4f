#pragma once

#include <QList>
#include <QString>
#include <span>

#include "declarations/assets/AssetTable.h"
#include "platform/pages/PageDrawing.h"

class IPageSink;

// The statement of a declaration's assets on A4, a list of its own: one entry per asset row
// (serial, the text over as many lines as it needs, kind, category, values), the column
// headings on every page, and a summary band after the last entry. The gift's layout has a
// wider text column and its declared value; the inheritance's adds the market and total values
// and ends with the total of the total values. Every row prints, its text empty or not, and
// every row's total value counts in the total, whatever its sign.

// The pages, laid out; with a Greek message in *error and no pages when the statement's page
// file cannot be read.
QList<DrawnPage> LayoutAssetStatement(AssetKind kind, std::span<const AssetRow> rows,
                                      QString* error = nullptr);

// The statement's job title: "Δωρεές Ενεργητικό" or "Κληρονομιές Ενεργητικό".
QString AssetStatementTitle(AssetKind kind);

// The statement as one job to the sink (the printer, the declaration's PDF), under its title.
// False with the Greek message in *error when the page could not be read or the sink failed.
bool PrintAssetStatement(AssetKind kind, std::span<const AssetRow> rows, IPageSink& sink,
                         int copies, QString* error);

// The statement's page file of the kind, for the tests.
QString AssetStatementPath(AssetKind kind);
