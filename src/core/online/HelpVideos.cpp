#include "HelpVideos.h"

#include <QWidget>

#include "core/online/HelpVideoList.h"
#include "core/online/OnlineSettings.h"
#include "core/online/VideoPanel.h"
#include "platform/services/Http.h"
#include "platform/services/Prompts.h"

namespace {

// The update check's connect time-out bounds the list's too, so start-up never waits long.
const HttpTimeouts kTimeouts{5000, 2000};

// "<line>-<text>-Πρόβλημα με την εισαγωγή των στοιχείων"; line 0 and the list's address when
// the request itself failed.
void SayProblem(int line, const QString& text) {
    ShowMessage(QString::number(line) + QLatin1Char('-') + text +
                QStringLiteral("-Πρόβλημα με την εισαγωγή των στοιχείων"));
}

} // namespace

bool ServerHelpVideos::LoadHelpVideos(QWidget* videoPanel) {
    VideoPanel* panel = VideoPanel::Of(videoPanel);
    panel->Clear();
    VideoList list;
    if (const std::optional<QUrl> server = VideoServer()) {
        panel->SetServer(*server);
        const QUrl url = VideoListUrl(*server);
        const HttpReply reply = Http().Get(url, kTimeouts);
        if (reply.Ok()) {
            list = ReadVideoList(QString::fromUtf8(reply.Body));
            for (const HelpVideo& video : list.Videos)
                panel->AddVideo(video);
            if (list.BadLine > 0)
                SayProblem(list.BadLine, list.BadText);
        } else {
            SayProblem(0, url.toString());
        }
    }
    panel->Finish();
    // A list of fewer than two lines is no list: the feature goes from the window.
    const bool usable = list.LineCount >= 2;
    videoPanel->setVisible(usable);
    return usable;
}
