/*
 * Runs the update check against the configured server. Check shows the waiting window, Fetch asks
 * first for the file list and then for the download, and OfferInstaller saves any installer and,
 * on the user's yes, opens its folder. CheckNewVersion runs the check with no window;
 * ShowNewVersion runs it from the update window's UpdateRequested signal and closes that window
 * once an installer was handed over. progress_ belongs to the object and carries on between
 * checks, and busy_ turns away a check started while one is running.
 */
#include "UpdateCheck.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QSaveFile>
#include <algorithm>

#include "core/online/NewVer.h"
#include "core/online/NoConnection.h"
#include "core/online/OnlineSettings.h"
#include "platform/base/Paths.h"
#include "platform/base/SafeWrite.h"
#include "platform/services/Http.h"
#include "platform/services/Prompts.h"
#include "platform/services/Shell.h"

namespace {

const HttpLimits kLimits{5000, 3000};

const QString kNoServer =
    QStringLiteral("Δεν έχει οριστεί η διεύθυνση του server για τον έλεγχο νέας έκδοσης. "
                   "Ορίστε τη στις Ρυθμίσεις (πάνω δεξιά), κατηγορία «Γενικά».");
const QString kNotSaved =
    QStringLiteral("Η νέα έκδοση δεν μπόρεσε να αποθηκευτεί στο φάκελο Upgrade.");
const QString kInstallerReady =
    QStringLiteral("Βρέθηκε νέα έκδοση της εφαρμογής και αποθηκεύτηκε ως Setup.exe στο φάκελο "
                   "Upgrade.\nΝα ανοίξει ο φάκελος για την εγκατάσταση; Η εφαρμογή θα κλείσει.");

// Saved whole or not at all; then handed to the desktop only on the user's yes.
bool OfferInstaller(const QByteArray& bytes) {
    const QString path = OfficePathForWrite(QStringLiteral("Upgrade\\Setup.exe"));
    QString error;
    if (!WriteFileSafely(path, bytes, &error)) {
        ShowMessage(kNotSaved + u'\n' + error, PromptKind::Error);
        return false;
    }
    // A no leaves the saved file in place and returns false, so the program keeps running.
    if (!AskYesNo(kInstallerReady))
        return false;
    Shell().Open(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    return true;
}

} // namespace

bool ServerUpdateCheck::CheckNewVersion() {
    return Check(nullptr);
}

bool ServerUpdateCheck::ShowNewVersion(QWidget* parent) {
    TfiNewVer window(parent);
    bool started = false;
    // Only a check that handed an installer over accepts the window and ends its Exec; any other
    // result leaves the window open for another try.
    QObject::connect(&window, &TfiNewVer::UpdateRequested, &window, [&] {
        if (Check(&window)) {
            started = true;
            window.accept();
        }
    });
    Prompts().Exec(window);
    return started;
}

bool ServerUpdateCheck::Check(TfiNewVer* window) {
    const std::optional<QUrl> server = UpdateServer();
    // The check with no window says nothing when no server is set; only the window's check warns.
    if (!server) {
        if (window)
            ShowMessage(kNoServer, PromptKind::Warning);
        return false;
    }
    // A check already running makes this one return false at once, with no window or message.
    if (busy_)
        return false;
    busy_ = true;

    TfiNoConnection waiting(window);
    waiting.show();
    // Pending events are handled so the waiting window can paint before the requests; user input
    // is left out, so no click acts during this.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const auto showProgress = [&] {
        waiting.ShowProgress(progress_);
        if (window)
            window->ShowProgress(progress_);
    };
    std::optional<QByteArray> installer;
    // At start-up the failure is told only when nothing else about the server was.
    if (!Fetch(*server, showProgress, &installer) && (window || TakeStartUpNotice())) {
        // The && only calls TakeStartUpNotice when the check failed with no window, so a
        // successful start-up check does not use up the run's one notice.
        waiting.hide();
        waiting.ShowFailure();
        Prompts().Exec(waiting);
    }
    // The installer is offered only after the waiting window is closed and busy_ is cleared.
    waiting.close();
    busy_ = false;
    return installer && OfferInstaller(*installer);
}

bool ServerUpdateCheck::Fetch(const QUrl& server, const std::function<void()>& showProgress,
                              std::optional<QByteArray>* installer) {
    const auto transfer = [&](const QUrl& url,
                              const HttpLimits& limits) -> std::optional<QByteArray> {
        // The callback keeps the transfer's running count in LastWorkCount; the finished body's
        // size then replaces it, and WorkEnd adds it to ReceivedBytes once.
        const HttpReply reply =
            Http().Get(url, limits, [this](qint64 received) { progress_.Work(received); });
        // A transport error counts no bytes; a reply that is not Ok still counts its bytes and
        // shows progress before failing.
        if (!reply.Error.isEmpty())
            return std::nullopt;
        progress_.Work(reply.Body.size());
        progress_.WorkEnd();
        showProgress();
        if (!reply.Ok())
            return std::nullopt;
        return reply.Body;
    };

    const std::optional<QByteArray> list =
        transfer(ServerPage(server, kUpdateListPath, kUpdateListQuery), kLimits);
    if (!list)
        return false;
    const std::optional<qint64> total = ParseFileList(*list);
    if (!total)
        return false;
    // The total is set before the download so that its progress shows against the announced sum.
    progress_.TotalBytes = *total;

    // Never more than the list announced (or the short "nothing newer" answer).
    HttpLimits downloadLimits = kLimits;
    downloadLimits.MaxBytes = std::max<qint64>(*total, kNoUpdateMaxBytes);
    const std::optional<QByteArray> download =
        transfer(ServerPage(server, kUpdateDownloadPath, QString()), downloadLimits);
    if (!download)
        return false;
    // NoUpdate counts as success with no installer, so nothing is reported or offered; WrongSize
    // counts as a failure and brings up the failure dialog.
    switch (ClassifyDownload(download->size(), *total)) {
    case DownloadKind::NoUpdate:
        return true;
    case DownloadKind::WrongSize:
        return false;
    case DownloadKind::Installer:
        *installer = *download;
        return true;
    }
    return false;
}
