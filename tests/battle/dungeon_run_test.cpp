// Dungeon stage runs played headless in the battle scene, from the real encrypted record in a
// real store: the set-up of the boss-score mode, a clear that pays exactly the stage's
// rewards and saves once, a defeat by the time limit that pays nothing, a defeat during the
// clear banner, a repeat chain, hand-off keys that name no stage, and the first stage of
// every mode played in the automatic mode on a new record.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_messages.h"
#include "battle/run/dungeon_modes.h"
#include "character/cells/UI_Item_Mat.h"
#include "platform/ui/sprite.h"
#include "platform/ui/label.h"
#include "data/rules/DataBaseScript.h"
#include "data/services/unlock_levels.h"
#include "dungeon_run.h"
#include "online/online_services.h"
#include "platform/engine/object.h"
#include "platform/random/random.h"

namespace {

using battle_test::DungeonRun;
using Outcome = GameScript_Battle::Outcome;

std::vector<Enemy_Control*> Monsters(DungeonRun& w) { return w.engine->find_objects_of_type<Enemy_Control>(); }

Enemy_Control* Boss(DungeonRun& w) { return w.run().INS_BOSS_SCRIPT.get(); }

// Every monster that ever lived in the run, with what it carried, noted each frame.
struct Kill_Book {
    std::map<const Enemy_Control*, std::pair<int, int>> carried;  // gold, experience
    std::set<const Enemy_Control*> dead;
    void note(DungeonRun& w) {
        for (Enemy_Control* m : Monsters(w)) {
            carried[m] = {m->DropGold, m->DropExp};
            if (m->Dead_This) dead.insert(m);
        }
    }
    int64_t gold() const {
        int64_t g = 0;
        for (const auto* m : dead) g += carried.at(m).first;
        return g;
    }
    // Experience as the run books it at a level below 41: the amount, at least 1.
    int64_t exp() const {
        int64_t e = 0;
        for (const auto* m : dead) e += std::max(1, carried.at(m).second);
        return e;
    }
};

// The hero neither hurts nor can be hurt: the joystick's hand, no automatic play, undead.
void Harmless_Hero(DungeonRun& /*w*/) {
    eh::Prefs::SetInt("auto_on", 1);
    eh::Prefs::SetInt("AUTO_MODE", 0);
    if (Player_Control* h = Player_Control::instance.get()) {
        h->IsUndead = true;
        // The scene's own pet would strike the chest, so it stays home.
        if (eh::GameObject* pet = h->OB_PET.get()) pet->set_active(false);
    }
}

// A hero of the fixture record strong enough to clear the first stages of mode 1: the best
// sword, worn and owned.
void Strong_Hero(DungeonRun& w) {
    GameData& r = w.record();
    r.Equiped_Sword = 36;
    r.Bool_Sword[36] = true;
    r.playerLevel = 30;
    w.owner().SaveData();
}

TEST(DungeonRun, TheBossScoreModeSetsUpItsChestAndFiveCompanionsThreeSecondsIn) {
    eh::Random::seed(3);
    DungeonRun w;
    w.enter(game_mode::Treasure_Guardian, 1);
    w.play_until([] { return false; }, 2.9f);
    EXPECT_EQ(Monsters(w).size(), 0u) << "nothing before 3 s";
    EXPECT_FALSE(w.run().ACTIVE_BOSS_BAR->active_self());
    w.play_until([&] { return Boss(w) != nullptr; }, 0.2f);
    ASSERT_NE(Boss(w), nullptr);
    EXPECT_EQ(w.run().INS_BOSS_NOW->name(), "boss_141");
    std::vector<std::string> companions;
    for (const auto& m : w.run().INS_ENEMY_NOW) companions.push_back(m ? m->name() : "none");
    EXPECT_EQ(companions, (std::vector<std::string>{"enemy_141", "enemy_142", "enemy_143", "enemy_142", "enemy_141"}));
    EXPECT_FLOAT_EQ(w.run().time_limit, 60);
    EXPECT_EQ(w.run().now_boss_lv, 1);
    EXPECT_EQ(w.run().now_enemy_lv, 1);
    EXPECT_EQ(w.battle().DROP_SP_MAT_INDEX, 1);
    EXPECT_FLOAT_EQ(w.run().Persent_Sp_Material, 10);
    // Drop 1 is sword 1 in this mode, the health group gives way to the damage total.
    EXPECT_EQ(w.battle().GET_EQ_1_TYPE, EqType::Sword);
    EXPECT_EQ(w.battle().GET_EQ_1_INDEX, 1);
    w.frames(1);
    EXPECT_TRUE(w.run().ACTIVE_BOSS_BAR->active_self());
    EXPECT_TRUE(w.run().OB_BOSS_DAMAGE->active_self());
    EXPECT_FALSE(w.run().OB_BOSS_HP->active_self());
}

TEST(DungeonRun, TheChestsTimeLimitWinsTheRunAndUntouchedItPaysNoGoldAndNoCoins) {
    eh::Random::seed(4);
    DungeonRun w;
    Recording_Social boards;
    boards.signed_in = true;
    Installed<SocialManager> boards_slot{&boards};
    const double gold = w.record().gold;
    const int32_t coins = w.record().bcoin;
    const int32_t used = w.record().Now_Use_Ticket_Daily[5];
    w.enter(game_mode::Treasure_Guardian, 1);
    ASSERT_TRUE(w.play_until([&] {
        Harmless_Hero(w);
        return w.battle().GAME_STATE == GameScript_Battle::Result_Panel;
    }, 75));
    EXPECT_EQ(w.battle().Run_Outcome(), Outcome::Clear);
    const GameData stored = w.stored_record();
    // The drop of sword 1 (worn, so a copy) is paid; gold and B-coins come from 0 damage: 0.
    EXPECT_EQ(stored.gold, gold);
    EXPECT_EQ(stored.bcoin, coins);
    EXPECT_EQ(stored.Now_Use_Ticket_Daily[5], used + 1);
    EXPECT_EQ(stored.Max_Dungeon_Clear[5], 0) << "a total of 0 is no new record";
    EXPECT_EQ(boards.Reports(), (std::vector<std::pair<int, int64_t>>{{6, 0}}));
}

TEST(DungeonRun, AModeOneClearPaysExactlyTheStagesRewardsAndSavesOnce) {
    eh::Random::seed(11);
    DungeonRun w;
    Recording_Social boards;
    boards.signed_in = true;
    Installed<SocialManager> boards_slot{&boards};
    Strong_Hero(w);
    const GameData old = w.record();
    const size_t saves = w.recording->saves.size();
    w.enter(game_mode::Cinder_Depths, 1);
    Kill_Book book;
    ASSERT_TRUE(w.play_until([&] {
        book.note(w);
        return w.battle().GAME_STATE == GameScript_Battle::Result_Panel || w.battle().GAME_STATE == GameScript_Battle::Defeat_Panel;
    }, 140));
    ASSERT_EQ(w.battle().Run_Outcome(), Outcome::Clear);
    ASSERT_EQ(w.recording->saves.size(), saves + 1) << "one save, at the payout";
    const GameData paid = w.stored_record();
    // Stage 1 of mode 1: 400 gold and 500 experience, plus what every monster killed carried.
    EXPECT_EQ(paid.gold, old.gold + 400 + static_cast<double>(book.gold()));
    EXPECT_FLOAT_EQ(paid.playerExp, old.playerExp + 500 + static_cast<float>(book.exp()));
    EXPECT_EQ(paid.ruby, old.ruby);
    EXPECT_EQ(paid.bcoin, old.bcoin);
    EXPECT_EQ(paid.playerLevel, old.playerLevel) << "the battle never raises the level";
    // Drop 1 is sword 1 (owned: a copy); drop 2 is charm 1 when its roll came up.
    EXPECT_EQ(paid.Have_Sword[1], old.Have_Sword[1] + 1);
    if (w.battle().GET_EQ_2_INDEX > 0) {
        EXPECT_TRUE(paid.Bool_Charm[1]);
        EXPECT_TRUE(w.battle().EQ_2_NEW);
    } else {
        EXPECT_EQ(paid.Bool_Charm[1], old.Bool_Charm[1]);
    }
    EXPECT_EQ(paid.Max_Dungeon_Clear[1], std::max(1, old.Max_Dungeon_Clear[1]));
    EXPECT_TRUE(paid.Bool_RedOn_Dungeon[1]);
    EXPECT_EQ(paid.Now_Use_Ticket_Daily[1], old.Now_Use_Ticket_Daily[1]) << "mode 1 takes no ticket";
    EXPECT_EQ(boards.Reports(), (std::vector<std::pair<int, int64_t>>{{2, 1}}));
    // The result panel: gold first, then the sword, packed 110 apart.
    UI_Item_Mat* gold_cell = w.battle().UI_OB_GET_ITEMS[0].get();
    UI_Item_Mat* sword_cell = w.battle().UI_OB_GET_ITEMS[4].get();
    ASSERT_TRUE(gold_cell && sword_cell);
    EXPECT_TRUE(gold_cell->game_object().active_self());
    EXPECT_FALSE(w.battle().UI_OB_GET_ITEMS[1]->game_object().active_self()) << "no rubies";
    EXPECT_FLOAT_EQ(sword_cell->transform().local_position().x - gold_cell->transform().local_position().x, 110);
    EXPECT_FALSE(w.battle().OB_EQ_1_NEW->active_self()) << "sword 1 was owned";
    // The materials' row starts under the items' first cell.
    const auto left = [](UI_Item_Mat* c) { return c->Sprite_Frame->drawn_bounds().x; };
    EXPECT_FLOAT_EQ(left(w.battle().UI_OB_GET_MATERIALS[0].get()), left(gold_cell));
}

// "Your first dungeon" is read once: a second entry (or a restart) starts the fight at once.
TEST(DungeonRun, TheFirstDungeonTutorialShowsOnlyOnTheFirstEntry) {
    DungeonRun w;
    for (int entry = 0; entry < 2; ++entry) {
        w.enter(game_mode::Cinder_Depths, 1);
        w.frames(5);
        UI_Tuto_InGame* page = w.engine->find_object_of_type<UI_Tuto_InGame>();
        EXPECT_EQ(page != nullptr, entry == 0) << "entry " << entry;
        if (page) page->DesThis();
        w.frames(2);
    }
}

TEST(DungeonRun, ABossTimeLimitRunningOutIsADefeatThatPaysNothing) {
    eh::Random::seed(5);
    DungeonRun w;
    w.record().Bool_Charm[1] = true;  // no tutorial
    w.owner().SaveData();
    const std::string before = w.stored_text();
    const size_t saves = w.recording->saves.size();
    w.enter(game_mode::Cinder_Depths, 1);
    ASSERT_TRUE(w.play_until([&] {
        Harmless_Hero(w);
        return w.battle().GAME_STATE == GameScript_Battle::Defeat_Panel;
    }, 130));
    EXPECT_EQ(w.battle().Run_Outcome(), Outcome::Defeat);
    EXPECT_FALSE(w.battle().Paid());
    EXPECT_GT(w.battle().GET_GOLD, 0) << "the tallies were there";
    EXPECT_EQ(w.recording->saves.size(), saves);
    EXPECT_EQ(w.stored_text(), before);
    // Leaving the defeat panel saves its red dot only.
    w.record().Bool_RedOn_Dungeon[1] = true;
    w.battle().toexit_over();
    EXPECT_EQ(w.recording->saves.size(), saves + 1);
    EXPECT_FALSE(w.stored_record().Bool_RedOn_Dungeon[1]);
    w.frames(1);
    EXPECT_EQ(w.engine->active_scene(), "11_Loading_tolobby");
}

TEST(DungeonRun, ADefeatDuringTheClearBannerIsIgnoredAndTheRunPaysOnce) {
    eh::Random::seed(6);
    DungeonRun w;
    w.record().Bool_Charm[1] = true;
    w.owner().SaveData();
    const size_t saves = w.recording->saves.size();
    w.enter(game_mode::Cinder_Depths, 1);
    ASSERT_TRUE(w.play_until([&] {
        Harmless_Hero(w);
        return Boss(w) != nullptr;
    }, 4));
    eh::Prefs::SetInt("auto_on", 1);
    battle::Send(*w.run().INS_BOSS_NOW, battle_msg::Death_Now);
    ASSERT_EQ(w.battle().GAME_STATE, GameScript_Battle::Clear_Banner);
    w.play_until([] { return false; }, 1);
    // The hero dies inside the banner; then the boss's time runs out too.
    Player_Control::instance->IsUndead = false;
    w.battle().Death_Player();
    w.battle().tofail_boss();
    EXPECT_EQ(w.battle().GAME_STATE, GameScript_Battle::Clear_Banner);
    ASSERT_TRUE(w.play_until([&] { return w.battle().GAME_STATE == GameScript_Battle::Result_Panel; }, 4));
    EXPECT_EQ(w.battle().Run_Outcome(), Outcome::Clear);
    w.play_until([] { return false; }, 5);
    EXPECT_EQ(w.battle().GAME_STATE, GameScript_Battle::Result_Panel);
    EXPECT_EQ(w.recording->saves.size(), saves + 1);
    // Pause is refused once the run has ended.
    w.battle().topause();
    EXPECT_EQ(w.battle().GAME_STATE, GameScript_Battle::Result_Panel);
}

TEST(DungeonRun, ARepeatChainOfTwoMorePlaysThreeRunsAndTheLastShowsNoCounter) {
    eh::Random::seed(7);
    DungeonRun w;
    w.record().Bool_Charm[1] = true;
    w.owner().SaveData();
    w.enter(game_mode::Cinder_Depths, 1, /*repeat=*/2);
    std::vector<std::string> counters;
    int runs = 0;
    // A weak reference: the next run's controller may take the freed one's address.
    eh::Ref<GameScript_Battle> seen;
    w.play_until([&] {
        GameScript_Battle* b = GameScript_Battle::instance.get();
        if (!b || w.engine->active_scene() != "GAME_M_1") return false;
        if (b != seen.get() && Boss(w)) {  // the run has started
            seen = eh::Ref<GameScript_Battle>(b);
            ++runs;
            const bool shown = b->UI_REPEATS[0]->active_self();
            counters.push_back(shown ? b->Label_Repeats[0]->text() : "-");
        }
        Harmless_Hero(w);
        if (Boss(w) && !Boss(w)->Dead_This && !b->GAME_END) battle::Send(*w.run().INS_BOSS_NOW, battle_msg::Death_Now);
        return b->GAME_STATE == GameScript_Battle::Result_Panel && b->Repeat_Num == 0 && runs == 3;
    }, 120);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(counters, (std::vector<std::string>{"49 / 50", "50 / 50", "-"}));
    w.play_until([] { return false; }, 7);
    EXPECT_EQ(w.engine->active_scene(), "GAME_M_1") << "the last run ends on its result panel";
    EXPECT_EQ(eh::Prefs::GetInt("REPEAT_NUM"), 0);
}

TEST(DungeonRun, HandOffKeysThatNameNoStageReturnToTheLobbyWithTheRecordUntouched) {
    struct Case {
        int mode, stage;
    } cases[] = {{0, 1}, {9, 1}, {-3, 1}, {1, 0}, {1, 100000}, {6, 100000}, {8, 101}, {8, 100000}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " stage " + std::to_string(c.stage));
        DungeonRun w;
        const std::string before = w.stored_text();
        const size_t saves = w.recording->saves.size();
        w.enter(c.mode, c.stage);
        w.play_until([&] { return w.engine->active_scene() != "GAME_M_1"; }, 5);
        EXPECT_EQ(w.engine->active_scene(), "11_Loading_tolobby");
        EXPECT_EQ(w.recording->saves.size(), saves);
        EXPECT_EQ(w.stored_text(), before);
    }
}

// A hero at the level that opens a mode, its stat points spent on strength and vitality in
// turn and nothing else bought: what every player who enters the mode has at least. It wins
// the mode's first stage, and the payout keeps the modes' order of value.
TEST(DungeonRun, TheFirstStageOfEveryModeIsWonAtTheLevelThatOpensIt) {
    const Unlock_Level_Table levels = Read_Shipped_Unlock_Levels();
    std::map<int, int64_t> gold;
    for (int mode = game_mode::kFirstDungeon; mode <= game_mode::kLastDungeon; ++mode) {
        const int level = std::max(levels.BTN_3_DUNGEON, Unlock_Level_Table::At(levels.BTN_3_DUNGEON_TAP, mode));
        SCOPED_TRACE("mode " + std::to_string(mode) + " at level " + std::to_string(level));
        eh::Random::seed(100 + static_cast<uint64_t>(mode));
        DungeonRun w;
        GameData& rec = w.record();
        rec.playerLevel = level;
        for (int point = 1; point < level; ++point) ++rec.LV_Ability[point % 2 ? AbilityRow::Str : AbilityRow::Vit];
        w.enter(mode, 1);
        ASSERT_TRUE(w.play_until([&] { return Boss(w) != nullptr; }, 5)) << "the boss comes";
        ASSERT_TRUE(w.play_run(260)) << "the run ends by its own rules";
        EXPECT_EQ(w.battle().Run_Outcome(), Outcome::Clear);
        EXPECT_TRUE(w.battle().Paid());
        gold[mode] = w.battle().GET_GOLD;
    }
    // The modes that open later pay more, the boss-score mode (paid by its score) aside.
    for (int mode : {2, 3, 4, 6, 7, 8}) {
        const int before = mode == 6 ? 4 : mode - 1;
        EXPECT_GT(gold[mode], gold[before]) << "mode " << mode << " pays more than mode " << before;
    }
}

}  // namespace
