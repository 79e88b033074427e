// The character build's panels in the lobby, played through their shipped screens: the
// upgrade panel's ability rows bought with stat points and gold raise the hero's damage and
// health and save; the stat rows lock without stat points and redraw themselves every
// second; the skill page's orbs and advance; the monster collection's enable; and, with
// EH_SCREENSHOT_DIR set, the three panels drawn offscreen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "battle/hero/Player_Control.h"
#include "character/abilities/Lobby_Abilities.h"
#include "character/collections/BTN_MonCollect.h"
#include "character/collections/Lobby_Collection.h"
#include "character/skills/Lobby_Skill_Manager.h"
#include "data/game_types.h"
#include "data/services/purse.h"
#include "lobby/lobby_world.h"
#include "platform/runner/presenter.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

using namespace lobby_test;

const std::string kUpgrade = std::string(kPanels) + "/Inven_1";
const std::string kAbilities = kUpgrade + "/UI_INVEN_0_0/Abilities";
const std::string kSkills = kUpgrade + "/UI_INVEN_0_1/Skills";
const std::string kCollection = std::string(kPanels) + "/Inven_7/Collection";
std::string bottom_button(int k) { return std::string(kBottomBar) + "/Btn_Bot_" + std::to_string(k); }
std::string stat_button(int row) { return kAbilities + "/UI_INVEN_0_Upgrade_0/Stat_Row_" + std::to_string(row) + "/Btn_Upgrade"; }
std::string ability(int tab, int row) {
    return kAbilities + "/UI_INVEN_0_Upgrade_" + std::to_string(tab) + "/Ability_Row_" + std::to_string(row);
}

int32_t Sp() { return Purse::Get().Balance(BuyType::Stat_Point); }

class BuildPanels : public ::testing::Test {
protected:
    LobbyWorld w;
    Player_Control& hero() { return *Player_Control::instance; }
    void open_upgrade_panel() {
        w.click(bottom_button(1));
        w.frames(2);
    }
};

// A hero with gold and stat points buys STR with a stat point, then damage and health on
// the gold tab: each purchase raises the hero's figures at once and is in the saved record.
TEST_F(BuildPanels, BuyingThroughTheAbilityScreenRaisesTheHerosDamageAndHealth) {
    w.enter([](GameData& d) {
        d.playerLevel = 30;
        d.gold = 1000000;
        d.SP = 3;
    });
    w.frames(5);
    const int dam = hero().P_Dam, hp = hero().P_Max_Hp;
    open_upgrade_panel();

    w.click(stat_button(1));
    EXPECT_EQ(w.record().LV_Ability[AbilityRow::Str], 1);
    EXPECT_EQ(Sp(), 2);
    EXPECT_EQ(w.record().SP, 2) << "saved";
    const int dam_str = hero().P_Dam;
    EXPECT_GT(dam_str, dam);

    w.click(kAbilities + "/Upgrade_Tab_1");
    ASSERT_TRUE(w.shown(ability(1, 11)));
    w.click(ability(1, 11) + "/Btn_Upgrade");  // damage + 1 for 10 gold
    w.click(ability(1, 12) + "/Btn_Upgrade");  // health + 5 for 10 gold
    EXPECT_EQ(w.record().LV_Ability[AbilityRow::Dam_Gold], 1);
    EXPECT_EQ(w.record().LV_Ability[AbilityRow::Hp_Gold], 1);
    EXPECT_EQ(Purse::Get().Gold(), 1000000 - 20);
    EXPECT_EQ(w.record().gold, 1000000 - 20) << "saved";
    EXPECT_GT(hero().P_Dam, dam_str);
    EXPECT_GT(hero().P_Max_Hp, hp);

    // The row's price follows its level: 20 gold for level 2, green while the purse meets it.
    auto* price = w.find(ability(1, 11) + "/Btn_Upgrade/Label_Price")->get_component<eh::Label>();
    EXPECT_EQ(price->text(), "20");
    EXPECT_GT(price->color().g, price->color().r);
    // One gold short: nothing is bought, and the price turns red at the next redraw.
    ASSERT_TRUE(Purse::Get().Pay_Gold(Purse::Get().Gold() - 19));
    w.click(ability(1, 11) + "/Btn_Upgrade");
    EXPECT_EQ(w.record().LV_Ability[AbilityRow::Dam_Gold], 1);
    EXPECT_EQ(Purse::Get().Gold(), 19);
    w.frames(70);
    EXPECT_GT(price->color().r, price->color().g);
}

// With one stat point the stat rows offer the button; spending it turns every stat row to
// the locked one. A stat point gained elsewhere shows within a second, as the rows redraw
// themselves while shown. A bonus from an item turns the stat's total green.
TEST_F(BuildPanels, TheStatRowsLockAtZeroStatPointsAndRedrawEverySecond) {
    w.enter([](GameData& d) {
        d.playerLevel = 30;
        d.SP = 1;
    });
    open_upgrade_panel();
    const std::string lock = kAbilities + "/UI_INVEN_0_Upgrade_0/Stat_Row_3/Btn_Upgrade_Lock";
    EXPECT_TRUE(w.shown(stat_button(3)));
    EXPECT_FALSE(w.shown(lock));
    w.click(stat_button(2));
    EXPECT_EQ(Sp(), 0);
    EXPECT_FALSE(w.shown(stat_button(3)));
    EXPECT_TRUE(w.shown(lock));
    w.click(lock);  // the locked button takes nothing
    EXPECT_EQ(w.record().LV_Ability[AbilityRow::Int], 0);

    ASSERT_TRUE(Purse::Get().Grant(BuyType::Stat_Point, 1));
    w.frames(30);
    EXPECT_TRUE(w.shown(lock)) << "half a second: not redrawn yet";
    w.frames(40);
    EXPECT_TRUE(w.shown(stat_button(3)));
    EXPECT_FALSE(w.shown(lock));

    auto* dex = w.find(kAbilities + "/UI_INVEN_0_Upgrade_0/Stat_Row_2/Label_Lv")->get_component<eh::Label>();
    EXPECT_EQ(dex->text(), "+1");
    EXPECT_GT(dex->color().r, 0.9f) << "yellow: nothing adds to what was bought";
    EXPECT_LT(dex->color().b, 0.1f);
}

// The skill page: the orbs of skill 1 bought through their rows; four leave the advance
// locked, the fifth opens it; the advance clears the orbs and the battle's skill reads the
// damage and critical chance bought.
TEST_F(BuildPanels, SkillOrbsAndTheAdvanceThroughTheSkillPage) {
    w.enter([](GameData& d) {
        d.playerLevel = 30;
        d.gold = 100000;
        for (int m = 1; m <= 60; ++m) d.Material_Have[static_cast<size_t>(m)] = 100;
    });
    open_upgrade_panel();
    w.click(kUpgrade + "/Tab_1");
    w.click(kSkills + "/Skill_Row_1/Btn_Orbs");
    const std::string page = kSkills + "/UI_INVEN_0_1_0_1";
    ASSERT_TRUE(w.shown(page));
    for (int orb = 1; orb <= 4; ++orb) w.click(page + "/Skill_Orb_Rows/Skill_Orb_" + std::to_string(orb) + "/Btn_Upgrade");
    EXPECT_EQ(w.record().Skill_Lv_Stone[1], 4);
    EXPECT_TRUE(w.shown(page + "/Skill_Detail_Left/BTN_SKILL_ADVANCE_LOCKED"));
    EXPECT_FALSE(w.shown(page + "/Skill_Detail_Left/BTN_SKILL_ADVANCE"));
    w.click(page + "/Skill_Orb_Rows/Skill_Orb_5/Btn_Upgrade");
    EXPECT_EQ(w.record().Skill_Lv_Stone[1], 5);
    EXPECT_EQ(w.record().gold, 100000 - 5 * 500);
    ASSERT_TRUE(w.shown(page + "/Skill_Detail_Left/BTN_SKILL_ADVANCE"));
    w.click(page + "/Skill_Detail_Left/BTN_SKILL_ADVANCE");
    EXPECT_EQ(w.record().Skill_Rare[1], 2);
    EXPECT_FALSE(w.record().Skill_Jewel_1[5]);
    EXPECT_EQ(w.record().gold, 100000 - 5 * 500 - 500);
    // What the hero's skill 1 now carries: 150 + 150 x 5 / 33 = 172 percent and 20 critical.
    EXPECT_FLOAT_EQ(hero().skill_damage_persent_float[1], 1.72f);
    EXPECT_EQ(hero().skill_plus_cri_per[1], 20.0f);
    EXPECT_EQ(w.standing("Toast_Done"), 1);
}

// The monster collection: entry 1 asks 20 kills of monster 1; with exactly 20 its enable
// button takes them, owns pet 1 and adds its bonus.
TEST_F(BuildPanels, TheMonsterCollectionEnablesAnEntryWithItsKills) {
    w.enter([](GameData& d) {
        d.playerLevel = 30;
        d.KILL_MON[1] = 20;
    });
    w.click(bottom_button(7));
    w.frames(2);
    const std::string row = kCollection + "/UI_INVEN_7_Collection_0/Mon_Row_0";
    ASSERT_TRUE(w.shown(row + "/BTN_BUY"));
    w.click(row + "/BTN_BUY");
    EXPECT_TRUE(w.record().MONSTER_COLLECTION[1]);
    EXPECT_TRUE(w.record().Eq_14_Pet_Bool[1]);
    EXPECT_EQ(Purse::Get().Balance(BuyType::Soul, 1), 0);
    EXPECT_FALSE(w.shown(row + "/BTN_BUY"));
    EXPECT_TRUE(w.shown(row + "/BTN_UPGRADE"));
    // The next page shows entries 11..20.
    w.click(kCollection + "/Pager/Btn_Page_Right");
    EXPECT_EQ(Lobby_Collection::instance->UIOB_1_MONCL[0]->SCL_Numb, 11);
}

// With EH_SCREENSHOT_DIR set: the upgrade panel's gold tab, the skill page's orbs and the
// monster collection, drawn offscreen.
TEST(BuildPanelsDrawn, ThePanelsDrawOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);  // before the world, whose input it keeps
    LobbyWorld w;
    w.enter([](GameData& d) {
        d.playerLevel = 30;
        d.gold = 12345;
        d.SP = 2;
        d.LV_Ability[11] = 14;
        d.LV_Ability[14] = 100;
        for (int m = 1; m <= 60; ++m) d.Material_Have[static_cast<size_t>(m)] = 12;
        d.Skill_Jewel_1[1] = d.Skill_Jewel_1[2] = true;
        d.Skill_Lv_Stone[1] = 2;
        d.KILL_MON[1] = 25;
        d.KILL_MON[2] = 7;
        d.MONSTER_COLLECTION[3] = true;
        d.MONSTER_COLLECTION_LV[3] = 2;
    });
    auto shoot = [&](const char* name) {
        w.frames(2);
        presenter.draw(*w.engine);
        EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/" + name));
    };
    w.click(bottom_button(1));
    w.click(kAbilities + "/Upgrade_Tab_1");
    shoot("build_abilities_gold.png");
    w.click(kAbilities + "/Upgrade_Tab_0");
    shoot("build_abilities_stats.png");
    w.click(kUpgrade + "/Tab_1");
    shoot("build_skills.png");
    w.click(kSkills + "/Skill_Row_1/Btn_Orbs");
    shoot("build_skill_orbs.png");
    w.click(kUpgrade + "/Tab_2");
    shoot("build_potions.png");
    w.lobby().tox();
    w.click(bottom_button(7));
    shoot("build_monster_collection.png");
    w.click(kCollection + "/Collection_Tab_3");
    shoot("build_material_collection.png");
    w.click(kCollection + "/Collection_Tab_1");
    shoot("build_equipment_collection.png");
}

}  // namespace
