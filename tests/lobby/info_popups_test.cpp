// The lobby's information popups: the odds layout worked by hand, the odds popup and the Tb
// view opened by the draw tab's real buttons, and the weapon-option popup.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/state_main.h"
#include "frontend/popups/EffectManager.h"
#include "lobby/info_popups/Draw_Odds.h"
#include "lobby/info_popups/Infor_Popup_Draw.h"
#include "lobby/info_popups/UI_Skill_Infor.h"
#include "lobby/draw_tab_world.h"
#include "lobby/lobby_world.h"
#include "platform/engine/engine.h"
#include "platform/runner/presenter.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

using lobby_test::LobbyWorld;
using lobby_test::kDrawTab;

// Each popup test starts a fresh lobby, adjusts the saved record through a callback, opens a popup
// by tap or through EffectManager, and then reads labels, sprites and pages from the popup
// component. Expected numbers are worked by hand, while names, colours and icons are looked up in
// DataBaseScript. The popups share one gate in State_Main: it closes while a popup stands and
// opens again after Btn_OK, so a test that reopens a popup closes the first one beforehand.
constexpr const char* kPopups = "Popup Root";

class InfoWorld : public lobby_test::DrawTabWorld {
public:
    // Gives null when no Draw_Odds object stands, so callers assert on the result before reading
    // pages. The same popup serves the equipment machines and the Tb machine; which page is active
    // tells them apart.
    Infor_Popup_Draw* odds() const {
        eh::GameObject* o = newest("Draw_Odds");
        return o ? o->get_component<Infor_Popup_Draw>() : nullptr;
    }
    static std::string text(const eh::Ref<eh::Label>& l) { return l.get() ? l->text() : "<none>"; }
    // Reads the singleton directly, so the world must have entered the lobby first.
    static bool gate_open() { return State_Main::instance->UI_ACTIVE; }
};

// The layout walks from the top grade down and hands out 100 percent. Grade 1 never uses its own
// share; it takes what the others leave.
TEST(DrawOddsLayout, RareGradesFirstTheCrossingGradeGetsWhatFitsAndGradeOneTheRest) {
    struct Case {
        const char* what;
        std::vector<float> share, shown;  // by grade, entry 0 unused
    };
    // In the first case 20 + 30 + 40 = 90, so grade 1 shows 10 although its share says 99. In the
    // second, 25 + 30 leaves 45 for grade 2's 60. In the negative case 30 + 0 + 50 leaves 20;
    // subtracting the -20 instead would wrongly leave 40.
    const std::vector<Case> cases = {
        {"all fit: grade 1 takes the rest", {0, 99, 40, 30, 20}, {0, 10, 40, 30, 20}},
        {"grade 2 crosses 100", {0, 0, 60, 30, 25}, {0, 0, 45, 30, 25}},
        {"grade 3 crosses, grade 2 below it shows 0", {0, 0, 50, 70, 40}, {0, 0, 0, 60, 40}},
        {"the top grade alone passes 100", {0, 0, 5, 5, 130}, {0, 0, 0, 0, 100}},
        {"a negative share counts as none", {0, 0, 50, -20, 30}, {0, 20, 50, 0, 30}},
        {"nothing at all: grade 1 is sure", {0, 0, 0, 0}, {0, 100, 0, 0}},
    };
    for (const Case& c : cases) {
        const std::vector<float> got = Lay_Out_Draw_Odds(c.share);
        // The size must match before the loop indexes both vectors; a mismatch ends the test here.
        ASSERT_EQ(got.size(), c.shown.size()) << c.what;
        // Starts at grade 1 because entry 0 carries no meaning, and allows a small tolerance for
        // float subtraction.
        for (size_t g = 1; g < got.size(); ++g) EXPECT_NEAR(got[g], c.shown[g], 1e-4) << c.what << ", grade " << g;
    }
}

TEST(DrawOddsPopup, TheWeaponMachineAtLevelsZeroAndOneAndTheGateItHolds) {
    InfoWorld w;
    w.open_shop([](GameData& r) { r.Draw_Eq_Lv[0] = 0; });
    // Confirms the gate is open beforehand, so the closed gate after the tap can be put down to
    // the popup.
    ASSERT_TRUE(w.gate_open());
    w.click(std::string(kDrawTab) + "/Machine_0/Btn_Odds_0");
    Infor_Popup_Draw* p = w.odds();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(w.gate_open());
    EXPECT_TRUE(p->Page_Equipment->active_self());
    EXPECT_FALSE(p->Page_Tb->active_self());
    // Only the end of the label is checked, since the text before the bracket is not what this
    // test fixes.
    EXPECT_EQ(w.text(p->Label_Draw_Level).find(") Level 0") != std::string::npos, true) << w.text(p->Label_Draw_Level);
    // Level 0, by hand: grades 2..30 weigh 91.66922 in all, so grade 1 is left 8.33078.
    EXPECT_EQ(w.text(p->Label_Persents[2]), "40%");
    // The small grades pin the number format: five decimals are kept for fractions, while whole
    // values such as 40% carry none.
    EXPECT_EQ(w.text(p->Label_Persents[10]), "0.45000%");
    EXPECT_EQ(w.text(p->Label_Persents[30]), "0.00001%");
    EXPECT_EQ(w.text(p->Label_Persents[1]), "8.33078%");
    EXPECT_EQ(w.text(p->Label_Grade_Names[1]), DataBaseScript::instance->Get_String_Grade_Name(EqType::Sword, 1));
    EXPECT_EQ(p->Label_Grade_Names[25]->color(), DataBaseScript::instance->Get_Color_By_Grade(25));
    w.click(std::string(kPopups) + "/Draw_Odds/Panel/Btn_OK");
    EXPECT_TRUE(w.gate_open());
    EXPECT_EQ(w.standing("Draw_Odds"), 0);

    // Level 1 doubles every weight: grades 30..4 reach 53.33844, grade 3 (50) crosses 100 and
    // shows the 46.66156 that fit, grade 2 and grade 1 nothing.
    w.record().Draw_Eq_Lv[0] = 1;
    // The level was changed in the record while no popup stood, so this tap also shows that the
    // odds are worked out again at each opening.
    w.click(std::string(kDrawTab) + "/Machine_0/Btn_Odds_0");
    // The earlier pointer belonged to the popup that was closed, so it has to be fetched again.
    p = w.odds();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(w.text(p->Label_Persents[4]), "30%");
    EXPECT_EQ(w.text(p->Label_Persents[3]), "46.66156%");
    // Grade 2 would weigh 80 at this level, yet nothing is left once grade 3 has been cut to fit.
    EXPECT_EQ(w.text(p->Label_Persents[2]), "0%");
    EXPECT_EQ(w.text(p->Label_Persents[1]), "0%");
}

TEST(TbView, BelowTheTopLevelAndAtLevelMax) {
    InfoWorld w;
    w.open_shop([](GameData& r) {
        r.TB_DRAW_LV = 2;
        r.TB_DRAW_EXP = 75;
        r.playerLevel = 18;  // the Tb machine opens with the artifact panel's Tb tab
    });
    w.click(std::string(kDrawTab) + "/Machine_Tb/Btn_Odds_Tb");
    Infor_Popup_Draw* p = w.odds();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->Page_Tb->active_self());
    EXPECT_FALSE(p->Page_Equipment->active_self());
    const UI_TB_VIEW& v = p->Tb_View;
    // Level 2 needs (2 + 1)^2 * 50 = 450.
    EXPECT_EQ(w.text(v.Label_Draw_Exp), "75 / 450");
    // The bar is the same fraction as the label, 75 / 450, or about 0.167.
    EXPECT_NEAR(v.Bar_Exp->fill_amount(), 75.0f / 450.0f, 1e-5);
    EXPECT_NE(w.text(v.Label_Draw_Lv).find(") Level 2"), std::string::npos);
    // Step s gives Tb s + level.
    EXPECT_EQ(w.text(v.Label_No_Items[0]), "no.3");
    EXPECT_EQ(w.text(v.Label_Persent_Items[0]), "40%");
    // The arrays start at 0 while steps start at 1, so index 8 is step 9, and 9 + 2 gives Tb 11.
    EXPECT_EQ(w.text(v.Label_No_Items[8]), "no.11");
    EXPECT_EQ(w.text(v.Label_Persent_Items[8]), "0.001%");
    EXPECT_EQ(v.Sprite_Icon_Items[8]->sprite_name(), DataBaseScript::instance->Get_Sprite_Name_Eq(EqType::Tb, 11));

    // A copy is changed, so the top level can be described directly without touching the running
    // lobby's record or reopening the popup.
    GameData max = w.record();
    max.TB_DRAW_LV = 10;
    max.TB_DRAW_EXP = 12;
    const Tb_View top = Describe_Tb_View(*DataBaseScript::instance, max);
    EXPECT_EQ(top.level, "Level MAX");
    EXPECT_EQ(top.exp, "");
    // At the top level the bar is full whatever experience is stored; the 12 set above shows
    // nowhere.
    EXPECT_EQ(top.bar, 1.0f);
}

TEST(OptionInfoPopup, NameTextAndRangeOfAnOptionAndOptionZeroOnlyRecolours) {
    InfoWorld w;
    w.enter();
    const DataBaseScript& db = *DataBaseScript::instance;
    EffectManager::instance->SystemMessage_Infor_Skill(1);
    eh::GameObject* o = w.newest("Skill_Info");
    ASSERT_NE(o, nullptr);
    UI_Skill_Infor* p = o->get_component<UI_Skill_Infor>();
    EXPECT_FALSE(w.gate_open());
    // The database entry holds the name at index 0 and the description at index 1.
    EXPECT_EQ(w.text(p->Label_Get_Sp_Name), db.Get_Name_Weapon_Sp(1)[0]);
    EXPECT_EQ(w.text(p->Label_Get_Sp_Infor), db.Get_Name_Weapon_Sp(1)[1]);
    EXPECT_EQ(p->Sprite_Get_Sp->sprite_name(), "sk_1");
    // Option 1 is worth 5 a star: 10 at rarity 2, 25 at rarity 5, in percent.
    const std::string prefix = db.Get_String_Weapon_F_Back(1)[0];
    // The colour tags are compared literally because they are part of the label's text; each wraps
    // only its number, leaving the percent sign outside.
    EXPECT_EQ(w.text(p->Label_Get_Sp_Range), "(" + prefix + "[00FF00FF]10[-]%~[DC00FFFF]25[-]%)");
    // The popup's own range line leaves the labels it does not own alone.
    EXPECT_EQ(p->Range.Data_Values, w.text(p->Label_Get_Sp_Range));
    w.click(std::string(kPopups) + "/Skill_Info/Panel/Btn_OK");
    EXPECT_TRUE(w.gate_open());

    EffectManager::instance->SystemMessage_Infor_Skill(0);
    p = w.newest("Skill_Info")->get_component<UI_Skill_Infor>();
    EXPECT_EQ(w.text(p->Label_Get_Sp_Name), "");
    EXPECT_EQ(w.text(p->Label_Get_Sp_Range), "");
    EXPECT_EQ(p->Label_Get_Sp_Name->color(), db.Get_Color_Star(1));
}

TEST(OptionInfoPopup, TheWeaponScreensSlotButtonOpensItForTheRolledOptionOnly) {
    InfoWorld w;
    // Sword 1 is owned and worn with option 7 in its first slot and 0 in its second, which counts
    // as empty, so one screen covers both cases.
    w.enter([](GameData& r) {
        r.Bool_Sword[1] = true;
        r.Equiped_Sword = 1;
        r.Elemental_1_Sword[1] = 7;
        r.Elemental_1_Sword_Rare[1] = 3;
        r.Elemental_2_Sword[1] = 0;
    });
    w.click(std::string(lobby_test::kBottomBar) + "/Btn_Bot_2");
    w.frames(1);
    const std::string slots = std::string(lobby_test::kPanels) + "/Inven_2/UI_INVEN_2_Equipment_1/Page/Detail/";
    ASSERT_TRUE(w.shown(slots + "Slot_1/Btn_Sp_Info_1"));
    EXPECT_FALSE(w.shown(slots + "Slot_2/Btn_Sp_Info_2")) << "an empty slot has nothing to explain";
    w.click(slots + "Slot_1/Btn_Sp_Info_1");
    eh::GameObject* o = w.newest("Skill_Info");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->get_component<UI_Skill_Infor>()->INDEX_, 7);
    // The other kinds' options are not weapon options: no button there.
    w.click(std::string(lobby_test::kPanels) + "/Inven_2/Tab_3/Sprite_Tap_2_Equipment_3");
    EXPECT_FALSE(w.shown(std::string(lobby_test::kPanels) + "/Inven_2/UI_INVEN_2_Equipment_3/Page/Detail/Slot_1/Btn_Sp_Info_1"));
}

// With EH_SCREENSHOT_DIR set: the weapon machine's odds and the Tb view.
TEST(DrawOddsPopup, OddsAndTbViewOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    // The skip comes before the presenter and the world are built, so an ordinary run pays for
    // neither.
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    InfoWorld w;
    w.open_shop([](GameData& r) {
        r.Draw_Eq_Lv[0] = 1;
        r.TB_DRAW_LV = 3;
        r.TB_DRAW_EXP = 120;
        r.playerLevel = 18;  // the Tb machine opens with the artifact panel's Tb tab
    });
    w.click(std::string(kDrawTab) + "/Machine_0/Btn_Odds_0");
    w.frames(2);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/draw_odds.png"));
    // Closed first because the Tb view opens under the same Draw_Odds name.
    w.click(std::string(kPopups) + "/Draw_Odds/Panel/Btn_OK");
    w.click(std::string(kDrawTab) + "/Machine_Tb/Btn_Odds_Tb");
    w.frames(2);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/draw_odds_tb.png"));
    w.click(std::string(kPopups) + "/Draw_Odds/Panel/Btn_OK");
    // Opened through EffectManager, as the option popup needs no worn weapon or inventory screen
    // behind it.
    EffectManager::instance->SystemMessage_Infor_Skill(7);
    w.frames(2);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/option_info.png"));
}

}  // namespace
