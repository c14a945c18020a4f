#pragma once

class QWidget;

// The two things the program asks of the maker's web server: the list of help videos and the
// check for a newer version. Start-up and the main window call them through these services;
// by default they ask the server set in "PARAM\Online.ini" (OnlineSettings.h), and with none
// set they ask nothing. Tests replace them.

class IHelpVideos {
public:
    virtual ~IHelpVideos() = default;
    // Fills the main window's help-video panel (pnVideoHelp) from the server's list. False when
    // there is no usable list: the panel is hidden, and the help button should go too.
    virtual bool LoadHelpVideos(QWidget* videoPanel) = 0;
};

class IUpdateCheck {
public:
    virtual ~IUpdateCheck() = default;
    // The silent check at start-up. True when it handed an installer over: the program then
    // ends as soon as its event loop has started.
    virtual bool CheckNewVersion() = 0;
    // The update window, from the main window's button; true as above, and the main window
    // then closes.
    virtual bool ShowNewVersion(QWidget* parent) = 0;
};

// A run of the program tells of a failed start-up request to the server once: true for the
// first notice, false from then on (the later failures go to the log only).
bool TakeStartUpNotice();
// Allows the next notice again (tests).
void ResetStartUpNotice();

IHelpVideos& HelpVideos();
IUpdateCheck& UpdateCheck();
// Replace the services (tests); nullptr puts the default back. The caller keeps ownership.
void SetHelpVideos(IHelpVideos* service);
void SetUpdateCheck(IUpdateCheck* service);
