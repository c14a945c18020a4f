#include "FMAPrint.h"

// Placeholder until the pages land.
const SheetPages<FmaRecord>& FmaPages() {
    static const SheetPages<FmaRecord> pages{
        .pdfName = QStringLiteral("Metavivaseis.Pdf"), .pdfInUse = {}, .pages = {}};
    return pages;
}

void PrintFmaAssessment(const FmaRecord&) {}
