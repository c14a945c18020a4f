/*
 * Describes how the gift declaration prints. One static table lists its four pages, with their
 * templates, titles and fillers, and the assessment note is built from the record. The note's grid
 * is recomputed from the record each time, not read from the form's tax grid.
 */
#include "GonikesPrint.h"

#include "declarations/gonikes/GonikesFill.h"
#include "declarations/gonikes/GonikesTax.h"
#include "declarations/pages/DeclarationPages.h"

using namespace Qt::StringLiterals;

const SheetPages<GonikesRecord>& GonikesPages() {
    // Each page entry pairs a template path, its title and its filler from GonikesFill.
    static const SheetPages<GonikesRecord> pages{
        .pdfName = u"Dorees-Gonikes.Pdf"_s,
        .pdfInUse = u"Υπάρχει ανοιχτό έντυπο Δωρεάς/Γονικής παροχής."_s,
        .pages = {{DeclarationPagePath(u"GONIKES_1"_s), u"Δωρεές Σελ.1"_s, &FillGonikesPage1},
                  {DeclarationPagePath(u"GONIKES_2"_s), u"Δωρεές Σελ.2"_s, &FillGonikesPage2},
                  {DeclarationPagePath(u"GONIKES_3"_s), u"Δωρεές Σελ.3"_s, &FillGonikesPage3},
                  {DeclarationPagePath(u"GONIKES_4"_s), u"Δωρεές Σελ.4"_s, &FillGonikesPage4}},
        .sheetTitles = {u"Δωρεές Σελ.1-4"_s, u"Δωρεές Σελ.2-3"_s},
        .failureText = u"Η εκτύπωση απέτυχε."_s,
    };
    return pages;
}

DrNoteGrid GonikesAssessmentGrid(const GonikesRecord& record) {
    // The note names the donee, not the donor.
    const int donee = GonikesLayout::Donee;
    DrNoteGrid grid;
    grid.surname = record.image.Get(At(donee, GonikesParty::BigName));
    grid.name = record.image.Get(At(donee, GonikesParty::Name));
    grid.afm = record.image.Get(At(donee, GonikesParty::AFM));
    grid.titles = GonikesTax::kRowTitles;
    // Reads the tax inputs from the record, computes the tax, then formats the amounts in the
    // grid's row order.
    grid.amounts = GonikesTax::ShowGrid(GonikesTax::CalcTax(GonikesTax::FromRecord(record)));
    return grid;
}

void PrintGonikesAssessment(const GonikesRecord& record) {
    // Through the page dialog, as the other notes, so that it may become a PDF.
    PrintAssessmentNote(DeclarationPagePath(u"EKADR"_s),
                        u"Εκκαθαριστικό σημείωμα Φόρου Δωρεάς - Γονικής Παροχής"_s,
                        FillEkaDr(GonikesAssessmentGrid(record)));
}
