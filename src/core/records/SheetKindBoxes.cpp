/*
 * Maps a sheet kind number to the boxes of its record that hold the value, the area and the
 * expropriation flag. ΦΥΑΑ kinds go through a switch, and Κ kinds through a static table indexed
 * by kind minus 11. KapaTypedArea uses that table to decide which boxes to read and how to combine
 * them.
 */
#include "SheetKindBoxes.h"

#include "core/records/FyaaLayout.h"
#include "core/records/KapaLayout.h"
#include "platform/record/RecordImage.h"

using namespace Qt::StringLiterals;

// Kinds 1 to 5 each have exactly one value box; any other kind, 0 included, gets nullopt.
std::optional<NumberTextField> FyaaValueBox(qint32 kind) {
    namespace F = FyaaLayout;
    switch (kind) {
    case 1:
        return F::Fyaa1::ed128;
    case 2:
        return F::Fyaa2::ed236;
    case 3:
        return F::Fyaa3::ed320;
    case 4:
        return F::Fyaa4::ed423;
    case 5:
        return F::Fyaa5::ed519;
    default:
        return std::nullopt;
    }
}

const KapaKindBoxes* KapaBoxesOfKind(qint32 kind) {
    using namespace KapaLayout;
    // Stands for a box that the kind does not have.
    constexpr std::optional<NumberTextField> none;
    // Expropriation, area, whole building's area, open area, value.
    static const KapaKindBoxes boxes[] = {
        {K1::Expropriated, K1::ed103, K1::ed112, none, K1::ed140},
        {K2::Expropriated, K2::ed203, none, none, K2::ed232},
        {K3::Expropriated, K3::ed303, K3::ed312, none, K3::ed340},
        {K4::Expropriated, K4::ed403, K4::ed408, none, K4::ed434},
        {K5::Expropriated, K5::ed503, none, K5::ed505, K5::ed526},
        {K6::Expropriated, K6::ed605, none, none, K6::ed634},
        {K7::Expropriated, K7::ed703, none, none, K7::ed725},
        {K8::Expropriated, K8::ed803, none, none, K8::ed824},
        {K9::Expropriated, K9::ed903, none, none, K9::ed924},
    };
    // Kind 13, for example, gives boxes[2], the K3 entry. Any kind outside 11 to 19 gives null.
    return kind >= 11 && kind <= 19 ? &boxes[kind - 11] : nullptr;
}

QString KapaTypedArea(const RecordImage& image, qint32 kind) {
    const KapaKindBoxes* boxes = KapaBoxesOfKind(kind);
    // An unknown kind, or a kind with no area box, gives an empty string.
    if (!boxes || !boxes->area)
        return {};
    const QString area = image.Get(*boxes->area);
    // Only K5 (kind 15) has an open area, and then both parts are printed even when either one is
    // empty.
    if (boxes->openArea)
        return u"Κλ.:"_s + area + u" Αν.:"_s + image.Get(*boxes->openArea);
    // The whole building's area is a fallback used only when the typed area is blank after
    // trimming. Only kinds 11, 13 and 14 have it.
    if (boxes->areaElse && area.trimmed().isEmpty())
        return image.Get(*boxes->areaElse);
    return area;
}
