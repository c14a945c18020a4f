/*
 * Sets up the transfer declaration's printing: the four pages with their fillers and titles, and
 * the assessment note. The page set is built once, at the first call, and shared after that. The
 * note's grid takes the buyers' headings and row titles from the record and the tax module. Its
 * cells come from a fresh computation of the tax from the record, not from values stored in it.
 */
#include "FMAPrint.h"

#include "declarations/fma/FMAFill.h"
#include "declarations/fma/FMATax.h"
#include "declarations/pages/AssessmentNote.h"
#include "declarations/pages/DeclarationPages.h"

using namespace Qt::StringLiterals;

const SheetPages<FmaRecord>& FmaPages() {
    // The titles' "M" is a Latin letter, as the printer's queue has always shown them.
    static const SheetPages<FmaRecord> pages{
        .pdfName = u"Metavivaseis.Pdf"_s,
        .pdfInUse = u"Υπάρχει ανοιχτό έντυπο δήλωσης μεταβίβασης."_s,
        .pages = {{DeclarationPagePath(u"FMA_1"_s), u"Φ.M.Α. Σελ.1"_s, &FillFmaPage1},
                  {DeclarationPagePath(u"FMA_2"_s), u"Φ.M.Α. Σελ.2"_s, &FillFmaPage2},
                  {DeclarationPagePath(u"FMA_3"_s), u"Φ.M.Α. Σελ.3"_s, &FillFmaPage3},
                  {DeclarationPagePath(u"FMA_4"_s), u"Φ.M.Α. Σελ.4"_s, &FillFmaPage4}},
        .sheetTitles = {u"Φ.M.Α. Σελ.1-4"_s, u"Φ.M.Α. Σελ.2-3"_s},
        .failureText = u"Η εκτύπωση απέτυχε."_s,
    };
    return pages;
}

FmaNoteGrid FmaAssessmentGrid(const FmaRecord& record) {
    FmaNoteGrid grid;
    // One heading per buyer slot, made from the surname and first name, whether or not the slot is
    // filled.
    for (int i = 1; i <= FmaLayout::PartyCount; ++i) {
        const int buyer = FmaLayout::Buyer(i);
        grid.names[i - 1] = FmaBuyerHeading(record.image.Get(At(buyer, FmaParty::BigName)),
                                            record.image.Get(At(buyer, FmaParty::Name)));
    }
    for (int r = 0; r < FmaTax::RowCount; ++r)
        grid.titles[r] = FmaTax::kRowTitles[r];
    // The tax is read from the record, computed and turned into display cells in one pass, so the
    // note always shows the current computation.
    const auto cells = FmaTax::ShowGrid(FmaTax::CalcTax(FmaTax::FromRecord(record)));
    // Copies every row and column of the computed cells into the note's grid.
    for (int r = 0; r < FmaTax::RowCount; ++r) {
        for (int c = 0; c < FmaTax::ColumnCount; ++c)
            grid.cells[r][c] = cells[r][c];
    }
    return grid;
}

void PrintFmaAssessment(const FmaRecord& record) {
    PrintAssessmentNote(DeclarationPagePath(u"EKAFMA"_s),
                        u"Εκκαθαριστικό σημείωμα Φόρου Μεταβίβασης Ακινήτου"_s,
                        FillEkaFma(FmaAssessmentGrid(record)));
}
