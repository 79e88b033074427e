#include "battle/lobby_services.h"

namespace {
LobbyServices* g_installed = nullptr;
}  // namespace

LobbyServices::~LobbyServices() {
    if (g_installed == this) g_installed = nullptr;
}

LobbyServices& LobbyServices::Get() {
    static LobbyServices neutral;
    return g_installed ? *g_installed : neutral;
}

bool LobbyServices::Installed() { return g_installed != nullptr; }

LobbyServices* LobbyServices::Install(LobbyServices* services) {
    LobbyServices* old = g_installed;
    g_installed = services;
    return old;
}
