/*
 * Holds the installed host in one pointer, null until SetMainHost.
 */
#include "MainHost.h"

namespace {
IMainHost* g_host = nullptr;
}

IMainHost* MainHost() {
    return g_host;
}

void SetMainHost(IMainHost* host) {
    g_host = host;
}
