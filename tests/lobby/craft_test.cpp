// Crafting through the craft panel's real rows in the lobby: the sign-in gate above rarity 1,
// payment in full through the wallet or none at all, the result rolled within the rarity's
// six items on the draw machine's result screens, the silent cloud copy, and the rows'
// figures with their dimmed buttons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "data/game_types.h"
#include "data/services/cloud_save_services.h"
#include "data/services/purse.h"
#include "data/tables/DataTableManager.h"
#include "economy/craft/craft_rows.h"
#include "economy/draw/Shop_Draw_Manager.h"
#include "economy/draw/UI_GetWp.h"
#include "frontend/popups/EffectManager.h"
#include "lobby/lobby_world.h"
#include "lobby/panels/craft/Craft_Panel.h"
#include "platform/runner/presenter.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "support/fake_services.h"

namespace {

using lobby_test::LobbyWorld;

// Plays the craft panel from a prepared record: a test opens a tab, clicks a row's button, then
// compares the purse, the stored record, the result screen and the row's labels. CraftWorld adds a
// fake cloud save to the lobby, so copies sent are counted and not uploaded. The record must be
// edited through open, since the lobby starts from it; later changes go through the purse. Rows
// and tabs count from 0 while rarities, materials and items count from 1, so row 2 of tab 0 is
// rarity 3.
std::string page(int tab) {
    return std::string(lobby_test::kPanels) + "/Inven_15/Lobby_Panel_Craft/Craft_Panel/UI_INVEN_15_Craft_" + std::to_string(tab) + "/Craft_Page";
}
std::string row(int tab, int j) { return page(tab) + "/Row_" + std::to_string(j); }

class CraftWorld : public LobbyWorld {
public:
    test_support::FakeCloudSave cloud;
    // Declared after cloud because it holds its address: members are destroyed in reverse order,
    // so the slot goes while the fake still exists.
    Installed<CloudSaveServices> cloud_slot{&cloud};

    // Signed in by default, so that only the gate test has to deal with the sign-in.
    CraftWorld() { online.Social().signed_in = true; }
    // Level 20 is set before edit runs, so a test can override it, as the level 10 case does. The
    // lobby is entered first because the panel exists only inside it.
    void open(int tab, const std::function<void(GameData&)>& edit) {
        enter([&](GameData& r) {
            r.playerLevel = 20;
            edit(r);
        });
        lobby().SelectBot(state_ui::Craft);
        lobby_test::panel<Craft_Panel>().totap_inven_15(tab);
        frames(1);
    }
    std::string text(const std::string& path) const { return find(path)->get_component<eh::Label>()->text(); }
    float alpha(const std::string& path) const { return find(path)->get_component<eh::Sprite>()->alpha(); }
    // Searches the current toast and all its children for a label equal to the table's text, so
    // the check holds in whatever language the table gives. With no toast up the answer is false.
    bool toast_says(int text_id) const {
        const std::string want = DataTableManager::Instance->GetLanguageData(text_id);
        bool found = false;
        // A std::function and not auto, because the lambda calls itself by name.
        std::function<void(eh::GameObject&)> walk = [&](eh::GameObject& o) {
            if (auto* l = o.get_component<eh::Label>(); l && l->text() == want) found = true;
            for (eh::GameObject* c : o.transform().children()) walk(*c);
        };
        if (eh::GameObject* t = EffectManager::instance->INS_SMG.get()) walk(*t);
        return found;
    }
    // The swords owned and their copies, summed over the keys of one rarity.
    int swords_of_rarity(int r) {
        int n = 0;
        // Six keys to a rarity: rarity 1 is 1 to 6, rarity 3 is 13 to 18. The owned flag and the
        // spare copies are added together, so a roll counts whether the sword was new or already
        // owned.
        for (int k = 6 * r - 5; k <= 6 * r; ++k) n += (record().Bool_Sword[k] ? 1 : 0) + record().Have_Sword[k];
        return n;
    }
};

TEST(Craft, TheSignInGateStandsAboveRarityOneAndTheCloudCopyFollowsOnlyAboveRarityOneAndLevelTen) {
    // Each world crafts its steps in order: a sword of rarity 1 takes 10 of material 1, one 71
    // and 500 gold; of rarity 2 10 of material 6, one 72 and 10,000 gold.
    struct Step {
        int rarity;
        bool crafts, toast;
        // A running total for the world, not the number sent by this step alone.
        size_t cloud_copies;  // after the step
    };
    struct Case {
        bool signed_in;
        int level;
        std::vector<Step> steps;
    };
    // The second case shows that rarity 1 sends no copy even when signed in, the third that level
    // 10 itself is still too low.
    const Case cases[] = {
        {false, 20, {{1, true, false, 0}, {2, false, true, 0}}},
        {true, 20, {{1, true, false, 0}, {2, true, false, 1}}},
        {true, 10, {{2, true, false, 0}}},
    };
    for (const Case& c : cases) {
        CraftWorld w;
        w.online.Social().signed_in = c.signed_in;
        w.open(0, [&](GameData& r) {
            r.playerLevel = c.level;
            r.gold = 1'000'000;
            r.Material_Have[1] = r.Material_Have[6] = 10;
            r.Material_Have[71] = r.Material_Have[72] = 1;
            // Keys 1 to 12 cover rarities 1 and 2. Clearing them makes the count after a craft
            // exactly 1, whatever the starting record owned.
            for (int k = 1; k <= 12; ++k) {
                r.Bool_Sword[k] = false;
                r.Have_Sword[k] = 0;
            }
        });
        // Carried from step to step: the second case ends at 1,000,000 - 500 - 10,000 = 989,500.
        double gold = 1'000'000;
        for (const Step& s : c.steps) {
            const std::string at = "signed in " + std::to_string(c.signed_in) + " level " + std::to_string(c.level) +
                                   " rarity " + std::to_string(s.rarity);
            w.click(row(0, s.rarity - 1) + "/Btn_Craft_" + std::to_string(s.rarity - 1));
            // The two materials of the recipe: 1 and 71 for rarity 1, 6 and 72 for rarity 2.
            const int a = s.rarity == 1 ? 1 : 6, b = 70 + s.rarity;
            if (s.crafts) gold -= s.rarity == 1 ? 500 : 10000;
            EXPECT_EQ(w.swords_of_rarity(s.rarity), s.crafts ? 1 : 0) << at;
            EXPECT_EQ(Purse::Get().Balance(BuyType::Material, a), s.crafts ? 0 : 10) << at;
            EXPECT_EQ(Purse::Get().Balance(BuyType::Material, b), s.crafts ? 0 : 1) << at;
            EXPECT_EQ(Purse::Get().Gold(), gold) << at;
            // Read from the store with no save asked for by the test, so the craft itself must
            // have written it.
            if (s.crafts) EXPECT_EQ(w.stored_record().Material_Have[a], 0) << "the craft saves; " << at;
            EXPECT_EQ(w.toast_says(923), s.toast) << at;
            EXPECT_EQ(w.cloud.sent.size(), s.cloud_copies) << at;
            // The item's card closed as the player would.
            if (eh::GameObject* card = w.newest("Draw_1")) card->get_component<UI_GetWp>()->DesThis();
            w.frames(1);
        }
    }
}

TEST(Craft, ElevenCraftsRollElevenItemsWithinTheRaritysSixOnTheElevenCardScreen) {
    CraftWorld w;
    w.open(0, [](GameData& r) {
        // Gold and both materials are set to exactly eleven recipes, so a single unit charged too
        // much or too little shows in the zero balances below.
        r.gold = 11 * 100000;  // rarity 3: 10 of material 11, one 73, 100,000 gold each
        r.Material_Have[11] = 110;
        r.Material_Have[73] = 11;
    });
    EXPECT_EQ(w.alpha(row(0, 2) + "/Btn_Craft_11x_2/Sprite_Btn_Craft_11x_2"), 1.0f) << "exactly eleven times";
    w.click(row(0, 2) + "/Btn_Craft_11x_2");
    eh::GameObject* screen = w.newest("Draw_11");
    ASSERT_NE(screen, nullptr);
    UI_GetWp_11x* cards = screen->get_component<UI_GetWp_11x>();
    // Stops the test on a wrong size, since the loop below indexes eleven entries.
    ASSERT_EQ(cards->INDEX_ARRAY.size(), 11u);
    for (size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(cards->TYPE_ARRAY[i], EqType::Sword);
        // Rarity 3 owns keys 6 * 3 - 5 = 13 to 6 * 3 = 18.
        EXPECT_GE(cards->INDEX_ARRAY[i], 13);
        EXPECT_LE(cards->INDEX_ARRAY[i], 18);
    }
    EXPECT_FALSE(cards->Bool_Draw_Repeat);
    EXPECT_EQ(Purse::Get().Gold(), 0);
    EXPECT_EQ(Purse::Get().Balance(BuyType::Material, 11), 0);
    EXPECT_EQ(w.swords_of_rarity(3) >= 1, true);
    // Counts items made, not presses: one click adds eleven.
    EXPECT_EQ(w.record().Infor_Craft_Eq, 11);
}

TEST(Craft, AShortRecipePaysNothingAndItsRowShowsTheShortageDimmed) {
    CraftWorld w;
    w.open(0, [](GameData& r) {
        // Both materials are plentiful, so the missing gold alone must stop the craft.
        r.gold = 499;  // one short of a rarity-1 sword
        r.Material_Have[1] = 25;
        r.Material_Have[71] = 3;
    });
    const std::string r0 = row(0, 0);
    // What is owned, then what one craft needs.
    EXPECT_EQ(w.text(r0 + "/Label_Craft_Need_Mat_0_0"), "25 / 10");
    EXPECT_EQ(w.text(r0 + "/Label_Craft_Need_Mat_1_0"), "3 / 1");
    EXPECT_EQ(w.find(r0 + "/Label_Craft_Price_0")->get_component<eh::Label>()->color().g < 0.5f, true) << "red";
    EXPECT_FLOAT_EQ(w.alpha(r0 + "/Btn_Craft_0/Sprite_Btn_Craft_0"), 0.35f);
    w.click(r0 + "/Btn_Craft_0");
    // The materials are untouched although they would have sufficed: a shortage of gold must be
    // found before any part is taken.
    EXPECT_EQ(Purse::Get().Balance(BuyType::Material, 1), 25);
    EXPECT_EQ(Purse::Get().Gold(), 499);
    // The row follows the purse within a second.
    Purse::Get().Grant_Gold(1);
    // 65 frames are just over a second at 60 a second, enough for the row's next refresh after the
    // gold reaches 500.
    w.frames(65);
    EXPECT_FLOAT_EQ(w.alpha(r0 + "/Btn_Craft_0/Sprite_Btn_Craft_0"), 1.0f);
}

TEST(Craft, AMaterialCraftWithExactlyTheNeedLeavesNothingAndItsLabelHasNoBlanks) {
    CraftWorld w;
    w.open(1, [](GameData& r) {
        r.gold = 400;  // material 6: five of material 1 and 400 gold make one
        r.Material_Have[1] = 5;
        r.Material_Have[6] = 2;
    });
    const std::string r0 = row(1, 0);
    ASSERT_EQ(w.find(r0)->get_component<Btn_Material_Craft>()->Numb, 6) << "the first material made from another";
    EXPECT_EQ(w.text(r0 + "/Label_Craft_Need_Mat_0_0"), "5/5");
    // One is made by a craft, and two are owned now; after the craft the bracket reads 3.
    EXPECT_EQ(w.text(r0 + "/Label_Craft_End_Mat_0"), "1(2)");
    w.click(r0 + "/Btn_Craft_0");
    EXPECT_EQ(Purse::Get().Balance(BuyType::Material, 1), 0);
    EXPECT_EQ(Purse::Get().Gold(), 0);
    EXPECT_EQ(w.stored_record().Material_Have[6], 3);
    EXPECT_EQ(w.text(r0 + "/Label_Craft_End_Mat_0"), "1(3)");
}

TEST(Craft, ASwordSoulIsWornAtOnceAndItsRowThenShowsItOwned) {
    CraftWorld w;
    w.open(3, [](GameData& r) {
        r.gold = 5000;  // sword soul 1: ten of material 82, one 71, 5,000 gold
        r.Material_Have[82] = 10;
        r.Material_Have[71] = 1;
        r.Bool_17_SwordSoul[1] = false;
        r.Equiped_17_SwordSoul = 0;
    });
    // The page shows one rarity at a time; sword soul 1 is of rarity 1.
    lobby_test::panel<Craft_Panel>().totap_inven_15_3(0);
    // Lets the rows fill for the chosen rarity before row 0 is read.
    w.frames(1);
    const std::string r0 = row(3, 0);
    EXPECT_EQ(w.text(r0 + "/Label_no_0"), "no.1");
    EXPECT_EQ(w.text(page(3) + "/Label_Page"), "1 / 6");
    EXPECT_TRUE(w.shown(r0 + "/Btn_Craft_0"));
    w.click(r0 + "/Btn_Craft_0");
    EXPECT_TRUE(w.stored_record().Bool_17_SwordSoul[1]);
    // The craft sets the owned flag and the worn index together; the record began with neither.
    EXPECT_EQ(w.stored_record().Equiped_17_SwordSoul, 1);
    EXPECT_FALSE(w.shown(r0 + "/Btn_Craft_0"));
    EXPECT_TRUE(w.shown(r0 + "/Btn_Have_0"));
}

TEST(Craft, ASkinCraftedAgainGainsACopy) {
    CraftWorld w;
    w.open(2, [](GameData& r) {
        r.gold = 1000;  // skin 1: five of material 66, one 71, 1,000 gold
        r.Material_Have[66] = 5;
        r.Material_Have[71] = 1;
        // Owned with no spare copies, so the second craft has to show up as Materials_Skin going
        // from 0 to 1 and not in the flag.
        r.Bool_Skin[1] = true;
        r.Materials_Skin[1] = 0;
    });
    // An owned skin's row offers no craft; the handler itself still makes a copy.
    EXPECT_TRUE(w.shown(row(2, 0) + "/Btn_Have_0"));
    // Called directly because the row shows Btn_Have_0 in place of the craft button, which leaves
    // nothing to click.
    Shop_Draw_Manager::instance->tocraft_skin(1);
    EXPECT_EQ(w.stored_record().Materials_Skin[1], 1);
    EXPECT_EQ(w.record().Infor_Craft_Skin, 1);
}

}  // namespace

namespace {

// With EH_SCREENSHOT_DIR set: the four pages of the craft panel.
TEST(Craft, TheCraftPanelOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    CraftWorld w;
    w.open(0, [](GameData& r) {
        // Gives the pictures a mix of rows: a rarity 1 sword is affordable with 40 of material 1
        // and two of 71, while rarity 2 has 4 of the 10 it needs of material 6. Skin 2 is owned,
        // so its row can be seen in that state.
        r.gold = 60000;
        r.Material_Have[1] = 40;
        r.Material_Have[6] = 4;
        r.Material_Have[71] = 2;
        r.Material_Have[66] = 9;
        r.Bool_Skin[2] = true;
    });
    for (int tab = 0; tab < 4; ++tab) {
        lobby_test::panel<Craft_Panel>().totap_inven_15(tab);
        // The newly chosen tab gets two frames to lay itself out before it is drawn.
        w.frames(2);
        presenter.draw(*w.engine);
        EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/craft_" + std::to_string(tab) + ".png"));
    }
}

}  // namespace
