#pragma once

#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>
#include <span>
#include <stdexcept>
#include <vector>

#include "buildingsheets/frame/KapaFactors.h"
#include "buildingsheets/frame/KapaSheetCalc.h"
#include "buildingsheets/pages/KapaPageProbe.h"
#include "core/records/KapaLayout.h"
#include "core/sheets/BoxTableCheck.h"
#include "core/sheets/RecordBoxes.h"
#include "core/sheets/SheetBoxes.h"
#include "platform/record/RecordImage.h"

// What the building sheets are held against: their box tables and screen captions, their band
// captions, on screen and on the page, against the calculation's size table; their age scale
// on the page; and the act's recalculation against the window.
namespace KapaSheetProbe {

// A band's caption ("πάνω από 500 τ.μ. και μέχρι 1000 τ.μ. τότε : 0,95") names the areas the
// table puts in band index and the factor it gives there.
inline void ExpectCaption(const QString& caption, int index, bool auction,
                          const KapaFactors::SizeTable& sizes) {
    SCOPED_TRACE(caption.toStdString());
    static const QRegularExpression upTo(u"μέχρι (\\d+) τ\\.μ\\."_s);
    static const QRegularExpression over(u"πάνω από (\\d+) τ\\.μ\\."_s);
    static const QRegularExpression factor(u": (\\d+,\\d\\d)$"_s);
    const QRegularExpressionMatch u = upTo.match(caption), o = over.match(caption),
                                  f = factor.match(caption);
    ASSERT_TRUE(f.hasMatch());
    ASSERT_TRUE(u.hasMatch() || o.hasMatch());
    QList<double> inside, outside;
    if (o.hasMatch()) {
        const double lower = o.captured(1).toDouble();
        outside << lower;
        inside << lower + 0.01 << lower + 0.5;
    }
    if (u.hasMatch()) {
        const double upper = u.captured(1).toDouble();
        inside << upper << upper - 0.5;
        outside << upper + 0.01;
    } else {
        inside << o.captured(1).toDouble() * 10;
    }
    for (double area : inside)
        EXPECT_EQ(sizes.Band(area, auction), index) << area;
    for (double area : outside)
        EXPECT_NE(sizes.Band(area, auction), index) << area;
    EXPECT_EQ(FormatNumber(sizes.Factor(index, auction), 2), f.captured(1));
}

// The bands are the table's check boxes named, in order; a band with only an alternative
// caption is the auction's alone.
inline void ExpectBandsAsComputed(std::span<const SheetBox> table,
                                  std::initializer_list<const char*> bands,
                                  const KapaFactors::SizeTable& sizes) {
    ASSERT_EQ(int(bands.size()), sizes.Count(true));
    int index = 0;
    for (const char* name : bands) {
        const SheetBox* row = nullptr;
        for (const SheetBox& box : table)
            row = qstrcmp(box.name, name) == 0 ? &box : row;
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(*row->caption != 0, index < sizes.Count(false)) << name;
        if (*row->caption)
            ExpectCaption(QString::fromUtf16(row->caption), index, false, sizes);
        ExpectCaption(QString::fromUtf16(row->altCaption ? row->altCaption : row->caption), index,
                      true, sizes);
        ++index;
    }
}

// A page's uncoded band rows, the normal table's then the auction's, and a page's age scale,
// against the calculation.
inline void ExpectPageScalesAsComputed(const Page& page, const Page& agePage,
                                       const KapaFactors::SizeTable& sizes,
                                       const KapaFactors::AgeScale& ages) {
    const QStringList bands = KapaPageProbe::UncodedCaptions(page, u"τ.μ."_s);
    const QStringList factors = KapaPageProbe::UncodedCoefficients(page);
    ASSERT_EQ(bands.size(), sizes.Count(false) + sizes.Count(true));
    for (int i = 0; i < bands.size(); ++i) {
        const bool auction = i >= sizes.Count(false);
        ExpectCaption(bands[i] + u" : "_s + factors[i], auction ? i - sizes.Count(false) : i,
                      auction, sizes);
    }
    const QStringList printed = KapaPageProbe::UncodedCaptions(agePage, u"χρόνια"_s);
    ASSERT_EQ(printed.size(), ages.bands);
    for (int band = 0; band < ages.bands; ++band) {
        const Band read = ReadYears(printed[band]);
        for (double years : read.Probes(1)) {
            if (years <= 0)
                continue;
            EXPECT_EQ(read.Contains(years), ages.Factor(int(years)) == ages.Factors()[band])
                << printed[band].toStdString() << " at " << years;
        }
    }
}

// The stored sheet computed as the act's recalculation does, on its record; the window, loaded
// from the same record, computes the same value and saves the same bytes of the sheet's area.
template <class Sheet>
RecordImage ComputedAlike(const RecordImage& stored, const KapaCommon& common, double value) {
    RecordImage image = stored;
    RecordBoxes record(Sheet::Boxes(), image);
    EXPECT_DOUBLE_EQ(RunSheet<Sheet>(record, common), value);

    QWidget owner;
    SheetBoxes boxes(Sheet::Boxes(), &owner);
    boxes.BuildTabs(&owner);
    boxes.FromRecord(stored);
    EXPECT_DOUBLE_EQ(RunSheet<Sheet>(boxes, common), value);
    RecordImage saved = stored;
    boxes.ToRecord(saved);
    const BytesField area = KapaLayout::KindRegion;
    EXPECT_EQ(saved.bytes().mid(area.offset, area.size), image.bytes().mid(area.offset, area.size));
    return image;
}

// The box table check of a building sheet: its boxes in its own check bytes and box slots, the
// kept whole-building area and the permit date; its value box is the frame's.
template <class Sheet> QStringList CheckKapaTable(int checkBytes, int boxSlots) {
    using namespace KapaLayout;
    const BytesField blocks[] = {{CheckBytes.offset, checkBytes},
                                 {Boxes.offset, boxSlots * (NumberTextField::capacity + 1)},
                                 {TotalSurf.offset, NumberTextField::capacity + 1},
                                 {AdeiaDate.offset, AdeiaDate.capacity + 1}};
    std::vector<const char*> own(std::begin(Sheet::OwnHandled), std::end(Sheet::OwnHandled));
    own.push_back(Sheet::ValueBox);
    return CheckBoxTable<typename Sheet::Input, typename Sheet::Result>(
        Sheet::Boxes(), blocks, Sheet::Inputs(), Sheet::Results(), {}, own);
}

// The act's recalculation of a sheet from its record: its calculation through the bindings,
// the value into its value box. Gives the value.
template <class Sheet> double RecalculateRecord(RecordImage& image, const KapaCommon& common) {
    RecordBoxes boxes(Sheet::Boxes(), image);
    const double value = RunSheet<Sheet>(boxes, common);
    boxes.ShowValue(Sheet::ValueBox, value);
    return value;
}

// A row of a sheet's box table by its box's name.
template <class Sheet> const SheetBox& TableRow(const char* name) {
    for (const SheetBox& box : Sheet::Boxes()) {
        if (qstrcmp(box.name, name) == 0)
            return box;
    }
    throw std::runtime_error(name);
}

// The captions of a table that keep a misspelling the official sheet's screen had; the printed
// pages keep those as printed.
inline QStringList MisspeltCaptions(std::span<const SheetBox> table) {
    // "(Σελ 3)" is no misspelling: every kind's third tab reads so.
    const char16_t* misspelt[] = {u"παλαιόττας", u"κολυμβυτικών", u"δεξα- μενών", u"εκκίμησης",
                                  u"ανηγμενης"};
    QStringList found;
    for (const SheetBox& box : table) {
        const QString caption = QString::fromUtf16(box.caption);
        for (const char16_t* word : misspelt) {
            if (caption.contains(QString::fromUtf16(word)))
                found << caption;
        }
    }
    return found;
}

} // namespace KapaSheetProbe
