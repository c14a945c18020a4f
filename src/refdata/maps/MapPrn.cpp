#include "MapPrn.h"

#include <QLineEdit>
#include <QWidget>
#include <cmath>
#include <mutex>

#include "core/state/CoreState.h"
#include "platform/base/FileSafety.h"
#include "platform/base/ObjectNames.h"
#include "platform/base/Paths.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageJson.h"
#include "platform/pages/PagePreview.h"
#include "platform/services/Prompts.h"
#include "refdata/maps/MapAS.h"

using namespace Qt::StringLiterals;

// The page lives in a static library, whose resources the linker drops unless something
// refers to them. Q_INIT_RESOURCE must be used outside any namespace.
static QString MapPagePath() {
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(MapPages); });
    return u":/pages/MapPrint.json"_s;
}

namespace {

// The band that holds title, caption and picture keeps this much off the paper's edges, and
// the footer this much above the bottom edge.
constexpr double kEdge = 25;
constexpr double kFooterHeight = 50;

QString BoxText(QWidget* sheet, const QString& name) {
    const auto* box = FindByName<QLineEdit>(sheet, name);
    return box ? box->text() : QString();
}

// Moves every item of the portrait design to the page's width and height: horizontal
// positions follow the centre, the footer follows the bottom edge.
void FitToPaper(PageDef& page, const QSizeF& paper) {
    const QSizeF portrait = PaperSize(Paper::A4Portrait);
    const double dw = paper.width() - portrait.width();
    const double dh = paper.height() - portrait.height();
    for (BackgroundItem& item : page.background)
        item.line = QLineF(item.line.p1() + QPointF(0, dh), item.line.p2() + QPointF(dw, dh));
    for (LabelDef& label : page.labels) {
        label.rect.setWidth(label.rect.width() + dw);
        if (label.rect.top() > portrait.height() - kEdge - kFooterHeight)
            label.rect.translate(0, dh);
    }
    for (PictureDef& picture : page.pictures)
        picture.rect.adjust(0, 0, dw, dh);
}

} // namespace

QString MapCaption(const QString& dimos, const QString& odos, const QString& number) {
    return u" Γεωγραφική Θέση Ακινήτου - ΔΗΜΟΣ : "_s + dimos + u" ΔΡΟΜΟΣ : "_s + odos + u' ' +
           number;
}

bool MapPrintJob(const QImage& view, const QString& caption,
                 const std::optional<QList<QRgb>>& palette, PageJob* job, QString* error) {
    std::optional<PageDef> page = LoadPage(MapPagePath(), error);
    if (!page)
        return false;
    PictureDef* area = page->pictures.isEmpty() ? nullptr : &page->pictures.first();
    if (!area) {
        if (error)
            *error = u"Η σελίδα της εκτύπωσης χάρτη δεν έχει θέση για τον χάρτη."_s;
        return false;
    }
    // Landscape when the picture is wider than the portrait band, for this job only.
    const bool landscape = view.width() > area->rect.width();
    page->paper = landscape ? Paper::A4Landscape : Paper::A4Portrait;
    FitToPaper(*page, PaperSize(page->paper));

    // Cut, not scaled, and centred in what is left of the band.
    const QRectF band = area->rect;
    const int w = int(std::min<double>(view.width(), band.width()));
    const int h = int(std::min<double>(view.height(), band.height()));
    QImage picture = view.copy(0, 0, w, h);
    if (palette)
        picture = picture.convertToFormat(QImage::Format_Indexed8, *palette);
    area->rect = QRectF(band.left() + std::round((band.width() - w) / 2),
                        band.top() + std::round((band.height() - h) / 2), w, h);

    PageFill fill;
    fill.SetText(u"QRLabel2"_s, caption);
    fill.SetPicture(area->name, picture);
    *job = PageJob{u"Εκτύπωση Χάρτη"_s, 1, Duplex::None, {LayoutPage(*page, fill)}};
    return true;
}

std::optional<QList<QRgb>> MapPalette() {
    // Without it the map prints in its own colours; only a file that stands there unreadable is
    // worth a word.
    const FileBytes file = ReadRegularFileOrSay(OfficePath(u"Param\\level23.bmp"_s));
    QImage bitmap;
    if (!file.Read() || !bitmap.loadFromData(file.bytes) || bitmap.colorTable().isEmpty())
        return std::nullopt;
    return bitmap.colorTable();
}

bool PrepareMapPage(QWidget* sheet, PageJob* job, QString* error) {
    auto* map = sheet ? FindByName<TMap_AS>(sheet, u"Maps"_s) : nullptr;
    if (!map) {
        if (error)
            *error = u"Το έντυπο που είναι ανοιχτό δεν έχει χάρτη για εκτύπωση."_s;
        return false;
    }
    QImage view;
    map->CopyViewToBitmap(view);
    const QString caption = MapCaption(BoxText(sheet, u"edDimos"_s), BoxText(sheet, u"edOdos1"_s),
                                       BoxText(sheet, u"edNumber"_s));
    return MapPrintJob(view, caption, MapPalette(), job, error);
}

void PrintMap() {
    PageJob job;
    QString error;
    if (!PrepareMapPage(Core().DockedSheet, &job, &error) || !PrintOutput().Send(job, &error))
        ShowMessage(u"Ο χάρτης δεν εκτυπώθηκε.\n"_s + error, PromptKind::Error);
}

void PreviewMap() {
    PageJob job;
    QString error;
    if (PrepareMapPage(Core().DockedSheet, &job, &error))
        PreviewJob(job);
    else
        ShowMessage(u"Η προεπισκόπηση του χάρτη δεν είναι δυνατή.\n"_s + error, PromptKind::Error);
}

void ConnectMapPrint(TMap_AS& map) {
    QObject::connect(&map, &TMap_AS::OnMapPrint, &map, &PrintMap);
    QObject::connect(&map, &TMap_AS::OnMapPreview, &map, &PreviewMap);
}
