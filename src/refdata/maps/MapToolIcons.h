#pragma once

#include <QCursor>
#include <QIcon>

// The pictures of the map control's toolbar and its zoom cursor, drawn in code.
enum class MapToolPicture { Pick, Area, Zoom, Preview, Print };

QIcon MapToolIcon(MapToolPicture picture);
QCursor ZoomCursor();
