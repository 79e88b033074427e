// The twenty countdowns across restarts, pauses and clock changes, and the "TIME_SAVE" text.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/clock/save_time_text.h"
#include "platform/runner/presenter.h"
#include "support/data_world.h"
#include "support/fake_services.h"

namespace {

using test_support::DataCoreWorld;

// A first run that leaves only the given slots running, stored, and "TIME_SAVE" stamped now.
void StoreCountdown(DataCoreWorld& h, std::initializer_list<std::pair<int, float>> slots) {
    h.start();
    DataStreamManager* countdowns = DataStreamManager::instance.get();
    ASSERT_NE(countdowns, nullptr);
    for (int i = 0; i < DataStreamManager::kSlots; ++i) {
        countdowns->TimeBuff[i] = 0;
        countdowns->BuffBool[i] = false;
    }
    for (auto [slot, seconds] : slots) {
        countdowns->TimeBuff[slot] = seconds;
        countdowns->BuffBool[slot] = true;
    }
    ASSERT_TRUE(h.owner().SaveData());
    h.recording->saves.clear();
}

TEST(Countdowns, ASlotThatRanOutWhileClosedEndsOnTheFirstFrameAndSavesOnce) {
    DataCoreWorld h;
    StoreCountdown(h, {{15, 600.0f}});
    h.device.advance_seconds(601);
    h.restart();  // the start and the first frame
    EXPECT_FALSE(h.countdowns().BuffBool[15]);
    EXPECT_EQ(h.countdowns().TimeBuff[15], 0.0f);
    ASSERT_EQ(h.recording->saves.size(), 1u);
    EXPECT_EQ(h.recording->saves[0].LastTime_Buff[15], 0.0f);
    EXPECT_EQ(h.countdowns().Time_Diffence, DataStreamManager::TimeSpan(601LL * 10'000'000));
    h.frames(10);
    EXPECT_EQ(h.recording->saves.size(), 1u);
}

TEST(Countdowns, APauseAndResumeTakeTheTimeAwayOffOnce) {
    DataCoreWorld h;
    StoreCountdown(h, {{6, 600.0f}, {16, 1800.0f}});
    h.restart();
    h.frames(1, 0.0f);
    const float six = h.countdowns().TimeBuff[6], sixteen = h.countdowns().TimeBuff[16];
    h.engine->app_pause(true);
    h.device.advance_seconds(30);
    h.engine->app_pause(false);
    EXPECT_EQ(h.countdowns().TimeBuff[6], six - 30);
    EXPECT_EQ(h.countdowns().TimeBuff[16], sixteen - 30);
    EXPECT_EQ(h.countdowns().TimeBuff[0], 0.0f);  // an idle slot is untouched
    h.device.advance_seconds(30);
    h.engine->app_pause(false);  // no pause in between: nothing more
    EXPECT_EQ(h.countdowns().TimeBuff[6], six - 30);
}

TEST(Countdowns, MinimisingTheWindowTakesTheTimeAwayOffWhenItComesBack) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // a window without a display
    DataCoreWorld h;
    StoreCountdown(h, {{6, 600.0f}});
    h.restart();
    eh::Presenter window(eh::Presenter::Mode::Window, {"test", 1280, 720, false});
    if (window.mode() != eh::Presenter::Mode::Window) GTEST_SKIP() << "no video driver for a window";
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    ASSERT_TRUE(window.frame(*h.engine));
    const float six = h.countdowns().TimeBuff[6];
    auto push = [&](Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.windowID = window.window()->id();
        SDL_PushEvent(&e);
    };
    push(SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(window.frame(*h.engine));
    h.device.advance_seconds(30);  // half a minute away
    push(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(window.frame(*h.engine));
    EXPECT_NEAR(h.countdowns().TimeBuff[6], six - 30, 0.1f) << "the half minute away is taken off, once";
}

// Each ending saves, in slot order. The second save may take the first's place while both
// wait for the store; the last write holds both endings either way.
TEST(Countdowns, TwoEndingsInOneFrameSaveInSlotOrder) {
    DataCoreWorld h;
    StoreCountdown(h, {{3, 5.0f}, {16, 8.0f}});
    h.device.advance_seconds(20);
    h.restart();
    ASSERT_GE(h.recording->saves.size(), 1u);
    ASSERT_LE(h.recording->saves.size(), 2u);
    if (h.recording->saves.size() == 2) {
        EXPECT_EQ(h.recording->saves[0].LastTime_Buff[3], 0.0f);
        EXPECT_LT(h.recording->saves[0].LastTime_Buff[16], 0.0f);  // not reached yet in that save
    }
    EXPECT_EQ(h.recording->saves.back().LastTime_Buff[3], 0.0f);
    EXPECT_EQ(h.recording->saves.back().LastTime_Buff[16], 0.0f);
}

TEST(Countdowns, MovingTheClockBackLengthensAndForwardShortensTheRunningSlots) {
    struct Case {
        int64_t moved;
        float left;  // expected seconds left after the first frame
        bool running;
    } cases[] = {{-3600, 3900.0f, true}, {120, 180.0f, true}, {7200, 0.0f, false}};
    for (const Case& c : cases) {
        DataCoreWorld h;
        StoreCountdown(h, {{15, 300.0f}});
        h.device.advance_seconds(c.moved);
        h.restart();
        EXPECT_EQ(h.countdowns().BuffBool[15], c.running) << c.moved;
        EXPECT_EQ(h.countdowns().TimeBuff[15], c.left) << c.moved;
        EXPECT_GE(h.countdowns().TimeBuff[15], 0.0f);
    }
}

TEST(Countdowns, ANewRecordsSeededSlotsRunOutAndEachEndingSaves) {
    DataCoreWorld h;
    h.start();
    h.recording->saves.clear();
    h.frames(301, 1.0f);
    EXPECT_FALSE(h.countdowns().BuffBool[1] || h.countdowns().BuffBool[3] || h.countdowns().BuffBool[19]);
    EXPECT_TRUE(h.countdowns().BuffBool[2] && h.countdowns().BuffBool[4]);
    // The three end in one frame, each with its save; saves that wait together for the store
    // land as one write of the newest record, which holds all three endings.
    ASSERT_GE(h.recording->saves.size(), 1u);
    EXPECT_LE(h.recording->saves.size(), 3u);
    for (int slot : {1, 3, 19}) EXPECT_EQ(h.recording->saves.back().LastTime_Buff[slot], 0.0f) << slot;
    EXPECT_GT(h.recording->saves.back().LastTime_Buff[2], 0.0f);
    const size_t after_first = h.recording->saves.size();
    h.frames(3300, 1.0f);
    EXPECT_GE(h.recording->saves.size(), after_first + 1);
    EXPECT_LE(h.recording->saves.size(), after_first + 2);
    for (int slot : {2, 4}) EXPECT_EQ(h.recording->saves.back().LastTime_Buff[slot], 0.0f) << slot;
}

TEST(Countdowns, ARunThatDiesBeforeItsFirstSaveLosesNoTimeAway) {
    DataCoreWorld h;
    StoreCountdown(h, {{4, 600.0f}});
    h.device.advance_seconds(100);
    h.restart();  // takes the 100 s off, then dies before anything is saved
    EXPECT_EQ(h.countdowns().TimeBuff[4], 500.0f);
    EXPECT_TRUE(h.recording->saves.empty());
    h.device.advance_seconds(100);
    h.restart();  // the record still holds 600 s: both stretches away come off
    EXPECT_EQ(h.countdowns().TimeBuff[4], 400.0f);
    ASSERT_TRUE(h.owner().SaveData());
    h.device.advance_seconds(50);
    h.restart();  // the save carried 400 s and its own stamp: only the 50 s since
    EXPECT_EQ(h.countdowns().TimeBuff[4], 350.0f);
}

TEST(Countdowns, AnUnreadableSaveTimeTakesNothingOffAndIsCleared) {
    DataCoreWorld h;
    StoreCountdown(h, {{17, 3600.0f}});
    eh::Prefs::SetString("TIME_SAVE", "sometime last week");
    h.device.advance_seconds(1000);
    h.restart();
    EXPECT_EQ(h.countdowns().TimeBuff[17], 3600.0f);
    EXPECT_EQ(eh::Prefs::GetString("TIME_SAVE", "x"), "");
}

TEST(Countdowns, InTheLobbyAnEndingSavesThroughTheLobbyAndRedrawsTheShop) {
    DataCoreWorld h;
    StoreCountdown(h, {{18, 1.0f}});
    test_support::FakeLobbyHooks lobby;
    lobby.on_save = [] { DataManager::Instance()->SaveData(); };
    LobbyHooks::Install(&lobby);
    h.restart("GAME_Lobby");
    h.frames(120);
    EXPECT_EQ(lobby.saves, 1);
    EXPECT_EQ(lobby.redraws, 1);
    EXPECT_EQ(h.recording->saves.size(), 1u);
    LobbyHooks::Install(nullptr);
}

TEST(SaveTimeText, TheFixedFormRoundTripsAndCultureFormsOfOldStoresRead) {
    eh::LocalTime t{2026, 3, 9, 18, 5, 7, 250};
    const int64_t ticks = eh::ticks_from_local(t);
    const std::string text = FormatSaveTime(ticks + 1234);
    EXPECT_EQ(text, "2026-03-09T18:05:07.2501234");
    eh::NumberCulture us, de, kr;
    de.name = "de-DE";
    kr.name = "ko-KR";
    EXPECT_EQ(ParseSaveTime(text, de), ticks + 1234);

    const int64_t whole = ticks - 2'500'000;  // the culture forms hold whole seconds
    struct Case {
        const char* text;
        const eh::NumberCulture& culture;
        std::optional<int64_t> ticks;
    } cases[] = {
        {"3/9/2026 6:05:07 PM", us, whole},
        {"09.03.2026 18:05:07", de, whole},
        {"2026-03-09 \xEC\x98\xA4\xED\x9B\x84 6:05:07", kr, whole},
        {"2026-02-30T10:00:00", us, std::nullopt},
        {"13/13/2026 10:00:00", us, std::nullopt},
        {"", us, std::nullopt},
        {"yesterday", us, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseSaveTime(c.text, c.culture), c.ticks) << c.text;
}

}  // namespace
