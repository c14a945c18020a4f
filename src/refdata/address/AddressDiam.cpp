/*
 * Builds a picker of the streets of each city in kCities, read from that city's streets table and
 * kept only for its district range. When the user accepts a row, the chosen district is looked up
 * in the municipalities table and the street in its city's streets table, and the two codes are
 * written into the open record and ZoneWork before the form is filled. If a city's file cannot
 * open, a warning lists the errors, but the picker still opens with the other cities' streets
 * unless no row was listed. ZoneWork's location is saved before the look-up and put back if the
 * look-up fails.
 */
#include "refdata/address/Address.h"

#include <QDialog>
#include <QStringList>
#include <limits>

#include "core/pickers/StringRows.h"
#include "platform/services/Prompts.h"
#include "refdata/address/AddressRecords.h"
#include "refdata/pickers/DromOfDiam.h"
#include "refdata/state/RefDataState.h"
#include "refdata/store/DBFiles.h"
#include "refdata/store/OdosCodec.h"

using namespace Qt::StringLiterals;

namespace {

// A city whose districts share one data folder; district d is shown as d - shownLess.
struct City {
    qint32 programCode;
    // Inclusive range of F1 values kept for the city; the qint16 minimum as first district keeps
    // every district up to 7.
    qint32 firstDistrict, lastDistrict;
    qint32 shownLess;
    const char16_t* suffix;
};
// For example, district 123 of the second entry is shown as "2" followed by its suffix, and
// district 5 of the first entry is shown as "5".
constexpr City kCities[] = {
    {1, std::numeric_limits<qint16>::min(), 7, 0, u"ο ΔΙΑΜΕΡΙΣΜΑ ΑΘΗΝΑΣ"},
    {6, 122, 126, 121, u"ο ΔΙΑΜΕΡΙΣΜΑ ΘΕΣΣΑΛΟΝΙΚΗΣ"},
};

// The city's streets into the list; false with the reason when its streets file cannot open.
bool ListCity(const City& city, TfiDromOfDiam& list, QString* error) {
    // One shared table object is renamed for each city, so the cities are read one after another
    // and each is closed before the next opens.
    RefTable& dromoi = DBFiles().tblDromoi;
    dromoi.SetTableName(StreetsTableOf(city.programCode));
    if (!dromoi.Open()) {
        *error = dromoi.LastError();
        return false;
    }
    for (dromoi.First(); !dromoi.Eof(); dromoi.Next()) {
        const qint32 district = dromoi.FieldByName(u"F1"_s).AsInteger();
        // Both range ends are included: 122 and 126 are listed, 121 and 127 are skipped.
        if (district < city.firstDistrict || district > city.lastDistrict)
            continue;
        // Column 1 holds the decoded street name and column 3 the raw district number; ReadChoice
        // later takes both back, so their positions must stay as they are.
        list.AddRow({dromoi.FieldByName(u"F3"_s).AsString(),
                     DecodeOdosName(dromoi.FieldByName(u"F2"_s).AsString()),
                     QString::number(district - city.shownLess) + QString::fromUtf16(city.suffix),
                     QString::number(district), QString(), QString()});
    }
    dromoi.Close();
    return true;
}

// The chosen district and street into ZoneWork; false when either is not in its table.
bool ReadChoice(const QString& district, const QString& street) {
    if (district.isEmpty())
        return false;
    const qint32 d = district.toInt();
    RefTable& dimoi = DBFiles().tblDimoi;
    if (!dimoi.FindKey({d}))
        return false;
    DBFiles().ReadDimosRecord();
    // The city is worked out again from the district: 123 gives 6 and 5 gives 1, which fits the
    // kCities ranges as long as those stay on either side of 8.
    const qint32 programCode = d >= 8 ? 6 : 1;
    RefTable& dromoi = DBFiles().tblDromoi;
    dromoi.SetTableName(StreetsTableOf(programCode));
    // The name shown in the list was decoded, so it is encoded again to match the table's key.
    if (!dromoi.Open() || !dromoi.FindKey({d, EncodeOdosName(street)}))
        return false;
    DBFiles().ReadDromosRecord();
    RefData().ZoneWork.Image.Set(LocationLayout::DimosCode, d);
    RefData().ZoneWork.Image.Set(LocationLayout::ProgramCode, programCode);
    return true;
}

} // namespace

void SelectDromOfDiam(QWidget* form) {
    TfiDromOfDiam list;
    QStringList missing;
    for (const City& city : kCities) {
        QString error;
        if (!ListCity(city, list, &error))
            missing << error;
    }
    if (!missing.isEmpty()) {
        ShowMessage(u"Οι δρόμοι των δημοτικών διαμερισμάτων δεν βρέθηκαν όλοι στα αρχεία του "
                    "γραφείου:\n"_s +
                        missing.join(u'\n'),
                    PromptKind::Warning);
        // Only an empty list stops here; with some cities missing, the user can still pick from
        // the others.
        if (list.Rows().rowCount() == 0)
            return;
    }
    list.FitColumns();
    list.SortByColumn(1);
    if (Prompts().Exec(list) != QDialog::Accepted)
        return;

    RefTable& dimoi = DBFiles().tblDimoi;
    RefTable& dromoi = DBFiles().tblDromoi;
    // ZoneWork changes only with a whole pick; a failed look-up puts it back.
    const QByteArray before = RefData().ZoneWork.Image.Get(ZoneWorkLayout::Location);
    const int row = list.CurrentRow();
    bool read = false;
    if (dimoi.OpenOrReport()) {
        // CurrentRow below 0, meaning no row is current, counts as a failed pick, so ZoneWork is
        // restored and the error is shown.
        read = row >= 0 && ReadChoice(list.Cell(row, 3), list.Cell(row, 1));
        if (read) {
            const RecordImage& work = RefData().ZoneWork.Image;
            WriteLocationCodes(work.Get(LocationLayout::DimosCode),
                               work.Get(LocationLayout::ProgramCode));
            FillDimosFields(form);
            SetMainOdos(form);
        } else {
            RefData().ZoneWork.Image.Set(ZoneWorkLayout::Location, before);
            ShowMessage(
                u"Πρόβλημα με το αρχείο των Δήμων. Η διαδικασία δεν μπορεί να ολοκληρωθεί."_s,
                PromptKind::Error);
        }
    }
    // Both tables are closed on every path after the dialog, including when the municipalities
    // table did not open.
    dimoi.Close();
    dromoi.Close();
}
