// The hero's look follows what it wears: the glow tier by the weapon's upgrade plus and the
// "GLOW_WP" switch, a model list's out-of-range indices, the skin preview's arrows, and the
// battle scene's hero switching its rig with the record.
#include <gtest/gtest.h>

#include <string>

#include "battle/appearance/setob.h"
#include "battle_scene.h"
#include "platform/render/visual.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"

namespace {

// The cases give the first and last plus of each tier from 1 to 5, so a boundary moved by one
// fails: 9 is still tier 2 and 10 is already tier 3. Below 1 the tier is 0, and from 25 on it
// stays 6.
TEST(HeroLook, TheGlowTierFollowsTheUpgradePlus) {
    const struct {
        int plus, tier;
    } cases[] = {{-3, 0}, {0, 0}, {1, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {14, 3},
                 {15, 4}, {19, 4}, {20, 5}, {24, 5}, {25, 6}, {40, 6}};
    for (const auto& c : cases) EXPECT_EQ(setob_glow_wp::Check_Glow_Index_By_Plus(c.plus), c.tier) << c.plus;
}

// A world with one root and n child models. A test hands refs() to the component it examines and
// reads the result back through shown().
struct Rig : test_support::World {
    std::vector<eh::GameObject*> models;
    // The root is created as a member, before the constructor's body runs, because the body
    // parents each model to it.
    eh::GameObject& root = engine->create("Rig");
    explicit Rig(int n) {
        for (int i = 0; i < n; ++i) models.push_back(&engine->create(std::to_string(i), &root));
    }
    // The list keeps the order of creation, so list index i is character i of shown().
    std::vector<eh::Ref<eh::GameObject>> refs() const {
        std::vector<eh::Ref<eh::GameObject>> r;
        for (eh::GameObject* m : models) r.emplace_back(m);
        return r;
    }
    // One digit for each model, from its own active flag: "0010" means that only the model at
    // index 2 is on.
    std::string shown() const {
        std::string s;
        for (eh::GameObject* m : models) s += m->active_self() ? "1" : "0";
        return s;
    }
};

TEST(HeroLook, AModelListShowsOneByIndexAndNoneBelowZeroOrPastItsEnd) {
    Rig w(4);
    auto* s = w.root.add_component<setob>();
    s->Object_in = w.refs();
    const struct {
        int index;
        const char* shown;
    } cases[] = {{2, "0010"}, {0, "1000"}, {3, "0001"}, {4, "0000"}, {-1, "0000"}, {-40, "0000"}};
    // One rig serves all the cases in turn, so each call must also hide what the case before it
    // showed. Index 3 is the last of the four models and 4 the first past them.
    for (const auto& c : cases) {
        s->SetOb(c.index);
        EXPECT_EQ(w.shown(), c.shown) << c.index;
    }
}

TEST(HeroLook, TheGlowShowsItsTierUnlessGlowsAreSwitchedOff) {
    // Seven models, one for each tier from 0 to 6.
    Rig w(7);
    auto* g = w.root.add_component<setob_glow_wp>();
    g->Object_Glow = w.refs();
    eh::Prefs::SetInt("GLOW_WP", 0);
    g->SetOb_Glow(12);
    EXPECT_EQ(g->glow_index, 3);
    EXPECT_EQ(w.shown(), "0001000");
    // A stored 1 switches glows off. Plus 30 would be tier 6, but glow_index goes to 0 and not
    // even the model at index 0 is lit, so the index alone does not tell whether a glow shows.
    eh::Prefs::SetInt("GLOW_WP", 1);
    g->SetOb_Glow(30);
    EXPECT_EQ(g->glow_index, 0);
    EXPECT_EQ(w.shown(), "0000000");
}

TEST(HeroLook, TheSkinPreviewStartsAtOneAndItsLeftArrowStopsAtZero) {
    Rig w(3);
    auto* part = w.root.add_component<setob>();
    part->Object_in = w.refs();
    auto* rig = w.root.add_component<setob_parnets>();
    rig->Ob_Scripts.emplace_back(part);
    eh::GameObject& screen = w.engine->create("Preview");
    auto* label = screen.add_component<eh::Label>();
    auto* preview = screen.add_component<skin_test_sc>();
    preview->ob_skins = rig;
    preview->Label_Numb = label;
    // One frame brings up the preview's first number without an arrow being pressed.
    w.frames(1);
    EXPECT_EQ(label->text(), "1");
    EXPECT_EQ(w.shown(), "010");
    // The first press goes from 1 to 0 and the second must leave it there.
    screen.send("toleft");
    screen.send("toleft");
    EXPECT_EQ(preview->numb, 0);
    EXPECT_EQ(label->text(), "0");
    EXPECT_EQ(w.shown(), "100");
    // The right arrow has no such stop: from 0 it reaches 3, one past the last index of the three
    // models, and the list then shows nothing.
    for (int i = 0; i < 3; ++i) screen.send("toright");
    EXPECT_EQ(label->text(), "3");
    EXPECT_EQ(w.shown(), "000") << "past the list: none";
}

TEST(HeroLook, ASwapSpawnsOneModelInPlaceOfTheOneBefore) {
    test_support::World w;
    int made = 0;
    // Each model built from either template counts in `made`. The final count of 2 shows that
    // Set_Ob(-1) built nothing.
    for (const char* name : {"part_a", "part_b"})
        w.engine->register_template(name, [&made](eh::GameObject&) { ++made; });
    eh::GameObject& o = w.engine->create("Swap");
    o.transform().set_position({1, 0, 2});
    auto* swap = o.add_component<Player_Skin_Set>();
    swap->OB_PARTS = {"part_a", "part_b"};
    swap->Set_Ob(1);
    ASSERT_TRUE(swap->OB_INS);
    // A second reference to the first model, as OB_INS moves on to the next one. It turns false
    // once the model is gone, which is checked after a frame.
    eh::Ref<eh::GameObject> first = swap->OB_INS;
    EXPECT_EQ(first->name(), "part_b");
    EXPECT_EQ(first->transform().position(), (eh::Vec3{1, 0, 2}));
    swap->Set_Ob(0);
    w.frames(1);
    EXPECT_FALSE(first) << "the one before is removed";
    EXPECT_EQ(swap->OB_INS->name(), "part_a");
    swap->Set_Ob(-1);
    EXPECT_FALSE(swap->OB_INS) << "below 0: none";
    EXPECT_EQ(made, 2);
}

TEST(HeroLook, TheBattleHeroShowsItsWornWeaponGlowShieldWingAndSkin) {
    eh::Prefs::SetInt("GLOW_WP", 0);
    battle_test::BattleScene w;
    // A reference to the live record: the writes below change what the hero wears, and
    // Set_Chanage_Data carries them to the rig.
    GameData& r = DataManager::Instance()->gameData;
    r.Equiped_Sword = 3;
    // Upgrades are stored by sword number, so this is the plus of the sword worn. Plus 12 lies in
    // 10 to 14, hence glow tier 3.
    r.Upgrade_Sword[3] = 12;
    r.Equiped_Sd = 2;
    r.Equiped_15_Wing = 0;
    r.Equiped_Skin = 4;
    w.hero().Set_Chanage_Data();
    eh::GameObject* rig = w.hero().OB_SKINS_Script.get();
    ASSERT_NE(rig, nullptr);
    // Names the active children of a part, joined by commas, so two models on at once would read
    // "3,5" and fail. A part that is not there reads "missing", which differs from the empty text
    // of a part with nothing on.
    auto shown = [&](const char* part) {
        std::string on;
        eh::GameObject* p = rig->transform().find(part);
        if (!p) return std::string("missing");
        for (eh::GameObject* m : p->transform().children())
            if (m->active_self()) on += (on.empty() ? "" : ",") + m->name();
        return on;
    };
    EXPECT_EQ(shown("Weapon"), "3");
    EXPECT_EQ(shown("Weapon_Glow"), "3");
    EXPECT_EQ(shown("Shield"), "2");
    EXPECT_EQ(shown("Wing"), "0");
    EXPECT_EQ(shown("Skin_Badge"), "4");
    // The weapon model draws the item's picture.
    eh::GameObject* sword = rig->transform().find("Weapon/3");
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->get_component<eh::Visual>()->sprite(), "e_1_3");

    // The same rig pointer is read after the change, so the models must switch within it. Plus 0
    // is tier 0, which lights the glow model "0" rather than none.
    r.Equiped_Sword = 5;
    r.Upgrade_Sword[5] = 0;
    w.hero().Set_Chanage_Data();
    EXPECT_EQ(shown("Weapon"), "5");
    EXPECT_EQ(shown("Weapon_Glow"), "0");
}

}  // namespace
