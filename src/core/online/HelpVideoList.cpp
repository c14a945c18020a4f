/*
 * Splits the server's reply into lines, reads each line's title and code between the three
 * markers, and builds the list and video page addresses on the server.
 */
#include "HelpVideoList.h"

#include "core/online/OnlineSettings.h"

QStringList VideoListLines(const QString& reply) {
    QStringList lines;
    for (QString line : reply.split(QLatin1Char('\n'))) {
        // CRs are trimmed from both ends but inner spaces stay; "a\r\n\r\nb" gives "a" and "b",
        // because the middle line is blank.
        while (line.startsWith(QLatin1Char('\r')))
            line.remove(0, 1);
        while (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            lines << line;
    }
    return lines;
}

std::optional<HelpVideo> ParseVideoLine(const QString& line) {
    static const QString code = QStringLiteral("<CODE>");
    static const QString descr = QStringLiteral("<DESCR>");
    static const QString link = QStringLiteral("<LINK>");
    const qsizetype atCode = line.indexOf(code);
    if (atCode < 0)
        return std::nullopt;
    // Each marker is searched for only after the previous one, so markers out of order fail.
    const qsizetype atDescr = line.indexOf(descr, atCode + code.size());
    if (atDescr < 0)
        return std::nullopt;
    const qsizetype atLink = line.indexOf(link, atDescr + descr.size());
    if (atLink < 0)
        return std::nullopt;
    const qsizetype titleFrom = atCode + code.size();
    const qsizetype codeFrom = atDescr + descr.size();
    // For "<CODE>Intro<DESCR>abc<LINK>x" this gives title "Intro" and code "abc"; the text after
    // <LINK> is ignored.
    return HelpVideo{line.mid(titleFrom, atDescr - titleFrom),
                     line.mid(codeFrom, atLink - codeFrom)};
}

VideoList ReadVideoList(const QString& reply) {
    VideoList list;
    const QStringList lines = VideoListLines(reply);
    // LineCount counts every non-blank line, even those past the fourth video that are never
    // parsed.
    list.LineCount = int(lines.size());
    for (int i = 0; i < lines.size() && list.Videos.size() < kMaxHelpVideos; ++i) {
        const std::optional<HelpVideo> video = ParseVideoLine(lines[i]);
        if (!video) {
            // Reading stops at the first bad line and keeps the videos before it.
            list.BadLine = i + 1;
            list.BadText = lines[i];
            break;
        }
        list.Videos << *video;
    }
    return list;
}

QUrl VideoListUrl(const QUrl& server) {
    return ServerPage(server, QStringLiteral("/pcdata/videodata/getvideodata.php"),
                      QStringLiteral("app=2"));
}

QUrl VideoPageUrl(const QUrl& server, const QString& code) {
    return ServerPage(server, QStringLiteral("/pcdata/videodata/embedyoutube.php"),
                      QStringLiteral("lnk=") + QString::fromLatin1(QUrl::toPercentEncoding(code)));
}
