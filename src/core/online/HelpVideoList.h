#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// The maker's list of instruction videos: one video a line, "<CODE>" title "<DESCR>" code
// "<LINK>" and whatever follows.

inline constexpr int kMaxHelpVideos = 4; // the panels the main window has

struct HelpVideo {
    QString Title;
    QString Code;
};

// The reply cut at each LF; a CR beside the LF (either order) goes with it, and blank lines are
// left out.
QStringList VideoListLines(const QString& reply);

// A line's title and code; nothing when a marker is missing or they are out of order.
std::optional<HelpVideo> ParseVideoLine(const QString& line);

struct VideoList {
    QList<HelpVideo> Videos; // the first four
    int LineCount = 0;       // the reply's lines that are not blank
    int BadLine = 0;         // the first line that does not read, from 1; 0 when none
    QString BadText;         // that line
};

// Reads lines until four videos are found or a line does not read.
VideoList ReadVideoList(const QString& reply);

// The list's page, and a video's page with its code percent-encoded into the query.
QUrl VideoListUrl(const QUrl& server);
QUrl VideoPageUrl(const QUrl& server, const QString& code);
