/*
 * Converts the zone's working values between the record's stored texts, the texts the boxes show,
 * and ZoneValues, and picks the edition for a valuation date. ApplyDate runs the whole chain. It
 * reads and shows the date's edition column, turns it into values and applies the dated price
 * correction. It then writes the result back as the working boxes.
 */
#include "FyaaZoneRules.h"

#include "core/common/Common.h"
#include "core/records/FyaaLayout.h"
#include "core/sheets/RecordBoxes.h"
#include "core/widgets/KVEditsRules.h"
#include "platform/base/NumberFormat.h"
#include "platform/record/RecordImage.h"
#include "refdata/store/Editions.h"

namespace FyaaZone {

// A year that matches no edition falls to the last entry of kZoneEditions.
int EditionOf(int column) {
    for (size_t e = 0; e < kZoneEditions.size(); ++e) {
        if (kZoneEditions[e].year == column)
            return int(e);
    }
    return int(kZoneEditions.size()) - 1;
}

QString PeriodCaption(int edition) {
    return QString::fromUtf16(kZoneEditions[size_t(edition)].caption);
}

QString NoZonePrice(const QString& block, const QString& date, const ZoneValues& working) {
    // No notice is given without a block, or when the zone is named and its price is above 0.
    if (block.isEmpty() || (!working.Zone.trimmed().isEmpty() && working.TZ > 0))
        return {};
    return QStringLiteral("Το Ο.Τ. %1 δεν έχει τιμή ζώνης για την ημερομηνία αποτίμησης %2 "
                          "(περίοδος «%3»): η αξία του φύλλου δεν υπολογίζεται. Ελέγξτε το Ο.Τ. "
                          "ή την ημερομηνία αποτίμησης της πράξης.")
        .arg(block, SwapDate(date), QString::fromUtf16(ZoneEditionForDate(date).caption));
}

QString Shown(int box, const QString& stored) {
    // Text boxes (decimals -1, the zone and SAO) keep the stored text; a number drops its dots
    // first, so "1.250" is read as 1250 and shown with 0 decimals.
    if (Decimals[box] < 0)
        return stored;
    return KVEditsRules::RealText(NumberOr(QString(stored).remove(QLatin1Char('.')), 0),
                                  Decimals[box]);
}

double ValueOf(const QString& shown) {
    return KVEditsRules::RealValue(shown).value_or(0);
}

void SetTexts(const ZoneValues& v, QString (&texts)[8]) {
    // The zone and SAO are texts, so their slots hold 0 here and are overwritten after the loop.
    const double numbers[8] = {0, v.TZ, v.SE, 0, v.TSAO, v.SO, v.TO, v.K};
    for (int b = 0; b < 8; ++b)
        texts[b] = Decimals[b] < 0 ? QString() : KVEditsRules::RealText(numbers[b], Decimals[b]);
    texts[0] = v.Zone;
    texts[3] = v.SAO;
}

ZoneValues ValuesOf(const QString (&texts)[8]) {
    return {texts[0],          ValueOf(texts[1]), ValueOf(texts[2]), texts[3],
            ValueOf(texts[4]), ValueOf(texts[5]), ValueOf(texts[6]), ValueOf(texts[7])};
}

ZoneValues ApplyDate(RecordImage& image, const QString& date) {
    using namespace FyaaLayout;
    const int column = EditionForDate(date);
    const int edition = EditionOf(column);
    QString texts[8];
    for (int b = 0; b < EditionBoxes; ++b)
        texts[b] = Shown(b, image.Get(ZoneHistory(edition, b)));
    ZoneValues v = ValuesOf(texts);
    const qint32 municipality = image.Get(DimosCode).trimmed().toInt();
    // When the dated correction changes the values, the edition's stored column is rewritten as
    // well as the working boxes.
    if (ApplyDatedPrice(v, column, municipality, date)) {
        QString changed[8];
        SetTexts(v, changed);
        for (int b : {1, 6}) // the price, and its T.O.
            RecordBoxes::WriteClean(image, ZoneHistory(edition, b), changed[b]);
    }
    SetTexts(v, texts);
    for (int b = 0; b < EditionBoxes; ++b)
        RecordBoxes::WriteClean(image, Working(b), texts[b]);
    // Values are read back from the shown texts, so they carry the boxes' rounding; for example,
    // SE is kept to 3 decimals.
    return ValuesOf(texts);
}

} // namespace FyaaZone
