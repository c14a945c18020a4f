#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>

#include "refdata/maps/MapASCalc.h"
#include "refdata/maps/MapTileCache.h"

class QActionGroup;
class QScrollBar;
class QToolBar;
class TMyImageWindow;

// The street-map control of the value sheets. Shows the map of one municipality (map id: its
// code in four digits and the zoom) from the tile table, at the view origin, through a small
// cache of decoded tiles; two scroll bars move the view, the toolbar picks the tool (pick,
// area selection, zoom), marks flood the blocks under their points. Nothing is shown until a
// map is shown at a point. A tile missing from the table paints blank.
class TMap_AS : public QWidget {
    Q_OBJECT
public:
    enum Tool : quint8 { ToolPick = 10, ToolArea = 11, ToolZoom = 12 };

    explicit TMap_AS(QWidget* parent = nullptr);
    ~TMap_AS() override;

    // Properties; the sheets set the tables to "DBConst\Maps\…" and the zooms to 60 and 20.
    void SetLevel1ImgName(const QString& name) { imageField_ = name; }
    void SetLevel1TblName(const QString& name) { tileTable_ = name; }
    void SetInfoTblName(const QString& name) { infoTable_ = name; }
    void SetZooms(mapas::ZoomSet zooms) { zooms_ = zooms; }
    mapas::ZoomSet Zooms() const { return zooms_; }
    void SetToolBarVisible(bool visible);
    bool ToolBarVisible() const { return toolBar_ != nullptr; }
    void SetToolBarWidth(int width);

    // Opens the tile and information tables, their names with the prefix in front; zoom 100.
    // False when they cannot open (nothing is shown then).
    bool OpenMapTables(const QString& prefix);
    // Whether the map of that code exists at the current zoom; no message.
    bool MapExists(const QString& mapCode);
    // Makes that code's map current and reads its size; a missing map id is reported and the
    // previous map stays current. False then.
    bool LoadMapInfo(const QString& mapCode);
    // Shows the map of that code at the current zoom, centred on (x, y) of the zoom-100 map.
    // Until the user scrolls, a change of the map's size centres it again (a map not on the
    // screen yet has no size of its own).
    void ShowMapAt(const QString& mapCode, qint32 x, qint32 y);
    // In the zoom tool: left button in, right button out, around viewport point (x, y).
    void ZoomMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                       int y);

    int GetZoom() const { return zoom_; }
    int GetViewLeft() const { return origin_.x(); }
    int GetViewTop() const { return origin_.y(); }
    const QString& MapCode() const { return mapCode_; }
    const QString& MapId() const { return mapId_; }
    QSize MapSize() const { return mapSize_; }
    quint8 ToolMode() const { return toolMode_; }

    void ClearMarks();
    void AddMark(const TMapMarkRec& mark); // ignored when 100 are held
    void ShowMarks(bool visible);
    void SetMarkRange(int first, int last);
    const MapMarks& Marks() const { return marks_; }

    // The viewport's picture (marks included) inside the selection, or the whole viewport.
    void CopyViewToBitmap(QImage& bitmap);

    TMyImageWindow* Viewport() const { return view_; }
    MapTileCache& Tiles() { return tiles_; }

Q_SIGNALS:
    void OnMapMouseDown(QWidget* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                        int y);
    void OnMapMouseUp(QWidget* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                      int y);
    void OnMapMouseMove(QWidget* sender, Qt::KeyboardModifiers shift, int x, int y);
    void OnMapPrint();
    void OnMapPreview();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CentreOn(QPoint at100);
    void SetToolMode(Tool tool);
    void ScrollChanged();
    void MoveView(QPoint origin);
    void UpdateScrollRanges();
    void Refresh();
    void PrefetchAround();
    QRect VisibleTiles() const;

    QString imageField_;
    QString tileTable_;
    QString infoTable_;
    mapas::ZoomSet zooms_;
    MapTileCache tiles_;
    QString mapCode_;
    QString mapId_;
    QSize mapSize_;
    QPoint origin_;
    int zoom_ = 100;
    quint8 toolMode_ = ToolPick;
    MapMarks marks_;
    bool prefetchDue_ = false;
    bool moving_ = false;
    std::optional<QPoint> centre_; // the zoom-100 point shown centred, until the user scrolls

    QWidget* toolHolder_;
    QToolBar* toolBar_ = nullptr;
    QActionGroup* tools_ = nullptr;
    int toolBarWidth_ = 135;
    QScrollBar* vert_;
    QScrollBar* horz_;
    TMyImageWindow* view_;
};

// Sets a map up as every value sheet has it: the office's map tables ("DBConst\Maps\…", picture
// field "Image"), zooms 60 and 20 besides 100, the toolbar 135 wide; then opens the tables.
bool SetUpSheetMap(TMap_AS& map);
