// The shop's draw tab in the lobby as the game assembles it: the shipped screen's buttons
// pay through the wallet, roll, grant, open the result screens and save.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/state_main.h"
#include "economy/draw/Shop_Draw_Manager.h"
#include "data/game_types.h"
#include "data/services/purse.h"
#include "lobby/draw_tab_world.h"
#include "lobby/lobby_world.h"
#include "platform/engine/engine.h"
#include "platform/runner/presenter.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

using lobby_test::LobbyWorld;
using lobby_test::kDrawTab;
using lobby_test::machine;


class DrawWorld : public lobby_test::DrawTabWorld {
public:
    Shop_Draw_Manager& shop() { return *Shop_Draw_Manager::instance; }
    float alpha(const std::string& path) const { return find(path)->get_component<eh::Sprite>()->alpha(); }
    std::string text(const std::string& path) const { return find(path)->get_component<eh::Label>()->text(); }
    // Closes every result screen as OK would.
    void close_results() {
        if (eh::GameObject* root = find("Popup Root"))
            for (eh::GameObject* c : root->transform().children())
                if (!c->destroyed()) c->send("DesThis");
        frames(1);
    }
};

TEST(DrawTab, PricesShowOnTheTabAndADrawWithoutTheGemsTakesNothing) {
    DrawWorld w;
    w.open_shop([](GameData& r) { r.gem = 499; });
    EXPECT_EQ(w.text(machine(0) + "/Sprite_Alpha_Draw_1x_0/Label_Price_Draw_1x_0"), "50");
    EXPECT_EQ(w.text(machine(1) + "/Sprite_Alpha_Draw_11x_1/Label_Price_Draw_11x_1"), "1000");
    EXPECT_EQ(w.text(machine(2) + "/Sprite_Alpha_Draw_11x_2/Label_Price_Draw_11x_2"), "3000");
    EXPECT_EQ(w.shop().Price_Draw_66x[2], 18000);
    EXPECT_EQ(w.text(std::string(kDrawTab) + "/Machine_Tb/Sprite_Alpha_TB_Mat_1/Label_Price_TB_Mat_1"), "550");
    EXPECT_EQ(w.alpha(machine(0) + "/Sprite_Alpha_Draw_1x_0"), 1.0f);
    EXPECT_EQ(w.alpha(machine(0) + "/Sprite_Alpha_Draw_11x_0"), 0.5f);
    EXPECT_EQ(w.alpha(machine(0) + "/Btn_Draw_66x_0"), 0.5f);  // 3000 gems, 499 held
    EXPECT_EQ(w.text(machine(0) + "/Label_Lv_Draw_0"), "Lv.0");
    EXPECT_EQ(w.text(machine(0) + "/Label_Lv_Exp_0"), "0 / 20");

    // Each refusal takes nothing and says what was short.
    const auto warning = [&] {
        w.frames(1);
        eh::GameObject* t = w.newest("Toast_Warning");
        return t ? t->get_component_in_children<eh::Label>()->text() : std::string("<no toast>");
    };
    const GameData before = w.record();
    w.click(machine(0) + "/Sprite_Alpha_Draw_11x_0");
    EXPECT_EQ(warning(), "Not enough gems");
    w.close_results();
    w.click(machine(1) + "/Btn_Draw_66x_1");  // 6000 for the armour machine
    EXPECT_EQ(warning(), "Not enough gems");
    w.close_results();
    w.click(machine(0) + "/Sprite_Alpha_Draw_Box_11x_0");  // no box
    EXPECT_EQ(warning(), "Not enough draw boxes");
    EXPECT_EQ(Purse::Get().Balance(BuyType::Gem), 499);
    EXPECT_EQ(w.standing("Draw_11") + w.standing("Draw_66"), 0);
    EXPECT_EQ(w.record().Infor_Get_Eq_all, before.Infor_Get_Eq_all);
    EXPECT_EQ(w.record().Bool_Sword, before.Bool_Sword);
}

TEST(DrawTab, AnElevenDrawCrossingALevelRollsEveryItemAtTheStartingLevel) {
    DrawWorld w;
    w.open_shop([](GameData& r) {
        r.gem = 500;
        r.Draw_Eq_Exp[0] = 11;  // 9 items short of level 1
    });
    w.script_random();
    // 58 gives grade 3 at level 0 (30..4 add up to 53.3) and grade 4 at level 1 (to 106.7).
    w.random.floats.assign(11, 58.0f);
    const int owned_before = w.record().Have_Sword[3];
    const int counted = w.record().Infor_Get_Eq_all;
    ASSERT_FALSE(w.record().Bool_Sword[3]);
    w.click(machine(0) + "/Sprite_Alpha_Draw_11x_0");
    EXPECT_TRUE(w.random.floats.empty());
    EXPECT_EQ(Purse::Get().Balance(BuyType::Gem), 0);  // exactly the price: nothing left
    ASSERT_EQ(w.standing("Draw_11"), 1);
    auto* screen = w.newest("Draw_11");
    // Whatever receiver shows the cards, the arrays arrive as drawn: eleven swords of grade 3,
    // new the first time only.
    const GameData& r = w.record();
    EXPECT_TRUE(r.Bool_Sword[3]);
    EXPECT_EQ(r.Have_Sword[3], owned_before + 10);
    EXPECT_FALSE(r.Bool_Sword[4]);
    EXPECT_TRUE(r.RedOn_Equipment[EqType::Sword]);
    // The level came once the wallet was saved: 11 + 11 = 22, 20 for level 1, 2 left.
    EXPECT_EQ(r.Draw_Eq_Lv[0], 1);
    EXPECT_EQ(r.Draw_Eq_Exp[0], 2);
    EXPECT_EQ(r.gem, 0);
    EXPECT_EQ(r.Infor_Get_Eq_all, counted + 11);
    EXPECT_EQ(w.text(machine(0) + "/Label_Lv_Draw_0"), "Lv.1");
    EXPECT_EQ(w.text(machine(0) + "/Label_Lv_Exp_0"), "2 / 45");
    (void)screen;
}

TEST(DrawTab, BoxDrawsTheDaysFreeDrawAndTheTbMachine) {
    DrawWorld w;
    w.open_shop([](GameData& r) {
        r.Material_Have[material::Draw_Box_Accessory] = 6;
        r.bcoin = 550;
        r.gem = 50;
        r.TB_DRAW_EXP = 49;  // one short of Tb level 1
        r.playerLevel = 18;  // the Tb machine opens with the artifact panel's Tb tab
    });
    const int tb_counted = w.record().Infor_Get_Tb_all;
    w.click(machine(2) + "/Sprite_Alpha_Draw_Box_66x_2");
    EXPECT_EQ(Purse::Get().Balance(BuyType::Material, material::Draw_Box_Accessory), 0);
    EXPECT_EQ(w.standing("Draw_66"), 1);
    // One item at a time, one level a call: 20 for level 1, 45 for level 2, 1 left.
    EXPECT_EQ(w.record().Draw_Eq_Lv[2], 2);
    EXPECT_EQ(w.record().Draw_Eq_Exp[2], 1);
    w.close_results();

    // The day's free draw, paid through the reward dispatch (which counts the view): the
    // flag hides its button; the grant pays again if called anyway.
    ASSERT_TRUE(w.shown(machine(1) + "/BTN_Free_Draw_1"));
    const double views = w.record().Infor_ViewVideo;
    w.click(machine(1) + "/BTN_Free_Draw_1");
    EXPECT_TRUE(w.record().Daily_Item_End[3]);
    EXPECT_DOUBLE_EQ(w.record().Infor_ViewVideo, views + 1);
    EXPECT_FALSE(w.shown(machine(1) + "/BTN_Free_Draw_1"));
    EXPECT_EQ(w.standing("Draw_11"), 1);
    w.close_results();
    const int drawn = w.record().Infor_Get_Eq_all;
    w.shop().ads_eq_11x_end(1);
    EXPECT_EQ(w.record().Infor_Get_Eq_all, drawn + 11);
    w.close_results();

    // Tb: the roll comes before the level check, so the item that raises the level is
    // still drawn at level 0 (r = 100: step 1, item 0 + 1).
    w.script_random();
    w.random.floats = {100.0f};
    const std::string tb = std::string(kDrawTab) + "/Machine_Tb";
    w.click(tb + "/Sprite_Alpha_TB_Gem_0");
    EXPECT_TRUE(w.record().Eq_12_Tb_Bool[1]);
    EXPECT_EQ(w.record().TB_DRAW_LV, 1);
    EXPECT_EQ(w.record().TB_DRAW_EXP, 0);
    EXPECT_EQ(w.record().gem, 0);
    EXPECT_EQ(w.standing("Draw_1"), 1);
    w.close_results();
    // Eleven for 550 B-coins, each one step above the new level.
    w.random.floats.assign(11, 50.0f);  // step 2
    w.click(tb + "/Sprite_Alpha_TB_Mat_1");
    EXPECT_EQ(w.record().bcoin, 0);
    EXPECT_TRUE(w.record().Eq_12_Tb_Bool[3]);
    EXPECT_EQ(w.record().Eq_12_Tb_Have[3], 10);
    EXPECT_EQ(w.record().TB_DRAW_EXP, 11);
    EXPECT_EQ(w.record().Infor_Get_Tb_all, tb_counted + 12);
    EXPECT_EQ(w.standing("Draw_11"), 1);
}

TEST(DrawGrants, AnOwnedItemGainsACopyAndANewOneItsFlagAndMark) {
    DrawWorld w;
    w.open_shop([](GameData& r) {
        r.Bool_Sword[7] = true;
        r.RedOn_Equipment[EqType::Sword] = false;
    });
    const int counted = w.record().Infor_Get_Eq_all;
    Shop_Draw_Manager::GET_EQ_GET(EqType::Sword, 7);
    EXPECT_EQ(w.record().Have_Sword[7], 1);
    EXPECT_FALSE(w.record().RedOn_Equipment[EqType::Sword]);
    Shop_Draw_Manager::GET_EQ_GET(EqType::Ring, 2);
    EXPECT_TRUE(w.record().Bool_Ring[2]);
    EXPECT_EQ(w.record().Have_Ring[2], 0);
    EXPECT_TRUE(w.record().RedOn_Equipment[EqType::Ring]);
    EXPECT_EQ(w.record().Infor_Get_Eq_all, counted + 2);
    // The field's drop saves as well: the stored record has it.
    Shop_Draw_Manager::GET_EQ_DROP(EqType::Tb, 4);
    EXPECT_TRUE(w.stored_record().Eq_12_Tb_Bool[4]);
}

}  // namespace

namespace {

// With EH_SCREENSHOT_DIR set: the draw tab, and the result screen of an 11-item draw.
TEST(DrawTab, TheTabAndAnElevenResultDrawOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    DrawWorld w;
    w.open_shop([](GameData& r) {
        r.gem = 1200;
        r.Material_Have[material::Draw_Box_Weapon] = 3;
        r.Draw_Eq_Lv[0] = 4;
    });
    w.frames(2);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/draw_tab.png"));
    w.click(machine(0) + "/Sprite_Alpha_Draw_11x_0");
    w.frames(90);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/draw_11.png"));
}

}  // namespace
