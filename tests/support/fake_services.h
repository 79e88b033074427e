// A fake for each service the data core calls, for a test to install and inspect. Each one
// removes itself from its slot when it goes (the slot's own rule).
#pragma once
#include <array>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/services/cloud_save_services.h"
#include "data/services/daily_shop_draw.h"
#include "data/services/lobby_hooks.h"
#include "data/services/player_notices.h"
#include "data/services/stage_sheet_download.h"
#include "data/services/startup_failure.h"

namespace test_support {

// Counts the lobby's hooks; `on_save` runs in SaveData_Lobby (the real lobby saves there).
class FakeLobbyHooks : public LobbyHooks {
public:
    int saves = 0, redraws = 0;
    std::function<void()> on_save;
    void SaveData_Lobby() override {
        ++saves;
        if (on_save) on_save();
    }
    void SetUI_Daily() override { ++redraws; }
};

// Signed in, initialised and open unless a test says otherwise; keeps what was sent.
class FakeCloudSave : public CloudSaveServices {
public:
    bool signed_in = true, initialised = true, open = true;
    int open_requests = 0;
    std::vector<std::string> sent;
    bool SocialManager_IsLogined() override { return signed_in; }
    bool GPC_IsLogined() override { return initialised; }
    bool GPC_Check_Bool_Opend() override { return open; }
    void GPC_Check_Data_Opened() override { ++open_requests; }
    void GPC_Save_Cloud(std::string_view bytes, int /*save_index*/) override { sent.emplace_back(bytes); }
};

// Keeps every notice shown.
class FakeNotices : public PlayerNotices {
public:
    std::vector<std::pair<std::string, int>> shown;
    void Show(const std::string& text, int style) override { shown.emplace_back(text, style); }
};

// Answers each draw with the next function result.
class FakeShopDraw : public DailyShopDraw {
public:
    int calls = 0;
    std::function<std::array<int, 6>(int call)> answer = [](int) { return std::array<int, 6>{}; };
    std::array<int, 6> Get_Daily_Item_Shop_index_numb() override { return answer(++calls); }
};

// Keeps every start-up failure reported, in order.
class FakeStartupFailure : public StartupFailure {
public:
    std::vector<std::string> reported;
    void Stop_Start_Up(const std::string& message) override { reported.push_back(message); }
};

// Answers each fetch with the next scripted answer after `frames` frames; an unscripted
// fetch fails the test and answers a failure.
class FakeStageSheet : public StageSheetDownload {
public:
    struct Script {
        SheetAnswer answer;
        int frames = 1;
    };
    std::deque<Script> scripts;
    std::vector<std::string> addresses;
    std::vector<float> timeouts;
    eh::Routine Fetch(std::string address, float timeout_seconds, SheetAnswer& answer) override;
};

}  // namespace test_support
