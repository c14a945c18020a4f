#include "OnlineServices.h"

#include <utility>

#include "core/online/HelpVideos.h"
#include "core/online/UpdateCheck.h"

namespace {

IHelpVideos* g_videos = nullptr;
IUpdateCheck* g_update = nullptr;
bool g_noticeShown = false;

} // namespace

bool TakeStartUpNotice() {
    return !std::exchange(g_noticeShown, true);
}

void ResetStartUpNotice() {
    g_noticeShown = false;
}

IHelpVideos& HelpVideos() {
    static ServerHelpVideos server;
    return g_videos ? *g_videos : server;
}

IUpdateCheck& UpdateCheck() {
    // One for the run: its byte counters go on from one check to the next.
    static ServerUpdateCheck server;
    return g_update ? *g_update : server;
}

void SetHelpVideos(IHelpVideos* service) {
    g_videos = service;
}

void SetUpdateCheck(IUpdateCheck* service) {
    g_update = service;
}
