#pragma once

class QWidget;

// The two things the program asks of the maker's web server: the list of help videos and the
// check for a newer version. Start-up and the main window call them through these services;
// with no server configured they do nothing, and tests replace them.

class IHelpVideos {
public:
    virtual ~IHelpVideos() = default;
    // Fills the main window's help-video panel (pnVideoHelp) from the server's list.
    virtual void LoadHelpVideos(QWidget* videoPanel) = 0;
};

class IUpdateCheck {
public:
    virtual ~IUpdateCheck() = default;
    // The silent check at start-up. True when it started an installer: the program then ends
    // as soon as its event loop has started.
    virtual bool CheckNewVersion() = 0;
    // The update window, from the main window's button.
    virtual void ShowNewVersion(QWidget* parent) = 0;
};

IHelpVideos& HelpVideos();
IUpdateCheck& UpdateCheck();
// Replace the services (tests); nullptr puts the default back. The caller keeps ownership.
void SetHelpVideos(IHelpVideos* service);
void SetUpdateCheck(IUpdateCheck* service);
