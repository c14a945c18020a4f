#include "FyaaPlace.h"

#include "core/records/FyaaLayout.h"
#include "platform/base/NumberFormat.h"

namespace FyaaPlace {

namespace {

BytesField Span(int from, int end) {
    return {from, end - from};
}

// The place's areas of the image, each as one run of bytes.
const BytesField* Areas(int* count) {
    using namespace FyaaLayout;
    static const BytesField areas[] = {
        Span(PlaceName(1).offset, ZoneHistory(EditionCount - 1, EditionBoxes - 1).offset +
                                      NumberTextField::capacity + 1),
        ProsopsFlags,
        Span(DimosCode.offset, OTCode.offset + OTCode.capacity + 1),
    };
    *count = int(std::size(areas));
    return areas;
}

double Shown(const QString& text, int decimals) {
    QString t = text;
    return RoundTo(NumberOr(t.remove(u'.'), 0), decimals);
}

} // namespace

void Copy(const RecordImage& from, RecordImage& to) {
    int count = 0;
    const BytesField* areas = Areas(&count);
    for (int i = 0; i < count; ++i)
        to.Set(areas[i], from.Get(areas[i]));
}

void WriteLocationCopies(RecordImage& image) {
    using namespace FyaaLayout;
    for (int i = 1; i <= 5; ++i)
        image.Set(LocationPlaceName(i), image.Get(PlaceName(i)));
    image.Set(LocationOdos1, image.Get(Odos1));
    image.Set(LocationNumber, image.Get(Number));
}

int EditionOfDate(const QString& calcDate) {
    // Compared as text, as the dates are written "yyyy/mm/dd".
    if (calcDate <= QLatin1String("2015/05/20"))
        return 0;
    if (calcDate <= QLatin1String("2018/12/31"))
        return 1;
    return 2;
}

ZoneValues ZoneValuesOf(const RecordImage& image, const QString& calcDate) {
    const int e = EditionOfDate(calcDate);
    const auto text = [&](int box) { return image.Get(FyaaLayout::ZoneHistory(e, box)); };
    const auto number = [&](int box) { return Shown(text(box), ZoneDecimals[box]); };
    ZoneValues z;
    z.Zoni = text(0);
    z.TZ = number(1);
    z.SE = number(2);
    z.SAO = text(3);
    z.TSAO = number(4);
    z.SO = number(5);
    z.TO = number(6);
    z.K = number(7);
    return z;
}

} // namespace FyaaPlace
