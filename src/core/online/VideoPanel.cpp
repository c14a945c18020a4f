/*
 * Builds, inside a given panel widget, a title label, a row of clickable caption labels and a
 * hidden two-column table, and fills them one video at a time. Of finds or creates the panel's
 * single VideoPanel child, so later loads reuse the same pieces. AddVideo fills the next free
 * table row and caption, so numbering starts at 1 only after Clear, and Finish sizes the panel
 * from the captions shown. Row n of the table and the caption with Tag n+1 describe the same
 * video, and the event filter turns a left click on a caption into VideoClick with that Tag.
 */
#include "VideoPanel.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTableWidget>

#include "platform/services/Shell.h"

namespace {

const QColor kVideoBlue(70, 142, 222);
constexpr int kTitleHeight = 21;
constexpr int kCaptionHeight = 22;

} // namespace

VideoPanel* VideoPanel::Of(QWidget* panel) {
    // Only a direct child counts, so a VideoPanel inside a nested widget is not reused.
    if (auto* existing = panel->findChild<VideoPanel*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    // The new object, like its labels and table, has panel as its Qt parent and goes with it.
    return new VideoPanel(panel);
}

VideoPanel::VideoPanel(QWidget* panel)
    : QObject(panel), panel_(panel), title_(new QLabel(QStringLiteral("Βίντεο οδηγιών"), panel)),
      grid_(new QTableWidget(0, 2, panel)) {
    title_->setObjectName(QStringLiteral("pnVideosTitle"));
    // Sizes come from the panel's width at construction; a later change of width does not move
    // them.
    title_->setGeometry(0, 0, panel->width(), kTitleHeight);
    title_->setStyleSheet(QStringLiteral("color: white; font-weight: bold; padding-left: 5px;"));
    title_->hide();
    for (int n = 1; n <= kMaxHelpVideos; ++n) {
        auto* caption = new QLabel(panel);
        caption->setObjectName(QStringLiteral("pnVideo%1").arg(n));
        // The Tag is 1-based and is read back in eventFilter.
        caption->setProperty("Tag", n);
        // Caption 3 sits at y = 21 + 5 + 2 * 22 = 70.
        caption->setGeometry(5, kTitleHeight + 5 + (n - 1) * kCaptionHeight, panel->width() - 10,
                             kCaptionHeight);
        caption->setStyleSheet(QStringLiteral("background: white; color: rgb(%1,%2,%3);")
                                   .arg(kVideoBlue.red())
                                   .arg(kVideoBlue.green())
                                   .arg(kVideoBlue.blue()));
        caption->setCursor(Qt::PointingHandCursor);
        caption->installEventFilter(this);
        caption->hide();
        captions_ << caption;
    }
    grid_->setObjectName(QStringLiteral("sgVideos"));
    grid_->hide();
}

void VideoPanel::Clear() {
    grid_->setRowCount(0);
    for (QLabel* caption : captions_)
        caption->hide();
}

void VideoPanel::AddVideo(const HelpVideo& video) {
    const int row = grid_->rowCount();
    // Videos past the number of captions are dropped without notice.
    if (row >= captions_.size())
        return;
    grid_->setRowCount(row + 1);
    grid_->setItem(row, 0, new QTableWidgetItem(video.Title));
    grid_->setItem(row, 1, new QTableWidgetItem(video.Code));
    captions_[row]->setText(QStringLiteral("  %1.").arg(row + 1) + video.Title);
    captions_[row]->show();
}

void VideoPanel::Finish() {
    int shown = 0;
    for (QLabel* caption : captions_)
        shown += caption->isVisibleTo(panel_) ? 1 : 0;
    // Three shown captions give a height of 21 + 10 + 3 * 22 = 97.
    panel_->resize(panel_->width(), kTitleHeight + 10 + kCaptionHeight * shown);
    grid_->setShowGrid(false);
    grid_->setColumnHidden(1, true);
    grid_->setColumnWidth(0, panel_->width() - 1);
}

void VideoPanel::VideoClick(int tag) {
    // Row tag-1 holds the video; item() gives null for a row not filled, so such a caption does
    // nothing.
    const QTableWidgetItem* code = grid_->item(tag - 1, 1);
    if (!code || code->text().isEmpty())
        return;
    // The page is built on whatever address SetServer last set.
    Shell().Open(VideoPageUrl(server_, code->text()));
}

bool VideoPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        auto* caption = static_cast<QWidget*>(watched);
        // The release must fall inside the caption, so a press dragged off it opens nothing.
        if (caption->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            VideoClick(caption->property("Tag").toInt());
    }
    // The event is passed on, not consumed.
    return QObject::eventFilter(watched, event);
}
