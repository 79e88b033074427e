// The battle options panel on the shipped lobby screen, the quality and automatic-mode
// presets, the music players of the lobby and the battle, and the frame rate.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/hud/Player_UI_Hud.h"
#include "data/globals/global_gamedata.h"
#include "data/rules/DataBaseScript.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/buttons/message_buttons.h"
#include "frontend/sleep/SleepMode_Manager.h"
#include "frontend/sounds/InGameEffectManager.h"
#include "frontend/sounds/music.h"
#include "lobby/Option_in_Game.h"
#include "lobby/lobby_world.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/runner/presenter.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"

namespace {

using lobby_test::kPanels;
using lobby_test::LobbyWorld;

// The panel's number 14 is the same one SelectBot takes and State_UI reports. kBattle and kSound
// end in a slash, so a row's name is appended directly, while kPanel does not, so "/Option_Tab_1"
// brings its own.
const std::string kPanel = std::string(kPanels) + "/Inven_14";
const std::string kBattle = kPanel + "/UI_Option_Inven_0/Rows/";
const std::string kSound = kPanel + "/UI_Option_Inven_1/Rows/";

// Reads the options panel the way a player sees it, by object path. The helpers work on the loaded
// scene, so a test calls enter() first, and open_panel() before it clicks a row.
class OptionsWorld : public LobbyWorld {
public:
    // Goes through the lobby's own panel selection rather than activating the object, then runs
    // one frame before the test goes on to click or read rows.
    void open_panel() {
        lobby().SelectBot(14);
        frames(1);
    }
    // A path that finds nothing comes back as a string holding that path, so a renamed row fails
    // the comparison with its path in the message instead of dereferencing null. An object that is
    // found must carry a Sprite.
    std::string sprite(const std::string& path) const {
        eh::GameObject* o = find(path);
        return o ? o->get_component<eh::Sprite>()->sprite_name() : "(none at " + path + ")";
    }
    std::string text(const std::string& path) const {
        eh::GameObject* o = find(path);
        return o ? o->get_component<eh::Label>()->text() : "(none at " + path + ")";
    }
    // Has no null check: call it while the lobby scene is the loaded one. The battle scene has its
    // own player under "InGameBgm".
    eh::AudioSource& lobby_music() const { return *find("BGM")->get_component<eh::AudioSource>(); }
};

// The order matters: key i is compared with column i of the expected table below, so a key added
// or moved here needs the same change in each row there.
constexpr const char* kQuality_Keys[12] = {"Effect_Low",   "ShaderDesOn", "FlashLightOn", "SlashOn",
                                           "Slash_Shader", "ShadowOn",    "PointLightOn", "GLOW_WP",
                                           "GLOW_UI",      "GLOW_CONDITION_ENEMY", "GLOW_CONDITION_PLAYER", "FX_ON"};

TEST(QualityPresets, EachQualityWritesItsTwelveSwitchesAndABadValueWritesNothing) {
    OptionsWorld w;
    w.enter();
    const DataBaseScript& db = *DataBaseScript::instance;
    // The rows of the preset table, read off it column by column.
    const std::array<std::array<int, 12>, 4> expected = {{
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0},
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    }};
    // Quality 3 is a valid choice that writes the same twelve zeros as quality 0, so it has to be
    // told apart from a rejected value, which leaves the keys alone.
    for (int q = 0; q < 4; ++q) {
        // 7 is neither 0 nor 1, so a switch the preset forgets to write still reads 7 and fails,
        // even where the expected value is 0.
        for (const char* k : kQuality_Keys) eh::Prefs::SetInt(k, 7);
        db.Set_Quality_Setting(q);
        for (int i = 0; i < 12; ++i) EXPECT_EQ(eh::Prefs::GetInt(kQuality_Keys[i]), expected[q][i]) << q << " " << kQuality_Keys[i];
    }
    // -1 and 4 lie just outside the valid range 0 to 3, one on each side.
    for (int bad : {-1, 4}) {
        for (const char* k : kQuality_Keys) eh::Prefs::SetInt(k, 7);
        db.Set_Quality_Setting(bad);
        for (const char* k : kQuality_Keys) EXPECT_EQ(eh::Prefs::GetInt(k), 7) << bad << " " << k;
    }
}

TEST(QualityPresets, TheAutomaticModeGivesItsTwoSwitchesAndANewSaveRedrawsToAuto) {
    OptionsWorld w;
    w.enter();
    const DataBaseScript& db = *DataBaseScript::instance;
    // Each pair is {auto_on, AutoSkill}, indexed by mode. auto_on runs against its name: manual
    // play (mode 0) stores 1, and both automatic modes store 0. AutoSkill is 1 in full auto, mode
    // 2.
    const std::array<std::array<int, 2>, 3> pairs = {{{1, 0}, {0, 0}, {0, 1}}};
    for (int mode = 0; mode < 3; ++mode) {
        db.Set_AutoMode_Setting(mode);
        EXPECT_EQ(eh::Prefs::GetInt("auto_on"), pairs[mode][0]) << mode;
        EXPECT_EQ(eh::Prefs::GetInt("AutoSkill"), pairs[mode][1]) << mode;
    }
    // Runs straight after mode 2, whose pair is 0 and 1. The check therefore holds whether mode 3
    // writes nothing or writes the pair of mode 2 again.
    db.Set_AutoMode_Setting(3);
    EXPECT_EQ(eh::Prefs::GetInt("auto_on"), 0);
    EXPECT_EQ(eh::Prefs::GetInt("AutoSkill"), 1);
    // A new save's "AUTO_MODE" 1, redrawn by the panel's switches: auto, skills by hand.
    eh::Prefs::SetInt("auto_on", 9);
    // The redraw also writes: it derives the two switches from "AUTO_MODE", so the 9 just stored
    // must be replaced by 0.
    Option_in_Game::instance->SetUI_ONOFF();
    EXPECT_EQ(eh::Prefs::GetInt("AUTO_MODE"), 1);
    EXPECT_EQ(eh::Prefs::GetInt("auto_on"), 0);
    EXPECT_EQ(eh::Prefs::GetInt("AutoSkill"), 0);
}

TEST(OptionsPanel, TheCameraButtonCyclesTenTwelveFourteen) {
    OptionsWorld w;
    w.enter();
    w.open_panel();
    Option_in_Game& o = *Option_in_Game::instance;
    EXPECT_EQ(o.Cam_Size, 10);
    EXPECT_EQ(w.text(kBattle + "Sprite_Cam_Type/Label_Cam_Type"), "1");
    // Stored type, camera size and label after each click, starting from type 0. The size is 10 +
    // 2 x type, the label is type + 1, and the third click wraps from 2 back to 0.
    const struct {
        int type;
        float size;
        const char* label;
    } steps[] = {{1, 12, "2"}, {2, 14, "3"}, {0, 10, "1"}};
    for (const auto& s : steps) {
        w.click(kBattle + "Sprite_Cam_Type");
        EXPECT_EQ(eh::Prefs::GetInt("CAM_TYPE"), s.type);
        EXPECT_EQ(o.Cam_Size, s.size);
        EXPECT_EQ(w.text(kBattle + "Sprite_Cam_Type/Label_Cam_Type"), s.label);
    }
    // The click must bring a stray value back into the cycle: 7 becomes 0, not 8.
    eh::Prefs::SetInt("CAM_TYPE", 7);  // not a value the panel writes
    w.click(kBattle + "Sprite_Cam_Type");
    EXPECT_EQ(eh::Prefs::GetInt("CAM_TYPE"), 0);
    // An edited store: the label shows the default, and the number never overflows.
    for (int edited : {INT32_MAX, INT32_MIN, -1}) {
        eh::Prefs::SetInt("CAM_TYPE", edited);
        // SetCam is called directly because a click would first move the stored type on. Cam_Type
        // then reads 1 with size 10, the size that goes with stored type 0, so the member is not
        // the raw stored number. Adding one to INT32_MAX would overflow a signed int, hence that
        // case.
        o.SetCam();
        EXPECT_EQ(o.Cam_Type, 1) << edited;
        EXPECT_EQ(o.Cam_Size, 10) << edited;
    }
}

TEST(OptionsPanel, ALinkTheDeviceCannotOpenTellsThePlayer) {
    OptionsWorld w;
    w.enter();
    w.open_panel();
    // Looks the toast up afresh on each call, since a toast may appear between calls. With no
    // toast standing, or none with this label, it gives an empty string.
    auto toast = [] {
        const eh::GameObject* t = EffectManager::instance->INS_SMG.get();
        const eh::GameObject* label = t ? t->transform().find("Back/Label_This") : nullptr;
        return label ? label->get_component<eh::Label>()->text() : std::string();
    };
    Option_in_Game::instance->torestore_infor();  // the device opens it: no toast
    w.frames(1);
    // Shows that the link really reached the device, so the missing toast means success and not a
    // call that did nothing.
    EXPECT_FALSE(w.device.last_url.empty());
    EXPECT_EQ(toast(), "");
    w.device.refuse_links = true;  // no browser on this device
    Option_in_Game::instance->torestore_infor();
    w.frames(1);
    EXPECT_EQ(toast(), Global_GameData::instance->Link_Failed_Notice);
    // The equality above would also hold if notice and toast were both blank; this pins part of
    // the wording.
    EXPECT_NE(toast().find("cannot be opened"), std::string::npos);
}

TEST(OptionsPanel, SwitchesFlipTheirKeysAndTheRedPotionRowLightsItsChoice) {
    OptionsWorld w;
    w.enter();
    w.open_panel();
    // A new save: every automatic potion on.
    EXPECT_EQ(w.sprite(kBattle + "Sprite_ONOFF_AUTOPOTION_GREEN"), "BTN_ON");
    w.click(kBattle + "Sprite_ONOFF_AUTOPOTION_GREEN");
    EXPECT_EQ(eh::Prefs::GetInt("AutoPotion_green"), 0);
    EXPECT_EQ(w.sprite(kBattle + "Sprite_ONOFF_AUTOPOTION_GREEN"), "BTN_OFF");
    eh::Prefs::SetInt("AutoPotion", 5);  // any value but 0 flips to 0
    w.click(kBattle + "Sprite_ONOFF_AUTOPOTION");
    EXPECT_EQ(eh::Prefs::GetInt("AutoPotion"), 0);
    // Each skill slot has its own key: switching slot 2 off must leave slot 1 on.
    w.click(kBattle + "Sprite_ONOFF_AUTO_SKILL_2");
    EXPECT_EQ(eh::Prefs::GetInt("AutoSkill_2"), 0);
    EXPECT_EQ(eh::Prefs::GetInt("AutoSkill_1"), 1);
    // One click leaves 1 here, where the potion and skill switches above went to 0, so do not
    // assume that the switches share a starting value.
    w.click(kBattle + "BTN_CAMSHAKE");
    EXPECT_EQ(eh::Prefs::GetInt("ShakeCam"), 1);

    // The rows are message buttons carrying their choice.
    EXPECT_EQ(w.find(kBattle + "Sprite_Redpotion_Uses_5")->get_component<BTN_MSG_INT>()->num, 5);
    w.click(kBattle + "Sprite_Redpotion_Uses_5");
    EXPECT_EQ(eh::Prefs::GetInt("potion_uses"), 5);
    // The label shows a figure, not the index of the choice: choice 5 reads "10".
    EXPECT_EQ(w.text(kBattle + "Label_Redpotion_Now_Uses"), "10");
    for (int r = 0; r < 6; ++r) {
        const eh::Color c = w.find(kBattle + "Sprite_Redpotion_Uses_" + std::to_string(r))->get_component<eh::Sprite>()->color();
        // Compares two booleans, so it fails both when choice 5 is not green and when one of the
        // others is. The 0.2 margin of green over red avoids tying the test to an exact colour.
        EXPECT_EQ(c.g > c.r + 0.2f, r == 5) << "choice " << r << " green";
    }
    // The bar keeps the health at which the red potion is drunk.
    Option_in_Game::instance->Bar_Red_Potion->set_value(0.25f);
    // Nothing but the bar was touched, so the stored value can only have come from its change
    // being passed on. 0.25 is exact in binary.
    EXPECT_FLOAT_EQ(eh::Prefs::GetFloat("Potion_float"), 0.25f);
}

// The field's HUD marks what the switches say as soon as they flip: an automatic potion
// switched off loses its mark, and in full auto a skill switched off is no longer cast.
TEST(OptionsPanel, TheHudMarkersFollowTheSwitches) {
    OptionsWorld w;
    w.enter();
    // Set before the panel opens, because the skill marks checked below depend on full auto.
    eh::Prefs::SetInt("AUTO_MODE", 2);
    w.open_panel();
    // Two clicks take the red potion switch from on to off and back, so the setting ends as it
    // began and what remains is the redraw.
    w.click(kBattle + "Sprite_ONOFF_AUTOPOTION");  // a redraw in full auto
    w.click(kBattle + "Sprite_ONOFF_AUTOPOTION");
    Player_UI_Hud& hud = *Player_UI_Hud::instance;
    // Guards the pointers used below, and the next two asserts confirm the marks are lit
    // beforehand; otherwise the final checks would pass without the switches doing anything. Index
    // 2 is the green potion's mark, and skill index 0 matches the row "AUTO_SKILL_0".
    ASSERT_TRUE(hud.OB_AUTO_POTION_ON[2] && hud.OB_AUTO_SKILL_ON[0]);
    ASSERT_TRUE(hud.OB_AUTO_POTION_ON[2]->active_self());
    ASSERT_TRUE(hud.Bool_Auto_Skill[0]);
    w.click(kBattle + "Sprite_ONOFF_AUTOPOTION_GREEN");
    w.click(kBattle + "Sprite_ONOFF_AUTO_SKILL_0");
    EXPECT_FALSE(hud.OB_AUTO_POTION_ON[2]->active_self());
    EXPECT_FALSE(hud.Bool_Auto_Skill[0]);
    EXPECT_FALSE(hud.OB_AUTO_SKILL_ON[0]->active_self());
}

// Tutorial page 4 opens the options on their first tab, whichever was shown last.
TEST(OptionsPanel, TutorialPageFourShowsTheFirstTab) {
    OptionsWorld w;
    w.enter();
    w.open_panel();
    // Leaves the second tab as the last one shown, so the tutorial page has something to reset.
    Option_in_Game::instance->totap_14(1);
    w.lobby().ViewTutorial_Set(4);
    w.frames(1);
    EXPECT_EQ(w.lobby().State_UI, 14);
    EXPECT_EQ(Option_in_Game::instance->State_Option_Tap, 0);
    EXPECT_TRUE(w.shown(kPanel + "/UI_Option_Inven_0"));
    EXPECT_FALSE(w.shown(kPanel + "/UI_Option_Inven_1"));
}

TEST(OptionsPanel, TheSecondTabSwitchesMusicSoundsQualityAndFrameRate) {
    OptionsWorld w;
    w.enter();
    w.open_panel();
    EXPECT_FALSE(w.shown(kSound + "Sprite_ONOFF_BGM"));
    w.click(kPanel + "/Option_Tab_1");
    EXPECT_FALSE(w.shown(kBattle + "Sprite_Cam_Type"));
    ASSERT_TRUE(w.shown(kSound + "Sprite_ONOFF_BGM"));
    EXPECT_TRUE(w.lobby_music().is_playing());
    EXPECT_FALSE(w.lobby_music().mute());
    w.click(kSound + "Sprite_ONOFF_BGM");
    EXPECT_EQ(eh::Prefs::GetInt("bgmoff"), 1);
    // Switching the music off mutes the player at once, through the same click that stores
    // "bgmoff".
    EXPECT_TRUE(w.lobby_music().mute());
    EXPECT_EQ(w.sprite(kSound + "Sprite_ONOFF_BGM"), "BTN_OFF");
    w.click(kSound + "Sprite_ONOFF_EFFECT");
    EXPECT_EQ(eh::Prefs::GetInt("effectoff"), 1);
    w.click(kSound + "Sprite_Quality_2");
    EXPECT_EQ(eh::Prefs::GetInt("Performance"), 2);
    EXPECT_EQ(eh::Prefs::GetInt("ShadowOn"), 1);
    // SlashOn is what tells quality 2 from quality 1 here: the preset table has it at 1 and 0
    // respectively, while ShadowOn is 1 in both.
    EXPECT_EQ(eh::Prefs::GetInt("SlashOn"), 1);
    w.click(kSound + "Sprite_Fps_1");
    EXPECT_EQ(eh::Time::target_frame_rate(), 30);
}

// ---------------------------------------------------------------- music

TEST(Music, TheLobbyMusicFollowsBgmAndBgmoff) {
    // With "bgm" 0 the "bgmoff" option decides between playing and muted. With "bgm" 1 the track
    // is started but muted, whatever "bgmoff" says.
    struct Case {
        int bgm, bgmoff;
        int starts;  // from its beginning when the lobby starts
        bool muted;
    } cases[] = {
        {0, 0, 1, false},
        {0, 1, 0, true},  // muted and left as it was: not started
        {1, 0, 1, true},
        {1, 1, 1, true},
        {2, 0, 0, false},  // a value the game never writes: nothing changes
    };
    for (const Case& c : cases) {
        // A fresh world for each case, since starts() is a running count that would carry over
        // from the case before.
        OptionsWorld w;
        // The keys are written inside enter's callback so that they are in place when the lobby
        // starts its music.
        w.enter([&](GameData&) {
            eh::Prefs::SetInt("bgm", c.bgm);
            eh::Prefs::SetInt("bgmoff", c.bgmoff);
        });
        eh::AudioSource& music = w.lobby_music();
        EXPECT_EQ(music.starts(), c.starts) << c.bgm << "/" << c.bgmoff;
        EXPECT_EQ(music.mute(), c.muted) << c.bgm << "/" << c.bgmoff;
        EXPECT_EQ(music.clip, "bgm_lobby");
    }
    // "bgm" 0 and "bgmoff" 1, then the music switched on: from the beginning, heard.
    OptionsWorld w;
    w.enter([](GameData&) { eh::Prefs::SetInt("bgmoff", 1); });
    eh::Prefs::SetInt("bgmoff", 0);
    // Storing the key does not reach the player by itself; SetBgm reads the keys again. The count
    // goes from 0 to 1 because the lobby had not started the track while it was off.
    BGM_MANAGER::instance->SetBgm();
    EXPECT_EQ(w.lobby_music().starts(), 1);
    EXPECT_FALSE(w.lobby_music().mute());
    // Back from another scene's music: "bgm" 1 becomes 0 and the music starts again.
    eh::Prefs::SetInt("bgm", 1);
    BGM_MANAGER::instance->OnBgm_Lobby();
    EXPECT_EQ(eh::Prefs::GetInt("bgm"), 0);
    EXPECT_EQ(w.lobby_music().starts(), 2);
    EXPECT_FALSE(w.lobby_music().mute());
}

TEST(Music, TheBattlePlaysItsModesTrackMutesItAtTheEndAndObeysTheOptions) {
    OptionsWorld w;
    w.enter([](GameData&) { eh::Prefs::SetInt("GAME_MODE", 3); });
    // Written after the lobby has run, so that the check on "bgm" further down can show that the
    // battle did not change it.
    eh::Prefs::SetInt("bgm", 0);
    w.engine->load_scene_now("GAME_M_1");
    w.frames(1);
    eh::AudioSource& music = *w.find("InGameBgm")->get_component<eh::AudioSource>();
    EXPECT_EQ(music.clip, "bgm_mode_3");
    EXPECT_TRUE(music.is_playing());
    EXPECT_EQ(music.starts(), 1);
    EXPECT_FALSE(music.mute());
    // Ending the battle's music mutes the player.
    InGameBgm::instance->OFFBGM();
    EXPECT_TRUE(music.mute());
    EXPECT_EQ(w.find("Camera_Rig")->get_component<eh::WorldCamera>()->ortho_size(), 10);
    // The battle's music marker finds no lobby music: it writes nothing.
    EXPECT_EQ(eh::Prefs::GetInt("bgm"), 0);

    // Music and effects off: the next battle's track plays muted and the slash is silent,
    // and the camera stands at the distance the options chose.
    eh::Prefs::SetInt("bgmoff", 1);
    eh::Prefs::SetInt("effectoff", 1);
    eh::Prefs::SetInt("CAM_TYPE", 2);
    w.engine->load_scene_now("GAME_M_1");
    w.frames(1);
    // The player is looked up again because the reference taken above belongs to the scene that
    // was loaded before this one.
    EXPECT_TRUE(w.find("InGameBgm")->get_component<eh::AudioSource>()->mute());
    // The stored choice 2 gives the battle camera the same 14 that the panel shows for it; the
    // first battle, with no choice made, stood at 10.
    EXPECT_EQ(w.find("Camera_Rig")->get_component<eh::WorldCamera>()->ortho_size(), 14);
    // sounds_played() is a running count, so the test compares against this starting point. The
    // silent slash adds nothing and the heard one adds exactly one, with no reload between them:
    // the option is read at each slash.
    const long before = eh::Audio::get().sounds_played();
    InGameEffectManager::Slash();
    EXPECT_EQ(eh::Audio::get().sounds_played(), before);
    eh::Prefs::SetInt("effectoff", 0);
    InGameEffectManager::Slash();
    EXPECT_EQ(eh::Audio::get().sounds_played(), before + 1);
}

// Clip names carry neither folder nor extension: "bgm_lobby" stands for audio/bgm_lobby.wav. The
// test checks that the files exist, not that they can be decoded, and a new sound has to be added
// to the list by hand.
TEST(Music, EveryTrackAndInterfaceSoundIsAShippedFile) {
    for (const char* name : {"bgm_lobby", "bgm_mode_1", "bgm_mode_2", "bgm_mode_3", "bgm_mode_4", "bgm_mode_5",
                             "bgm_mode_6", "bgm_mode_7", "bgm_mode_8", "ui_click", "ui_upgrade", "ui_equip", "ui_buy",
                             "ui_sell", "ui_success", "ui_fail", "battle_slash"})
        EXPECT_TRUE(std::filesystem::exists(eh::Assets::path(std::string("audio/") + name + ".wav"))) << name;
}

// ---------------------------------------------------------------- frame rate

TEST(SleepMode, SleepStartedInManualPlayTurnsFullAutoAndStaysSoAfterWaking) {
    // Falling asleep changes the stored mode itself, along with its two switches, and waking does
    // not put the old mode back: 0 becomes 2 and stays 2. Mode 1 is already automatic and passes
    // through unchanged.
    OptionsWorld w;
    w.enter([](GameData&) { eh::Prefs::SetInt("AUTO_MODE", 0); });
    SleepMode_Manager::instance->Sleep_Start();
    EXPECT_EQ(eh::Prefs::GetInt("AUTO_MODE"), 2);
    EXPECT_EQ(eh::Prefs::GetInt("auto_on"), 0);
    EXPECT_EQ(eh::Prefs::GetInt("AutoSkill"), 1);
    SleepMode_Manager::instance->Sleep_End();
    EXPECT_EQ(eh::Prefs::GetInt("AUTO_MODE"), 2);
    // Automatic play (1) stays as it is.
    eh::Prefs::SetInt("AUTO_MODE", 1);
    SleepMode_Manager::instance->Sleep_Start();
    EXPECT_EQ(eh::Prefs::GetInt("AUTO_MODE"), 1);
    SleepMode_Manager::instance->Sleep_End();
}

TEST(FrameRate, TheOptionGivesSixtyThirtyOrFifteenAndSleepAlwaysFifteen) {
    OptionsWorld w;
    w.enter();
    // An "fps" outside 0 to 2, such as 5, falls back to 60. In the row for 2 the awake and
    // sleeping rates are both 15, so the other rows are the ones that show sleep lowering the rate
    // and waking restoring it.
    const struct {
        int fps;
        int awake, asleep;
    } cases[] = {{0, 60, 15}, {1, 30, 15}, {2, 15, 15}, {5, 60, 15}};
    for (const auto& c : cases) {
        eh::Prefs::SetInt("fps", c.fps);
        // The stored option takes effect when SetFrame reads it. Each Sleep_Start below is matched
        // by a Sleep_End, so the next case begins awake.
        FrameManager::SetFrame();
        EXPECT_EQ(eh::Time::target_frame_rate(), c.awake) << c.fps;
        SleepMode_Manager::instance->Sleep_Start();
        EXPECT_EQ(eh::Time::target_frame_rate(), c.asleep) << c.fps;
        SleepMode_Manager::instance->Sleep_End();
        EXPECT_EQ(eh::Time::target_frame_rate(), c.awake) << c.fps;
    }
}

}  // namespace

namespace {

// The panel's two tabs as a player sees them (pictures for a person to look at).
TEST(OptionsPanel, BothTabsDrawOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    // Skips before a presenter is created, so a run without the variable needs no offscreen
    // drawing.
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    OptionsWorld w;
    w.enter();
    w.open_panel();
    w.click(kBattle + "Sprite_Redpotion_Uses_2");
    // Lets the frames after the click run before drawing, so the picture shows the chosen row lit.
    // The expectations cover saving the file only; what it shows is left to the person looking.
    w.frames(2);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/options_battle.png"));
    w.click(kPanel + "/Option_Tab_1");
    w.click(kSound + "Sprite_Quality_1");
    w.frames(2);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/options_sound.png"));
}

}  // namespace
