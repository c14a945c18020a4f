/*
 * Fills the value-summary pages from a sheet's record as stored. Each public filler builds a
 * PageFill by setting named labels ("qrNNN" and a date label) straight from the record image. The
 * ΦΥΑΑ, Κ and land fillers share the helpers in the anonymous namespace: dates, owner slots,
 * floor, sea distance and zone text. They differ only in their layout fields and label ranges
 * (100s, 200s, 300s). ZoneTextsOf picks the chosen land-zone cases out of an area's case list.
 * FillAaghsGeoDetails lays the picker's lists into memos that switch to a small twin when a list
 * is long.
 */
#include "SummFill.h"

#include "core/common/Common.h"
#include "core/overview/OverviewDetails.h"
#include "core/records/KindNames.h"
#include "core/records/SheetKindBoxes.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/TextCut.h"
#include "refdata/pickers/DimList_GRules.h"

using namespace Qt::StringLiterals;

namespace {

namespace F = FyaaLayout;
namespace K = KapaLayout;
namespace A = AaghsLayout;

// A land-zone text longer than this prints cut, with "..." in place of its end.
constexpr int kZoneTextRoom = 60;
// The lists of the details page that print smaller from this many cases on.
constexpr int kLongCaseList = 11;
// The sea list switches to the small memo from this many cases on: 6 cases print small, 5 print in
// the normal memo.
constexpr int kLongSeaList = 6;

// Builds the numbered label names the pages use, so Label(117) gives "qr117". This lets runs of
// labels be filled in loops.
QString Label(int n) {
    return u"qr%1"_s.arg(n);
}

// An amount with its currency; an empty box stays empty.
QString Euro(const QString& amount) {
    // The check is on the trimmed text, so a box holding only spaces also prints nothing rather
    // than a lone "€".
    return amount.trimmed().isEmpty() ? QString() : amount + u"€"_s;
}

// Today is printed day/month/year. The calculation date goes through SwapDate from its stored form
// into the label the caller names, which differs per page.
void FillDates(PageFill& fill, const QString& calcLabel, const QString& calcDate,
               const QDate& today) {
    fill.SetText(u"qrToday"_s, today.toString(u"dd/MM/yyyy"_s));
    fill.SetText(calcLabel, SwapDate(calcDate));
}

// Three labels a slot from firstLabel: name, share with its ownership's suffix, share value.
void FillOwners(PageFill& fill, const RecordImage& image, int persons, int count, int firstLabel) {
    // Slot n starts SheetPerson::Size fields after slot n-1, counting from the first person at
    // `persons`, and takes three consecutive labels. For example, slot 2 with firstLabel 117 fills
    // qr123, qr124 and qr125.
    for (int n = 0; n < count; ++n) {
        const int slot = persons + SheetPerson::Size * n;
        const int label = firstLabel + 3 * n;
        const QString bigName = image.Get(At(slot, SheetPerson::BigName));
        // An empty surname blanks all three labels of its slot and the loop goes on, so a later
        // filled slot still prints in its own place.
        if (bigName.trimmed().isEmpty()) {
            for (int i = 0; i < 3; ++i)
                fill.SetText(Label(label + i), QString());
            continue;
        }
        // The name line is the surname, the Name field, then " (του) " and the FName field.
        fill.SetText(Label(label), bigName + u' ' + image.Get(At(slot, SheetPerson::Name)) +
                                       u" (του) "_s + image.Get(At(slot, SheetPerson::FName)));
        const QString suffix = KyriotitaSuffixOf(image.Get(At(slot, SheetPerson::Kyriotita)));
        const QString share = image.Get(At(slot, SheetPerson::Pososto)) + u'%';
        // The share always ends in "%". "50" with no suffix prints "50%"; a suffix follows after
        // one space.
        fill.SetText(Label(label + 1), suffix.isEmpty() ? share : share + u' ' + suffix);
        fill.SetText(Label(label + 2), Euro(image.Get(At(slot, SheetPerson::AxiaMeridioy))));
    }
}

// "99" is the basement, "0" the ground floor, any other the floor's ordinal.
QString TypedFloor(const QString& typed) {
    // The text is trimmed first, so " 0 " reads as the ground floor and a box of spaces prints
    // nothing. Any other value gets the ordinal ending, so "2" prints "2ος".
    const QString floor = typed.trimmed();
    if (floor.isEmpty())
        return {};
    if (floor == u"99"_s)
        return u"Υπόγειο"_s;
    if (floor == u"0"_s)
        return u"Ισόγειο"_s;
    return floor + u"ος"_s;
}

// Only kinds 1, 2, 4 and 5 print a floor. Kinds 1 and 2 read their own typed floor box. Kinds 4
// and 5 hand their tick boxes, in the order listed, to FirstTicked. Any other kind, 3 included,
// prints nothing.
QString FyaaFloorText(const RecordImage& image, qint32 kind) {
    switch (kind) {
    case 1:
        return TypedFloor(image.Get(F::Fyaa1::edOrofos));
    case 2:
        return TypedFloor(image.Get(F::Fyaa2::edOrofos));
    case 4:
        // A storage room whose sheet gives no position prints none.
        return FirstTicked(image,
                           {{F::Fyaa4::cbIsogeio, u"Ισόγειο"}, {F::Fyaa4::cbYpogeio, u"Υπόγειο"}});
    case 5:
        return FirstTicked(image, {{F::Fyaa5::cbYpogeio, u"Υπόγειο"},
                                   {F::Fyaa5::cbIsogeio, u"Ισόγειο"},
                                   {F::Fyaa5::cbOrofos, u"Όροφο"},
                                   {F::Fyaa5::cb503, u"Ακάλυπτο χώρο"},
                                   {F::Fyaa5::cb504, u"Πυλωτή"}});
    default:
        return {};
    }
}

// Indexes 0 to 3 pick one of the four distance bands. Any other value, negative ones included,
// prints nothing.
QString SeaDistanceText(qint16 index) {
    static const char16_t* const distances[] = {u"μέχρι 100 μ.", u"101 - 200 μ.", u"201 - 500 μ.",
                                                u"501 - 800 μ."};
    return index >= 0 && index < 4 ? QString::fromUtf16(distances[index]) : QString();
}

QString ZoneText(const QString& text) {
    // The text is cut to 57 characters so that with "..." it fills exactly 60. A 75-character text
    // prints as 57 characters plus "...", while 60 or fewer print whole.
    return text.size() > kZoneTextRoom ? CutToLength(text, kZoneTextRoom - 3) + u"..."_s : text;
}

// A memo of the details page, in its smaller twin when the list is long.
void FillMemo(PageFill& fill, const QString& memo, const QStringList& lines, bool small) {
    // The memo and its "Small" twin (e.g. "QRMemo2" and "QRMemo2Small") are both set every time,
    // one with the lines and the other empty, so only one of them shows text.
    fill.SetText(memo, small ? QString() : lines.join(u'\n'));
    fill.SetText(memo + u"Small"_s, small ? lines.join(u'\n') : QString());
}

// Numbering starts at 1, with no space after the dot: {"a", "b"} gives "1.a" and "2.b".
QStringList Numbered(const QStringList& items) {
    QStringList out;
    for (int i = 0; i < items.size(); ++i)
        out << QString::number(i + 1) + u'.' + items[i];
    return out;
}

} // namespace

// EntType picks the kind name, area, floor, conditions and value box. FyaaKindNames is indexed
// directly by EntType, so the kind must lie in the array's range. Labels qr101–qr105 take the five
// place names and qr106 the first street with its number. The loop below puts streets 2 to 5 into
// qr107–qr110, and owners start at qr117.
PageFill FillSummaryFyaa(const FyaaRecord& sheet, const QString& calcDate, const QDate& today) {
    const RecordImage& image = sheet.image;
    const qint32 kind = sheet.EntType;
    PageFill fill;
    FillDates(fill, u"qrCalcDate"_s, calcDate, today);
    fill.SetText(u"qr100"_s, GreekUpper(FyaaKindNames[kind]));
    for (int i = 1; i <= 5; ++i)
        fill.SetText(Label(100 + i), image.Get(F::PlaceName(i)));
    fill.SetText(u"qr106"_s, image.Get(F::Odos1) + u' ' + image.Get(F::Number));
    for (int i = 2; i <= 5; ++i)
        fill.SetText(Label(105 + i), image.Get(F::Odos(i)));
    fill.SetText(u"qr111"_s, Euro(image.Get(F::Working(1))));
    fill.SetText(u"qr112"_s, FyaaArea(image, kind));
    fill.SetText(u"qr113"_s, FyaaFloorText(image, kind));
    fill.SetText(u"qr114"_s, image.Get(F::AdeiaDate));
    fill.SetText(u"qr115"_s, FyaaConditions(image, kind));
    // For a kind with no value box, qr116 stays empty and no field is read.
    const std::optional<NumberTextField> value = FyaaValueBox(kind);
    fill.SetText(u"qr116"_s, value ? Euro(image.Get(*value)) : QString());
    FillOwners(fill, image, F::Persons, F::PersonCount, 117);
    return fill;
}

// The six place fields go to qr201–qr206 in the order of the array. qr213, which holds the floor
// on the ΦΥΑΑ page, is always blank here.
PageFill FillSummaryKapa(const KapaRecord& sheet, const QString& calcDate, const QDate& today) {
    const RecordImage& image = sheet.image;
    const qint32 kind = sheet.EntType;
    PageFill fill;
    FillDates(fill, u"qrCalcDateK"_s, calcDate, today);
    fill.SetText(u"qr200"_s, GreekUpper(KapaKindNames[kind]));
    const TextField place[] = {K::Nomarxia, K::Dimos,  K::DimDiam,
                               K::Thesi,    K::Dromos, K::Perimetros};
    for (int i = 0; i < 6; ++i)
        fill.SetText(Label(201 + i), image.Get(place[i]));
    fill.SetText(u"qr211"_s, Euro(image.Get(K::Ekkinisi)));
    fill.SetText(u"qr212"_s, KapaTypedArea(image, kind));
    fill.SetText(u"qr213"_s, QString());
    fill.SetText(u"qr214"_s, image.Get(K::AdeiaDate));
    // KapaBoxesOfKind may return null. Both uses test the pointer first, so a kind without boxes
    // prints neither the expropriation mark nor a value.
    const KapaKindBoxes* boxes = KapaBoxesOfKind(kind);
    fill.SetText(u"qr215"_s,
                 boxes && image.Get(boxes->expropriated) ? u"Απαλλοτριωτέο"_s : QString());
    fill.SetText(u"qr216"_s, boxes && boxes->value ? Euro(image.Get(*boxes->value)) : QString());
    FillOwners(fill, image, K::Persons, K::PersonCount, 217);
    return fill;
}

// Counts the cases of recType 1, 2 and 3 separately, in list order, skipping other types without
// counting them. Where a case's count within its kind equals the wanted index, its text is kept.
// With an EBA1 index of 1 and cases of types 1, 2, 1, 2, the fourth case is chosen. An index of
// -1, or one past the count, never matches, so that text stays empty.
AaghsZoneTexts ZoneTextsOf(const std::vector<AghsCase>& cases, int abaIndex, int eba1Index,
                           int eba2Index) {
    AaghsZoneTexts texts;
    QString* const chosen[] = {&texts.aba, &texts.eba1, &texts.eba2};
    const int wanted[] = {abaIndex, eba1Index, eba2Index};
    int met[] = {0, 0, 0};
    for (const AghsCase& c : cases) {
        if (c.recType < 1 || c.recType > 3)
            continue;
        const int k = c.recType - 1;
        // The post-increment compares the count before this case, so index 0 picks the first case
        // of its kind.
        if (met[k]++ == wanted[k])
            *chosen[k] = ZoneText(c.text);
    }
    return texts;
}

// The land summary has one fixed kind name in qr300 and five place fields in qr301–qr305, and
// qr306 is always blank. The zone texts come from the caller. The three amounts print with two
// decimals in qr311–qr313. qr315 shows the expropriation mark whenever ed106 holds any non-blank
// text.
PageFill FillSummaryAaghs(const AaghsRecord& sheet, const AaghsZoneTexts& zone,
                          const QString& calcDate, const QDate& today) {
    const RecordImage& image = sheet.image;
    PageFill fill;
    FillDates(fill, u"qrCalcDateAAGHS"_s, calcDate, today);
    fill.SetText(u"qr300"_s, u"Αγροτεμάχιο"_s);
    const TextField place[] = {A::Nomarxia, A::Dimos, A::DimDiam, A::Thesi, A::Adress};
    for (int i = 0; i < 5; ++i)
        fill.SetText(Label(301 + i), image.Get(place[i]));
    fill.SetText(u"qr306"_s, QString());
    fill.SetText(u"qr307"_s, zone.aba);
    fill.SetText(u"qr308"_s, zone.eba1);
    fill.SetText(u"qr309"_s, zone.eba2);
    // A stored index outside 0–3 leaves the sea-distance label empty.
    fill.SetText(u"qr310"_s, SeaDistanceText(image.Get(A::SeaIndex)));
    const Real48Field amounts[] = {A::ABA, A::EBA, A::TOarx};
    for (int i = 0; i < 3; ++i)
        fill.SetText(Label(311 + i), FormatNumber(image.Get(amounts[i]), 2));
    fill.SetText(u"qr314"_s, image.Get(A::ed201));
    fill.SetText(u"qr315"_s,
                 image.Get(A::ed106).trimmed().isEmpty() ? QString() : u"Απαλλοτριωτέο"_s);
    fill.SetText(u"qr316"_s, image.Get(A::ed110));
    FillOwners(fill, image, A::Persons, A::PersonCount, 317);
    return fill;
}

// The starting-value list prints as it is, while the road and sea lists are numbered. Each list
// goes to its small memo from its threshold on. When the picker hides its sea group, the four
// qrApostasi labels are blanked; otherwise they are not touched and keep the page's own texts.
PageFill FillAaghsGeoDetails(const AghsPrintLists& lists, const QString& calcDate,
                             const QDate& today) {
    PageFill fill;
    FillDates(fill, u"QRLabel107"_s, calcDate, today);
    fill.SetText(u"qr501"_s, lists.perEnotita);
    fill.SetText(u"qr502"_s, lists.dimos);
    fill.SetText(u"qr503"_s, lists.dimEnotita);
    FillMemo(fill, u"QRMemo1"_s, lists.aba, lists.aba.size() >= kLongCaseList);
    FillMemo(fill, u"QRMemo2"_s, Numbered(lists.eba1), lists.eba1.size() >= kLongCaseList);
    FillMemo(fill, u"QRMemo3"_s, Numbered(lists.eba2), lists.eba2.size() >= kLongSeaList);
    if (!lists.seaShown) {
        for (int i = 1; i <= 4; ++i)
            fill.SetText(u"qrApostasi%1"_s.arg(i), QString());
    }
    return fill;
}
