/*
 * Fills the first page of a ΦΥΑΑ sheet and the header shared by its calculation pages by setting
 * named labels on a PageFill that the caller prints. The header writes the page code descr/page,
 * the sheet name and the page number. The calculation header then overwrites the code, blanking it
 * when codes are not printed or cutting it to maxLength. Page 1 adds the location, each person's
 * details and the block's perimeter roads.
 */
#include "FyaaPage1.h"

#include "core/common/Common.h"
#include "core/records/EntypaRecords.h"
#include "core/records/KindNames.h"
#include "core/records/SheetPersonLayout.h"
#include "core/state/CoreState.h"
#include "platform/base/TextCut.h"

using namespace Qt::StringLiterals;

// Fills the yes-mark labels: "NAI" for a ticked box and empty text otherwise.
QString YesMark(bool flag) {
    return flag ? u"NAI"_s : QString();
}

// A sheet without a description gets a single space rather than "/1"; description D on page 2
// gives "D/2".
QString PageCode(const QString& descr, int page) {
    return descr.isEmpty() ? u" "_s : descr + u'/' + QString::number(page);
}

// A negative maxLength leaves the code whole.
QString PrintedPageCode(const QString& descr, int page, bool printCode, qsizetype maxLength) {
    if (!printCode)
        return u" "_s;
    const QString code = PageCode(descr, page);
    return maxLength < 0 ? code : CutToLength(code, maxLength);
}

void FillFyaaHeader(const FyaaRecord& sheet, int sheetNumber, int page, PageFill& fill) {
    fill.SetText(u"qlCode"_s, PageCode(sheet.EntypoDescr, page));
    fill.SetText(u"qlSheetName"_s, u"Φ.Υ.Α.Α. %1"_s.arg(sheetNumber));
    fill.SetText(u"qlPageNo"_s, u"Σελίδα %1"_s.arg(page));
}

PageFill FyaaCalcPageHeader(const FyaaRecord& sheet, int sheetNumber, int page, bool printCode,
                            qsizetype maxLength) {
    PageFill fill;
    FillFyaaHeader(sheet, sheetNumber, page, fill);
    // Set after FillFyaaHeader, so it replaces the code the header wrote.
    fill.SetText(u"qlCode"_s, PrintedPageCode(sheet.EntypoDescr, page, printCode, maxLength));
    return fill;
}

bool ParamsPrintCode() {
    return Core().AAParams.PrintCode();
}

namespace {

// The six roads around the block, each cut at its "*", joined by " - ". Empty roads leave
// their separators behind, which the trailing trim takes off.
QString Perimetros(const RecordImage& image) {
    QStringList roads{TextBeforeStar(image.Get(FyaaLayout::Odos1))};
    for (int i = 2; i <= 6; ++i)
        roads << TextBeforeStar(image.Get(FyaaLayout::Odos(i)));
    QString s = roads.join(u" - "_s);
    // Spaces and then one trailing dash are taken off in turn until neither ends the text: roads
    // A, B and four empty ones join to "A - B -  -  -  - " and come out as "A - B". A gap between
    // filled roads stays.
    for (;;) {
        while (s.endsWith(u' '))
            s.chop(1);
        // The size check keeps a lone "-".
        if (s.size() > 1 && s.endsWith(u'-'))
            s.chop(1);
        else
            return s;
    }
}

void FillPerson(const RecordImage& image, int n, PageFill& fill) {
    // n counts from 1, so person 1 starts at Persons itself.
    const int slot = FyaaLayout::Persons + SheetPerson::Size * (n - 1);
    const auto text = [&](TextField f) { return image.Get(At(slot, f)); };
    const QString num = QString::number(n);
    const std::pair<const char16_t*, TextField> plain[] = {
        {u"qlBigName", SheetPerson::BigName}, {u"qlName", SheetPerson::Name},
        {u"qlFName", SheetPerson::FName},     {u"qlAFM", SheetPerson::AFM},
        {u"qlAdress", SheetPerson::Adress},   {u"qlZipCity", SheetPerson::ZipCity},
        {u"qlPhone", SheetPerson::Phone},     {u"qlAT", SheetPerson::TaytNum},
        {u"qlJob", SheetPerson::Job},         {u"qlDOYEisod", SheetPerson::DOYEisod},
    };
    for (const auto& [label, field] : plain)
        fill.SetText(QString::fromUtf16(label) + num, text(field));
    const QString share = text(SheetPerson::Pososto);
    // A filled share is followed by a space and the suffix of the person's ownership kind; an
    // empty share leaves the label empty, suffix included.
    fill.SetText(u"qlPososto"_s + num,
                 share.isEmpty()
                     ? QString()
                     : share + u' ' +
                           KyriotitaSuffixOf(image.Get(At(slot, SheetPerson::Kyriotita))));
    fill.SetText(u"qlAxia"_s + num, image.Get(At(slot, SheetPerson::Axia)));
    fill.SetText(u"qlAxiaMeridioy"_s + num, image.Get(At(slot, SheetPerson::AxiaMeridioy)));
}

} // namespace

PageFill FillFyaaPage1(const FyaaRecord& sheet, int sheetNumber) {
    using namespace FyaaLayout;
    const RecordImage& image = sheet.image;
    PageFill fill;
    FillFyaaHeader(sheet, sheetNumber, 1, fill);
    fill.SetText(u"qlDimos"_s, image.Get(LocationPlaceName(3)));
    for (int n = 1; n <= PersonCount; ++n)
        FillPerson(image, n, fill);
    fill.SetText(u"qlDOY"_s, image.Get(DOY));
    fill.SetText(u"qlEtos"_s, image.Get(Etos));
    fill.SetText(u"qlNomos"_s, image.Get(LocationPlaceName(2)));
    // Place name 4, two spaces, the first road cut at its "*", then the number.
    fill.SetText(u"qlsqrAdress"_s, image.Get(LocationPlaceName(4)) + u"  "_s +
                                       TextBeforeStar(image.Get(LocationOdos1)) + u' ' +
                                       image.Get(Number));
    fill.SetText(u"qlPerimetros"_s, Perimetros(image));
    return fill;
}
