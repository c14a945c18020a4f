#include "HelpVideos.h"

#include <QWidget>

#include "core/online/HelpVideoList.h"
#include "core/online/OnlineServices.h"
#include "core/online/OnlineSettings.h"
#include "core/online/VideoPanel.h"
#include "platform/services/Http.h"
#include "platform/services/Prompts.h"

namespace {

// The update check's connect time-out bounds the list's too, so start-up never waits long.
const HttpLimits kLimits{5000, 2000};

// "<line>-<text>-Πρόβλημα με την εισαγωγή των στοιχείων" for a line of the list that does not
// read; one plain notice for a list that could not be fetched. Either only when no other
// start-up notice about the server was shown.
void SayProblem(const QString& text) {
    if (TakeStartUpNotice())
        ShowMessage(text);
}

const QString kListFailed =
    QStringLiteral("Δεν ήταν δυνατή η λήψη του καταλόγου με τα βίντεο βοήθειας από τον server.");

} // namespace

bool ServerHelpVideos::LoadHelpVideos(QWidget* videoPanel) {
    const std::optional<QUrl> server = VideoServer();
    // Without a server there is no list: the panel is not even built, so that start-up is
    // quicker. A panel built before (the server was cleared since) is emptied.
    if (!server && !videoPanel->findChild<VideoPanel*>(QString(), Qt::FindDirectChildrenOnly)) {
        videoPanel->hide();
        return false;
    }
    VideoPanel* panel = VideoPanel::Of(videoPanel);
    panel->Clear();
    VideoList list;
    if (server) {
        panel->SetServer(*server);
        const QUrl url = VideoListUrl(*server);
        const HttpReply reply = Http().Get(url, kLimits);
        if (reply.Ok()) {
            list = ReadVideoList(QString::fromUtf8(reply.Body));
            for (const HelpVideo& video : list.Videos)
                panel->AddVideo(video);
            if (list.BadLine > 0)
                SayProblem(QString::number(list.BadLine) + QLatin1Char('-') + list.BadText +
                           QStringLiteral("-Πρόβλημα με την εισαγωγή των στοιχείων"));
        } else {
            qWarning("The help-video list %s could not be read: %s", qUtf8Printable(url.toString()),
                     qUtf8Printable(reply.Error));
            SayProblem(kListFailed);
        }
    }
    panel->Finish();
    // A list of fewer than two lines is no list: the feature goes from the window.
    const bool usable = list.LineCount >= 2;
    videoPanel->setVisible(usable);
    return usable;
}
