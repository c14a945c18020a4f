#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "refdata/zone/ZoneCalc.h"

// The rules of the block and frontage dialog, without its window: the list of blocks, the
// frontage and position boxes, the texts of the eight results and the values the user types.

// A sheet's frontage and position flags, one byte each: 1 to 3 T1 to T3, 4 to 10 D1 to D7,
// 11 to 17 O1 to O7; bytes 0 and 18 to 25 are carried unchanged.
using TProsopsFlags = std::array<quint8, 26>;

// One listed block: the streets of its sides in display form, the searched street first.
struct SqrListRow {
    std::array<QString, 6> Dromos;
    qint32 Code1 = 0;    // municipality
    qint32 Code2 = 0;    // block
    qint16 DromCode = 0; // the searched street, in the block table's stored form
};

// The blocks of a municipality on a street (plain code), side column by side column; a block on
// the street on two sides is listed twice. The block and streets tables of the edition are open.
std::vector<SqrListRow> ListBlocksByStreet(qint32 municipality, qint16 street);
// The one block of a municipality, by key, as ListBlocksByStreet lists it (every listing of a
// block is the same row); none when it is missing or not on the street.
std::vector<SqrListRow> ListBlockOnStreet(qint32 municipality, qint16 street, qint16 block);
// The blocks of a map hit, zeros skipped. A block off the main street is listed with its first
// street as the searched one, and that street becomes the main street of ZoneWork.
std::vector<SqrListRow> ListBlocksFromMap(qint32 municipality, const std::array<qint32, 5>& codes);
// The names of the sides with a street, the matched side's first (sides 1 to known).
void RotateSideNames(std::array<QString, 6>& names, int matched, int known);

// The seventeen boxes, 1-based: D1 to D7, O1 to O7, T1 to T3.
struct SqrBoxes {
    std::array<bool, 8> D{};
    std::array<bool, 8> O{};
    std::array<bool, 4> T{};

    static SqrBoxes FromFlags(const TProsopsFlags& flags);
    void ToFlags(TProsopsFlags& flags) const;
    // Side 1 as property and plot frontage, position 1: a new row's boxes.
    static SqrBoxes Reset();
    bool operator==(const SqrBoxes&) const = default;
};

// A side without a street can never be ticked.
void UntickEmptySides(SqrBoxes& boxes, const SqrListRow* row);
// The user changed property frontage `changed` (1 to 7), or the caller set the boxes (0).
void PropertyFrontageRule(SqrBoxes& boxes, int changed, int kind, const SqrListRow* row);
void PlotFrontageRule(SqrBoxes& boxes, int changed, const SqrListRow* row);
// Premises: the position boxes are one choice, and the ticked one stays ticked.
void PositionRule(SqrBoxes& boxes, int changed, int kind);

// The eight results as the dialog shows them.
struct SqrTexts {
    QString Zoni, TZ, SE, SAO, TSAO, SO, TO, K;
    bool operator==(const SqrTexts&) const = default;
};
// The eight in the order of the dialog's boxes.
inline constexpr std::array<QString SqrTexts::*, 8> kSqrResults = {
    &SqrTexts::Zoni, &SqrTexts::TZ, &SqrTexts::SE, &SqrTexts::SAO,
    &SqrTexts::TSAO, &SqrTexts::SO, &SqrTexts::TO, &SqrTexts::K};

SqrTexts ResultTexts(const ZoneResults& r, qint32 municipality);
QString TZText(qint32 price); // "1.250"
QString SEText(double se);    // three decimals, one trailing 0 dropped: "1.05", "1.125"
QString TwoDecText(double v); // "0.54"; empty for 0
QString TSAOText(double tsao, qint32 municipality, const QString& sao);
QString TOText(qint32 toX1000); // "1,250"

// The second-street filter: streets 2 to 6 of the row begin with the text (case as typed).
bool MatchesSecondStreet(const SqrListRow& row, const QString& prefix);

// The results that are numbers: all but the zone and the ΣΑΟ code.
bool HoldsNumber(QString SqrTexts::*box);
// A result's text read as the dialog writes it (ResultTexts): Τ.Ζ. a whole number with "."
// every three digits, T.O. in the run's format, the others with "." as the decimal point; 0 for
// an empty text. None for a text that is no number: the dialog refuses it as its box is left,
// and nothing reads it.
std::optional<double> ReadResultNumber(QString SqrTexts::*box, const QString& text);

// The values typed into the result boxes, read all or none.
struct SqrUserValues {
    std::optional<qint32> TZ;
    std::optional<double> SE, SO, TSAO;
};
// False, out untouched, when one of them is no number.
bool ReadUserValues(const SqrTexts& texts, SqrUserValues* out);
// The values into ZoneWork, then T.O. and Κ again.
void ApplyUserValues(const SqrUserValues& v);

// Why OK is refused for a plot sheet; empty when it is not.
QString SqrOkRefusal(int kind, bool eidikoSAOShown, bool eidikoSOShown, bool soUnresolved,
                     const QString& tsaoText, const QString& soText);
