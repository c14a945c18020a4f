#pragma once

#include <QString>

#include "core/records/EntypaRecords.h"
#include "core/sheets/SheetPrint.h"
#include "platform/pages/PageFill.h"

// The printed pages of the building sheets (Κ1 to Κ9). Page 1 (owners and location) is one
// design for every kind, "K_1", which prints the kind's title; each kind adds its own
// calculation pages ("K1_2", "K1_3"). Fillers are pure: a record in, the page's texts out.

// The path to load a building sheet's page from.
QString KapaPagePath(const QString& name);

// What page 1 prints differently per kind: its title and the size its texts start from before
// they are fitted to their boxes.
struct KapaPage1Kind {
    QString title;
    double pointSize = 10;
    QString page =
        QStringLiteral("K_1"); // the design: one for every kind but where a kind places it apart
};

// Page 1 of any kind: tax office, year, estimate, the four owners, the location, and "NAI" or
// "OXI" for the square and the right of way (Latin capitals, as the official form prints
// them). qlCode is the description and "/1" only when printCode is on; the A3 half prints none.
PageFill FillKapaPage1(const KapaRecord& sheet, const KapaPage1Kind& kind, bool printCode);

// Every building page takes its labels' font name and colour from the program's parameters;
// page 1 also starts its texts at the kind's size.
void KapaPageSetting(PageDef& page, const KapaPage1Kind& kind);

// The box texts as stored, unfitted, each into ql<code>, the codes counting from first.
void FillKapaBoxes(const KapaRecord& sheet, std::initializer_list<NumberTextField> boxes, int first,
                   PageFill& fill);

// The completion factor a page prints, where several stages may be ticked: the stored text of
// the factor box of the last stage whose check byte is set, in the order given; empty when none
// is.
struct KapaStage {
    BoolField ticked;
    NumberTextField factor;
};
QString LastTickedStageFactor(const KapaRecord& sheet, std::initializer_list<KapaStage> stages);

// The completion factor of the sheets whose page reads the factor boxes alone: the text of the
// last of the stage boxes that holds one.
QString LastFilledStageFactor(const KapaRecord& sheet,
                              std::initializer_list<NumberTextField> stages);

// Whether the program's parameters print the page code.
bool KapaPrintCode();

// One page of a kind, filled by Fill(record, printCode): on A4 with the code as the parameters
// say, as an A3 half without it.
struct KapaOwnPage {
    QString page; // the design's name: "K1_2"
    PageFill (*fill)(const KapaRecord&);
    PageFill (*half)(const KapaRecord&);

    template <PageFill (*Fill)(const KapaRecord&, bool)>
    static KapaOwnPage Of(const QString& page) {
        return {page, [](const KapaRecord& r) { return Fill(r, KapaPrintCode()); },
                [](const KapaRecord& r) { return WithoutCode(Fill(r, false)); }};
    }
    static PageFill WithoutCode(PageFill fill);
};

// Page 1 of a kind, as its own page.
template <const KapaPage1Kind& (*Kind)()> PageFill FillKapaPage1Of(const KapaRecord& r, bool code) {
    return FillKapaPage1(r, Kind(), code);
}
template <const KapaPage1Kind& (*Kind)()> void KapaPageSettingOf(PageDef& page) {
    KapaPageSetting(page, Kind());
}

// A kind's page list: page 1 with the kind's title (on the kind's design), then its own
// calculation pages; "<name>.Pdf", the A3 sheets' titles "<name> Σελ.1-4" and "<name> Σελ.2-3",
// the job titles "<name> Σελ.n", the pages' font from the parameters.
SheetPages<KapaRecord> KapaSheetPagesOf(const QString& name, const QList<KapaOwnPage>& pages,
                                        void (*pageSetting)(PageDef&));
template <const KapaPage1Kind& (*Kind)()>
SheetPages<KapaRecord> KapaSheetPages(const QString& name, const QList<KapaOwnPage>& own) {
    QList<KapaOwnPage> pages{KapaOwnPage::Of<&FillKapaPage1Of<Kind>>(Kind().page)};
    pages << own;
    return KapaSheetPagesOf(name, pages, &KapaPageSettingOf<Kind>);
}

// What the user is told when a building sheet's PDF is open elsewhere.
QString KapaPdfInUse();
