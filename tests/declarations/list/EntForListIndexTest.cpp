/*
 * Checks how IndexOf turns one declaration's record image into the list's index panel: its title,
 * a value text with its caption and whether it is shown, and the ordered party panels. Each case
 * writes an image of its kind's size through Party and then compares the panels as "title:
 * surname" strings. Every text field a party gets carries the same tag, so the loop can also tell
 * whether a panel's other fields came from the same slot as its surname. The cases cover the
 * five-panel cap, parties with code 0 being skipped and the rest renumbered, and value text
 * rebuilt with thousands dots.
 */
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

#include "core/records/FmaLayout.h"
#include "core/records/GonikesLayout.h"
#include "core/records/KlirLayout.h"
#include "declarations/list/EntForIndex.h"
#include "platform/record/RecordImage.h"

// The declarations list's index panel, from record images written by code: which parties show,
// in which panel, under which title, and the value line.

using namespace Qt::StringLiterals;

namespace {

// One party's five fields, given relative to a slot; Party passes each to At with the slot's
// start, so one Slot serves every buyer, seller or heir of a layout.
struct Slot {
    Int32Field code;
    TextField afm, bigName, name, fName;
};
const Slot FmaSlot{FmaParty::Code, FmaParty::AFM, FmaParty::BigName, FmaParty::Name,
                   FmaParty::FName};
const Slot GiftSlot{GonikesParty::Code, GonikesParty::AFM, GonikesParty::BigName,
                    GonikesParty::Name, GonikesParty::FName};
const Slot HeirSlot{KlirHeir::Code, KlirHeir::AFM, KlirHeir::BigName, KlirHeir::Name,
                    KlirHeir::FName};
// Used only with start 0 (see the Klir cases), since the deceased has one block rather than
// numbered slots.
const Slot DeceasedBlock{KlirDeceased::Code, KlirDeceased::AFM, KlirDeceased::BigName,
                         KlirDeceased::Name, KlirDeceased::FName};

// A party at a slot: its code and, as its surname, a tag naming the slot ("B3", "S2" …).
void Party(const Slot& f, RecordImage& image, int start, const QString& tag, qint32 code = 9) {
    // The default code 9 makes a party count; code 0 writes a party that has names but no code,
    // which the cases expect to be left out of the panels.
    image.Set(At(start, f.code), code);
    image.Set(At(start, f.afm), u"AFM"_s + tag);
    image.Set(At(start, f.bigName), tag);
    image.Set(At(start, f.name), u"N"_s + tag);
    image.Set(At(start, f.fName), u"F"_s + tag);
}

// One scenario: how to fill an empty image of kind, and what the index must then hold, with panels
// listed in the order they must appear.
struct Case {
    const char* name;
    DeclKind kind;
    std::function<void(RecordImage&)> fill;
    QString title, axia;
    bool axiaShown;
    QStringList panels; // "title: surname"
};

// Klir breaks out of the switch and shares the final return, so every path returns a size and any
// value outside the three kinds also gets the Klir size.
int SizeOf(DeclKind kind) {
    switch (kind) {
    case DeclKind::Fma:
        return FmaLayout::Size;
    case DeclKind::Gonikes:
        return GonikesLayout::Size;
    case DeclKind::Klir:
        break;
    }
    return KlirLayout::Size;
}

TEST(EntForListIndex, PanelsTitlesAndValue) {
    const QString fma = u"Δήλωση Μεταβίβασης"_s, gift = u"Δήλωση Δωρεάς / Γονικής Παροχής"_s,
                  klir = u"Δήλωση Φόρου Κληρονομιάς"_s;
    const Case cases[] = {
        {"five buyers and five sellers: four buyers and the first seller",
         DeclKind::Fma,
         [](RecordImage& im) {
             // Ten parties are written, but only five panels are expected: buyers 1 to 4 and then
             // seller 1, so buyers take priority over sellers.
             for (int i = 1; i <= 5; ++i) {
                 Party(FmaSlot, im, FmaLayout::Buyer(i), u"B%1"_s.arg(i));
                 Party(FmaSlot, im, FmaLayout::Seller(i), u"S%1"_s.arg(i));
             }
             im.Set(FmaLayout::AxiaPosost, u"120.000,00"_s);
         },
         fma,
         u"120.000,00"_s,
         true,
         {u"1ος Αγοραστής: B1"_s, u"2ος Αγοραστής: B2"_s, u"3ος Αγοραστής: B3"_s,
          u"4ος Αγοραστής: B4"_s, u"1ος Πωλητής: S1"_s}},
        {"buyers counted, not slots",
         DeclKind::Fma,
         [](RecordImage& im) {
             // B2 has code 0, so it is skipped and B3 is titled second buyer. Seller 1 is empty,
             // so S2 becomes first seller. No value is set, yet AxiaShown stays true with empty
             // text.
             Party(FmaSlot, im, FmaLayout::Buyer(1), u"B1"_s);
             Party(FmaSlot, im, FmaLayout::Buyer(2), u"B2"_s, 0); // named, no code
             Party(FmaSlot, im, FmaLayout::Buyer(3), u"B3"_s);
             Party(FmaSlot, im, FmaLayout::Seller(2), u"S2"_s);
             Party(FmaSlot, im, FmaLayout::Seller(5), u"S5"_s); // never looked at
         },
         fma,
         u""_s,
         true,
         {u"1ος Αγοραστής: B1"_s, u"2ος Αγοραστής: B3"_s, u"1ος Πωλητής: S2"_s}},
        {"a gift's two parties",
         DeclKind::Gonikes,
         [](RecordImage& im) {
             Party(GiftSlot, im, GonikesLayout::Party(1), u"D"_s);
             Party(GiftSlot, im, GonikesLayout::Party(2), u"R"_s);
             im.Set(GonikesLayout::Axia, u"80.000,00"_s);
         },
         gift,
         u"80.000,00"_s,
         true,
         {u"Δωρητής/Γονέας: D"_s, u"Δωρεοδόχος: R"_s}},
        {"a donee without a donor takes panel 1; a long value shows its dots",
         DeclKind::Gonikes,
         [](RecordImage& im) {
             // With the donor's code 0 the donee alone fills panel 1. The value typed without
             // dots, "350000,00", comes back as "350.000,00".
             Party(GiftSlot, im, GonikesLayout::Party(1), u"D"_s, 0);
             Party(GiftSlot, im, GonikesLayout::Party(2), u"R"_s);
             im.Set(GonikesLayout::Axia, u"350000,00"_s);
         },
         gift,
         u"350.000,00"_s,
         true,
         {u"Δωρεοδόχος: R"_s}},
        {"a deceased, five heirs: the total, four heirs",
         DeclKind::Klir,
         [](RecordImage& im) {
             Party(DeceasedBlock, im, 0, u"K"_s);
             for (int i = 1; i <= 5; ++i)
                 Party(HeirSlot, im, KlirLayout::Heir(i), u"H%1"_s.arg(i));
             im.Set(KlirLayout::EnergSynolo, 250000.0);
         },
         klir,
         u"250.000,00"_s,
         true,
         {u"Κληρονομούμενος: K"_s, u"1ος Κληρονόμος: H1"_s, u"2ος Κληρονόμος: H2"_s,
          u"3ος Κληρονόμος: H3"_s, u"4ος Κληρονόμος: H4"_s}},
        {"no deceased: no total line, heirs from panel 1, counted",
         DeclKind::Klir,
         [](RecordImage& im) {
             // With the deceased's code 0 there is no deceased panel and AxiaShown turns false,
             // yet the total is still formatted: 1234.5 gives "1.234,50". Heirs 2 and 4 are
             // renumbered first and second.
             Party(DeceasedBlock, im, 0, u"K"_s, 0);
             Party(HeirSlot, im, KlirLayout::Heir(2), u"H2"_s);
             Party(HeirSlot, im, KlirLayout::Heir(4), u"H4"_s);
             im.Set(KlirLayout::EnergSynolo, 1234.5);
         },
         klir,
         u"1.234,50"_s,
         false,
         {u"1ος Κληρονόμος: H2"_s, u"2ος Κληρονόμος: H4"_s}},
        {"an empty inheritance", DeclKind::Klir, [](RecordImage&) {}, klir, u"0,00"_s, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordImage image(SizeOf(c.kind));
        c.fill(image);
        const EntForIndex index = IndexOf(c.kind, image);
        EXPECT_EQ(index.Title, c.title);
        EXPECT_EQ(index.AxiaText, c.axia);
        EXPECT_EQ(index.AxiaShown, c.axiaShown);
        // The caption depends only on the kind: Klir gets the total-assets caption, the other two
        // the declaration-value caption.
        EXPECT_EQ(index.AxiaCaption, c.kind == DeclKind::Klir ? u"Συνολική Ενεργητικού :"_s
                                                              : u"Συνολική αξία δήλωσης :"_s);
        QStringList panels;
        // Each panel's AFM, Name and FName must be its BigName with the prefix Party gave it, so a
        // mix-up between slots fails here. The empty case has no panels, so nothing is checked.
        for (const EntForParty& p : index.Panels) {
            panels << p.Title + u": "_s + p.BigName;
            EXPECT_EQ(p.AFM, u"AFM"_s + p.BigName);
            EXPECT_EQ(p.Name, u"N"_s + p.BigName);
            EXPECT_EQ(p.FName, u"F"_s + p.BigName);
        }
        EXPECT_EQ(panels, c.panels);
    }
}

} // namespace
