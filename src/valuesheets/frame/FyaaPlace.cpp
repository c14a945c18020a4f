#include "FyaaPlace.h"

#include "core/records/FyaaLayout.h"

namespace FyaaPlace {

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

} // namespace FyaaPlace
