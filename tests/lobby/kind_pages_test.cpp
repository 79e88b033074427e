// The artifact panel's pages on the shipped lobby, played as a player does: an artifact
// crafted and a Tb merged by taps, a wing bought, worn and taken off with the keys, a rune
// crafted (and refused after its gold went elsewhere since the redraw), a sword soul worn and
// taken off; with EH_SCREENSHOT_DIR set, each page drawn offscreen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "character/equipment/Eq_Selection.h"
#include "data/game_types.h"
#include "data/services/purse.h"
#include "lobby/lobby_world.h"
#include "platform/runner/presenter.h"
#include "platform/ui/label.h"

namespace {

using lobby_test::kPanels;
using lobby_test::LobbyWorld;

const std::string kArtifactPanel = std::string(kPanels) + "/Inven_9/Lobby_Panel_Artifact/Artifact_Panel";
std::string page(int tab) { return kArtifactPanel + "/UI_INVEN_9_Artifact_" + std::to_string(tab) + "/Page"; }
std::string cell(int tab, int index, int columns = 6) {
    return page(tab) + "/Grid/Grid_Row_" + std::to_string(1 + (index - 1) / columns) + "/Cell_" + std::to_string(index);
}
std::string detail(int tab, const std::string& part) { return page(tab) + "/Detail/" + part; }

std::string text(const LobbyWorld& w, const std::string& path) {
    const eh::GameObject* o = w.find(path);
    const eh::Label* l = o ? o->get_component<eh::Label>() : nullptr;
    return l ? l->text() : "<none at " + path + ">";
}

void press(LobbyWorld& w, eh::Key key) {
    w.input.begin_frame();
    w.input.key_down(key);
    w.engine->step(1.0f / 60);
    w.input.key_up(key);
    w.frames(1);
}

// A hero past every unlock of the panel, no new-item marks, nothing to spend but the fixture's.
void ready(GameData& d) {
    d.playerLevel = 40;
    d.gold = 0;
    d.gem = 0;
    for (size_t k = 0; k < d.RedOn_Equipment.size(); ++k) d.RedOn_Equipment[k] = false;
}

void open_tab(LobbyWorld& w, int tab) {
    w.click(std::string(lobby_test::kBottomBar) + "/Btn_Bot_9");
    w.click(kArtifactPanel + "/Tab_" + std::to_string(tab));
    w.frames(1);
}

TEST(KindPages, AnArtifactIsCraftedAndATbMergedByTaps) {
    LobbyWorld w;
    w.enter([](GameData& d) {
        ready(d);
        d.Eq_11_Artipact_Have[10] = 10;  // a rarity-2 artifact: crafted for 4
        d.Eq_12_Tb_Bool[1] = true;
        d.Eq_12_Tb_Have[1] = 14;
        d.Eq_12_Tb_Bool[2] = false;
    });
    GameData& d = w.record();
    open_tab(w, 1);
    w.click(cell(1, 10, 8));
    EXPECT_EQ(text(w, detail(1, "Buttons/BTN_BUY/Label_Buy_Price")), "10 / 4");
    w.click(detail(1, "Buttons/BTN_BUY/Sprite_Buy"));
    EXPECT_TRUE(d.Eq_11_Artipact_Bool[10]);
    EXPECT_EQ(d.Eq_11_Artipact_Have[10], 6);
    EXPECT_FALSE(w.shown(detail(1, "Buttons/BTN_BUY")));
    EXPECT_EQ(text(w, detail(1, "Label_Level")), "Lv.0");
    // The first plus costs (4 x 0 + 4) x 4 = 16: 6 held, the tap changes nothing.
    EXPECT_EQ(text(w, detail(1, "Buttons/BTN_UPGRADE/Label_Upgrade_Price")), "6 / 16");
    w.click(detail(1, "Buttons/BTN_UPGRADE/Sprite_Upgrade"));
    EXPECT_EQ(d.Eq_11_Artipact_Plus[10], 0);

    // 14 copies, the next Tb not owned: it is unlocked and gets 1, 4 stay.
    open_tab(w, 2);
    w.click(cell(2, 1));
    w.click(detail(2, "BTNS_ALL/BTN_MERGE/Sprite_Merge"));
    EXPECT_EQ(d.Eq_12_Tb_Have[1], 4);
    EXPECT_TRUE(d.Eq_12_Tb_Bool[2]);
    EXPECT_EQ(d.Eq_12_Tb_Have[2], 1);
    EXPECT_EQ(text(w, detail(2, "BTNS_ALL/BTN_MERGE/Label_Merge_Price")), "4/5");
    // The unlocked Tb is worn by its equip button.
    w.click(cell(2, 2));
    w.click(detail(2, "BTNS_ALL/BTN_EQUIP/Sprite_Equip"));
    EXPECT_EQ(d.Equiped_12_Tb, 2);
    EXPECT_TRUE(w.shown(detail(2, "BTNS_ALL/BTN_EQUIPPED")));
}

TEST(KindPages, AWingIsBoughtWornAndTakenOffWithTheKeys) {
    LobbyWorld w;
    w.enter([](GameData& d) {
        ready(d);
        d.Bool_15_Wing[1] = false;
        d.Equiped_15_Wing = 999;  // no wing of the table: the page starts at the first
        d.Material_Have[2] = 500;  // wing 1 costs 500 of material 2
    });
    GameData& d = w.record();
    open_tab(w, 4);
    EXPECT_EQ(text(w, detail(4, "Now_Mat_Row/Label_Now_Mat_0")), "500");
    EXPECT_EQ(Eq_Selection::instance->Selected(EqType::Wing), 1);
    press(w, eh::Key::C);
    EXPECT_TRUE(d.Bool_15_Wing[1]);
    EXPECT_EQ(Purse::Get().Balance(BuyType::Material, 2), 0);
    EXPECT_NE(d.Equiped_15_Wing, 1) << "bought, not worn";
    EXPECT_TRUE(w.shown(detail(4, "Buttons/BTN_EQUIP")));
    press(w, eh::Key::E);
    EXPECT_EQ(d.Equiped_15_Wing, 1);
    EXPECT_TRUE(w.shown(detail(4, "Buttons/BTN_UNEQUIP")));
    press(w, eh::Key::T);
    EXPECT_EQ(d.Equiped_15_Wing, 0);
    EXPECT_FALSE(w.shown(detail(4, "Buttons/BTN_UNEQUIP")));

    // A second buy of an owned wing, or one the purse cannot pay, changes nothing.
    press(w, eh::Key::Right);
    press(w, eh::Key::C);
    EXPECT_FALSE(d.Bool_15_Wing[2]);
}

TEST(KindPages, ARuneCraftReadsThePurseAtTheTapAndASwordSoulIsWornAndTakenOff) {
    LobbyWorld w;
    w.enter([](GameData& d) {
        ready(d);
        d.Eq_18_Bool[1] = false;
        d.Material_Have[77] = 5;  // rune 1: 5 of material 77, 1 of 71 and 2000 gold
        d.Material_Have[71] = 1;
        d.gold = 2000;
        d.Bool_17_SwordSoul[3] = true;
        d.Equiped_17_SwordSoul = 0;
    });
    GameData& d = w.record();
    open_tab(w, 6);
    const std::string face = detail(6, "Buttons/BTN_CRAFT/Sprite_Craft");
    EXPECT_EQ(text(w, detail(6, "Buttons/BTN_CRAFT/Label_CRAFT_Mat1_Price")), "5 / 5");
    // The gold goes elsewhere after the redraw that showed the craft as payable.
    ASSERT_TRUE(Purse::Get().Pay(BuyType::Gold, 1));
    w.click(face);
    EXPECT_FALSE(d.Eq_18_Bool[1]);
    EXPECT_EQ(Purse::Get().Balance(BuyType::Material, 77), 5);
    ASSERT_TRUE(Purse::Get().Grant(BuyType::Gold, 1));
    w.click(face);
    EXPECT_TRUE(d.Eq_18_Bool[1]);
    EXPECT_EQ(Purse::Get().Balance(BuyType::Material, 77), 0);
    EXPECT_EQ(Purse::Get().Balance(BuyType::Material, 71), 0);
    EXPECT_EQ(Purse::Get().Balance(BuyType::Gold), 0);
    EXPECT_TRUE(w.shown(detail(6, "Buttons/BTN_UPGRADE")));
    EXPECT_EQ(text(w, detail(6, "Label_Level")), "Lv.0");

    open_tab(w, 5);
    w.click(cell(5, 3));
    w.click(detail(5, "Buttons/BTN_EQUIP/Sprite_Equip"));
    EXPECT_EQ(d.Equiped_17_SwordSoul, 3);
    w.click(detail(5, "Buttons/BTN_UNEQUIP/Sprite_Unequip"));
    EXPECT_EQ(d.Equiped_17_SwordSoul, 0);
    // One not owned offers no equip; its shortcut opens the craft panel's sword-soul page at
    // its rarity (sword soul 4 is of rarity 2: sub-tab 1).
    w.click(cell(5, 4));
    EXPECT_FALSE(w.shown(detail(5, "Buttons/BTN_EQUIP")));
    EXPECT_TRUE(w.shown(detail(5, "Buttons/BTN_LOCKED")));
    w.click(detail(5, "Buttons/BTN_CRAFT_INVEN/Sprite_Craft_Inven"));
    EXPECT_EQ(w.lobby().State_UI, state_ui::Craft);
    EXPECT_EQ(*w.lobby().Tab("State_Inven_15_Craft"), 3);
    EXPECT_EQ(*w.lobby().Tab("State_Inven_15_3"), 1);
}

// The Tb page's totals: every owned Tb's attack, defence and hit points (with their level
// growth), the worn one's damage; a value above 0 in green, and a merge or a wear redraws them.
TEST(KindPages, TheTbTotalsFollowAMergeAndTheWornTb) {
    LobbyWorld w;
    w.enter([](GameData& d) {
        ready(d);
        d.Eq_12_Tb_Bool[1] = true;
        d.Eq_12_Tb_Have[1] = 5;
        d.Eq_12_Tb_Lv[1] = 3;
        d.Eq_12_Tb_Bool[2] = false;
        d.Equiped_12_Tb = 0;
    });
    const auto row = [&](int k) { return detail(2, "SkinCL_Tb/Rows/Row_" + std::to_string(k)); };
    const auto green = [&](int k) {
        const eh::GameObject* o = w.find(row(k));
        const eh::Label* l = o ? o->get_component<eh::Label>() : nullptr;
        return l && l->color().r < 0.7f && l->color().g > 0.95f && l->color().b < 0.5f;
    };
    open_tab(w, 2);
    ASSERT_TRUE(w.shown(detail(2, "SkinCL_Tb")));
    // Tb 1 at level 3: attack 5, defence 2, hit points 50 + 10 x 3; none worn.
    const char* before[] = {"+0%", "+5", "+2", "+80"};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(text(w, row(k)), before[k]) << k;
    EXPECT_FALSE(green(0));
    EXPECT_TRUE(green(1));

    // Five copies merge into Tb 2 (level 0: 10, 4, 100), which is then worn for its 2%.
    w.click(cell(2, 1));
    w.click(detail(2, "BTNS_ALL/BTN_MERGE/Sprite_Merge"));
    ASSERT_TRUE(w.record().Eq_12_Tb_Bool[2]);
    const char* merged[] = {"+0%", "+15", "+6", "+180"};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(text(w, row(k)), merged[k]) << k;
    w.click(cell(2, 2));
    w.click(detail(2, "BTNS_ALL/BTN_EQUIP/Sprite_Equip"));
    EXPECT_EQ(text(w, row(0)), "+2%");
    EXPECT_TRUE(green(0));
}

// With EH_SCREENSHOT_DIR set, each of the six pages drawn offscreen.
TEST(KindPages, EveryPageDrawsOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    LobbyWorld w;
    w.enter([](GameData& d) {
        ready(d);
        d.gold = 1500;
        d.gem = 250;
        for (int k = 1; k <= 12; ++k) d.Eq_11_Artipact_Have[static_cast<size_t>(k)] = 3 * k;
        for (int k = 1; k <= 5; ++k) {
            d.Eq_11_Artipact_Bool[static_cast<size_t>(k)] = true;
            d.Eq_11_Artipact_Plus[static_cast<size_t>(k)] = k;
            d.Eq_12_Tb_Bool[static_cast<size_t>(k)] = true;
            d.Eq_12_Tb_Have[static_cast<size_t>(k)] = 9 - k;
            d.Eq_12_Tb_Lv[static_cast<size_t>(k)] = 2 * k;
            d.Eq_13_Soul_Bool[static_cast<size_t>(k)] = k % 2 == 1;
            d.Bool_17_SwordSoul[static_cast<size_t>(k)] = true;
            d.Eq_18_Bool[static_cast<size_t>(k)] = true;
            d.Eq_18_Lv[static_cast<size_t>(k)] = k;
        }
        d.Equiped_12_Tb = 2;
        d.Bool_15_Wing[1] = true;
        d.Equiped_15_Wing = 1;
        d.Equiped_17_SwordSoul = 2;
        d.Material_Have[2] = 120;
        d.Material_Have[77] = 3;
        d.Material_Have[71] = 4;
    });
    struct Shot {
        int tab, index, columns;
        const char* file;
    } shots[] = {{1, 2, 8, "artifact.png"}, {2, 3, 6, "tb.png"},  {3, 2, 6, "soul.png"},
                 {4, 1, 6, "wing.png"},     {5, 2, 6, "sword_soul.png"}, {6, 7, 6, "rune.png"}};
    for (const Shot& s : shots) {
        open_tab(w, s.tab);
        w.click(cell(s.tab, s.index, s.columns));
        w.frames(2);
        presenter.draw(*w.engine);
        EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/pages_" + s.file));
        w.lobby().tox();
        w.frames(1);
    }
}

}  // namespace
