#pragma once

#include <QIcon>

// The pictures of the act overview's lists by picture number (see OverviewPicture): a tile in
// the colour of the family (value sheets, building sheets, land sheet, declarations) with the
// kind's short mark. No picture for -1.
QIcon OverviewIcon(int picture);
