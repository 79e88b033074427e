// The draw result screens on the shipped templates, opened by the draw tab's real buttons:
// the messages that fill them before they start, the reveal with skip and OK, the offer
// to draw again at the repeat price.
#include <gtest/gtest.h>

#include <cmath>

#include <cstdlib>
#include <string>

#include "data/state_main.h"
#include "economy/draw/Shop_Draw_Manager.h"
#include "economy/draw/UI_GetWp.h"
#include "data/game_types.h"
#include "data/services/purse.h"
#include "lobby/draw_tab_world.h"
#include "lobby/lobby_world.h"
#include "platform/engine/engine.h"
#include "platform/runner/presenter.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

namespace {

using lobby_test::LobbyWorld;
using lobby_test::kDrawTab;
using lobby_test::machine;


class ResultWorld : public lobby_test::DrawTabWorld {
public:
    UI_GetWp_11x* multi(const std::string& name) const {
        eh::GameObject* o = newest(name);
        return o ? o->get_component<UI_GetWp_11x>() : nullptr;
    }
    static bool active(const eh::Ref<eh::GameObject>& o) { return o.get() && o->active_in_hierarchy(); }
    static bool gate_open() { return State_Main::instance->UI_ACTIVE; }
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
};

TEST(DrawResults, AGemDrawOfSixtySixFillsTheScreenBeforeItStartsWithTheRepeatPrices) {
    ResultWorld w;
    w.open_shop([](GameData& r) { r.gem = 18000 + 18000; });
    w.click(machine(2) + "/Btn_Draw_66x_2");
    UI_GetWp_11x* s = w.multi("Draw_66");
    ASSERT_NE(s, nullptr);
    // The five messages came in the click, before the screen's first frame.
    EXPECT_EQ(s->TYPE_ARRAY.size(), 66u);
    EXPECT_EQ(s->INDEX_ARRAY.size(), 66u);
    EXPECT_EQ(s->UI_OB_PARTS[65].INDEX_, s->INDEX_ARRAY[65]);
    EXPECT_EQ(s->DRAW_TYPE, 2);
    EXPECT_TRUE(s->Bool_Draw_Repeat);
    EXPECT_EQ(s->nowgem, 18000);
    EXPECT_EQ(s->price_this, (std::array<int32_t, 2>{3000, 18000}));
    EXPECT_EQ(s->Label_Price_Buy[0]->text(), "3,000");
    EXPECT_EQ(s->Label_Price_Buy[1]->text(), "18,000");
    EXPECT_EQ(s->Sprite_Btn_Buy[1]->alpha(), 1.0f);  // exactly the price
    for (int k : s->TYPE_ARRAY) EXPECT_TRUE(k == EqType::Ring || k == EqType::Necklace) << k;
    EXPECT_FALSE(w.gate_open());
}

TEST(DrawResults, SkipShowsOkAtOnceAndOtherwiseOkComesAfterASecond) {
    ResultWorld w;
    w.open_shop([](GameData& r) { r.gem = 1000; });
    w.click(machine(0) + "/Sprite_Alpha_Draw_11x_0");
    UI_GetWp_11x* s = w.multi("Draw_11");
    ASSERT_NE(s, nullptr);
    w.frames(1);
    EXPECT_EQ(s->STATE_THIS, 0);
    EXPECT_TRUE(w.active(s->BTN_SKIP));
    EXPECT_FALSE(w.active(s->BTN_OK));
    EXPECT_LT(s->Revealed, 11);  // the cards turn over one after another
    w.seconds(0.85f);
    EXPECT_EQ(s->STATE_THIS, 0);
    w.seconds(0.2f);
    EXPECT_EQ(s->STATE_THIS, 1);
    EXPECT_FALSE(w.active(s->BTN_SKIP));
    EXPECT_TRUE(w.active(s->BTN_OK));
    EXPECT_EQ(s->Revealed, 11);
    w.click("Popup Root/Draw_11/Panel/BTN_OK");
    EXPECT_TRUE(w.gate_open());

    // Skip before the second: every card and OK at once; the step then changes nothing.
    w.click(machine(0) + "/Sprite_Alpha_Draw_11x_0");
    s = w.multi("Draw_11");
    w.seconds(0.3f);
    w.click("Popup Root/Draw_11/Panel/BTN_SKIP");
    EXPECT_EQ(s->STATE_THIS, 1);
    EXPECT_EQ(s->Revealed, 11);
    EXPECT_TRUE(w.active(s->BTN_OK));
    w.seconds(1.0f);
    EXPECT_EQ(s->STATE_THIS, 1);
    EXPECT_TRUE(w.active(s->BTN_OK));
}

TEST(DrawResults, TheRepeatIsDimmedAndDoesNothingWhenTheGemsFallShortAndDrawsAgainWhenThereAreEnough) {
    ResultWorld w;
    w.open_shop([](GameData& r) { r.gem = 1499; });
    w.click(machine(0) + "/Sprite_Alpha_Draw_11x_0");  // 999 left: 500 yes, 3000 no
    UI_GetWp_11x* s = w.multi("Draw_11");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Sprite_Btn_Buy[0]->alpha(), 1.0f);
    EXPECT_EQ(s->Sprite_Btn_Buy[1]->alpha(), 0.5f);
    w.frames(1);
    w.click("Popup Root/Draw_11/Panel/OB_BTNS_BUY_1/Sprite_Btn_Buy_1");
    EXPECT_EQ(Purse::Get().Balance(BuyType::Gem), 999);
    EXPECT_EQ(w.multi("Draw_11"), s);
    // The 11 again: the next screen opens as this one goes.
    w.click("Popup Root/Draw_11/Panel/OB_BTNS_BUY_0/Sprite_Btn_Buy_0");
    EXPECT_EQ(Purse::Get().Balance(BuyType::Gem), 499);
    UI_GetWp_11x* next = w.multi("Draw_11");
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, s);
    EXPECT_EQ(next->Sprite_Btn_Buy[0]->alpha(), 0.5f);
    w.frames(1);
    EXPECT_EQ(State_Main::instance->UI_ACTIVE.Holds(), 1);  // the new screen's alone
}

TEST(DrawResults, BoxFreeAndTbDrawsOfferNoRepeat) {
    ResultWorld w;
    w.open_shop([](GameData& r) {
        r.Material_Have[material::Draw_Box_Weapon] = 1;
        r.gem = 500;
        r.playerLevel = 18;  // the Tb machine opens with the artifact panel's Tb tab
    });
    // Alone, the way out stands in the middle of the panel (skip first, then OK in its place).
    auto centred = [&](const char* name) {
        eh::GameObject* panel = w.find(std::string("Popup Root/") + name + "/Panel");
        eh::GameObject* skip = w.find(std::string("Popup Root/") + name + "/Panel/BTN_SKIP");
        if (!panel || !skip) return false;
        const eh::Rect p = panel->get_component<eh::Widget>()->drawn_bounds();
        const eh::Rect b = skip->get_component<eh::Widget>()->drawn_bounds();
        return std::abs((b.x + b.w / 2) - (p.x + p.w / 2)) < 1;
    };
    auto offer_shown = [&](const char* name) {
        UI_GetWp_11x* s = w.multi(name);
        EXPECT_TRUE(centred(name)) << name;
        const bool shown = s && (w.active(s->OB_BTNS_BUY[0]) || w.active(s->OB_BTNS_BUY[1]));
        if (eh::GameObject* o = w.newest(name)) o->send("DesThis");
        w.frames(1);
        return shown;
    };
    w.click(machine(0) + "/Sprite_Alpha_Draw_Box_11x_0");
    EXPECT_FALSE(offer_shown("Draw_11"));
    w.click(machine(0) + "/BTN_Free_Draw_0");
    EXPECT_FALSE(offer_shown("Draw_11"));
    w.click(std::string(kDrawTab) + "/Machine_Tb/Sprite_Alpha_TB_Gem_1");
    EXPECT_FALSE(offer_shown("Draw_11"));
    EXPECT_TRUE(w.gate_open());
}

TEST(DrawResults, ACardShowsItsRarityItsGradeAndTheNewMark) {
    ResultWorld w;
    w.open_shop([](GameData& r) {
        r.gem = 100;
        r.Bool_Sword[3] = true;
    });
    w.script_random();
    w.random.floats = {53.34f, 53.34f};  // grade 3 both times (rarity 1)
    w.click(machine(0) + "/Sprite_Alpha_Draw_1x_0");
    eh::GameObject* card = w.newest("Draw_1");
    ASSERT_NE(card, nullptr);
    UI_GetWp& one = *card->get_component<UI_GetWp>();
    EXPECT_EQ(one.Card.INDEX_, 3);
    EXPECT_EQ(one.Card.STAR_, 1);
    EXPECT_FALSE(w.active(one.Card.glow));
    EXPECT_FALSE(w.active(one.Card.OB_NEW));  // owned before: a copy
    EXPECT_EQ(one.Card.Label_Name->text(), "no.3");
    EXPECT_EQ(one.Card.Label_Grade->text(), one.Card.String_Grade);
    EXPECT_FALSE(one.Card.String_Grade.empty());
    card->send("DesThis");
    w.frames(1);
    // A sword of rarity 2 (grade 7, r between 4 and 7's sums) new to the player.
    w.random.floats = {9.0f};
    w.click(machine(0) + "/Sprite_Alpha_Draw_1x_0");
    UI_GetWp& two = *w.newest("Draw_1")->get_component<UI_GetWp>();
    EXPECT_EQ(two.Card.INDEX_, 7);
    EXPECT_EQ(two.Card.STAR_, 2);
    EXPECT_TRUE(w.active(two.Card.glow));
    EXPECT_FLOAT_EQ(two.Card.Sprite_Glow_Color->alpha(), 0.25f);
    EXPECT_TRUE(w.active(two.Card.OB_NEW));
}

// With EH_SCREENSHOT_DIR set: an 11-card screen halfway and done, and a 66-card screen.
TEST(DrawResults, TheScreensDrawOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    ResultWorld w;
    w.open_shop([](GameData& r) {
        r.gem = 4000;
        r.Draw_Eq_Lv[0] = 6;
        r.Draw_Eq_Lv[1] = 8;
    });
    w.click(machine(0) + "/Sprite_Alpha_Draw_11x_0");
    w.seconds(0.45f);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/draw_11_turning.png"));
    w.seconds(1.0f);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/draw_11.png"));
    w.newest("Draw_11")->send("DesThis");
    w.frames(1);
    Purse::Get().Grant(BuyType::Gem, 6000);
    w.click(machine(1) + "/Btn_Draw_66x_1");
    w.seconds(2.0f);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/draw_66.png"));
}

}  // namespace
