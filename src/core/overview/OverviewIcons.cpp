/*
 * Draws the overview's entry icons as coloured rounded tiles with a short white mark. TileOf turns
 * a picture number from OverviewPicture into a colour and a mark, Draw paints the tile at one
 * size, and OverviewIcon collects sizes 24, 32 and 48 into one QIcon.
 */
#include "OverviewIcons.h"
#include "platform/base/Fonts.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace {

struct Tile {
    QColor color;
    QString mark;
};

// 0 to 4 give Φ1 to Φ5 and 5 to 13 give Κ1 to Κ9. Any other number gives a tile with an empty
// mark, for which OverviewIcon returns a null icon.
Tile TileOf(int picture) {
    if (picture >= 0 && picture <= 4)
        return {QColor(42, 104, 176), QStringLiteral("Φ%1").arg(picture + 1)};
    if (picture >= 5 && picture <= 13)
        return {QColor(22, 128, 128), QStringLiteral("Κ%1").arg(picture - 4)};
    switch (picture) {
    case 14:
        return {QColor(70, 138, 60), QStringLiteral("ΑΓ")};
    case 15:
        return {QColor(196, 120, 20), QStringLiteral("ΜΕΤ")};
    case 16:
        return {QColor(176, 84, 60), QStringLiteral("ΔΩΡ")};
    case 17:
        return {QColor(120, 80, 150), QStringLiteral("ΚΛΗ")};
    default:
        return {};
    }
}

QPixmap Draw(const Tile& tile, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(tile.color);
    p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 6.0, size / 6.0);
    QFont font(SubstituteFontFamily(QStringLiteral("Arial")));
    font.setBold(true);
    // Marks of three letters get the smaller font: at size 32 that is 9 pixels against 12 for two
    // letters, and at size 24 the integer sums give 6 and 9.
    font.setPixelSize(tile.mark.size() > 2 ? size * 9 / 32 : size * 12 / 32);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(pixmap.rect(), Qt::AlignCenter, tile.mark);
    return pixmap;
}

} // namespace

QIcon OverviewIcon(int picture) {
    const Tile tile = TileOf(picture);
    if (tile.mark.isEmpty())
        return {};
    QIcon icon;
    // The same tile when its entry is selected: the family's colour stays readable.
    for (int size : {24, 32, 48}) {
        const QPixmap pixmap = Draw(tile, size);
        icon.addPixmap(pixmap, QIcon::Normal);
        icon.addPixmap(pixmap, QIcon::Selected);
    }
    return icon;
}
