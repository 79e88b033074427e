/*
 * Plays battles with nobody at the controls and prints their results as JSON lines. For each run
 * the hand-off preferences are written, the battle scene is loaded and the presenter is stepped at
 * a fixed 1/60 s until the run controller reports an end; the line is then built from that
 * controller while its scene is still loaded. The controller is looked up again after each frame,
 * because a frame can change the scene and leave an older pointer dangling.
 */
#include "app/play_runs.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "battle/hero/Player_Control.h"
#include "battle/run/Battle_Enemey_Manager.h"
#include "battle/run/GameScript_Battle.h"
#include "frontend/tutorials/tutorials.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_device.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/runner/presenter.h"
#include "platform/store/prefs.h"

namespace emberhunt {

namespace {

// The longest run: the boss's 3 s, the longest time limit, the clear banner, with room.
constexpr long kRun_Frame_Cap = 60L * 60 * 6;

const char* Outcome_Name(GameScript_Battle::Outcome o) {
    using O = GameScript_Battle::Outcome;
    switch (o) {
        case O::Clear: return "clear";
        case O::Defeat: return "defeat";
        case O::Refused: return "refused";
        // A run is still Running here when the frame cap or a quit request ended the loop first;
        // its line then says "unfinished".
        case O::Running: break;
    }
    return "unfinished";
}

// The runs play by themselves without touching the player's settings: automatic play is
// forced in memory for as long as they last.
class Auto_Play_For_Runs {
public:
    // The flag is static and the destructor sets it to false instead of restoring an earlier
    // value, so two of these objects must not overlap. As a scope object it drops the flag on each
    // return path of play_runs.
    Auto_Play_For_Runs() { Player_Control::Forced_Auto_Play = true; }
    ~Auto_Play_For_Runs() { Player_Control::Forced_Auto_Play = false; }
};

}  // namespace

std::string run_line(int run, const GameScript_Battle& b) {
    // Rewards are reported only after the payout. Before it gold and experience print as 0 and the
    // materials and items stay empty, but the keys are still written, so each line has the same
    // shape.
    const bool paid = b.Paid();
    nlohmann::ordered_json j;
    j["run"] = run;
    const Battle_Enemey_Manager* m = Battle_Enemey_Manager::instance.get();
    j["mode"] = m ? m->Now_Mode : 0;
    j["stage"] = m ? m->Now_Stage : 0;
    j["outcome"] = Outcome_Name(b.Run_Outcome());
    // Rounds to hundredths: 41.4967 is scaled to 4149.67, rounded to 4150 and printed as 41.5.
    j["seconds"] = std::round(b.Run_Seconds() * 100.0) / 100.0;
    j["kills"] = b.Kills();
    j["gold"] = paid ? b.GET_GOLD : 0;
    j["experience"] = paid ? b.GET_EXP : 0;
    // Made an object explicitly so that no materials print as {} and not as null. Keys are the
    // material indices as text and zero counts are left out: counts 0, 0, 0, 1 give {"3":1}.
    nlohmann::ordered_json mats = nlohmann::ordered_json::object();
    if (paid)
        for (size_t i = 0; i < b.GET_MATERIAL.size(); ++i)
            if (b.GET_MATERIAL[i] > 0) mats[std::to_string(i)] = b.GET_MATERIAL[i];
    j["materials"] = mats;
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    if (paid) {
        // An index of 0 or less marks an empty reward slot, so the array holds zero, one or two
        // items.
        if (b.GET_EQ_1_INDEX > 0) items.push_back({{"type", b.GET_EQ_1_TYPE}, {"index", b.GET_EQ_1_INDEX}, {"new", b.EQ_1_NEW}});
        if (b.GET_EQ_2_INDEX > 0) items.push_back({{"type", b.GET_EQ_2_TYPE}, {"index", b.GET_EQ_2_INDEX}, {"new", b.EQ_2_NEW}});
    }
    j["items"] = items;
    return j.dump();
}

// Besides the codes 0 and 2, returns 3 when the battle scene has no run controller or loses it
// before the run ends.
int play_runs(eh::Engine& engine, eh::Presenter& presenter, const Options& options) {
    // Nobody listens to a headless run: its sounds go nowhere, with no sound card asked.
    if (presenter.mode() == eh::Presenter::Mode::Headless) eh::Audio::get().install(std::make_unique<eh::HeadlessAudioDevice>());
    Auto_Play_For_Runs auto_play;
    eh::Prefs::SetInt("REPEAT_NUM", 0);
    for (int run = 1; run <= options.repeat; ++run) {
        // Written again before each load, so a run does not depend on what the one before it left
        // in these keys.
        eh::Prefs::SetInt("GAME_MODE", options.play_mode);
        eh::Prefs::SetInt("GAME_STAGE", options.play_stage);
        engine.load_scene_now("GAME_M_1");
        GameScript_Battle* battle = GameScript_Battle::instance.get();
        if (!battle) {
            std::fprintf(stderr, "emberhunt: the battle scene has no run controller\n");
            return 3;
        }
        // The lobby lets a ticketed mode in only with a ticket left.
        if (!battle->Can_Reenter()) {
            std::printf("{\"run\":%d,\"mode\":%d,\"stage\":%d,\"outcome\":\"no_ticket\"}\n", run, options.play_mode,
                        options.play_stage);
            return 0;
        }
        // The cap bounds a run that never ends: 60 * 60 * 6 = 21600 steps of 1/60 s are 360 s of
        // game time.
        for (long frame = 0; frame < kRun_Frame_Cap && !eh::Device::get().quit_requested(); ++frame) {
            presenter.frame(engine, 1.0f / 60.0f, false);
            battle = GameScript_Battle::instance.get();
            if (!battle) break;
            // A player closes the battle's tutorial to start the run.
            if (UI_Tuto_InGame* tutorial = engine.find_object_of_type<UI_Tuto_InGame>()) tutorial->DesThis();
            const auto outcome = battle->Run_Outcome();
            if (outcome == GameScript_Battle::Outcome::Refused) break;
            // A clear alone is not enough to stop: run_line would print no rewards before the
            // payout. A defeat likewise waits for its panel, since the save below stands for
            // leaving that panel.
            if (outcome == GameScript_Battle::Outcome::Clear && battle->Paid()) break;
            if (outcome == GameScript_Battle::Outcome::Defeat && battle->GAME_STATE == GameScript_Battle::Defeat_Panel) break;
        }
        if (!battle) {
            std::fprintf(stderr, "emberhunt: the run left the battle scene before it ended\n");
            return 3;
        }
        if (battle->Run_Outcome() == GameScript_Battle::Outcome::Refused) {
            std::fprintf(stderr, "emberhunt: %s\n", battle->Refused_Reason().c_str());
            return 2;
        }
        std::printf("%s\n", run_line(run, *battle).c_str());
        // Output to a pipe is buffered in blocks, so without the flush a reader would not see each
        // line as its run ends.
        std::fflush(stdout);
        // Leaving the defeat panel saves as its exit does.
        if (battle->Run_Outcome() == GameScript_Battle::Outcome::Defeat) battle->Save_Data_Fail();
    }
    // The last run's panel as a picture.
    if (!options.screenshot.empty()) {
        presenter.frame(engine, 1.0f / 60.0f, true);
        if (!presenter.save_screenshot(options.screenshot)) {
            std::fprintf(stderr, "emberhunt: could not write the screenshot %s\n", options.screenshot.c_str());
            return 2;
        }
    }
    return 0;
}

}  // namespace emberhunt
