/*
 * Hands out the help-video and update-check services, falling back to function-local do-nothing
 * defaults while none is set. The setters store only the raw pointer, so a set service must
 * outlive its use.
 */
#include "OnlineServices.h"

namespace {

class NoHelpVideos : public IHelpVideos {
public:
    void LoadHelpVideos(QWidget*) override {}
};

class NoUpdateCheck : public IUpdateCheck {
public:
    // False means no installer was started, so start-up carries on.
    bool CheckNewVersion() override { return false; }
    void ShowNewVersion(QWidget*) override {}
};

IHelpVideos* g_videos = nullptr;
IUpdateCheck* g_update = nullptr;

} // namespace

IHelpVideos& HelpVideos() {
    static NoHelpVideos none;
    return g_videos ? *g_videos : none;
}

IUpdateCheck& UpdateCheck() {
    static NoUpdateCheck none;
    return g_update ? *g_update : none;
}

void SetHelpVideos(IHelpVideos* service) {
    g_videos = service;
}

void SetUpdateCheck(IUpdateCheck* service) {
    g_update = service;
}
