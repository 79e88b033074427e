// Three monsters of the roster fight a stand-in hero headless, frame by frame: they wake
// after their start delay, chase, bite and shoot it, and die to its blows; what they pay is
// what they carried, and the same seed gives the same fight frame for frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "battle/monsters/Enemy_Control.h"
#include "monster_world.h"
#include "platform/random/random.h"

namespace {

struct Fight {
    int frames = 0;
    bool all_dead = false;
    std::vector<float> trace;  // every monster's place, frame by frame
    int gold_paid = 0, gold_carried = 0;
    size_t hero_hits = 0;
};

Fight Run_Fight(uint64_t seed) {
    eh::Random::seed(seed);
    battle_test::MonsterScene s;
    s.hero_at({0, 0, 0});
    std::vector<Enemy_Control*> monsters;
    // A slime that bites, a goblin that throws spears, a spider that spits webs.
    const struct {
        int kind;
        eh::Vec3 at;
    } placed[] = {{1, {6, 0, 0}}, {4, {-6, 0, 2}}, {6, {0, 0, 7}}};
    for (const auto& p : placed) {
        Enemy_Control* m = s.spawn(p.kind, p.at, 5);
        m->StartTime = 3;  // the spawners' start delay
        battle::Send(m->game_object(), battle_msg::Set_Dungeon_Monster);
        monsters.push_back(m);
    }
    Fight f;
    const int bound = 60 * 60;
    for (; f.frames < bound && !f.all_dead; ++f.frames) {
        // The hero strikes the nearest awake monster within 8 every 0.4 s.
        if (f.frames % 24 == 0) {
            Enemy_Control* nearest = nullptr;
            float best = 8;
            for (Enemy_Control* m : monsters) {
                if (!m->activethis || m->state == Enemy_Control::STATE_MON::DEATH) continue;
                const float d = eh::Vec3::distance(m->transform().position(), s.hero_->transform().position());
                if (d <= best) best = d, nearest = m;
            }
            if (nearest) battle::Send(nearest->game_object(), battle_msg::Hit, DamagePacket{60, 0, 80});
        }
        s.frames(1);
        f.all_dead = true;
        for (Enemy_Control* m : monsters) {
            const eh::Vec3 p = m->transform().position();
            f.trace.push_back(p.x);
            f.trace.push_back(p.z);
            f.all_dead = f.all_dead && m->Dead_This;
        }
    }
    for (Enemy_Control* m : monsters) f.gold_carried += m->DropGold;
    for (const std::string& t : s.lobby_.calls)
        if (t.rfind("Get_Gold ", 0) == 0) f.gold_paid += std::stoi(t.substr(9));
    f.hero_hits = s.hero_body_->damaged.size();
    return f;
}

TEST(MonsterFight, ThreeMonstersChaseAttackAndDieWithinABound) {
    const Fight f = Run_Fight(7);
    EXPECT_TRUE(f.all_dead) << "after " << f.frames << " frames";
    EXPECT_GT(f.frames, 3 * 60);  // none is hit while its start delay runs
    EXPECT_GT(f.hero_hits, 0u);   // they reached the hero or shot it
    EXPECT_GT(f.gold_carried, 0);
    EXPECT_EQ(f.gold_paid, f.gold_carried);
}

TEST(MonsterFight, TheSameSeedGivesTheSameFightFrameForFrame) {
    const Fight a = Run_Fight(11);
    const Fight b = Run_Fight(11);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.trace, b.trace);
    EXPECT_EQ(a.gold_paid, b.gold_paid);
    EXPECT_EQ(a.hero_hits, b.hero_hits);
}

}  // namespace
