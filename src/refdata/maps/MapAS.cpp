/*
 * Lays out an optional toolbar above a grid that holds the image view and two scroll bars, and
 * turns scroll, resize, zoom and centring requests into a view origin. Each of these paths ends in
 * MoveView, which clamps the origin, mirrors it in the scroll bars under the moving_ guard and,
 * when the origin changed, calls Refresh. Refresh collects the visible tiles from the tile cache
 * and hands them to the view together with the marks. LoadMapInfo must succeed first, since
 * mapCode_, mapId_ and mapSize_ feed all the range and tile arithmetic. centre_ keeps the last
 * centred point, so that a resize centres it again until the user scrolls.
 */
#include "MapAS.h"

#include <QActionGroup>
#include <QFrame>
#include <QGridLayout>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/services/Prompts.h"
#include "refdata/maps/MapToolIcons.h"
#include "refdata/maps/MapView.h"
#include "refdata/store/RefTables.h"

using namespace Qt::Literals::StringLiterals;
using namespace mapas;

namespace {
// The thickness in pixels of both scroll bars and of the raised corner square between them, so
// that the corner lines up with the bars.
constexpr int kStrip = 20;
} // namespace

TMap_AS::TMap_AS(QWidget* parent)
    : QWidget(parent), zooms_(ZoomBit(50)), toolHolder_(new QWidget(this)),
      vert_(new QScrollBar(Qt::Vertical, this)), horz_(new QScrollBar(Qt::Horizontal, this)),
      view_(new TMyImageWindow(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* holder = new QHBoxLayout(toolHolder_);
    holder->setContentsMargins(0, 0, 0, 0);
    column->addWidget(toolHolder_);
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    grid->addWidget(view_, 0, 0);
    grid->addWidget(vert_, 0, 1);
    grid->addWidget(horz_, 1, 0);
    auto* corner = new QFrame(this);
    corner->setFrameStyle(QFrame::Panel | QFrame::Raised);
    corner->setFixedSize(kStrip, kStrip);
    grid->addWidget(corner, 1, 1);
    vert_->setFixedWidth(kStrip);
    horz_->setFixedHeight(kStrip);
    column->addLayout(grid, 1);
    view_->setObjectName(u"MapView"_s);
    view_->setCursor(Qt::ArrowCursor);
    // Both bars start with the empty range 0..0; UpdateScrollRanges widens them once a map has a
    // size, so until then a bar cannot move the view.
    for (QScrollBar* bar : {vert_, horz_}) {
        bar->setRange(0, 0);
        bar->setSingleStep(10);
        bar->setPageStep(50);
        connect(bar, &QScrollBar::valueChanged, this, &TMap_AS::ScrollChanged);
    }
    connect(view_, &TMyImageWindow::MapMouseDown, this, &TMap_AS::OnMapMouseDown);
    connect(view_, &TMyImageWindow::MapMouseUp, this, &TMap_AS::OnMapMouseUp);
    connect(view_, &TMyImageWindow::MapMouseMove, this, &TMap_AS::OnMapMouseMove);
    marks_.Clear();
}

TMap_AS::~TMap_AS() = default;

void TMap_AS::SetToolBarVisible(bool visible) {
    // Hiding deletes the toolbar, and with it the action group parented to it at its creation, so
    // both pointers are reset.
    if (!visible) {
        delete toolBar_;
        toolBar_ = nullptr;
        tools_ = nullptr;
        return;
    }
    // Showing a toolbar that is already built does nothing.
    if (toolBar_)
        return;
    toolBar_ = new QToolBar(toolHolder_);
    toolBar_->setObjectName(u"MapToolBar"_s);
    toolBar_->setIconSize(QSize(20, 20));
    toolBar_->setMinimumWidth(toolBarWidth_);
    toolHolder_->layout()->addWidget(toolBar_);
    tools_ = new QActionGroup(toolBar_);
    const auto add = [&](const char* name, MapToolPicture picture, const QString& hint) {
        QAction* a = toolBar_->addAction(MapToolIcon(picture), hint);
        a->setToolTip(hint);
        toolBar_->widgetForAction(a)->setObjectName(QLatin1String(name));
        return a;
    };
    const struct {
        const char* name;
        MapToolPicture picture;
        QString hint;
        Tool tool;
    } tools[] = {{"tbMapPick", MapToolPicture::Pick, {}, ToolPick},
                 {"tbMapArea", MapToolPicture::Area, u"Επιλογή Περιοχής Χάρτη"_s, ToolArea},
                 {"tbMapZoom", MapToolPicture::Zoom, u"Μεγέθυνση - Σμίκρυνση Χάρτη"_s, ToolZoom}};
    for (const auto& t : tools) {
        QAction* a = add(t.name, t.picture, t.hint);
        a->setCheckable(true);
        // The checked action follows toolMode_, so a toolbar rebuilt by SetToolBarWidth still
        // shows the tool in use.
        a->setChecked(t.tool == toolMode_);
        tools_->addAction(a);
        // The tool is copied for the lambda because t refers into a local array that is gone when
        // the action is triggered.
        const Tool tool = t.tool;
        connect(a, &QAction::triggered, this, [this, tool] { SetToolMode(tool); });
    }
    toolBar_->addSeparator();
    connect(add("tbMapPreview", MapToolPicture::Preview, u"Προεπισκόπηση Εκτύπωσης"_s),
            &QAction::triggered, this, &TMap_AS::OnMapPreview);
    connect(add("tbMapPrint", MapToolPicture::Print, u"Εκτύπωση Ενεργής Περιοχής"_s),
            &QAction::triggered, this, &TMap_AS::OnMapPrint);
    toolBar_->addSeparator();
}

void TMap_AS::SetToolBarWidth(int width) {
    toolBarWidth_ = width;
    if (toolBar_) {
        // The minimum width is only applied when the toolbar is built, so a visible toolbar is
        // rebuilt to take the new width; a hidden one takes it when it is next shown.
        SetToolBarVisible(false);
        SetToolBarVisible(true);
    }
}

void TMap_AS::SetToolMode(Tool tool) {
    toolMode_ = tool;
    // Only the area tool lets the view keep a selection; the cursor shows the tool in use.
    view_->SetSelectionEnabled(tool == ToolArea);
    view_->setCursor(tool == ToolArea   ? QCursor(Qt::CrossCursor)
                     : tool == ToolZoom ? ZoomCursor()
                                        : QCursor(Qt::ArrowCursor));
    view_->update();
}

bool TMap_AS::OpenMapTables(const QString& prefix) {
    // Opening the tables resets the zoom to 100, so map ids made afterwards end in "100".
    zoom_ = 100;
    return tiles_.Open(prefix, infoTable_, tileTable_, imageField_);
}

bool TMap_AS::MapExists(const QString& mapCode) {
    // Checks at the current zoom_ only: code "0094" at zoom 60 looks up "009460".
    return tiles_.MapSize(MakeMapId(mapCode, zoom_)).has_value();
}

bool TMap_AS::LoadMapInfo(const QString& mapCode) {
    const QString mapId = MakeMapId(mapCode, zoom_);
    const std::optional<QSize> size = tiles_.MapSize(mapId);
    if (!size) {
        // The shown map stays current, so that a scroll keeps showing it.
        ShowMessage(u"Δεν υπάρχει χάρτης με αναγνωριστικό "_s + mapId);
        return false;
    }
    // The three fields change together and only after the size was found, so they always describe
    // the same map.
    mapCode_ = mapCode;
    mapId_ = mapId;
    mapSize_ = *size;
    return true;
}

void TMap_AS::ShowMapAt(const QString& mapCode, qint32 x, qint32 y) {
    if (!LoadMapInfo(mapCode))
        return;
    // A map's size may change after it is shown (a sheet loading on another tab, groups shown
    // beside it): each new size centres it again, until the user moves the view.
    centre_ = QPoint(x, y);
    CentreOn({x, y});
}

void TMap_AS::CentreOn(QPoint at100) {
    // The ranges come first: QScrollBar clamps setValue to its range, so the old range would cut
    // off the origin that MoveView writes into the bars.
    UpdateScrollRanges();
    origin_ = {-1, -1}; // so that the view is drawn anew even at the same origin
    // E.g. point (1500, 900) at zoom 60 becomes (900, 540); with an 800 × 600 view and a large
    // enough map, the origin is (500, 240).
    MoveView(CenteredOrigin(FromZoom100(at100, zoom_), mapSize_, view_->size()));
}

void TMap_AS::ZoomMouseDown(QObject*, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    // Ignored outside the zoom tool and before any map is shown.
    if (toolMode_ != ToolZoom || mapId_.isEmpty())
        return;
    // Other buttons give 0 and are ignored, as are ZoomIn and ZoomOut when they return 0 at either
    // end.
    const int next = button == Qt::LeftButton    ? ZoomIn(zoom_, zooms_)
                     : button == Qt::RightButton ? ZoomOut(zoom_, zooms_)
                                                 : 0;
    if (next == 0)
        return;
    // Computed at the old zoom, before zoom_ changes: origin (600, 300) and click (200, 100) at
    // zoom 60 give (1000, 500) + (333, 167) = (1333, 667).
    const QPoint kept = ZoomClickPoint({x, y}, origin_, zoom_);
    const int before = zoom_;
    zoom_ = next;
    // A level without a map of this code keeps the zoom that is shown.
    if (!LoadMapInfo(mapCode_)) {
        zoom_ = before;
        return;
    }
    // ShowMapAt reloads the map info and sets centre_, so the kept point is centred at the new
    // zoom and stays centred through later resizes.
    ShowMapAt(mapCode_, kept.x(), kept.y());
}

void TMap_AS::UpdateScrollRanges() {
    const QPoint max = MaxViewOrigin(mapSize_, view_->size());
    // setRange may clamp a bar's value and emit valueChanged; the guard keeps that from reaching
    // ScrollChanged, which would clear centre_ as if the user had scrolled.
    moving_ = true;
    horz_->setRange(0, max.x());
    vert_->setRange(0, max.y());
    moving_ = false;
}

void TMap_AS::ScrollChanged() {
    if (moving_)
        return;
    // Only reached when a bar changes value outside MoveView and UpdateScrollRanges.
    centre_.reset(); // the user has moved the view
    MoveView({horz_->value(), vert_->value()});
}

void TMap_AS::MoveView(QPoint origin) {
    const QPoint max = MaxViewOrigin(mapSize_, view_->size());
    // E.g. a map 2500 wide and a view 800 wide give a largest x of 1700.
    origin = {std::clamp(origin.x(), 0, max.x()), std::clamp(origin.y(), 0, max.y())};
    moving_ = true;
    horz_->setValue(origin.x());
    vert_->setValue(origin.y());
    moving_ = false;
    // An unchanged origin draws nothing; callers that need a redraw set origin_ to (-1, -1) first.
    if (origin == origin_)
        return;
    origin_ = origin;
    Refresh();
}

// The tiles under the visible part of the picture, first and last row and column.
QRect TMap_AS::VisibleTiles() const {
    // The view counts as at most one tile, as in MaxViewOrigin, so at most 2 × 2 tiles are
    // visible. E.g. origin (1800, 700) with an 800 × 600 view covers x 1800..2599 and y 700..1299,
    // which is columns 2..3 and rows 1..2.
    const QSize seen = view_->size().boundedTo(QSize(kTileWidth, kTileHeight));
    const QRect area = QRect(origin_, seen).intersected(QRect(QPoint(), mapSize_));
    // Empty when the map has no size; Refresh then places no tile, and PrefetchAround returns.
    if (area.isEmpty())
        return {};
    return QRect(QPoint(area.left() / kTileWidth + 1, area.top() / kTileHeight + 1),
                 QPoint(area.right() / kTileWidth + 1, area.bottom() / kTileHeight + 1));
}

void TMap_AS::Refresh() {
    QList<PlacedTile> placed;
    const QRect tiles = VisibleTiles();
    for (int r = tiles.top(); r <= tiles.bottom(); ++r) {
        for (int c = tiles.left(); c <= tiles.right(); ++c)
            placed.append({tiles_.Tile(mapId_, r, c),
                           QPoint((c - 1) * kTileWidth, (r - 1) * kTileHeight) - origin_});
    }
    view_->SetView(placed, origin_, zoom_, marks_);
    // Several refreshes before the event loop runs share one queued prefetch.
    if (!prefetchDue_) {
        prefetchDue_ = true;
        QTimer::singleShot(0, this, &TMap_AS::PrefetchAround);
    }
}

// The tiles one step around the visible ones, read while the program is idle, so that a
// scroll step of up to a tile finds them decoded.
void TMap_AS::PrefetchAround() {
    prefetchDue_ = false;
    const QRect tiles = VisibleTiles();
    if (mapId_.isEmpty() || tiles.isEmpty())
        return;
    // Rounded up: a map 2600 wide has 3 columns. The neighbours are clamped to rows 1..rows and
    // columns 1..columns.
    const int rows = (mapSize_.height() + kTileHeight - 1) / kTileHeight;
    const int columns = (mapSize_.width() + kTileWidth - 1) / kTileWidth;
    for (int r = std::max(1, tiles.top() - 1); r <= std::min(rows, tiles.bottom() + 1); ++r) {
        for (int c = std::max(1, tiles.left() - 1); c <= std::min(columns, tiles.right() + 1); ++c)
            tiles_.Tile(mapId_, r, c);
    }
}

// The picture holds the tiles under the view: a view of another size needs it again.
void TMap_AS::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (mapId_.isEmpty())
        return;
    // While a centred point is held, a resize centres it again; otherwise the same origin is kept,
    // clamped to the new ranges and drawn anew.
    if (centre_) {
        CentreOn(*centre_);
        return;
    }
    UpdateScrollRanges();
    const QPoint kept = origin_;
    origin_ = {-1, -1};
    MoveView(kept);
}

void TMap_AS::ClearMarks() {
    marks_.Clear();
    view_->SetMarks(marks_);
}

void TMap_AS::AddMark(const TMapMarkRec& mark) {
    // Add refuses a mark when 100 are held, and the view is then not told.
    if (marks_.Add(mark))
        view_->SetMarks(marks_);
}

void TMap_AS::ShowMarks(bool visible) {
    marks_.Visible = visible;
    view_->SetMarks(marks_);
}

void TMap_AS::SetMarkRange(int first, int last) {
    marks_.First = first;
    marks_.Last = last;
    view_->SetMarks(marks_);
}

void TMap_AS::CopyViewToBitmap(QImage& bitmap) {
    // An empty selection copies the whole viewport.
    const QRect area = view_->Selection().isEmpty() ? view_->rect() : view_->Selection();
    bitmap = view_->Copy(area);
}

bool SetUpSheetMap(TMap_AS& map) {
    map.SetLevel1ImgName(u"Image"_s);
    map.SetLevel1TblName(refnames::MapTiles);
    map.SetInfoTblName(refnames::MapsInfo);
    // These zooms replace the constructor's 50; 100 can always be reached through ZoomIn. The
    // width is set before the toolbar is shown, so it is built only once.
    map.SetZooms(ZoomBit(60) | ZoomBit(20));
    map.SetToolBarWidth(135);
    map.SetToolBarVisible(true);
    return map.OpenMapTables({});
}
