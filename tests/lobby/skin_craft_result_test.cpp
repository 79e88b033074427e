// The skin craft's result, crafted by a click on the craft panel's real skin row: the card
// dealt face down on a screen of its own that keeps the lobby modal, turned over by a tap
// (which marks it), by skip or by itself, then closed with OK.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/services/purse.h"
#include "data/state_main.h"
#include "economy/draw/Shop_Draw_Manager.h"
#include "lobby/equipment/UI_GetWp_Skin.h"
#include "lobby/lobby_world.h"
#include "lobby/panels/craft/Craft_Panel.h"
#include "platform/runner/presenter.h"
#include "platform/ui/label.h"

namespace {

using lobby_test::LobbyWorld;

constexpr const char* kResult = "Popup Root/Skin_Craft/Panel";
std::string skin_row(int j) {
    return std::string(lobby_test::kPanels) + "/Inven_15/Lobby_Panel_Craft/Craft_Panel/UI_INVEN_15_Craft_2/Craft_Page/Row_" +
           std::to_string(j) + "/Btn_Craft_" + std::to_string(j);
}

class SkinCraftWorld : public LobbyWorld {
public:
    // Skins 2 and 3 (rows 1 and 2; a new hero wears skin 1) each take five of material 66,
    // one 71 and 1,000 gold: enough for both.
    void open_skin_page() {
        online.Social().signed_in = true;
        enter([](GameData& r) {
            r.playerLevel = 20;
            r.gold = 2000;
            r.Material_Have[66] = 10;
            r.Material_Have[71] = 2;
        });
        lobby().SelectBot(state_ui::Craft);
        lobby_test::panel<Craft_Panel>().totap_inven_15(2);
        frames(1);
    }
    UI_GetWp_Skin* result() const {
        eh::GameObject* o = newest("Skin_Craft");
        return o ? o->get_component<UI_GetWp_Skin>() : nullptr;
    }
    std::string at(const char* name) const { return std::string(kResult) + "/" + name; }
    static bool gate_open() { return State_Main::instance->UI_ACTIVE; }
};

TEST(SkinCraftResult, ATapTurnsTheCardAndMarksItWhileTheLobbyBehindRefusesInputUntilOk) {
    SkinCraftWorld w;
    w.open_skin_page();
    w.click(skin_row(1));
    ASSERT_TRUE(w.stored_record().Bool_Skin[2]);
    EXPECT_EQ(w.standing("Skin_Craft"), 1);
    EXPECT_EQ(w.standing("Draw_1"), 0) << "the shared one-card result stays for the other draws";
    UI_GetWp_Skin* r = w.result();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Card.EQ_TYPE, EqType::Skin);
    EXPECT_EQ(r->Card.INDEX_, 2);
    EXPECT_EQ(r->Card.NEW_, 1);
    EXPECT_EQ(r->Card.Label_Name->text(), DataBaseScript::instance->Get_Name_Equipment(EqType::Skin, 2));
    EXPECT_EQ(r->Card.Label_Grade->text(), "no.2");
    EXPECT_FALSE(w.gate_open());
    // Dealt face down: the cover and skip, no face, no mark, no OK.
    EXPECT_TRUE(w.shown(w.at("Card/Card_Cover")));
    EXPECT_FALSE(w.shown(w.at("Card/Card_Face")));
    EXPECT_FALSE(w.shown(w.at("Card/OB_ELECT_0")));
    EXPECT_TRUE(w.shown(w.at("BTN_SKIP")));
    EXPECT_FALSE(w.shown(w.at("BTN_OK")));

    // The craft row behind takes no click while the result stands.
    w.click(skin_row(2));
    EXPECT_FALSE(w.stored_record().Bool_Skin[3]);
    EXPECT_EQ(w.standing("Skin_Craft"), 1);

    w.click(w.at("Card/Card_Cover"));
    EXPECT_TRUE(w.shown(w.at("Card/Card_Face")));
    EXPECT_FALSE(w.shown(w.at("Card/Card_Cover")));
    EXPECT_TRUE(w.shown(w.at("Card/OB_ELECT_0")));
    EXPECT_TRUE(w.shown(w.at("Card/Card_Face/OB_NEW")));
    EXPECT_TRUE(w.shown(w.at("Card/UIEF_Equipment_Up"))) << "the turn's burst under the card";
    EXPECT_FALSE(w.shown(w.at("BTN_SKIP")));
    EXPECT_TRUE(w.shown(w.at("BTN_OK")));
    // The turn's own clock running out later changes nothing.
    w.frames(90);
    EXPECT_TRUE(w.shown(w.at("Card/OB_ELECT_0")));

    w.click(w.at("BTN_OK"));
    EXPECT_EQ(w.standing("Skin_Craft"), 0);
    EXPECT_TRUE(w.gate_open());
    w.click(skin_row(2));
    EXPECT_TRUE(w.stored_record().Bool_Skin[3]) << "the lobby takes input again";
    EXPECT_EQ(w.standing("Skin_Craft"), 1);
}

TEST(SkinCraftResult, SkipOrTheClockTurnsTheCardUnmarkedAndACopyIsNotNew) {
    SkinCraftWorld w;
    w.open_skin_page();
    int copies = 0;
    for (const bool skip : {true, false}) {
        SCOPED_TRACE(skip ? "skip" : "the clock");
        // A second one of the worn skin 1 (its row offers no craft): a copy.
        Shop_Draw_Manager::instance->tocraft_skin(1);
        EXPECT_EQ(w.stored_record().Materials_Skin[1], ++copies);
        UI_GetWp_Skin* r = w.result();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Card.NEW_, 0);
        if (skip) {
            w.click(w.at("BTN_SKIP"));
        } else {
            w.frames(60);  // 1 s: still face down
            EXPECT_FALSE(w.shown(w.at("Card/Card_Face")));
            w.frames(15);
        }
        EXPECT_TRUE(w.shown(w.at("Card/Card_Face")));
        EXPECT_FALSE(w.shown(w.at("Card/OB_ELECT_0")));
        EXPECT_FALSE(w.shown(w.at("Card/Card_Face/OB_NEW")));
        EXPECT_TRUE(w.shown(w.at("BTN_OK")));
        // Return closes what shows.
        w.input.begin_frame();
        w.input.key_down(eh::Key::Return);
        w.engine->step(1.0f / 60);
        w.input.key_up(eh::Key::Return);
        w.frames(1);
        EXPECT_EQ(w.standing("Skin_Craft"), 0);
        EXPECT_TRUE(w.gate_open());
    }
}

// With EH_SCREENSHOT_DIR set: the result face down, and turned over by a tap.
TEST(SkinCraftResult, TheResultOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    SkinCraftWorld w;
    w.open_skin_page();
    w.click(skin_row(1));
    w.frames(2);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/skin_craft_covered.png"));
    w.click(w.at("Card/Card_Cover"));
    w.frames(60);  // the burst gone
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/skin_craft_revealed.png"));
}

}  // namespace
