/*
 * Copies the five place names, main street and number of a record image into that same image's
 * location block.
 */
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

} // namespace FyaaPlace
