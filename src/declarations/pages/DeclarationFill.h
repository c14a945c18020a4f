#pragma once

#include <QString>
#include <array>
#include <initializer_list>
#include <span>
#include <utility>

#include "platform/pages/PageFill.h"
#include "platform/record/RecordFields.h"

class RecordImage;

// What the fillers of the gift and the inheritance pages share: texts copied into labels as
// the record keeps them, yes/no marks, and the tables whose labels are named by row and column
// ("qlProg2_5").

// Each label takes its field's text.
void SetTexts(PageFill& fill, const RecordImage& image,
              std::initializer_list<std::pair<const char16_t*, TextField>> texts);

// A yes/no pair, label + "Yes" and label + "No": each box prints "X" when its own flag is set,
// both when both are.
void SetYesNo(PageFill& fill, const RecordImage& image, const QString& label, BoolField yes,
              BoolField no);

// Rows 1 to rows of a table: label group + r + "_" + c for the columns first, first + 1 …, each
// from its field of row r (fields within the row, rowStart(r) where row r starts).
void FillRows(PageFill& fill, const RecordImage& image, const QString& group, int rows,
              int (*rowStart)(int), int first, std::span<const TextField> fields);
void FillRows(PageFill& fill, const RecordImage& image, const QString& group, int rows,
              int (*rowStart)(int), int first, std::initializer_list<TextField> fields);

// A party's block of the first page: qlDor<n>Fld1, Fld2 … from the texts in order, each within
// the block that starts at start.
void FillPartyFields(PageFill& fill, const RecordImage& image, int n, int start,
                     std::span<const TextField> texts);

// The representative for service (Αντίκλητος), an AntikRow at start: qlAntikAFM,
// qlAntikBigName and qlAntikName.
void FillRepresentativeName(PageFill& fill, const RecordImage& image, int start);
// qlAntikOdos, qlAntikNum, qlAntikTK, qlAntikDimos, qlAntikDimDiam and qlAntikPhone.
void FillRepresentativeAddress(PageFill& fill, const RecordImage& image, int start);

// The supporting documents qlDik1 .. qlDik<count>.
void FillDocuments(PageFill& fill, const RecordImage& image, int count, TextField (*document)(int));

// The earlier gifts' rows (four), columns first to last of a row (ProgRow::Columns).
void FillEarlierGifts(PageFill& fill, const RecordImage& image, int (*rowStart)(int), int first,
                      int last);

// The earlier gifts' totals as typed: values in drachmas and euros, taxes in drachmas and euros
// (qlSynolo1DRX, qlSynolo1EURO, qlSynolo2DRX, qlSynolo2EURO).
void FillEarlierGiftTotals(PageFill& fill, const RecordImage& image,
                           const std::array<TextField, 4>& totals);
