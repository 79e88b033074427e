// The lobby's scene objects where the lobby places them, played on the lobby as the game
// assembles it: the hero stand turned by a drag, the field's box broken by the hero, the
// lights and glows following the graphics choice, the first level's mark, the option guide.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "battle/battle_messages.h"
#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/state_main.h"
#include "lobby/lobby_world.h"
#include "lobby/panels/data/Lobby_Script.h"
#include "lobby/scene_objects/Lobby_Scene_Placement.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"
#include "platform/runner/presenter.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

using lobby_test::kBottomBar;
using lobby_test::kPanels;
using lobby_test::LobbyWorld;

// The callers pass a state_ui value as k, so a bottom button's number is taken to be the number of
// the panel it opens.
std::string bottom_button(int k) { return std::string(kBottomBar) + "/Btn_Bot_" + std::to_string(k); }
// The stand lies under Inven_6, while the two option tabs lie under Inven_14. Each prefix ends in
// a slash, so a child's name is appended directly.
const std::string kStand = std::string(kPanels) + "/Inven_6/Lobby_Panel_Data/Data_Panel/Account/Lobby_Hero_Preview/Hero_Preview/";
const std::string kGameTab = std::string(kPanels) + "/Inven_14/UI_Option_Inven_2/Lobby_Shell_Options/Shell_Options/";
const std::string kSoundTab = std::string(kPanels) + "/Inven_14/UI_Option_Inven_1/Rows/";

// The angle is in degrees: the drag test compares it with 6 and converts it by pi / 180 before
// taking a cosine.
float Yaw(const eh::GameObject& o) { return o.transform().local_euler().y; }

TEST(LobbySceneObjects, ADragOnTheHeroStandTurnsTheHeroInTheWornSkin) {
    LobbyWorld w;
    w.enter([](GameData& d) {
        d.playerLevel = 5;
        // Skin 3 is marked both as owned and as worn, so the record agrees with itself when the
        // lobby reads it.
        d.Bool_Skin[3] = true;
        d.Equiped_Skin = 3;
    });
    w.click(bottom_button(state_ui::Option));
    w.frames(1);
    eh::GameObject* view = w.find(kStand + "Hero_View");
    eh::GameObject* model = w.find(kStand + "Hero_View/Hero_Model");
    ASSERT_TRUE(view && model);
    EXPECT_TRUE(w.shown(kStand + "Hero_View/Hero_Model/Skin_3")) << "the worn skin";
    EXPECT_FALSE(w.shown(kStand + "Hero_View/Hero_Model/Skin_0"));
    // The touches start from the middle of the view as it is drawn, so the test holds when the
    // layout moves the stand.
    const eh::Rect r = view->get_component<eh::Sprite>()->drawn_bounds();
    const eh::Vec2 at{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    // Each call is one whole frame: a fresh input frame, one touch event, then a step of exactly
    // 1/60 s. The fixed step matters because the expected angles are worked out from it. With both
    // flags false the event is a move.
    auto touch = [&](eh::Vec2 p, bool down, bool up) {
        w.input.begin_frame();
        if (down) w.input.touch_down(0, p);
        else if (up) w.input.touch_up(0, p);
        else w.input.touch_move(0, p);
        w.engine->step(1.0f / 60);
    };
    touch(at, true, false);
    // A move to the same point has a distance of zero, so the held finger alone must not turn the
    // hero.
    touch(at, false, false);
    EXPECT_NEAR(Yaw(*model), 0.0f, 1e-4) << "a press that does not move turns nothing";
    // 12 pixels to the left in a frame of 1/60 s at 30 a pixel a second: 6 degrees.
    touch({at.x - 12, at.y}, false, false);
    EXPECT_NEAR(Yaw(*model), 6.0f, 1e-3);
    // From 12 pixels left of the middle to 12 right is 24 pixels: 24 * 30 / 60 = 12 degrees the
    // other way, and 6 - 12 = -6.
    touch({at.x + 12, at.y}, false, false);
    EXPECT_NEAR(Yaw(*model), -6.0f, 1e-3) << "back to the right, twice as fast";
    // Far round: the picture narrows towards its edge and shows its back darker.
    for (int i = 0; i < 4; ++i) touch({at.x + 12 + 60 * (i + 1), at.y}, false, false);
    // Four moves of 60 pixels turn 30 degrees each, so the yaw goes from -6 to about -126, beyond
    // the -90 where the back comes into view.
    const float yaw = Yaw(*model);
    EXPECT_LT(yaw, -90.0f);
    // The last move ended at 12 + 60 * 4 = 252, so the release happens on the spot and adds no
    // turn of its own.
    touch({at.x + 252, at.y}, false, true);
    // This jump of 452 pixels would turn the hero by 226 degrees if the stand still followed the
    // finger.
    touch({at.x - 200, at.y}, false, false);
    EXPECT_NEAR(Yaw(*model), yaw, 1e-4) << "released: nothing turns";
    w.frames(1);
    // The flat picture imitates the turn by its width. At about -126 degrees the cosine is about
    // -0.59, and the absolute value keeps the scale positive at about 0.59.
    EXPECT_NEAR(model->transform().local_scale().x, std::fabs(std::cos(yaw * 3.14159265f / 180)), 1e-3);
    // An untinted sprite has a red of 1, so any other value shows that the back is shaded.
    EXPECT_NE(w.find(kStand + "Hero_View/Hero_Model/Skin_3")->get_component<eh::Sprite>()->color().r, 1.0f);
    // Another skin worn shows at once.
    w.record().Equiped_Skin = 5;
    // The record is changed directly and nothing is told about it, so the stand has to notice the
    // new skin by itself within a frame.
    w.frames(1);
    EXPECT_TRUE(w.shown(kStand + "Hero_View/Hero_Model/Skin_5"));
    EXPECT_FALSE(w.shown(kStand + "Hero_View/Hero_Model/Skin_3"));
}

TEST(LobbySceneObjects, TheHeroWalkingIntoTheFieldBoxBreaksItOnce) {
    LobbyWorld w;
    w.enter([](GameData& d) { d.playerLevel = 5; });
    eh::GameObject* box = w.engine->find(lobby_scene::kBox);
    eh::GameObject* hero = w.engine->find_with_tag(battle_tag::Player);
    ASSERT_TRUE(box && hero);
    auto* b = box->get_component<Box_Lobby>();
    EXPECT_TRUE(w.shown(std::string(lobby_scene::kBox) + "/Box_Closed"));
    // The starting place is kept so that the hero can be taken off the box again later.
    const eh::Vec3 away = hero->transform().position();
    // The hero is put right onto the box instead of being steered there, and two frames are given
    // for the contact to be noticed.
    auto walk_in = [&] {
        hero->transform().set_position(box->transform().position());
        w.frames(2);
    };
    walk_in();
    EXPECT_TRUE(b->Opend);
    EXPECT_TRUE(w.shown(std::string(lobby_scene::kBox) + "/Box_Open"));
    // Out and in again before the dust: still one break.
    hero->transform().set_position(away);
    // The frames spent away make the next walk_in a new contact rather than the first one going
    // on.
    w.frames(2);
    walk_in();
    w.frames(22, 0.2f);  // 4.4 s more: about 4.5 s since the break
    EXPECT_EQ(b->Dust_Made, 0);
    // One more second brings the time since the break to about 5.5 s, so the dust falls between
    // 4.5 and 5.5 s. A second break by the re-entry, only a few frames after the first, would also
    // have made its dust by now and the count would be 2.
    w.frames(5, 0.2f);
    EXPECT_EQ(b->Dust_Made, 1);
    EXPECT_FALSE(w.shown(std::string(lobby_scene::kBox) + "/Box_Open"));
    EXPECT_FALSE(w.shown(std::string(lobby_scene::kBox) + "/Box_Closed"));
    walk_in();
    // Six seconds is longer than the first break needed for its dust, so another one would show in
    // the count.
    w.frames(30, 0.2f);
    EXPECT_EQ(b->Dust_Made, 1) << "a broken box stays broken";
}

TEST(LobbySceneObjects, TheGraphicsChoiceSwitchesTheFieldLightsAndTheStandsGlow) {
    LobbyWorld w;
    w.enter([](GameData& d) { d.playerLevel = 5; });
    const std::string lights = lobby_scene::kLights;
    auto lit = [&](const std::string& name) { return w.shown(lights + "/" + name); };
    w.lobby().SelectBot(14);
    w.frames(1);
    // The quality buttons are on the sound tab, which has to be open before they can be clicked.
    w.click(std::string(kPanels) + "/Inven_14/Option_Tab_1");
    // Quality 0 is high. The list starts and ends with it, so the lights are checked going off and
    // also coming back on.
    struct Case {
        int quality;
        bool shadow, points, glow;
    };
    // High keeps the shadow-casting light, the torches' glows and the glows of the interface;
    // normal and low give the even light, no point lights and the plain stand.
    for (const Case& c : {Case{0, true, true, true}, Case{2, false, false, false}, Case{1, false, false, false},
                          Case{0, true, true, true}}) {
        w.click(kSoundTab + "Sprite_Quality_" + std::to_string(c.quality));
        EXPECT_EQ(lit("Light_Shadow"), c.shadow) << c.quality;
        // Exactly one of the two field lights stands at any quality; both or neither would fail
        // here.
        EXPECT_EQ(lit("Light_No_Shadow"), !c.shadow) << c.quality;
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(lit("Torch_" + std::to_string(t) + "/PointLight_" + std::to_string(t)), c.points) << c.quality;
        auto& shell = lobby_test::panel<Lobby_Script>();
        // The size is asserted first because the next lines index the list at 0.
        ASSERT_EQ(shell.OB_GLOWS.size(), 1u);
        EXPECT_EQ(shell.OB_GLOWS[0]->active_self(), c.glow) << c.quality;
        EXPECT_EQ(shell.OB_NOT_GLOWS[0]->active_self(), !c.glow) << c.quality;
    }
}

TEST(LobbySceneObjects, TheFirstLevelMarkShowsAtLevelOneAndGoesAtTwo) {
    LobbyWorld w;
    w.enter([](GameData& d) { d.playerLevel = 1; });
    const std::string mark = std::string(lobby_test::kNormal) + "/Panels/Inven_0/Tuto_Lobby/Tuto_Lv0_Upgrade";
    EXPECT_TRUE(w.shown(mark));
    w.record().playerLevel = 2;  // as a level-up saves it
    // Only the record has changed, so the mark must follow the level by itself, without the lobby
    // being loaded again.
    w.frames(1);
    EXPECT_FALSE(w.shown(mark));
}

TEST(LobbySceneObjects, TheSupportTabOpensTheOptionGuideAndItsBox) {
    LobbyWorld w;
    w.enter([](GameData& d) { d.playerLevel = 5; });
    w.lobby().SelectBot(14);
    w.frames(1);
    w.click(std::string(kPanels) + "/Inven_14/Option_Tab_2");
    const std::string page = kGameTab + "Support_Options";
    EXPECT_FALSE(w.shown(page));
    {
        // The hold lasts for this block only. The same click after the block is expected to work,
        // which shows that the gate was the reason for the refusal.
        State_Main::Gate_Hold hold = State_Main::Gate_Hold::Take();
        w.click(kGameTab + "Btn_Support");
        EXPECT_FALSE(w.shown(page)) << "refused while the gate is closed";
        // The button also shows the refusal: it is drawn partly transparent while the gate is
        // closed.
        EXPECT_LT(w.find(kGameTab + "Btn_Support")->get_component<eh::Sprite>()->alpha(), 1.0f);
    }
    w.frames(1);
    w.click(kGameTab + "Btn_Support");
    ASSERT_TRUE(w.shown(page));
    auto text = [&](const char* name) { return w.find(page + "/" + name)->get_component<eh::Label>()->text(); };
    auto box_name = [&] { return w.find(page + "/Support_Box/Support_Box_Name")->get_component<eh::Label>()->text(); };
    const DataBaseScript& rules = *DataBaseScript::instance;
    // The table is counted from 1, so page 1 shows entry 1 with the icon "sk_1", and the last page
    // is entry 28.
    EXPECT_EQ(box_name(), rules.Get_Name_Weapon_Sp(1)[0]);
    EXPECT_EQ(w.find(page + "/Support_Box/Support_Box_Icon")->get_component<eh::Sprite>()->sprite_name(), "sk_1");
    EXPECT_EQ(text("Support_Page"), "1 / 28");
    // Round the table both ways.
    w.click(page + "/Support_Previous");
    EXPECT_EQ(text("Support_Page"), "28 / 28");
    EXPECT_EQ(box_name(), rules.Get_Name_Weapon_Sp(28)[0]);
    // The first press wraps from 28 to 1 and the second goes on to 2.
    w.click(page + "/Support_Next");
    w.click(page + "/Support_Next");
    EXPECT_EQ(text("Support_Page"), "2 / 28");
    EXPECT_EQ(w.find(page + "/Support_Box/Support_Box_Icon")->get_component<eh::Sprite>()->sprite_name(), "sk_2");
    w.click(page + "/Support_Close");
    EXPECT_FALSE(w.shown(page));
    // Closing must also reset the state number, not just hide the page.
    EXPECT_EQ(lobby_test::panel<Lobby_Script>().STATE_SUPPORT, 0);
    // The Korean rating line stands only in Korean.
    EXPECT_FALSE(w.shown(kGameTab + "Korea_Rating"));
    eh::Prefs::SetInt("Language", 1);
    // Language 1 is Korean. The row is refreshed by this call, so the test needs no reload of the
    // lobby.
    lobby_test::panel<Lobby_Script>().Check_Language_OB_Active();
    EXPECT_TRUE(w.shown(kGameTab + "Korea_Rating"));
}

TEST(LobbySceneObjects, TheShopRoadOpensTheShopPanelOnItsGoldTabOnceTheShopIsOpen) {
    // One level lies below the shop's opening and one above it, each in a lobby of its own so that
    // no state carries over.
    for (const int level : {2, 30}) {
        LobbyWorld w;
        w.enter([&](GameData& d) {
            d.playerLevel = level;
            eh::Prefs::SetInt("REVIEWED", 1);
        });
        w.lobby().SelectBot(14);
        w.frames(1);
        w.click(std::string(kPanels) + "/Inven_14/Option_Tab_2");
        w.click(kGameTab + "Btn_Shop");
        w.frames(1);
        EXPECT_EQ(w.engine->active_scene(), "GAME_Lobby") << "the shop is the lobby's own panel";
        EXPECT_EQ(eh::Prefs::GetInt("SHOP"), 0);
        if (level == 2) {
            EXPECT_EQ(w.lobby().State_UI, 14) << "a shop not open yet tells its level";
            // The three kinds of toast are added up: one message must stand, whichever kind it is.
            EXPECT_EQ(w.standing("Toast_Notice") + w.standing("Toast_Error") + w.standing("Toast_Warning"), 1);
            continue;
        }
        EXPECT_EQ(w.lobby().State_UI, state_ui::Shop);
        // Two tab states have to agree: the shop's own tab and the one nested inside it.
        EXPECT_EQ(*w.lobby().Tab("State_Inven_5_Shop"), 1);
        EXPECT_EQ(*w.lobby().Tab("State_Inven_5_1_Shop"), 1) << "the gold packs";
    }
}

TEST(LobbySceneObjects, AScreenNotMadeYetLeadsBackToTheLobbyByItsButtonAndTheBackKey) {
    for (const bool by_key : {false, true}) {
        LobbyWorld w;
        w.enter([](GameData& d) { d.playerLevel = 5; });
        // No road of the lobby leads there; the scene is loaded by name.
        w.engine->load_scene_now("12_SelectMode");
        w.frames(1);
        ASSERT_EQ(w.engine->active_scene(), "12_SelectMode");
        EXPECT_TRUE(w.shown("UI Root/Canvas/In_Making_Message"));
        if (by_key) w.press_back();
        else w.click("UI Root/Canvas/In_Making_Back_Button");
        w.frames(1);
        // The way back goes through the loading scene, so that scene is expected here and not the
        // lobby itself.
        EXPECT_EQ(w.engine->active_scene(), "9_Loading_tolobby") << by_key;
    }
}

// With EH_SCREENSHOT_DIR set: the field, the options' game tab and the data panel.
TEST(LobbySceneObjectsDrawn, TheLobbyDrawsOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    // Made before the world, the presenter is destroyed after it, because locals are destroyed in
    // reverse order.
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    LobbyWorld w;
    w.enter([](GameData& d) {
        d.playerLevel = 30;
        eh::Prefs::SetInt("REVIEWED", 1);
    });
    // Two frames let the last click take effect before the picture is drawn and saved under the
    // given name.
    auto shoot = [&](const char* name) {
        w.frames(2);
        presenter.draw(*w.engine);
        EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/" + name));
    };
    // About two seconds pass first, so the field is drawn after its start and not in its first
    // frames.
    w.frames(120);
    shoot("scene_field.png");
    w.click(bottom_button(state_ui::Option));
    shoot("scene_data_panel.png");
    w.lobby().SelectBot(14);
    w.frames(1);
    w.click(std::string(kPanels) + "/Inven_14/Option_Tab_2");
    shoot("scene_options_game.png");
    w.click(std::string(kPanels) + "/Inven_14/UI_Option_Inven_2/Lobby_Shell_Options/Shell_Options/Btn_Support");
    shoot("scene_support.png");
}

TEST(LobbySceneObjectsDrawn, TheFirstLevelMarkDrawsOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    LobbyWorld w;
    // The mark stands at level 1 only, so this picture needs a lobby apart from the level 30 one
    // above.
    w.enter([](GameData& d) { d.playerLevel = 1; });
    w.frames(30);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/scene_marks.png"));
}

}  // namespace
