/*
 * Copies record texts and flags into named page labels for the declaration pages. Each field's
 * place is found with At(start, field), so callers pass where each block or table row starts. The
 * table and representative helpers funnel into FillRows and SetTexts.
 */
#include "DeclarationFill.h"

#include "core/records/DeclarationRows.h"
#include "platform/base/NumberFormat.h"
#include "platform/record/RecordImage.h"

using namespace Qt::StringLiterals;

void SetTexts(PageFill& fill, const RecordImage& image,
              std::initializer_list<std::pair<const char16_t*, TextField>> texts) {
    // Each UTF-16 label literal is converted here and takes image.Get(field) unchanged.
    for (const auto& [label, field] : texts)
        fill.SetText(QString::fromUtf16(label), image.Get(field));
}

void SetYesNo(PageFill& fill, const RecordImage& image, const QString& label, BoolField yes,
              BoolField no) {
    // When both flags are set, both boxes are marked; when neither is set, both get empty text.
    fill.SetText(label + u"Yes"_s, image.Get(yes) ? u"X"_s : QString());
    fill.SetText(label + u"No"_s, image.Get(no) ? u"X"_s : QString());
}

void FillRows(PageFill& fill, const RecordImage& image, const QString& group, int rows,
              int (*rowStart)(int), int first, std::span<const TextField> fields) {
    for (int r = 1; r <= rows; ++r) {
        // Columns restart at first on every row and advance once per field. With first 3 and two
        // fields, row 2 fills group+"2_3" and group+"2_4".
        int column = first;
        for (const TextField& field : fields)
            fill.SetText(u"%1%2_%3"_s.arg(group).arg(r).arg(column++),
                         image.Get(At(rowStart(r), field)));
    }
}

void FillRows(PageFill& fill, const RecordImage& image, const QString& group, int rows,
              int (*rowStart)(int), int first, std::initializer_list<TextField> fields) {
    // Wraps the list in a span so both overloads share one loop.
    FillRows(fill, image, group, rows, rowStart, first,
             std::span<const TextField>(fields.begin(), fields.size()));
}

void FillPartyFields(PageFill& fill, const RecordImage& image, int n, int start,
                     std::span<const TextField> texts) {
    // Field numbers start at 1 in the order of texts, and every field is read from the one block
    // at start.
    int k = 1;
    for (const TextField& field : texts)
        fill.SetText(u"qlDor%1Fld%2"_s.arg(n).arg(k++), image.Get(At(start, field)));
}

void FillRepresentativeName(PageFill& fill, const RecordImage& image, int start) {
    SetTexts(fill, image,
             {{u"qlAntikAFM", At(start, AntikRow::AFM)},
              {u"qlAntikBigName", At(start, AntikRow::BigName)},
              {u"qlAntikName", At(start, AntikRow::Name)}});
}

void FillRepresentativeAddress(PageFill& fill, const RecordImage& image, int start) {
    SetTexts(fill, image,
             {{u"qlAntikOdos", At(start, AntikRow::Odos)},
              {u"qlAntikNum", At(start, AntikRow::Num)},
              {u"qlAntikTK", At(start, AntikRow::TK)},
              {u"qlAntikDimos", At(start, AntikRow::Dimos)},
              {u"qlAntikDimDiam", At(start, AntikRow::DimDiam)},
              {u"qlAntikPhone", At(start, AntikRow::Phone)}});
}

void FillDocuments(PageFill& fill, const RecordImage& image, int count,
                   TextField (*document)(int)) {
    // Document numbers run from 1 to count, and document(k) picks each one's field.
    for (int k = 1; k <= count; ++k)
        fill.SetText(u"qlDik%1"_s.arg(k), image.Get(document(k)));
}

void FillEarlierGifts(PageFill& fill, const RecordImage& image, int (*rowStart)(int), int first,
                      int last) {
    // ProgRow::Columns is counted from 1, so first - 1 is the span offset, and first must be at
    // least 1 and last no more than the column count. With first 2 and last 4, the second to
    // fourth columns fill qlProg<r>_2 to qlProg<r>_4.
    const std::span<const TextField> columns(ProgRow::Columns);
    FillRows(fill, image, u"qlProg"_s, 4, rowStart, first,
             columns.subspan(first - 1, last - first + 1));
}

void FillEarlierGiftTotals(PageFill& fill, const RecordImage& image,
                           const std::array<TextField, 4>& totals) {
    const QString labels[] = {u"qlSynolo1DRX"_s, u"qlSynolo1EURO"_s, u"qlSynolo2DRX"_s,
                              u"qlSynolo2EURO"_s};
    // Labels pair with totals by position.
    for (size_t k = 0; k < totals.size(); ++k)
        fill.SetText(labels[k], image.Get(totals[k]));
}
