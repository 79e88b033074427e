// The loading scenes: their waits, the values they set and the scene they ask for, once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/loaders/Scene_Manager.h"
#include "frontend/loaders/loaders.h"
#include "support/data_world.h"
#include "platform/ui/progress_bar.h"

namespace {

using Kind = State_Main::State_GameScene;

// Adds the flag holder first, because loaders write the scene kind into State_Main::instance. The
// caller sets the waits and scene names on the returned loader before stepping, since the first
// frame already acts on them and a wait of 0 loads in it.
template <class Loader>
Loader* make_loader(test_support::SceneFlowWorld& w) {
    test_support::add_flags(*w.engine);
    return w.engine->create("Loader").add_component<Loader>();
}

TEST(Loaders, TheLobbyLoaderSetsLobbyClearsRepeatsAndLoadsOnceAtItsTime) {
    test_support::SceneFlowWorld w;
    w.engine->clock().scale = 0;  // coming from a paused battle
    auto* l = make_loader<loading>(w);
    l->Time_Next = 2;
    l->NextScene = "GAME_Lobby";
    l->toLobby = true;
    eh::Prefs::SetInt("REPEAT_NUM", 7);
    w.frames(1);
    EXPECT_EQ(w.engine->clock().scale, 1.0f);
    EXPECT_EQ(State_Main::instance->State_Scene, Kind::Lobby);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(eh::Prefs::GetInt("REPEAT_NUM", -1), 0);
    // The first frame still ran at the paused scale; after it, the frame whose accumulated
    // single-precision time first reaches 2 s loads.
    int frames_to_two = 0;
    // Adds 1/60 in float steps, since rounding can move the frame that reaches 2 s away from an
    // exact 120. The load must come on that frame, not one earlier.
    for (float t = 0; t < 2.0f; t += 1.0f / 60) ++frames_to_two;
    w.frames(frames_to_two - 1);
    EXPECT_EQ(w.loads["GAME_Lobby"], 0);
    w.frames(1);
    EXPECT_EQ(w.loads["GAME_Lobby"], 1);
    w.frames(30);
    EXPECT_EQ(w.loads["GAME_Lobby"], 1);
}

TEST(Loaders, EveryRoadIntoTheBattleSetsBattle) {
    {
        test_support::SceneFlowWorld w;  // both flags: the battle wins
        auto* l = make_loader<loading>(w);
        l->NextScene = "GAME_M_1";
        l->toLobby = true;
        l->toDungeon = true;
        w.frames(1);
        EXPECT_EQ(State_Main::instance->State_Scene, Kind::Battle);
        EXPECT_EQ(w.loads["GAME_M_1"], 1);  // a wait of 0 loads at the first frame
    }
    {
        test_support::SceneFlowWorld w;  // a plain loader into the battle, no flag set
        auto* l = make_loader<loading>(w);
        l->NextScene = "GAME_M_1";
        w.frames(1);
        EXPECT_EQ(State_Main::instance->State_Scene, Kind::Battle);
    }
    {
        test_support::SceneFlowWorld w;
        // This loader is given no scene name and still goes to GAME_M_1.
        auto* l = make_loader<loading_togame_mission>(w);
        l->Time_Next = 1;
        // One frame beyond 1 s, in case the float sum falls just short at frame 60.
        w.frames(61);
        EXPECT_EQ(State_Main::instance->State_Scene, Kind::Battle);
        EXPECT_EQ(w.loads["GAME_M_1"], 1);
    }
}

TEST(Loaders, BarsFollowTheElapsedFractionAndAMissingBarIsSkipped) {
    test_support::SceneFlowWorld w;
    auto* l = make_loader<loading_tolobby>(w);
    auto& bar_object = w.engine->create("Bar");
    auto* bar = bar_object.add_component<eh::ProgressBar>();
    l->persent_bar = bar;
    l->Time_Next = 2;
    l->NextScene = "GAME_Lobby";
    eh::Prefs::SetInt("bgm", 1);
    // Half of the 2 s wait. One frame moves the bar by 1/120, about 0.008, so the 0.01 margin
    // forgives being one frame off.
    w.frames(60);
    EXPECT_NEAR(bar->value(), 0.5f, 0.01f);
    EXPECT_EQ(eh::Prefs::GetInt("bgm", -1), 0);

    auto* s = w.engine->create("Start").add_component<loading_Start>();
    s->Time_Next = 1;
    s->NextScene = "GAME_Lobby";
    w.frames(70);  // no bar: nothing to fill, it still loads, and the first lobby is Lobby
    // The first loader has only 1 s left and goes to the same scene, so it may load within these
    // 70 frames too; the count is therefore at least 1, not exactly 1.
    EXPECT_GE(w.loads["GAME_Lobby"], 1);
    EXPECT_EQ(State_Main::instance->State_Scene, Kind::Lobby);
}

TEST(Loaders, TheLoaderBackToTheLobbySetsLobbyAndEndsTheRepeatRunsLikeEveryRoadIntoTheLobby) {
    test_support::SceneFlowWorld w;
    // Needed before make_loader, because the next line already writes through
    // State_Main::instance.
    test_support::add_flags(*w.engine);
    State_Main::instance->State_Scene = Kind::Battle;  // coming back from a repeat chain
    eh::Prefs::SetInt("REPEAT_NUM", 4);
    auto* l = make_loader<loading_tolobby>(w);
    l->Time_Next = 1;
    l->NextScene = "GAME_Lobby";
    w.frames(1);
    // Checked after one frame, well before the 1 s wait ends: the state and the keys are set at
    // the start, not at the load.
    EXPECT_EQ(State_Main::instance->State_Scene, Kind::Lobby);
    EXPECT_EQ(eh::Prefs::GetInt("REPEAT_NUM", -1), 0);
    EXPECT_EQ(eh::Prefs::GetInt("bgm", -1), 0);
}

TEST(Loaders, TheGeneralAndTheWaitingLoaderFillTheirBarsToTheLoad) {
    test_support::SceneFlowWorld w;
    auto* l = make_loader<loading>(w);
    auto* bar = w.engine->create("Bar").add_component<eh::ProgressBar>();
    l->persent_bar = bar;
    l->Time_Next = 2;
    l->NextScene = "GAME_Lobby";
    w.frames(60);
    EXPECT_NEAR(bar->value(), 0.5f, 0.01f);

    test_support::SceneFlowWorld v;
    auto* wait = make_loader<loading_wait>(v);
    auto* wait_bar = v.engine->create("Bar").add_component<eh::ProgressBar>();
    wait->persent_bar = wait_bar;
    wait->Time_Next = 2;
    wait->NextScene = "Target";
    v.frames(90);
    EXPECT_NEAR(wait_bar->value(), 0.75f, 0.01f);
    EXPECT_EQ(v.loads["Target"], 0);
}

TEST(Loaders, TheBetweenScenesLoaderNeverAsksForASceneWithoutAName) {
    struct Case {
        int mode, map;
        std::vector<std::string> maps;
        std::string mode_3;
        const char* target;
    };
    // Mode 0 picks from the map list by MISSION_MAP: map 1 of {Back, Start} gives Start. Mode 3
    // does not use that list, so its empty scene falls back to GAME_M_1 even though "Back" is
    // there. An index outside the list or an empty name also ends at GAME_M_1.
    for (const Case& c : {Case{0, 0, {}, "", "GAME_M_1"},                // no map entries
                          Case{0, 5, {"Back", "Start"}, "", "GAME_M_1"},  // past the last entry
                          Case{0, -1, {"Back"}, "", "GAME_M_1"},
                          Case{0, 1, {"Back", ""}, "", "GAME_M_1"},       // an entry left empty
                          Case{3, 0, {"Back"}, "", "GAME_M_1"},           // a mode's scene left empty
                          Case{3, 0, {"Back"}, "Start", "Start"},
                          Case{0, 1, {"Back", "Start"}, "", "Start"}}) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.map));
        test_support::SceneFlowWorld w;
        eh::Prefs::SetInt("Mode", c.mode);
        eh::Prefs::SetInt("MISSION_MAP", c.map);
        auto* b = make_loader<loading_between_scenes>(w);
        b->String_Mode_0 = c.maps;
        // Mode 3 sits at index 2, since the array begins with mode 1.
        b->String_Mode_1_to_6[2] = c.mode_3;
        w.frames(1);
        EXPECT_EQ(b->Target, c.target);  // the loader goes with its scene at the load
        w.frames(180);
        EXPECT_EQ(w.loads[c.target], 1);
    }
}

TEST(Loaders, WaitAndBetweenScenesLoadAfterTheirTimes) {
    test_support::SceneFlowWorld w;
    auto* l = make_loader<loading_wait>(w);  // no setting: 1 s
    l->NextScene = "Target";
    // Frames 59 and 61 stand on both sides of 1 s, so the test does not depend on which frame the
    // float sum gets there.
    w.frames(59);
    EXPECT_EQ(w.loads["Target"], 0);
    w.frames(2);
    EXPECT_EQ(w.loads["Target"], 1);

    test_support::SceneFlowWorld v;
    auto* b = make_loader<loading_between_scenes>(v);
    b->String_Mode_0 = {"Back", "Start"};
    // The wait here is 3 s: 179 frames are short of it and 181 are past it.
    v.frames(179);
    EXPECT_EQ(b->Target, "Back");  // no "Mode" key: entry 0
    EXPECT_EQ(v.loads["Back"], 0);
    v.frames(2);
    EXPECT_EQ(v.loads["Back"], 1);
}

TEST(Loaders, ASecondRequestWhileALoadIsPendingQueuesNothing) {
    test_support::SceneFlowWorld w;
    auto* m = w.engine->create("Scenes").add_component<Scene_Manager>();
    m->LoadScene_Btn_String("Target");
    // Asked before any frame has carried out the first request, so it is dropped and does not
    // replace Target.
    m->LoadScene_Btn_String("Back");
    w.frames(1);
    EXPECT_EQ(w.loads["Target"], 1);
    EXPECT_EQ(w.loads["Back"], 0);
}

}  // namespace
