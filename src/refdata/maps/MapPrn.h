#pragma once

#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>
#include <optional>

#include "platform/pages/PageJob.h"

class QWidget;
class TMap_AS;

// The map print (TfiPrintMap): the part of the docked sheet's map the user sees (or the marked
// rectangle) on one page, with the title, a caption naming the property's place and a footer
// of our own. The page turns to landscape for a picture wider than the portrait page's band,
// for that job only; a picture larger than the band is cut, never scaled.

// The caption of the place: " Γεωγραφική Θέση Ακινήτου - ΔΗΜΟΣ : " + municipality + …
QString MapCaption(const QString& dimos, const QString& odos, const QString& number);

// The page of a map picture. With a palette (the parameters' 16 colours) the picture prints
// in those colours; without one, in its own. False, with the Greek reason, when the page
// cannot be read.
bool MapPrintJob(const QImage& view, const QString& caption,
                 const std::optional<QList<QRgb>>& palette, PageJob* job, QString* error);

// The palette of "Param\level23.bmp"; empty when the file is missing or holds none, and the
// map then prints in colour.
std::optional<QList<QRgb>> MapPalette();

// The job of the sheet's map: its "Maps" control and its boxes edDimos, edOdos1 and
// edNumber. False, with the Greek reason, when the sheet has no map.
bool PrepareMapPage(QWidget* sheet, PageJob* job, QString* error);

// The commands of the map's print and preview buttons, on the docked sheet. A sheet without
// a map gets a message and nothing prints.
void PrintMap();
void PreviewMap();
// The map's print and preview buttons run these (a sheet's MapsMapPrint, MapsMapPreview).
void ConnectMapPrint(TMap_AS& map);
