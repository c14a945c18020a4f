#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "declarations/scales/DeclAmountRules.h"
#include "platform/table/TableDef.h"

// The asset rows of the gift and inheritance declarations: one table per kind in the act's
// "TABLES\" folder ("GonikDet.DB", "KlirDet.DB"), rows tied to their declaration by its
// InCode and numbered 1, 2, 3 ... within it by AA. Each function opens the act's table for
// its one operation and closes it again; a cursor the forms keep on the same file sees the
// change when it reads again.

enum class AssetKind { Gift, Inheritance };

// One row, with the value fields of both tables: a gift's row uses DilAxia, an inheritance's
// AgorAxia and TotalAxia; the fields of the other kind stay 0 and are not stored.
struct AssetRow {
    qint32 InCode = 0;
    qint32 AA = 0;
    QString Eidos;       // "Α" for real estate, otherwise empty
    qint32 Kategory = 0; // item of AssetCategories(); 0 is the prompt, no category
    double AntAxia = 0;  // objective value
    double DilAxia = 0;  // declared value (gift)
    double AgorAxia = 0; // market value (inheritance)
    double TotalAxia = 0;
    QString DetailsStart; // AssetDetailsStart(Details), written with the row
    QString Details;      // the whole text, line breaks included

    bool operator==(const AssetRow&) const = default;
};

// The text "Eidos" holds for real estate.
inline const QString& RealEstateMark() {
    static const QString mark = QStringLiteral("Α"); // Greek capital alpha
    return mark;
}

// A value field of a kind's table: its field name, the dialog's box and caption, and the
// row's member.
struct AssetValueField {
    QString field;
    QString edit;
    QString caption;
    double AssetRow::*member;
};
// In the table's order: the gift's AntAxia, DilAxia; the inheritance's AntAxia, AgorAxia,
// TotalAxia.
std::span<const AssetValueField> AssetValueFields(AssetKind kind);
// The caption as a message names the field ("Αντικειμενική Αξία").
QString AssetValueName(const AssetValueField& field);

const TableDef& AssetTableDef(AssetKind kind);
// The system name of the open act's table ("DATA\000000007\TABLES\GonikDet.DB").
QString AssetTableName(AssetKind kind);

// What a value field keeps of an amount: every amount up to 999.999.999.999,99 either way, to
// the cent; a larger one is read back as no amount, 0 (ReadAssets).
const DeclAmountRules::KeptAmounts& AssetAmountsKept();

// The 21 property categories, index = the stored Kategory; item 0 is the prompt.
const QStringList& AssetCategories();
// What the grid and the printed lines show of a Kategory: its number, empty for 0.
QString AssetCategoryText(qint32 kategory);

// What a declaration never saved answers when an asset is to be entered.
QString SaveDeclarationFirstText();

// The start of a text as the grid shows it: its first 97 characters followed by "...",
// also when the text is shorter.
QString AssetDetailsStart(const QString& details);

// The rows of one declaration in AA order. False, with a Greek message in error and no rows,
// when the table cannot be read. A value no amount can be (not a finite number, or beyond
// 999.999.999.999,99: a damaged or foreign row) is not used: it reads 0, and the user is told
// through the prompts service, naming the table and the row, once a run.
bool ReadAssets(AssetKind kind, qint32 inCode, std::vector<AssetRow>* rows, QString* error);

// Writes row as a new asset of its declaration (row->InCode), numbered after the highest AA it
// has (1 for the first); row->AA and row->DetailsStart are set to what was written. False,
// with a Greek message and nothing written, when the table cannot be written or InCode is
// not above 0.
bool InsertAsset(AssetKind kind, AssetRow* row, QString* error);

// Rewrites the row of (row.InCode, row.AA) with everything else of row, Eidos included (an
// empty Eidos clears the real-estate mark). False, with a Greek message and nothing changed,
// when the row is no longer there or cannot be written.
bool ChangeAsset(AssetKind kind, const AssetRow& row, QString* error);

// Deletes asset aa of declaration inCode and numbers the ones after it down by one, so the
// serials stay 1 to n; the delete and the renumbering are one transaction. A declaration never
// saved (inCode 0) has no assets: nothing happens and true is returned. False, with a Greek
// message and nothing changed, when the row is not there or any step fails.
bool DeleteAsset(AssetKind kind, qint32 inCode, qint32 aa, QString* error);
