// The hunting ground of the lobby, played headless frame by frame in the shipped lobby scene:
// the field arms its spawners from the stage table, kills fill the quota, the boss comes by
// its button or by "auto_boss", a beaten boss moves to the next stage after the 4 s banner
// and after stage 10 to the next chapter with a reload 6 s later, a boss that runs out of
// time restarts the stage, the hero's death saves and reloads, and the stage arrows keep
// within the chapter's best stage.
//
// Chapter 1 of the shipped stage table: its families lightest first (bat 3 on stage 1, imp 8
// on stage 2 ... golem 7 on stage 10), normal level 0 + s,
// boss level 2 + s, a quota of 10 kills, materials 1 (5 %) and 17 (1 %).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_messages.h"
#include "battle/field/EnemySpawner.h"
#include "battle/field/Lobby_Enemey_Manager.h"
#include "battle/hero/Player_Control.h"
#include "battle/monsters/Enemy_Control.h"
#include "data/game_types.h"
#include "economy/quests/TrackingManager.h"
#include "frontend/popups/EffectManager.h"
#include "data/services/purse.h"
#include "lobby/Lobby_Unlock_Redon_Script.h"
#include "frontend/item_feed/UI_Manager_Get_Item.h"
#include "lobby/lobby_world.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace {

using lobby_test::LobbyWorld;

constexpr const char* kField = "UI Root/Canvas/UI_NORMAL_MODE/Panels/Inven_0";
constexpr int kFps = 60;

class Hunt : public LobbyWorld {
public:
    Lobby_Enemey_Manager& field() { return *Lobby_Enemey_Manager::instance; }
    Player_Control& hero() { return *Player_Control::instance; }

    // The field's living monsters, the boss apart.
    std::vector<Enemy_Control*> monsters() {
        std::vector<Enemy_Control*> out;
        for (Enemy_Control* m : engine->find_objects_of_type<Enemy_Control>())
            if (!m->Dead_This && !m->BOSS) out.push_back(m);
        return out;
    }
    Enemy_Control* boss() {
        for (Enemy_Control* m : engine->find_objects_of_type<Enemy_Control>())
            if (!m->Dead_This && m->BOSS) return m;
        return nullptr;
    }
    // Kills monsters of the field as the hero's blows would end them, until `n` have died,
    // letting waves come as they do; the gold they carried, together.
    int kill(int n) {
        int carried = 0;
        for (int guard = 0; n > 0 && guard < 60 * kFps; ++guard) {
            for (Enemy_Control* m : monsters()) {
                if (n == 0) break;
                carried += m->DropGold;
                battle::Send(m->game_object(), battle_msg::Death_Now);
                --n;
            }
            frames(1);
        }
        EXPECT_EQ(n, 0) << "the field ran out of monsters";
        return carried;
    }
    // The hero stands aside: it neither fights nor takes harm, so the test alone decides
    // which monster dies and the field's monsters cannot end a long wait.
    void hold_hero() {
        hero().set_enabled(false);
        hero().IsUndead = true;
    }
    void seconds(float s) { frames(static_cast<int>(s * kFps + 0.5f)); }
    // The boss button's kill count (bound by the field from the screen; hidden in a fight).
    std::string kill_label() { return field().Label_Kill_Number->text(); }
    // The toast standing now, or "" when none does.
    std::string toast() {
        const eh::GameObject* t = EffectManager::instance->INS_SMG.get();
        const eh::GameObject* label = t ? t->transform().find("Back/Label_This") : nullptr;
        return label ? label->get_component<eh::Label>()->text() : "";
    }
};

TEST(HuntingGround, ANewRecordArmsChapterOneStageOneAndTheFirstWaveComesAQuarterPeriodLater) {
    Hunt w;
    w.enter();
    Lobby_Enemey_Manager& f = w.field();
    EXPECT_EQ(f.Now_Chapter, 1);
    EXPECT_EQ(f.Now_Stage, 1);
    EXPECT_EQ(f.now_enemy_lv, 1);
    EXPECT_EQ(f.now_boss_lv, 3);
    EXPECT_EQ(f.Max_Kill_Enemy, 10);
    EXPECT_EQ(f.enemy_indexs[1], 3);
    EXPECT_EQ(f.enemy_indexs[10], 7);
    EXPECT_EQ(w.kill_label(), "0 / 10");
    EXPECT_EQ(w.toast(), "") << "no stage toast on arriving at 1 - 1";
    w.hold_hero();
    ASSERT_FALSE(f.Spawners.empty());
    // Every spawner of the scene (period 3 s) spawns its first wave 0.75 s after arming: the
    // lobby's first frame armed them, so the wave comes at frame 46 and not before.
    w.frames(43);
    EXPECT_TRUE(w.monsters().empty());
    w.frames(3);
    const std::vector<Enemy_Control*> wave = w.monsters();
    ASSERT_FALSE(wave.empty());
    for (Enemy_Control* m : wave) {
        EXPECT_EQ(m->INDEX_MONSTER, 3);
        EXPECT_EQ(m->LV, 1);
    }
    EXPECT_EQ(static_cast<int>(wave.size()), [&] {
        int n = 0;
        for (const auto& s : f.Spawners) n += s->MaxObject;
        return n;
    }());
}

TEST(HuntingGround, KillsFillTheQuotaAutoBossCallsTheBossAndItsKillMovesToTheNextStageAfterTheBanner) {
    Hunt w;
    w.enter();
    eh::Prefs::SetInt("auto_boss", 1);
    w.hold_hero();
    const double gold = Purse::Get().Gold();
    const int carried = w.kill(9);
    EXPECT_EQ(w.field().Now_Kill_Enemy, 9);
    // Each kill pays what the monster carried into the lobby's wallet.
    EXPECT_GE(carried, 9 * 5) << "level 1 monsters carry 5 to 14 gold";
    EXPECT_DOUBLE_EQ(Purse::Get().Gold(), gold + carried);
    EXPECT_FALSE(w.lobby().IsBossBattle);
    w.kill(1);
    EXPECT_EQ(w.kill_label(), "10 / 10");
    EXPECT_TRUE(w.field().ACTIVE_BOSS_ON_GLOW->active_self());
    // The tenth kill calls the boss at once: the buttons swap, the bottom bar hides.
    EXPECT_TRUE(w.lobby().IsBossBattle);
    EXPECT_TRUE(w.shown(std::string(kField) + "/Boss_Buttons/BTN_NOT_BOSSBATTLE"));
    EXPECT_FALSE(w.shown(std::string(kField) + "/Boss_Buttons/BTN_BOSSBATTLE"));
    EXPECT_FALSE(w.shown(lobby_test::kBottomBar));
    // It comes 3 s after the warning at the hero's boss point, at level 5 + 1, with 60 s.
    w.seconds(2.9f);
    EXPECT_EQ(w.boss(), nullptr);
    w.seconds(0.2f);
    Enemy_Control* boss = w.boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->INDEX_MONSTER, 3);
    EXPECT_EQ(boss->LV, 3);
    EXPECT_NEAR(boss->Max_Timer, 60, 1e-4);
    w.frames(1);
    EXPECT_TRUE(w.shown(std::string(kField) + "/ACTIVE_BOSS_BAR"));
    // No new wave while the fight runs, however long the field stays empty.
    for (Enemy_Control* m : w.monsters()) battle::Send(m->game_object(), battle_msg::Death_Now);
    const int kills_before = static_cast<int>(w.record().Infor_Kill_Monster);
    w.seconds(4);
    EXPECT_TRUE(w.monsters().empty());

    battle::Send(w.boss()->game_object(), battle_msg::Death_Now);
    // The position is saved at once: stage 2, best stage 2; the boss counts as a kill.
    EXPECT_FALSE(w.lobby().IsBossBattle);
    EXPECT_EQ(w.field().Now_Stage, 2);
    GameData stored = w.stored_record();
    EXPECT_EQ(stored.Now_Lobby_Chapter, 1);
    EXPECT_EQ(stored.Now_Lobby_Stage, 2);
    EXPECT_EQ(stored.Max_Stage_in_Chapter_Clear_New[1], 2);
    EXPECT_GT(static_cast<int>(stored.Infor_Kill_Monster), kills_before);
    // The next-stage banner stands 4 s with the field stopped and its count cleared (the boss
    // button calls nothing meanwhile), then the field arms stage 2.
    EXPECT_EQ(w.kill_label(), "0 / 10");
    w.lobby().toboss();
    EXPECT_FALSE(w.lobby().IsBossBattle);
    w.frames(1);
    EXPECT_EQ(w.lobby().State_UI_LOBBY, state_ui_lobby::Next_Stage);
    w.seconds(3.9f);
    EXPECT_EQ(w.lobby().State_UI_LOBBY, state_ui_lobby::Next_Stage);
    EXPECT_TRUE(w.monsters().empty());
    w.seconds(0.2f);
    EXPECT_EQ(w.lobby().State_UI_LOBBY, state_ui_lobby::None);
    EXPECT_EQ(w.field().Now_Kill_Enemy, 0);
    EXPECT_EQ(w.field().now_enemy_lv, 2);
    EXPECT_EQ(w.kill_label(), "0 / 10");
    EXPECT_EQ(w.toast(), "Hunting Ground 1 - 2");
    w.seconds(1);
    ASSERT_FALSE(w.monsters().empty());
    EXPECT_EQ(w.monsters().front()->INDEX_MONSTER, 8);
}

TEST(HuntingGround, WithoutAutoBossOnlyTheButtonCallsTheBossAndNotBeforeTheQuota) {
    Hunt w;
    w.enter();
    w.hold_hero();
    w.kill(4);
    w.click(std::string(kField) + "/Boss_Buttons/BTN_BOSSBATTLE");
    EXPECT_FALSE(w.lobby().IsBossBattle) << "a boss request before the quota does nothing";
    w.kill(6);
    EXPECT_FALSE(w.lobby().IsBossBattle) << "\"auto_boss\" is 0";
    w.click(std::string(kField) + "/Boss_Buttons/BTN_BOSSBATTLE");
    EXPECT_TRUE(w.lobby().IsBossBattle);
}

TEST(HuntingGround, AutoBossWaitsWhileAPanelIsOpenAndTheNextCountedKillRetries) {
    Hunt w;
    w.enter();
    eh::Prefs::SetInt("auto_boss", 1);
    w.hold_hero();
    w.kill(9);
    w.lobby().SelectBot(1);
    w.kill(1);
    EXPECT_FALSE(w.lobby().IsBossBattle);
    w.lobby().tox();  // closes it again
    ASSERT_EQ(w.lobby().State_UI, 0);
    w.kill(1);
    EXPECT_TRUE(w.lobby().IsBossBattle);
}

TEST(HuntingGround, ABossThatRunsOutOfTimeRestartsTheStageWithItsCountAtZeroAndTheBestStageKept) {
    Hunt w;
    w.enter([](GameData& r) {
        r.Now_Lobby_Stage = 4;
        r.Max_Stage_in_Chapter_Clear_New[1] = 4;
    });
    w.hold_hero();
    w.kill(10);
    w.click(std::string(kField) + "/Boss_Buttons/BTN_BOSSBATTLE");
    ASSERT_TRUE(w.lobby().IsBossBattle);
    w.seconds(3.1f);
    ASSERT_NE(w.boss(), nullptr);
    EXPECT_EQ(w.boss()->LV, 6);
    w.seconds(59.8f);
    EXPECT_TRUE(w.lobby().IsBossBattle);
    w.seconds(0.4f);
    EXPECT_FALSE(w.lobby().IsBossBattle);
    EXPECT_EQ(w.boss(), nullptr);
    EXPECT_EQ(w.field().Now_Stage, 4);
    EXPECT_EQ(w.field().Now_Kill_Enemy, 0);
    EXPECT_EQ(w.record().Max_Stage_in_Chapter_Clear_New[1], 4);
    EXPECT_TRUE(w.shown(std::string(lobby_test::kBottomBar)));
}

TEST(HuntingGround, TheStageTenBossStartsTheNextChapterAndReloadsSixSecondsLater) {
    Hunt w;
    w.enter([](GameData& r) {
        r.Now_Lobby_Stage = 10;
        r.Max_Stage_in_Chapter_Clear_New[1] = 10;
        r.playerLevel = 20;  // ten kills level no hero of 20, so no level-up holds the boss back
    });
    eh::Prefs::SetInt("auto_boss", 1);
    w.hold_hero();
    w.kill(10);
    w.seconds(3.1f);
    ASSERT_NE(w.boss(), nullptr);
    EXPECT_EQ(w.boss()->INDEX_MONSTER, 7);
    battle::Send(w.boss()->game_object(), battle_msg::Death_Now);
    const GameData stored = w.stored_record();
    EXPECT_EQ(stored.Now_Lobby_Chapter, 2);
    EXPECT_EQ(stored.Now_Lobby_Stage, 1);
    EXPECT_EQ(stored.Max_Dungeon_Clear[game_mode::Hunting_Ground], 2);
    EXPECT_EQ(stored.Max_Stage_in_Chapter_Clear_New[1], 10);
    w.frames(1);
    EXPECT_EQ(w.lobby().State_UI_LOBBY, state_ui_lobby::Restart);
    w.seconds(5.9f);
    EXPECT_EQ(w.engine->active_scene(), "GAME_Lobby");
    w.seconds(0.2f);
    EXPECT_EQ(w.engine->active_scene(), "9_Loading_tolobby");
}

TEST(HuntingGround, OnTheLastChapterTheStageTenBossReplaysThatChapter) {
    Hunt w;
    w.enter([](GameData& r) {
        r.Now_Lobby_Chapter = 100;
        r.Now_Lobby_Stage = 10;
        r.Max_Stage_in_Chapter_Clear_New[100] = 10;
        r.Max_Dungeon_Clear[0] = 100;
        r.playerLevel = 300;  // strong enough not to fall meanwhile
    });
    eh::Prefs::SetInt("auto_boss", 1);
    w.hold_hero();
    w.kill(28);  // chapter 100's quota
    w.seconds(3.1f);
    ASSERT_NE(w.boss(), nullptr);
    battle::Send(w.boss()->game_object(), battle_msg::Death_Now);
    const GameData stored = w.stored_record();
    EXPECT_EQ(stored.Now_Lobby_Chapter, 100);
    EXPECT_EQ(stored.Now_Lobby_Stage, 1);
    EXPECT_EQ(stored.Max_Dungeon_Clear[0], 100);
}

TEST(HuntingGround, TheHerosDeathSavesShowsTheRestartNoticeAndReloadsAtTheSavedPosition) {
    Hunt w;
    w.enter([](GameData& r) {
        r.Now_Lobby_Chapter = 2;
        r.Now_Lobby_Stage = 3;
        r.Max_Stage_in_Chapter_Clear_New[2] = 3;
    });
    w.lobby().Get_Gold(77);
    const size_t saves = w.recording->saves.size();
    w.hero().Death_Player();
    EXPECT_GT(w.recording->saves.size(), saves);
    EXPECT_DOUBLE_EQ(w.stored_record().gold, 77);
    w.frames(1);
    EXPECT_EQ(w.lobby().State_UI_LOBBY, state_ui_lobby::Restart);
    w.seconds(6.1f);
    EXPECT_EQ(w.engine->active_scene(), "9_Loading_tolobby");
    // The loader leads back into the lobby, which resumes the field where it was.
    for (int i = 0; i < 20 * kFps && w.engine->active_scene() != "GAME_Lobby"; ++i) w.frames(1);
    ASSERT_EQ(w.engine->active_scene(), "GAME_Lobby");
    w.frames(1);
    EXPECT_EQ(w.field().Now_Chapter, 2);
    EXPECT_EQ(w.field().Now_Stage, 3);
    EXPECT_FALSE(w.lobby().IsBossBattle);
}

TEST(HuntingGround, TheStageArrowsKeepWithinOneAndTheChaptersBestAndAMoveClearsTheField) {
    Hunt w;
    w.enter([](GameData& r) {
        r.Now_Lobby_Stage = 3;
        r.Max_Stage_in_Chapter_Clear_New[1] = 5;
    });
    w.hold_hero();
    const std::string bar = std::string(kField) + "/Stage_Bar/";
    auto arrow = [&](const char* name) { return w.find(bar + name)->get_component<eh::Button>(); };
    EXPECT_EQ(w.find(bar + "Label_Now_Dungeon")->get_component<eh::Label>()->text().find("1 - 3") != std::string::npos, true);
    w.seconds(1);
    w.kill(2);
    const std::vector<Enemy_Control*> before = w.monsters();
    ASSERT_FALSE(before.empty());
    const double gold = Purse::Get().Gold();
    w.click(bar + "Btn_Stage_Next");
    EXPECT_EQ(w.field().Now_Stage, 4);
    EXPECT_EQ(w.field().Now_Kill_Enemy, 0);
    // The monsters left without drops or pay.
    EXPECT_TRUE(w.monsters().empty());
    EXPECT_DOUBLE_EQ(Purse::Get().Gold(), gold);
    w.click(bar + "Btn_Stage_Next");
    EXPECT_EQ(w.field().Now_Stage, 5);
    EXPECT_FALSE(arrow("Btn_Stage_Next")->interactable()) << "the best stage of the chapter";
    w.field().toright_stage();
    EXPECT_EQ(w.field().Now_Stage, 5);
    for (int i = 0; i < 6; ++i) w.field().toleft_stage();
    EXPECT_EQ(w.field().Now_Stage, 1);
    EXPECT_FALSE(arrow("Btn_Stage_Previous")->interactable());
    EXPECT_TRUE(arrow("Btn_Stage_Next")->interactable());
    // A best stage above 10 (a damaged record) still stops the arrows at 10.
    w.record().Max_Stage_in_Chapter_Clear_New[1] = 40;
    for (int i = 0; i < 15; ++i) w.field().toright_stage();
    EXPECT_EQ(w.field().Now_Stage, 10);
    // During a boss fight the arrows refuse.
    w.lobby().IsBossBattle = true;
    w.field().toleft_stage();
    EXPECT_EQ(w.field().Now_Stage, 10);
    w.lobby().IsBossBattle = false;
}

TEST(HuntingGround, TheWorldMapJumpStoresALowerPositionButNeverLowersTheBests) {
    Hunt w;
    w.enter([](GameData& r) {
        r.Now_Lobby_Chapter = 3;
        r.Now_Lobby_Stage = 6;
        r.Max_Stage_in_Chapter_Clear_New[1] = 10;
        r.Max_Stage_in_Chapter_Clear_New[3] = 6;
        r.Max_Dungeon_Clear[0] = 3;
    });
    w.lobby().togo_stage(1, 4);
    const GameData stored = w.stored_record();
    EXPECT_EQ(stored.Now_Lobby_Chapter, 1);
    EXPECT_EQ(stored.Now_Lobby_Stage, 4);
    EXPECT_EQ(stored.Max_Stage_in_Chapter_Clear_New[1], 10);
    EXPECT_EQ(stored.Max_Stage_in_Chapter_Clear_New[3], 6);
    EXPECT_EQ(stored.Max_Dungeon_Clear[0], 3);
    w.frames(1);
    EXPECT_EQ(w.engine->active_scene(), "9_Loading_tolobby");
}

TEST(HuntingGround, AStoredChapterBeyondTheTableResumesAtTheBestReachedAndRaisesNothing) {
    for (int edited : {101, 5000, INT32_MAX}) {
        SCOPED_TRACE(edited);
        Hunt w;
        w.enter([edited](GameData& r) {
            r.Now_Lobby_Chapter = edited;
            r.Now_Lobby_Stage = 4;
            r.Max_Dungeon_Clear[0] = 3;
        });
        EXPECT_EQ(w.field().Now_Chapter, 3);
        w.lobby().SaveData_Lobby();
        const GameData stored = w.stored_record();
        EXPECT_EQ(stored.Now_Lobby_Chapter, 3);
        EXPECT_EQ(stored.Max_Dungeon_Clear[0], 3);
    }
}

TEST(HuntingGround, TheWorldMapJumpGoesOnlyWhereTheHeroHasBeen) {
    struct Case {
        int chapter, stage;
        bool goes;
    } cases[] = {
        {40, 9, false}, {4, 1, false},  {0, 1, false}, {-5, 1, false}, {INT32_MIN, 1, false}, {1, 0, false},
        {1, 11, false}, {2, INT32_MAX, false}, {3, 7, false}, {3, 6, true}, {2, 10, true}, {1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + " " + std::to_string(c.stage));
        Hunt w;
        w.enter([](GameData& r) {
            r.Now_Lobby_Chapter = 3;
            r.Now_Lobby_Stage = 2;
            r.Max_Stage_in_Chapter_Clear_New[3] = 6;
            r.Max_Dungeon_Clear[0] = 3;
        });
        w.lobby().togo_stage(c.chapter, c.stage);
        w.frames(1);
        EXPECT_EQ(w.engine->active_scene() == "9_Loading_tolobby", c.goes);
        if (c.goes) {
            const GameData stored = w.stored_record();
            EXPECT_EQ(stored.Max_Dungeon_Clear[0], 3);  // never raised by a jump
            EXPECT_EQ(stored.Now_Lobby_Chapter, c.chapter);
            EXPECT_EQ(stored.Now_Lobby_Stage, c.stage);
        } else {
            EXPECT_EQ(w.field().Now_Chapter, 3);  // refused: the field stays where it was
            EXPECT_EQ(w.field().Now_Stage, 2);
        }
    }
}

TEST(HuntingGround, ASpawnerTakesAtMostItsThirtySlotsAndAWaveStopsWhenNoneIsFree) {
    Hunt w;
    test_support::LogCapture& log = w.capture_log();
    w.enter();
    w.hold_hero();
    EnemySpawner& s = *w.field().Spawners.front();
    s.Set_Max_Object(45);
    EXPECT_EQ(s.MaxObject, 30);
    EXPECT_TRUE(log.has("EnemySpawner"));
    for (const auto& other : w.field().Spawners)
        if (other.get() != &s) other->OnActive = false;
    w.field().Set_Map_All_Stop();
    s.OnActive = true;
    s.Start_Spawner();
    w.seconds(1);
    EXPECT_EQ(s.Live_Count(), 30);
    EXPECT_EQ(s.Check_Number_Array_Index(), -1);
    // One dies: its slot is free, but no wave comes while the other 29 live.
    battle::Send(w.monsters().front()->game_object(), battle_msg::Death_Now);
    EXPECT_GE(s.Check_Number_Array_Index(), 0);
    w.seconds(4);
    EXPECT_EQ(s.Live_Count(), 29);
}

}  // namespace

namespace {

// What the hero picks up in the hunting ground goes through the lobby's own grants: a sword
// is granted, counted and saved as every dropped item is, and drinking the last potion of a
// kind runs the potion-shop check at once.
TEST(HuntingGround, APickedUpSwordIsCountedAndSavedAndTheLastPotionDrunkLightsThePotionShortcut) {
    Hunt w;
    w.enter([](GameData& r) { r.playerLevel = 30; });
    const int counted = w.record().Infor_Get_Eq_all;
    w.hero().GET_DROPED_EQ(EqType::Sword, 3);
    EXPECT_TRUE(w.record().Bool_Sword[3]);
    EXPECT_EQ(w.record().Infor_Get_Eq_all, counted + 1);
    EXPECT_TRUE(w.stored_record().Bool_Sword[3]);
    EXPECT_EQ(w.stored_record().Infor_Get_Eq_all, counted + 1);

    Lobby_Unlock_Redon_Script& locks = *Lobby_Unlock_Redon_Script::instance;
    for (int p = PotionIndex::Red; p <= PotionIndex::Purple; ++p) w.hero().Potion_Have[static_cast<size_t>(p)] = 1;
    locks.Check_Potion_Empty_Button();
    EXPECT_FALSE(locks.Bool_Potion_Zero);
    w.frames(600);  // the potions' first charge
    // The hero fights meanwhile and may pick up a potion: one of each again before drinking.
    for (int p = PotionIndex::Red; p <= PotionIndex::Purple; ++p) w.hero().Potion_Have[static_cast<size_t>(p)] = 1;
    w.hero().topotion_use(PotionIndex::Red);
    EXPECT_EQ(w.hero().Potion_Have[PotionIndex::Red], 0);
    EXPECT_TRUE(locks.Bool_Potion_Zero);
}

}  // namespace

namespace {

// The item feed over the field: a line per pickup, newest on top, the last three kept; a
// material granted without its feed flag shows none; all lines go 5 s after the last entry.
TEST(HuntingGround, TheItemFeedShowsTheLastThreePickupsAndEmptiesFiveSecondsAfterTheLast) {
    Hunt w;
    w.enter();
    w.hold_hero();  // no pickups of its own to restart the feed's clock
    UI_Manager_Get_Item& feed = *UI_Manager_Get_Item::instance;
    const std::string line = std::string(kField) + "/UI_Manager_Get_Item/UI_Manager_Get_Item/OB_GET_ITEMS_UI_";
    auto text = [&](int i) { return w.find(line + std::to_string(i) + "/Label_Get_Item_" + std::to_string(i))->get_component<eh::Label>()->text(); };
    w.lobby().Get_Materials(1, 7, false);
    EXPECT_FALSE(w.shown(line + "0"));
    w.lobby().Get_Materials(1, 3, true);
    ASSERT_TRUE(w.shown(line + "0"));
    EXPECT_EQ(text(0), "+3");
    EXPECT_FALSE(w.shown(line + "1"));
    w.lobby().Plus_Kill_Mon(2, 1);
    w.lobby().Get_Potion_Popup(PotionIndex::Red, 2);
    w.lobby().Get_Materials(1, 5, true);
    EXPECT_EQ(text(0), "+5");
    EXPECT_EQ(text(1), "+2");
    EXPECT_EQ(text(2), "+1");
    EXPECT_EQ(feed.Type_Get_Item[1], 100);
    EXPECT_EQ(feed.Type_Get_Item[2], 8);
    w.frames(4 * kFps);
    w.lobby().Get_Materials(1, 4, true);  // a new entry restarts the 5 s for every line
    w.frames(4 * kFps);
    EXPECT_TRUE(w.shown(line + "2"));
    w.frames(kFps + 2);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(w.shown(line + std::to_string(i))) << i;
}

}  // namespace
