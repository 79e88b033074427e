// The battle scene as shipped, headless: the hero in automatic play against three placed
// monsters. They all die within a bound, the gold and experience reported
// are what they carried, and the same seed gives the same fight frame for frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/hud/Player_UI_Hud.h"
#include "battle/monsters/Enemy_Control.h"
#include "battle/monsters/placed_monsters.h"
#include "platform/settings/settings.h"
#include "data/data_manager.h"
#include "data/rules/rules_access.h"
#include "platform/store/prefs.h"
#include "battle_scene.h"
#include "platform/random/random.h"
#include "support/fake_lobby_services.h"

namespace {

struct Fight {
    int frames = 0;
    bool all_dead = false;
    size_t monsters = 0;
    std::vector<float> trace;  // the hero's and every monster's place and health, frame by frame
    int64_t gold_carried = 0, exp_carried = 0, gold_paid = 0, exp_paid = 0;
};

int64_t Sum(const std::vector<std::string>& calls, const std::string& what) {
    int64_t sum = 0;
    for (const std::string& c : calls)
        if (c.rfind(what + " ", 0) == 0) sum += std::stoll(c.substr(what.size() + 1));
    return sum;
}

// A slime, a goblin and a spider of the roster at level 1, chasing at once.
void Place_Three_Monsters(battle_test::BattleScene& w) {
    Assemble_Placed_Monsters(*w.engine, eh::Settings(nlohmann::json::parse(R"({
        "slime": {"kind": 1, "at": [7, 4], "level": 1},
        "goblin": {"kind": 4, "at": [-8, 3], "level": 1},
        "spider": {"kind": 6, "at": [4, -5], "level": 1}})"),
                                                     "three monsters"));
}

Fight Run_Fight(uint64_t seed) {
    eh::Random::seed(seed);
    test_support::FakeLobbyServices lobby;
    battle_test::BattleScene w;
    Place_Three_Monsters(w);
    std::vector<eh::Ref<Enemy_Control>> monsters;
    for (Enemy_Control* m : w.engine->find_objects_of_type<Enemy_Control>()) monsters.emplace_back(m);
    w.frames(1);  // they have started: their level is set up
    Fight f;
    f.monsters = monsters.size();
    for (const auto& m : monsters) {
        f.gold_carried += m->DropGold;
        f.exp_carried += m->DropExp;
    }
    const int bound = 60 * 60;  // a minute
    for (; f.frames < bound && !f.all_dead; ++f.frames) {
        w.frames(1);
        const eh::Vec3 h = w.hero_at();
        f.trace.insert(f.trace.end(), {h.x, h.z});
        f.all_dead = true;
        for (const auto& ref : monsters) {
            const Enemy_Control* m = ref.get();
            if (!m) continue;  // removed a while after its death
            const eh::Vec3 p = m->transform().position();
            f.trace.insert(f.trace.end(), {p.x, p.z, static_cast<float>(m->hp)});
            f.all_dead = f.all_dead && m->Dead_This;
        }
    }
    f.gold_paid = Sum(lobby.calls, "Get_Gold");
    f.exp_paid = Sum(lobby.calls, "Get_Exp");
    return f;
}

TEST(HeroFight, TheHeroInAutomaticPlayKillsTheScenesThreeMonstersAndIsPaidWhatTheyCarried) {
    const Fight f = Run_Fight(5);
    ASSERT_EQ(f.monsters, 3u);
    EXPECT_TRUE(f.all_dead) << "after " << f.frames << " frames";
    EXPECT_GT(f.gold_carried, 0);
    EXPECT_GT(f.exp_carried, 0);
    EXPECT_EQ(f.gold_paid, f.gold_carried);
    EXPECT_EQ(f.exp_paid, f.exp_carried);
}

TEST(HeroFight, TheSameSeedGivesTheSameFightFrameForFrame) {
    const Fight a = Run_Fight(23);
    const Fight b = Run_Fight(23);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.trace, b.trace);
    EXPECT_EQ(a.gold_paid, b.gold_paid);
}

}  // namespace

namespace {

// Full auto at level 20 with potions in hand: the hero casts its skills after its attacks
// and drinks the green and purple potions as they come ready.
TEST(HeroFight, InFullAutoTheHeroCastsItsSkillsAndDrinksItsPotions) {
    eh::Random::seed(11);
    test_support::FakeLobbyServices lobby;
    battle_test::BattleScene w;
    Place_Three_Monsters(w);
    eh::Prefs::SetInt("AUTO_MODE", 2);
    for (int i = 0; i < 4; ++i) eh::Prefs::SetInt("AutoSkill_" + std::to_string(i), 1);
    eh::Prefs::SetInt("AutoPotion_green", 1);
    eh::Prefs::SetInt("AutoPotion_pupple", 1);
    rules::Record().playerLevel = 20;
    Player_UI_Hud::instance->SetUI_ONOFF();  // writes the hero's switches: automatic play, skills
    Player_Control& hero = w.hero();
    hero.P_Level = 20;
    hero.Potion_Have = {0, 0, 2, 2};
    w.frames(30 * 60);
    EXPECT_GE(hero.Skills_Cast, 1) << "the monsters die within seconds: the first skill charged casts";
    EXPECT_EQ(hero.Potions_Drunk, 2) << "green and purple, once each within their minute";
    EXPECT_EQ(hero.Potion_Have, (std::array<int32_t, 4>{0, 0, 1, 1}));
    for (const Enemy_Control* m : w.engine->find_objects_of_type<Enemy_Control>()) EXPECT_TRUE(m->Dead_This);
}

}  // namespace
