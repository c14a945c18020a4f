/*
 * Lists blocks from the block table for the block dialog: by a street, as one block found by key,
 * or from the codes of a map hit. Each block row becomes a SqrListRow with its side streets named
 * and rotated toward the searched street. Every listing copies ZoneWork's main street into its
 * frontage street first and copies it back last, so only ListBlocksFromMap, which rewrites
 * FrontCode, can change the main street. Street names come through a StreetNames cache that lives
 * for one listing.
 */
#include "refdata/zone/SqrsRules.h"

#include <QHash>

#include "platform/base/TextCut.h"
#include "refdata/store/DBFiles.h"
#include "refdata/store/OdosCodec.h"
#include "refdata/store/RefRowCheck.h"
#include "refdata/store/RefTables.h"
#include "refdata/store/SqrCodec.h"
#include "refdata/zone/ZoneTables.h"
#include "refdata/zonework/ZoneWork.h"

using namespace Qt::StringLiterals;

namespace {

RecordImage& Work() {
    return ZoneWork().Image;
}

// The main street of ZoneWork into its frontage street, or back.
void CopyMainToFront() {
    using namespace LocationLayout;
    Work().Set(FrontDistrict, Work().Get(MainDistrict));
    Work().Set(FrontName, Work().Get(MainName));
    Work().Set(FrontCode, Work().Get(MainCode));
}
void CopyFrontToMain() {
    using namespace LocationLayout;
    Work().Set(MainDistrict, Work().Get(FrontDistrict));
    Work().Set(MainName, Work().Get(FrontName));
    Work().Set(MainCode, Work().Get(FrontCode));
}

// Maps field number f (1 to 33) to the column of field "F<f>" in the block table, looked up once
// on the first call; F1 and F2 are the municipality and block, F3 to F8 sides 1 to 6.
int SqrField(int f) {
    static const std::array<int, 33> places = [] {
        std::array<int, 33> out{};
        for (int i = 1; i <= 33; ++i)
            out[size_t(i - 1)] = reftables::Sqr().FieldIndex(u"F%1"_s.arg(i));
        return out;
    }();
    return places[size_t(f - 1)];
}

qint16 SqrValue(const Table& t, int f) {
    return qint16(t.Field(SqrField(f)).AsInteger());
}

// The block row the block table stands on has the street (stored form) on one of its sides.
bool OnStreet(const Table& t, qint16 stored) {
    // Side n is field n + 2, so sides 1 to 6 are F3 to F8; the comparison is made in stored form.
    for (int side = 1; side <= 6; ++side) {
        if (SqrValue(t, side + 2) == stored)
            return true;
    }
    return false;
}

// The display names of streets by code, asked of the streets table once per listing: the
// blocks of one street share most of their streets.
class StreetNames {
public:
    QString Of(qint16 plainCode) {
        // A code is cached even when its name is empty, so a street that is missing is not
        // searched for again.
        auto it = names_.constFind(plainCode);
        if (it != names_.cend())
            return *it;
        QString name;
        Table& t = DBFiles().tblDromoi;
        if (t.IsOpen()) {
            // The index is switched only when it is not already F3 alone, so repeated lookups do
            // not reset it.
            if (t.IndexFields() != QStringList{u"F3"_s})
                t.SetIndexName(u"DromCodeIdx"_s);
            if (t.FindKey({plainCode}))
                name = CutToLength(DecodeOdosName(t.FieldByName(u"F2"_s).AsString()), 30);
        }
        names_.insert(plainCode, name);
        return name;
    }

private:
    QHash<qint16, QString> names_;
};

// The list row of the block row the block table stands on; storedStreet is the searched street.
SqrListRow FillTempSqrRow(const Table& t, qint16 storedStreet, StreetNames& names) {
    SqrListRow row;
    // known counts the sides whose street has a name; those names are packed at the front of
    // Dromos in side order, and sides without a name leave a gap at the end.
    int known = 0;
    int matched = 0;
    for (int side = 1; side <= 6; ++side) {
        const qint16 stored = SqrValue(t, side + 2);
        const qint16 plain = DecodeDromosCode(stored);
        if (plain > 0) {
            const QString name = names.Of(plain);
            if (!name.isEmpty())
                row.Dromos[size_t(++known - 1)] = name;
        }
        if (stored == storedStreet) {
            matched = side; // the last matching side wins
            row.DromCode = stored;
        }
    }
    // Example: named sides A, B, C with the searched street on side 2 give matched 2 and known 3,
    // so Dromos becomes B, C, A.
    RotateSideNames(row.Dromos, matched, known);
    row.Code1 = SqrValue(t, 1);
    row.Code2 = SqrValue(t, 2);
    return row;
}

} // namespace

void RotateSideNames(std::array<QString, 6>& names, int matched, int known) {
    // No match (0), a match on side 1 or a side beyond known leaves the names as they are; entries
    // after known are kept because out starts as a copy.
    if (matched <= 1 || matched > known)
        return;
    std::array<QString, 6> out = names;
    int at = 0;
    for (int i = matched; i <= known; ++i)
        out[size_t(at++)] = names[size_t(i - 1)];
    for (int i = 1; i < matched; ++i)
        out[size_t(at++)] = names[size_t(i - 1)];
    names = out;
}

std::vector<SqrListRow> ListBlocksByStreet(qint32 municipality, qint16 street) {
    CopyMainToFront();
    std::vector<SqrListRow> rows;
    Table& t = DBFiles().tblSqr;
    const qint16 stored = EncodeDromosCode(street);
    StreetNames names;
    // SetSqrIndex(side) orders the table by municipality and that side's street, so FindKey lands
    // on the first match and the loop runs while both still match; a block with the street on two
    // sides is therefore met twice.
    for (quint8 side = 1; side <= 6 && t.IsOpen(); ++side) {
        SetSqrIndex(side);
        if (!t.FindKey({municipality, stored}))
            continue;
        while (!t.Eof() && SqrValue(t, 1) == municipality && SqrValue(t, side + 2) == stored) {
            if (UsableRefRow(t)) // a block out of bounds is not listed
                rows.push_back(FillTempSqrRow(t, stored, names));
            t.Next();
        }
    }
    // Puts back index 0, the municipality and block key that ListBlockOnStreet and
    // ListBlocksFromMap search on.
    SetSqrIndex(0);
    CopyFrontToMain();
    return rows;
}

std::vector<SqrListRow> ListBlockOnStreet(qint32 municipality, qint16 street, qint16 block) {
    CopyMainToFront();
    std::vector<SqrListRow> rows;
    Table& t = DBFiles().tblSqr;
    const qint16 stored = EncodeDromosCode(street);
    SetSqrIndex(0);
    if (t.IsOpen() && t.FindKey({municipality, block})) {
        if (OnStreet(t, stored) && UsableRefRow(t)) {
            StreetNames names;
            rows.push_back(FillTempSqrRow(t, stored, names));
        }
    }
    CopyFrontToMain();
    return rows;
}

std::vector<SqrListRow> ListBlocksFromMap(qint32 municipality, const std::array<qint32, 5>& codes) {
    CopyMainToFront();
    std::vector<SqrListRow> rows;
    Table& t = DBFiles().tblSqr;
    // Starts from the main street; once a block is off it, reference switches to that block's
    // side-1 street (F3) and stays for the later codes.
    qint16 reference = EncodeDromosCode(Work().Get(LocationLayout::MainCode));
    StreetNames names;
    SetSqrIndex(0);
    for (const qint32 code : codes) {
        // Zero codes, blocks not found and rows UsableRefRow rejects are skipped.
        if (code <= 0 || !t.IsOpen() || !t.FindKey({municipality, code}) || !UsableRefRow(t))
            continue;
        if (!OnStreet(t, reference)) {
            // A block off the main street is listed from its first street.
            reference = SqrValue(t, 3);
            Work().Set(LocationLayout::FrontCode, DecodeDromosCode(reference));
        }
        rows.push_back(FillTempSqrRow(t, reference, names));
    }
    CopyFrontToMain();
    return rows;
}
