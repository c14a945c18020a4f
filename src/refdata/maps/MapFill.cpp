/*
 * Fills the four-connected area of one colour in a 32-bit image by scanline spans. A stack holds
 * seed points. Each seed is widened left and right to its whole run of the surface colour,
 * painted, and then pushes one seed for each run of surface colour directly above and below it.
 * Painted pixels no longer match the surface, so each pixel is counted once and the stack empties.
 */
#include "MapFill.h"

#include <vector>

qsizetype FloodFill(QImage& image, QPoint p, QColor color) {
    if (!image.rect().contains(p) || image.depth() != 32)
        return 0;
    const QRgb fill = color.rgb();
    // The cast to QRgb rows is only valid because the depth is checked to be 32 above.
    const auto row = [&](int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); };
    const QRgb surface = row(p.y())[p.x()];
    // Filling with the colour already there would leave every painted pixel still matching the
    // surface, so the same seeds would be pushed forever.
    if (surface == fill)
        return 0;
    const int w = image.width();
    const int h = image.height();
    qsizetype filled = 0;
    // Spans: each popped seed fills its whole run on the row, then seeds the runs above and
    // below it.
    std::vector<QPoint> seeds{p};
    while (!seeds.empty()) {
        const QPoint s = seeds.back();
        seeds.pop_back();
        QRgb* line = row(s.y());
        // A seed may have been painted by another span after it was pushed, so it is skipped.
        if (line[s.x()] != surface)
            continue;
        int left = s.x();
        while (left > 0 && line[left - 1] == surface)
            --left;
        int right = s.x();
        while (right + 1 < w && line[right + 1] == surface)
            ++right;
        for (int x = left; x <= right; ++x)
            line[x] = fill;
        filled += right - left + 1;
        for (const int ny : {s.y() - 1, s.y() + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            const QRgb* next = row(ny);
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool match = next[x] == surface;
                // Only the first pixel of each matching run is pushed. For example, a span over x
                // 3…9 with surface colour above at 3–4 and 7–9 pushes (3, y−1) and (7, y−1).
                if (match && !inRun)
                    seeds.emplace_back(x, ny);
                inRun = match;
            }
        }
    }
    return filled;
}
