// The slots of the neighbouring services the data core calls.
#include <utility>
#include <vector>

#include "data/services/cloud_save_services.h"
#include "data/services/daily_shop_draw.h"
#include "data/services/lobby_hooks.h"
#include "data/services/player_notices.h"
#include "data/services/startup_failure.h"

namespace {
LobbyHooks* g_lobby = nullptr;
CloudSaveServices* g_cloud = nullptr;
DailyShopDraw::Draw g_draw;
PlayerNotices::Sink g_sink;
StartupFailure::Handler g_startup_failure;
std::vector<std::pair<std::string, int>> g_pending;
}  // namespace

void LobbyHooks::Install(LobbyHooks* hooks) { g_lobby = hooks; }
LobbyHooks* LobbyHooks::Get() { return g_lobby; }

void CloudSaveServices::Install(CloudSaveServices* services) { g_cloud = services; }
CloudSaveServices* CloudSaveServices::Get() { return g_cloud; }

void DailyShopDraw::Install(Draw draw) { g_draw = std::move(draw); }
bool DailyShopDraw::Installed() { return static_cast<bool>(g_draw); }
std::array<int, 6> DailyShopDraw::Get_Daily_Item_Shop_index_numb() { return g_draw ? g_draw() : std::array<int, 6>{}; }

void PlayerNotices::Install(Sink sink) {
    g_sink = std::move(sink);
    if (!g_sink) return;
    auto waiting = std::move(g_pending);
    g_pending.clear();
    for (auto& [text, style] : waiting) g_sink(text, style);
}

void PlayerNotices::Raise(const std::string& text, int style) {
    if (g_sink) g_sink(text, style);
    else g_pending.emplace_back(text, style);
}

size_t PlayerNotices::Pending() { return g_pending.size(); }
void PlayerNotices::Clear() {
    g_pending.clear();
    g_sink = nullptr;
}

StartupFailure::Handler StartupFailure::Install(Handler handler) {
    Handler old = std::move(g_startup_failure);
    g_startup_failure = std::move(handler);
    return old;
}

void StartupFailure::Report(const std::string& message) {
    if (g_startup_failure) g_startup_failure(message);
}
