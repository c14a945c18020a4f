#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

#include "core/online/HelpVideoList.h"

class QLabel;
class QTableWidget;
class QWidget;

// The pieces of the main window's help-video panel (pnVideoHelp): the title strip
// pnVideosTitle, the captions pnVideo1 to pnVideo4 (Tag 1 to 4) and the hidden grid sgVideos
// that holds each video's title and code. A click on a caption opens that video's page on the
// server the list came from.
class VideoPanel : public QObject {
    Q_OBJECT
public:
    // The panel's pieces, built inside it the first time.
    static VideoPanel* Of(QWidget* panel);

    // No videos: the grid empty, the captions hidden.
    void Clear();
    void SetServer(const QUrl& server) { server_ = server; }
    // The next row of the grid and the next caption, "  n." and the title.
    void AddVideo(const HelpVideo& video);
    // The panel as high as its shown captions.
    void Finish();

    // What a click on the caption with that Tag does.
    void VideoClick(int tag);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit VideoPanel(QWidget* panel);

    QWidget* panel_;
    QWidget* title_;
    QList<QLabel*> captions_;
    QTableWidget* grid_;
    QUrl server_;
};
