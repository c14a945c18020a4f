#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/parties/CustRow.h"

class Table;

// The rules of the party entry form, apart from its window: which box holds which register
// field, what stops a save, and the writing of the row.

// A box of the entry form and the register field it reads and writes.
struct CustBox {
    QString Box;
    QString Field;
};

// The natural person's boxes (groups gbFysiko, gbKatoikia, gbJob, gbDimotologio) in tab order,
// the tax number, identity card and passport first.
const QList<CustBox>& NaturalBoxes();
// The legal person's boxes (group gbNomiko), the tax number first.
const QList<CustBox>& LegalBoxes();

// The caption beside a box ("Α.Φ.Μ. :"); the address boxes share their part's captions.
QString CustBoxCaption(const QString& box);
// A register field as the entry form names it ("Επώνυμο", "Οδός (Διεύθυνση Κατοικίας)"); the
// field's own name for one the form does not show.
QString CustFieldCaption(const QString& field);
// The boxes of the tax number, social security number, place and date of birth take texts of
// any length; every other box takes at most 40 characters.
bool CustBoxUnlimited(const QString& box);

// A box whose text is longer than the register's field keeps, and why the save stops there.
struct CustTooLong {
    QString Box;
    QString Message;
};
// The first such box of the kind of party, in tab order; nothing when every text fits. The
// register cuts nothing: a save checks this first (the boxes of any length reach it).
std::optional<CustTooLong> CheckCustLengths(bool natural, const CustRow& fields);

// The code of the first register row holding text in the tax number, identity card or
// passport field, inactive rows included; 0 for an empty text or no such row. The text is
// bound to the query, never written into it.
qint32 FindCodeByAFM(const QString& text);
qint32 FindCodeByArT(const QString& text);
qint32 FindCodeByPassport(const QString& text);

// What stops a save: the messages in the order they are shown. MissingId: the tax number box
// takes the focus (no identifier was given).
struct CustSaveCheck {
    QStringList Messages;
    bool MissingId = false;
    bool Passed() const { return Messages.isEmpty(); }
};
// code: the party in the form, 0 for a new one. For a legal person art and passport are not
// read.
CustSaveCheck CheckCustSave(bool natural, qint32 code, const QString& afm, const QString& art,
                            const QString& passport);

enum class CustWrite { Saved, RowMissing, Failed };

// Writes the party into the register, which the caller opened unfiltered on its primary index:
// the row with the code (an existing party) or a new row with the largest code + 1 (1 for an
// empty register). IsActive 1, NomikiMorfi 0, CustType 1 or 2 and the fields given; the
// register's other fields keep what the row had. savedCode receives the row's code.
CustWrite WriteCust(Table& reg, qint32 code, bool natural, const CustRow& fields,
                    qint32* savedCode);

// The message of a save that found no row to change.
QString CustRowMissingMessage();
