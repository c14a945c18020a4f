#pragma once

#include <QtGlobal>

#include "declarations/assets/AssetTable.h"

class QWidget;

// The asset buttons of the gift and inheritance forms ("Εισαγωγή", "Μεταβολή", "Διαγραφή"),
// one each for both kinds. Each gives true when the declaration's rows changed, for the form to
// read them again.

// A declaration never saved (inCode 0) is told to save first; otherwise the kind's dialog
// enters a new row.
bool InsertAssetCommand(QWidget* parent, AssetKind kind, qint32 inCode);
// The kind's dialog on the row.
bool ChangeAssetCommand(QWidget* parent, AssetKind kind, const AssetRow& row);
// Asks ("Όχι" the default) and deletes the row, numbering the later ones down; a failure is
// told and changes nothing. A declaration never saved does nothing.
bool DeleteAssetCommand(AssetKind kind, qint32 inCode, qint32 aa);
