// The select-and-equip pages played through their shipped screens: the skin grid of the hero
// panel laid out for its tabs, a skin and a pet worn by a tap, a click and the keys, a second
// charm worn beside the first, the adventurer's grade colours and the skin's craft shortcut;
// with EH_SCREENSHOT_DIR set, the four pages drawn offscreen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "character/equipment/Eq_Pick.h"
#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/tables/DataTableManager.h"
#include "lobby/equipment/UI_Inven_Equipment_Pick.h"
#include "lobby/lobby_world.h"
#include "platform/runner/presenter.h"
#include "platform/ui/label.h"

namespace {

using namespace lobby_test;

const std::string kHero = std::string(kPanels) + "/Inven_13";
const std::string kHeroPages = kHero + "/Lobby_Panel_Hero/Hero_Panel";
const std::string kSkin = kHeroPages + "/UI_INVEN_13_Hero_0";
const std::string kPet = kHeroPages + "/UI_INVEN_13_Hero_1";
const std::string kAdventurer = kHeroPages + "/UI_INVEN_13_Hero_2";
const std::string kCharm = std::string(kPanels) + "/Inven_9/Lobby_Panel_Artifact/Artifact_Panel/UI_INVEN_9_Artifact_0";
std::string bottom_button(int k) { return std::string(kBottomBar) + "/Btn_Bot_" + std::to_string(k); }
std::string skin_cell(int i) { return kSkin + "/Page/Grid_Have/Skin_Cell_" + std::to_string(i); }

class PickPanels : public ::testing::Test {
protected:
    LobbyWorld w;
    void open_hero(int tab) {
        w.click(bottom_button(state_ui::Hero));
        w.click(kHeroPages + "/Tab_" + std::to_string(tab));
        w.frames(1);
    }
    void key(eh::Key k) {
        w.input.begin_frame();
        w.input.key_down(k);
        w.engine->step(1.0f / 60);
        w.input.key_up(k);
        w.frames(1);
    }
};

// Thirteen owned skins fill rows of 6, 6 and 1: the thirteenth at (-270, -220), the rest
// hidden. The star-3 tab shows every skin of star 3, owned or not, and nothing else.
TEST_F(PickPanels, TheSkinGridPacksTheOwnedSkinsAndFiltersByStar) {
    w.enter([](GameData& d) {
        d.playerLevel = 30;
        for (int s = 1; s <= 13; ++s) d.Bool_Skin[static_cast<size_t>(s)] = true;
    });
    open_hero(0);
    ASSERT_TRUE(w.shown(skin_cell(13)));
    const eh::Vec3 at = w.find(skin_cell(13))->transform().local_position();
    EXPECT_FLOAT_EQ(at.x, -270);
    EXPECT_FLOAT_EQ(at.y, -220);
    EXPECT_FLOAT_EQ(w.find(skin_cell(6))->transform().local_position().x, 280);
    EXPECT_FLOAT_EQ(w.find(skin_cell(7))->transform().local_position().y, -110);
    EXPECT_FALSE(w.shown(skin_cell(14)));

    w.click(kSkin + "/Skin_Tab_3");
    const DataTableManager& t = *DataTableManager::instance;
    int star_3 = 0;
    for (int s = 1; s <= 24; ++s) {
        const bool star = t.refSkin[s].S_STAR == 3;
        EXPECT_EQ(w.shown(skin_cell(s)), star) << "skin " << s;
        star_3 += star;
    }
    EXPECT_GT(star_3, 0);
    EXPECT_EQ(UI_Inven_Equipment_Skin::instance->numb_index, star_3);
}

// A skin is worn by a tap on its cell and on the equip button: saved, the hero's worn mark on
// it, the button gone. A skin not owned shows the lock and no button, and E does nothing.
TEST_F(PickPanels, ASkinIsWornByTapAndANotOwnedOneIsNot) {
    w.enter([](GameData& d) {
        d.playerLevel = 30;
        d.Bool_Skin[1] = d.Bool_Skin[5] = true;
        d.Equiped_Skin = 1;
    });
    open_hero(0);
    w.click(skin_cell(5));
    EXPECT_TRUE(w.shown(kSkin + "/Page/BTN_EQUIP"));
    w.click(kSkin + "/Page/BTN_EQUIP");
    EXPECT_EQ(w.record().Equiped_Skin, 5);
    EXPECT_FALSE(w.shown(kSkin + "/Page/BTN_EQUIP"));
    EXPECT_TRUE(w.shown(kSkin + "/Page/BTN_EQUIPPED"));

    w.click(kSkin + "/Skin_Tab_1");  // star 1: skins 1-5, 2-4 not owned
    w.click(skin_cell(2));
    EXPECT_TRUE(w.shown(kSkin + "/Page/Sprite_Frame_1/OB_LOCK"));
    EXPECT_TRUE(w.shown(kSkin + "/Page/BTN_LOCKED"));
    EXPECT_FALSE(w.shown(kSkin + "/Page/BTN_EQUIP"));
    key(eh::Key::E);
    EXPECT_EQ(w.record().Equiped_Skin, 5);
}

// The pet page answers the keys: Right moves to pet 2, E wears it (saved), and the total
// counts every owned pet's gold gain.
TEST_F(PickPanels, APetIsWornWithTheKeys) {
    w.enter([](GameData& d) {
        d.playerLevel = 30;
        d.Eq_14_Pet_Bool[1] = d.Eq_14_Pet_Bool[2] = true;
    });
    open_hero(1);
    key(eh::Key::Right);
    EXPECT_EQ(UI_Inven_Equipment_Pet::instance->Selected(), 2);
    key(eh::Key::E);
    EXPECT_EQ(w.record().Equiped_14_Pet, 2);
    // Pets 1 and 2 each add 1% gold.
    EXPECT_NE(UI_Inven_Equipment_Pet::instance->Shown.total_text.find("[99FF66]+2%[-]"), std::string::npos);
    EXPECT_TRUE(w.shown(kPet + "/Page/BTN_EQUIPPED"));
}

// Wearing a second charm keeps the first: both flags stand and both options count. Charm 1's
// second option is 0, so its row hides; a charm is never taken off.
TEST_F(PickPanels, ASecondCharmKeepsTheFirst) {
    w.enter([](GameData& d) {
        d.playerLevel = 30;
        d.Bool_Charm[1] = d.Bool_Charm[2] = true;
    });
    w.click(bottom_button(state_ui::Artifact));
    w.frames(1);
    ASSERT_TRUE(w.shown(kCharm + "/Page/BTN_EQUIP"));
    EXPECT_FALSE(w.shown(kCharm + "/Page/OB_SP2_Sprite")) << "charm 1 has no second option";
    w.click(kCharm + "/Page/BTN_EQUIP");
    w.click(kCharm + "/Page/Grid/Cell_2");
    w.click(kCharm + "/Page/BTN_EQUIP");
    EXPECT_TRUE(w.record().Equiped_Charm[1]);
    EXPECT_TRUE(w.record().Equiped_Charm[2]);
    const DataBaseScript& rules = *DataBaseScript::instance;
    EXPECT_EQ(rules.Get_Total_Book_Passive(1), 3);   // charm 1: option 1 by 3
    EXPECT_EQ(rules.Get_Total_Book_Passive(5), 30);  // charm 2: option 5 by 30
    EXPECT_FALSE(w.shown(kCharm + "/Page/BTN_EQUIP"));
    EXPECT_FALSE(w.shown(kCharm + "/Page/SkinCL_Charm/Row_Pager")) << "two sums fit the summary's place";
}

// Nine charms worn sum nine different options: the summary's place holds four, so they come
// four, four and one to a page, each page from the top; its arrows and the Tab key turn them,
// round.
TEST_F(PickPanels, ManySummedCharmOptionsComePageByPage) {
    w.enter([](GameData& d) {
        d.playerLevel = 30;
        for (int c = 1; c <= 9; ++c) d.Bool_Charm[static_cast<size_t>(c)] = d.Equiped_Charm[static_cast<size_t>(c)] = true;
    });
    w.click(bottom_button(state_ui::Artifact));
    w.frames(1);
    const std::string summary = kCharm + "/Page/SkinCL_Charm";
    auto page_shows = [&](const char* label, std::vector<float> ys) {
        SCOPED_TRACE(label);
        EXPECT_EQ(w.find(summary + "/Row_Pager/Label_Row_Page")->get_component<eh::Label>()->text(), label);
        std::vector<float> shown;
        for (int k = 1; k < 30; ++k)  // row 0 stands for no option
            if (eh::GameObject* row = w.find(summary + "/Rows/Row_" + std::to_string(k)))
                shown.push_back(row->transform().local_position().y);
        std::sort(shown.begin(), shown.end(), std::greater<float>());
        EXPECT_EQ(shown, ys);
    };
    page_shows("1 / 3", {0, -20, -40, -60});
    w.click(summary + "/Row_Pager/Btn_Row_Right");
    page_shows("2 / 3", {0, -20, -40, -60});
    key(eh::Key::Tab);
    page_shows("3 / 3", {0});
    key(eh::Key::Tab);
    page_shows("1 / 3", {0, -20, -40, -60});
    w.click(summary + "/Row_Pager/Btn_Row_Left");
    page_shows("3 / 3", {0});
}

// The adventurer's name and frames take the grade's colour, which repeats every eleven
// grades, while the rarity label keeps the star's; a grade not owned is locked.
TEST_F(PickPanels, TheAdventurerTakesItsGradeColour) {
    w.enter([](GameData& d) {
        d.playerLevel = 30;
        d.Bool_Advanturer[12] = true;
    });
    const DataBaseScript& rules = *DataBaseScript::instance;
    const Eq_Pick_View twelve = eq_pick::Describe(w.record(), rules, EqType::Adventurer, 12);
    EXPECT_EQ(twelve.name_color, rules.Get_Color_Advanturer_Grade(1));
    EXPECT_EQ(twelve.frame_color, rules.Get_Color_Advanturer_Grade(1));
    EXPECT_EQ(twelve.rarity_color, rules.Get_Color_By_Star(twelve.rarity));
    EXPECT_TRUE(twelve.equip_shown);
    const Eq_Pick_View eleven = eq_pick::Describe(w.record(), rules, EqType::Adventurer, 11);
    EXPECT_TRUE(eleven.lock_shown);
    EXPECT_FALSE(eleven.equip_shown);
    EXPECT_FALSE(eq_pick::Equip(w.record(), rules, EqType::Adventurer, 11));
    EXPECT_FALSE(eq_pick::Equip(w.record(), rules, EqType::Adventurer, 99)) << "no such grade";
    EXPECT_TRUE(eq_pick::Equip(w.record(), rules, EqType::Adventurer, 12));
    EXPECT_EQ(w.record().Now_Advanturer, 12);
}

// The craft shortcut: craft kind 1 opens the rarity-6 page whatever the skin's star; any
// kind but 0 and 1 opens nothing, and neither does a key with no row.
TEST_F(PickPanels, TheSkinCraftShortcutFollowsTheCraftKind) {
    w.enter();
    const DataBaseScript& rules = *DataBaseScript::instance;
    const DataTableManager& t = *DataTableManager::instance;
    for (int s = 1; s <= 24; ++s) {
        const int kind = t.refSkin[s].S_TYPE;
        const int expected = kind == 0 ? t.refSkin[s].S_STAR : kind == 1 ? 6 : 0;
        EXPECT_EQ(eq_pick::Skin_Craft_Rarity(rules, s), expected) << "skin " << s;
    }
    EXPECT_EQ(eq_pick::Skin_Craft_Rarity(rules, 1), 6) << "skin 1 is of craft kind 1";
    EXPECT_EQ(eq_pick::Skin_Craft_Rarity(rules, 2), 0) << "skin 2 is of craft kind 2";
    EXPECT_EQ(eq_pick::Skin_Craft_Rarity(rules, 999), 0);
}

// With EH_SCREENSHOT_DIR set: the skin, pet, adventurer and charm pages.
TEST(PickPanelsDrawn, ThePagesDrawOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    LobbyWorld w;
    w.enter([](GameData& d) {
        d.playerLevel = 30;
        for (int s = 1; s <= 13; ++s) d.Bool_Skin[static_cast<size_t>(s)] = true;
        d.Equiped_Skin = 3;
        for (int p = 1; p <= 8; ++p) d.Eq_14_Pet_Bool[static_cast<size_t>(p)] = true;
        d.Equiped_14_Pet = 2;
        for (int a = 1; a <= 5; ++a) d.Bool_Advanturer[static_cast<size_t>(a)] = true;
        d.Now_Advanturer = 4;
        for (int c = 1; c <= 9; ++c) d.Bool_Charm[static_cast<size_t>(c)] = d.Equiped_Charm[static_cast<size_t>(c)] = true;
        d.Bool_Charm[40] = true;
    });
    auto shoot = [&](const char* name) {
        w.frames(2);
        presenter.draw(*w.engine);
        EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/" + name));
    };
    w.click(bottom_button(state_ui::Hero));
    w.click(kHeroPages + "/Tab_0");
    w.click(skin_cell(13));
    shoot("pick_skin.png");
    w.click(kSkin + "/Skin_Tab_2");
    shoot("pick_skin_star2.png");
    w.click(kHeroPages + "/Tab_1");
    w.click(kPet + "/Page/Grid/Cell_3");
    shoot("pick_pet.png");
    w.click(kHeroPages + "/Tab_2");
    shoot("pick_adventurer.png");
    w.lobby().tox();
    w.click(bottom_button(state_ui::Artifact));
    w.click(kCharm + "/Page/Grid/Cell_2");
    shoot("pick_charm.png");
}

}  // namespace
