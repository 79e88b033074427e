// Drops and pickups in the assembled battle scene, made by the scene's spawner from the
// shipped pickup templates: arming, collection by touch and by time (2.5 s in a stage run,
// 5 s in the lobby, 5 s when never told), routing to the run's tallies in a stage run and to
// the lobby's wallet in the hunting ground, equipment paid at the clear in a run and granted
// at once in the lobby, a potion at its limit, and a healing potion that heals once.
#include <gtest/gtest.h>

#include "battle/drops/Item_Pickup.h"
#include "battle/drops/Item_Potion.h"
#include "battle/drops/drop_templates.h"
#include "battle_scene.h"
#include "data/rules/DataBaseScript.h"
#include "data/state_main.h"
#include "frontend/popups/EffectManager.h"
#include "platform/store/prefs.h"
#include "support/fake_lobby_services.h"
#include "support/fake_services.h"

namespace {

using battle_test::BattleScene;
using Scene = State_Main::State_GameScene;

constexpr float kFar = 30;  // a drop this far from the hero is touched by nothing

class Pickups : public ::testing::Test {
protected:
    void SetUp() override {
        eh::Prefs::SetInt("auto_on", 1);  // the hero stands where it is
        for (const char* key : {"AutoPotion", "AutoPotion_green", "AutoPotion_pupple"}) eh::Prefs::SetInt(key, 0);
        LobbyHooks::Install(&hooks);
        w.frames(1);
    }
    void TearDown() override { LobbyHooks::Install(nullptr); }
    void scene(Scene kind) { State_Main::instance->State_Scene = kind; }
    ItemManager& items() { return *ItemManager::instance; }
    eh::Vec3 far_point() { return w.hero_at() + eh::Vec3{kFar, 0, 0}; }
    // Puts a drop on the hero (its physics takes it from there).
    void onto_hero(eh::GameObject& drop) { drop.transform().set_position(w.hero_at() + eh::Vec3{0, 0.3f, 0}); }
    // Frames until `seconds` have passed since `since`.
    void until(double since, double seconds) {
        while (w.engine->clock().time - since < seconds - 1e-6) w.frames(1);
    }
    double now() const { return w.engine->clock().time; }

    BattleScene w;
    test_support::FakeLobbyServices lobby;
    test_support::FakeLobbyHooks hooks;
};

TEST_F(Pickups, AMaterialTouchedBeforeItIsArmedStaysAndCollectsItselfAtTwoAndAHalfSecondsInARun) {
    scene(Scene::Battle);
    const double made = now();
    eh::Ref<eh::GameObject> drop = items().Drop_Material(7, far_point());
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->get_component<Item_Material>()->Time_Auto_Get, 2.5f);
    until(made, 1.0);
    onto_hero(*drop);
    w.frames(3);
    EXPECT_TRUE(drop) << "touched at 1 s: not armed yet (1.45 s)";
    EXPECT_TRUE(lobby.calls.empty());
    drop->transform().set_position(far_point());
    until(made, 2.45);
    EXPECT_TRUE(drop);
    until(made, 2.5 + 1.0 / 60);
    EXPECT_FALSE(drop) << "collected by its own clock, 2.5 s after it appeared";
    EXPECT_EQ(lobby.calls, std::vector<std::string>{"Get_Materials 7 1 1"}) << "into the run's tallies, with a feed line";
}

TEST_F(Pickups, ArmedPickupsAreCollectedByTouchAfterOneAndAHalfSeconds) {
    scene(Scene::Battle);
    struct Case {
        const char* what;
        double touch_at;
        bool collected;
    } cases[] = {{"equipment", 1.4, false}, {"equipment", 1.55, true}, {"soul", 1.4, false}, {"soul", 1.5, true}};
    for (const Case& c : cases) {
        lobby.calls.clear();
        const double made = now();
        eh::Ref<eh::GameObject> drop = std::string(c.what) == "soul" ? items().Drop_Soul(12, far_point())
                                                                     : items().Drop_Equipment(1, 3, far_point());
        ASSERT_TRUE(drop);
        until(made, c.touch_at);
        onto_hero(*drop);
        w.frames(2);
        EXPECT_EQ(!drop, c.collected) << c.what << " touched at " << c.touch_at;
        if (drop) w.engine->destroy_immediate(drop.get());
    }
    EXPECT_EQ(lobby.calls, std::vector<std::string>{"Plus_Kill_Mon 12 1"}) << "the last soul, into the run's tallies";
}

TEST_F(Pickups, EquipmentInARunIsOnlyShownAndInTheLobbyHandedToTheLobbysGrant) {
    DataBaseScript& rules = *DataBaseScript::instance;
    const int copies = rules.Get_Now_Eq_Have_Numb(3, 2);
    const bool owned = rules.Get_Eq_Getted(3, 2);

    scene(Scene::Battle);
    eh::Ref<eh::GameObject> drop = items().Drop_Equipment(3, 2, far_point());
    w.frames(160);
    EXPECT_FALSE(drop);
    EXPECT_EQ(rules.Get_Now_Eq_Have_Numb(3, 2), copies) << "the run pays it at the clear";
    EXPECT_EQ(rules.Get_Eq_Getted(3, 2), owned);
    EXPECT_EQ(hooks.saves, 0);
    EXPECT_TRUE(EffectManager::instance->ob_ins_get_eq) << "the in-battle equipment card";
    EXPECT_TRUE(lobby.calls.empty());

    scene(Scene::Lobby);
    const double made = now();
    drop = items().Drop_Equipment(3, 2, far_point());
    EXPECT_EQ(drop->get_component<Item_Equipment>()->Time_Auto_Get, 5.0f);
    until(made, 4.95);
    EXPECT_TRUE(drop);
    until(made, 5 + 1.0 / 60);
    EXPECT_FALSE(drop) << "5 s in the lobby";
    // The lobby grants, counts and saves it (the one grant of dropped equipment).
    EXPECT_EQ(lobby.calls, (std::vector<std::string>{"GET_EQ_DROP 3 2", "Get_Eq_UI_Popup 3 2"}));
}

TEST_F(Pickups, InTheLobbyMaterialsGoToTheWalletAndAPotionAtItsLimitAddsNothing) {
    scene(Scene::Lobby);
    Player_Control& hero = w.hero();
    hero.Max_Potion_Have[2] = 3;
    hero.Potion_Have[2] = 2;
    items().Drop_Material(4, far_point());
    items().Drop_Potion(2, far_point());
    items().Drop_Potion(2, far_point());
    w.frames(5 * 60 + 2);
    EXPECT_EQ(hero.Potion_Have[2], 3) << "one below the limit, then at it";
    EXPECT_EQ(lobby.calls, (std::vector<std::string>{"Get_Materials 4 1 1", "Get_Potion_Popup 2 1", "Get_Potion_Popup 2 1"}))
        << "the feed line shows either way";
}

TEST_F(Pickups, APickupNeverToldItsTimeCollectsItselfAfterFiveSeconds) {
    scene(Scene::Main);  // neither the lobby nor a run: the spawner tells no time
    const double made = now();
    eh::Ref<eh::GameObject> drop = items().Drop_Material(2, far_point());
    until(made, 4.95);
    EXPECT_TRUE(drop);
    until(made, 5 + 1.0 / 60);
    EXPECT_FALSE(drop);
    EXPECT_TRUE(lobby.calls.empty()) << "no host outside the fighting scenes";
}

TEST_F(Pickups, AHealingPotionArmsAfterASecondAndHealsOnceThoughTwoOfTheHerosCollidersTouchIt) {
    Player_Control& hero = w.hero();
    hero.P_Hp = 100;
    hero.P_Max_Hp = 1000;
    eh::Ref<eh::GameObject> potion = w.engine->instantiate(drop_templates::kHealPotion, far_point(), {});
    ASSERT_TRUE(potion);
    battle::Send(*potion, battle_msg::Set_Damage, DamagePacket{40, 0, 0});
    const double made = now();
    until(made, 0.9);
    onto_hero(*potion);
    w.frames(2);
    EXPECT_TRUE(potion) << "not armed before 1 s";
    potion->transform().set_position(far_point());
    until(made, 1.1);
    onto_hero(*potion);
    w.frames(2);
    EXPECT_FALSE(potion);
    EXPECT_EQ(hero.P_Hp, 140) << "the body and the pickup volume both touched it: one heal";
}

}  // namespace
