#pragma once

#include <QByteArray>
#include <QUrl>
#include <functional>
#include <optional>

#include "core/online/OnlineServices.h"
#include "core/online/UpdateList.h"

class TfiNewVer;

// The check for a newer version on the maker's server (its address from "PARAM\Online.ini";
// with none set nothing is asked). While it asks, TfiNoConnection waits on screen; any failure
// turns it into the dialog that can switch the start-up check off.
//
// An installer is saved as "Upgrade\Setup.exe" only when it is as long as the server's file
// list announced, and nothing is started without the user's yes. Then the desktop opens the
// "Upgrade" folder (a Windows installer cannot be run here, and a downloaded program is never
// run by us) and the program ends, so that the installer can replace it.
class ServerUpdateCheck : public IUpdateCheck {
public:
    bool CheckNewVersion() override;
    bool ShowNewVersion(QWidget* parent) override;

    // The check; its progress shows in the update window too, when one is given.
    bool Check(TfiNewVer* window);

    const UpdateProgress& Progress() const { return progress_; }

private:
    // The two requests. False on any failure; the installer when one came.
    bool Fetch(const QUrl& server, const std::function<void()>& showProgress,
               std::optional<QByteArray>* installer);

    UpdateProgress progress_;
    bool busy_ = false;
};
