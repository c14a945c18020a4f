/*
 * Describes the inheritance declaration's printed pages and builds its assessment note. KlirPages
 * pairs each page file with its filler from KlirFill.cpp. KlirAssessmentGrid recomputes the tax
 * from the record for one heir, and PrintKlirAssessment prints that grid through the page dialog.
 */
#include "KlirPrint.h"

#include <algorithm>

#include "declarations/klir/KlirFill.h"
#include "declarations/klir/KlirTax.h"
#include "declarations/pages/DeclarationPages.h"

using namespace Qt::StringLiterals;

namespace {

const QString kNoteTitle = u"Εκκαθαριστικό σημείωμα Φόρου Κληρονομιάς"_s;

} // namespace

const SheetPages<KlirRecord>& KlirPages() {
    // Built once on first call; the four pages are listed in print order, KLIR_1 to KLIR_4.
    static const SheetPages<KlirRecord> pages{
        .pdfName = u"Klironomia.Pdf"_s,
        .pdfInUse = u"Υπάρχει ανοιχτή δήλωση φόρου κληρονομιάς."_s,
        .pages = {{DeclarationPagePath(u"KLIR_1"_s), u"Κληρονομιές Σελ.1"_s, &FillKlirPage1},
                  {DeclarationPagePath(u"KLIR_2"_s), u"Κληρονομιές Σελ.2"_s, &FillKlirPage2},
                  {DeclarationPagePath(u"KLIR_3"_s), u"Κληρονομιές Σελ.3"_s, &FillKlirPage3},
                  {DeclarationPagePath(u"KLIR_4"_s), u"Κληρονομιές Σελ.4"_s, &FillKlirPage4}},
        .sheetTitles = {u"Κληρονομιές Σελ.1-4"_s, u"Κληρονομιές Σελ.2-3"_s},
        .failureText = u"Η εκτύπωση απέτυχε."_s,
    };
    return pages;
}

DrNoteGrid KlirAssessmentGrid(const KlirRecord& record, int heir) {
    // An heir outside 1 to 5 is clamped: 0 reads heir 1, 7 reads heir 5.
    const int start = KlirLayout::Heir(std::clamp(heir, 1, KlirLayout::HeirCount));
    DrNoteGrid grid;
    grid.title = kNoteTitle;
    grid.surname = record.image.Get(At(start, KlirHeir::BigName));
    grid.name = record.image.Get(At(start, KlirHeir::Name));
    grid.afm = record.image.Get(At(start, KlirHeir::AFM));
    grid.titles = KlirTax::kRowTitles;
    // Computed from the record each time, with nothing cached.
    grid.amounts = KlirTax::ShowGrid(KlirTax::CalcTax(KlirTax::FromRecord(record)));
    return grid;
}

void PrintKlirAssessment(const KlirRecord& record, int heir) {
    // Through the page dialog, as the transfer's note, so that it may become a PDF.
    PrintAssessmentNote(DeclarationPagePath(u"EKADR"_s), kNoteTitle,
                        FillEkaDr(KlirAssessmentGrid(record, heir)));
}
