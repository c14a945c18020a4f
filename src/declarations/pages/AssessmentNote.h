#pragma once

#include <QString>
#include <array>

#include "platform/pages/PageFill.h"

// The assessment notes of the declarations: a page that shows a declaration's tax grid as the
// user sees it on the tax tab, printed on the current printer.

// The transfer's note (qrEKAFMA) from the grid's texts.
struct FmaNoteGrid {
    std::array<QString, 5> names;                 // row 0, columns 2 to 6: buyers 1 to 5
    std::array<QString, 11> titles;               // column 0, rows 1 to 11
    std::array<std::array<QString, 6>, 11> cells; // [row - 1][column - 1], as shown
};

// qrn1 .. qrn4, qrN5 the names and qreka1 .. qreka11 the titles, each padded with blanks to 30
// characters; qrN0r .. qrN5r the cells of row r, columns 1 to 6, as shown, empty ones included.
PageFill FillEkaFma(const FmaNoteGrid& grid);

// The note of a gift or an inheritance (qrEKADr) from the grid's texts as the tax tab shows them.
struct DrNoteGrid {
    QString title;                  // the heading; empty keeps the page's own (the gift's)
    QString surname, name, afm;     // the beneficiary's
    std::array<QString, 7> titles;  // rows 1 to 7
    std::array<QString, 7> amounts; // as shown, empty ones included
};

// qrDN1 .. qrDN3 the surname, name and tax number, qrT1 .. qrT7 the titles padded with blanks to
// 30 characters, qrP1 .. qrP7 the amounts; qrTitle only when the grid names a heading.
PageFill FillEkaDr(const DrNoteGrid& grid);

// A buyer's column heading: the surname, a blank, the first two letters of the name and a
// full stop; an empty slot heads nothing.
QString FmaBuyerHeading(const QString& bigName, const QString& name);

// The note's page (DeclarationPages.h) filled, through the page dialog, its last and highest
// page 1: nothing on Άκυρο or when the range chosen is not the whole; otherwise the note is
// sent as many times as the dialog's copies, each a job of its own titled title, to the
// current printer, or once to the PDF file the dialog chose (SheetPrintRoute.h). A job that
// fails is told with its cause and the others still go.
void PrintAssessmentNote(const QString& page, const QString& title, const PageFill& fill);
