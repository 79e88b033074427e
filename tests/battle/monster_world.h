// A fighting scene for the monster tests: the shipped tables and rules, the flag holder in
// a scene kind of the test's choice (Battle to begin with), the effect spawner and number pools, the roster's
// templates, the ground, and a stand-in hero: the object "PlayerTarget" tagged "Player"
// that writes down what reaches it, with the hero's side for monsters installed.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_messages.h"
#include "battle/effects/ItemManager.h"
#include "battle/effects/fight_effects.h"
#include "battle/monsters/Enemy_Control.h"
#include "battle/monsters/monster_hero.h"
#include "battle/monsters/monster_roster.h"
#include "data/state_main.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/static_world.h"
#include "platform/store/prefs.h"
#include "support/fake_battle_services.h"
#include "support/fake_lobby_services.h"
#include "data/data_manager.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/tables/DataTableManager.h"
#include "support/rules_world.h"
#include "support/world.h"

namespace battle_test {

// The hero's body: what monster shots send it.
class Hero_Body : public eh::Component {
public:
    std::vector<DamagePacket> damaged;
    std::vector<ConditionPacket> conditions;
    int pushes = 0;
    void Damaged(DamagePacket p) { damaged.push_back(p); }
    void Condition_Hit(ConditionPacket c) { conditions.push_back(c); }
    void Knockback_Hit(KnockbackPacket) { ++pushes; }
    const eh::MessageTable* messages() const override {
        static const eh::MessageTable table = [] {
            auto b = eh::MessageTable::of<Hero_Body>();
            battle::On(b, battle_msg::Damaged, &Hero_Body::Damaged);
            battle::On(b, battle_msg::Condition_Hit, &Hero_Body::Condition_Hit);
            battle::On(b, battle_msg::Knockback_Hit, &Hero_Body::Knockback_Hit);
            return eh::MessageTable(b);
        }();
        return &table;
    }
};

// What monsters read of the hero and ask of it.
class Fake_Hero : public Hero_For_Monsters {
public:
    bool dead = false, kill_heal = false;
    int heals = 0;
    std::vector<float> undead;
    Fake_Hero() : replaced_(Install(this)) {}
    ~Fake_Hero() override { Install(replaced_); }
    bool IsDead() const override { return dead; }
    bool Bool_Sp_Hp_Steel() const override { return kill_heal; }
    void Heal_Passive() override { ++heals; }
    void Undead_Time(float s) override { undead.push_back(s); }

private:
    Hero_For_Monsters* replaced_;
};

// Everything a monster test runs in; a test makes one (or, to compare two runs, one after
// the other).
class MonsterScene {
public:
    using STATE = Enemy_Control::STATE_MON;
    using Scene = State_Main::State_GameScene;

    MonsterScene() {
        DataTableManager::Instance = &test_support::shipped_tables();
        std::string error;
        EXPECT_TRUE(db_.Apply_Caps(test_support::shipped_caps(), error)) << error;
        EXPECT_NE(DataManager::Instance(), nullptr);  // the save-record owner, on first use
        DataManager::Instance()->gameData = GameData{};
        DataBaseScript::instance = &db_;
        eh::Engine& e = engine();
        flags_ = e.create("State_Main").add_component<State_Main>();
        flags_->State_Scene = Scene::Battle;
        items_ = &Assemble_Fight_Effects(e);
        Assemble_Monsters(e, *items_);
        eh::make_ground(e);
        eh::GameObject& hero = e.create(std::string(battle_name::PlayerTarget));
        hero.set_tag(std::string(battle_tag::Player));
        hero.add_component<eh::Collider>(eh::Shape::capsule(0.4f, 1.8f, {0, 0.9f, 0}));
        hero.transform().set_position({50, 0, 50});
        hero_body_ = hero.add_component<Hero_Body>();
        hero_ = &hero;
        world_.frames(0);  // the spawner, the pools and the check start
    }
    ~MonsterScene() {
        world_.engine.reset();
        DataBaseScript::instance = nullptr;
        DataTableManager::Instance = nullptr;
    }
    MonsterScene(const MonsterScene&) = delete;
    MonsterScene& operator=(const MonsterScene&) = delete;

    eh::Engine& engine() { return *world_.engine; }
    // A monster (or boss) of the roster at a point, told its level, with no start delay.
    Enemy_Control* spawn(int kind, eh::Vec3 at, int level = 1, bool boss = false) {
        eh::GameObject* o = engine().instantiate(
            boss ? Monster_Roster::Boss_Template(kind) : Monster_Roster::Monster_Template(kind), at);
        EXPECT_NE(o, nullptr) << kind;
        if (!o) return nullptr;
        battle::Send(*o, battle_msg::Init_Enemy_Data, int32_t{level});
        Enemy_Control* m = o->get_component<Enemy_Control>();
        m->StartTime = 0;
        return m;
    }
    // Runs frames until the monster is awake.
    bool wake(Enemy_Control* m) {
        for (int i = 0; i < 5 && !m->activethis; ++i) frames(1);
        return m->activethis;
    }
    void frames(int n) { world_.frames(n); }
    void seconds(float s) { world_.frames(static_cast<int>(s * 60.0f + 0.5f)); }
    void hero_at(eh::Vec3 p) { hero_->transform().set_position(p); }
    // Live objects made from a template.
    int count(std::string_view name) const {
        int n = 0;
        for (const auto& o : world_.engine->objects()) n += !o->destroyed() && o->name() == name ? 1 : 0;
        return n;
    }

    test_support::World world_;
    DataBaseScript db_;
    test_support::ScriptedRandom& random_ = world_.random;
    test_support::FakeLobbyServices lobby_;
    test_support::FakeBattleRunServices run_;
    test_support::FakeHuntingFieldServices field_;
    Fake_Hero hero_side_;
    State_Main* flags_ = nullptr;
    ItemManager* items_ = nullptr;
    eh::GameObject* hero_ = nullptr;
    Hero_Body* hero_body_ = nullptr;
};

class MonsterWorld : public ::testing::Test, public MonsterScene {};

}  // namespace battle_test
