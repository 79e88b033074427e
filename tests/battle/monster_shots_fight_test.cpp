// The battle scene as shipped, headless: monsters of the roster that shoot wear the hero
// down until it dies and the fight's host is told, so a fight is lost by death and not only
// by the clock; the scene's stage objects stand where its settings put them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/monsters/Enemy_Control.h"
#include "battle/monsters/monster_roster.h"
#include "battle/traps/Enemy_Trap.h"
#include "battle_scene.h"
#include "platform/random/random.h"
#include "support/fake_lobby_services.h"

namespace {

TEST(MonsterShotsFight, ShootingMonstersKillTheHeroAndTheHostIsToldOnce) {
    eh::Random::seed(11);
    test_support::FakeLobbyServices lobby;
    battle_test::BattleScene w;
    // A goblin throwing spears and an imp throwing fireballs, tier 5, well out of the
    // hero's reach; the hero stands (manual play, no finger) and does not fight back.
    eh::Prefs::SetInt("auto_on", 1);
    for (const auto& [kind, at] : {std::pair{44, eh::Vec3{-5, 0, 0}}, std::pair{48, eh::Vec3{5, 0, 1}}}) {
        eh::GameObject* o = w.engine->instantiate(Monster_Roster::Monster_Template(kind), at);
        ASSERT_NE(o, nullptr);
        battle::Send(*o, battle_msg::Set_Dungeon_Monster);
        battle::Send(*o, battle_msg::Init_Enemy_Data, int32_t{40});
        o->get_component<Enemy_Control>()->StartTime = 0;
    }
    const int start_hp = w.hero().P_Hp;
    ASSERT_GT(start_hp, 0);
    int frames = 0;
    while (!w.hero().IsDead && frames < 60 * 120) {
        w.frames(1);
        ++frames;
    }
    EXPECT_TRUE(w.hero().IsDead) << "after " << frames << " frames, HP " << w.hero().P_Hp << " of " << start_hp;
    w.frames(60);
    EXPECT_EQ(std::count(lobby.calls.begin(), lobby.calls.end(), "Death_Player"), 1);
}

TEST(MonsterShotsFight, TheScenesStageObjectsStandWhereItsSettingsPutThem) {
    battle_test::BattleScene w;
    const auto traps = w.engine->find_objects_of_type<Enemy_Trap>();
    ASSERT_FALSE(traps.empty());
    for (const Enemy_Trap* t : traps) EXPECT_EQ(t->transform().position().y, 0.0f);
    EXPECT_NE(w.engine->find_with_tag(battle_tag::CarBox), nullptr);
}

}  // namespace
