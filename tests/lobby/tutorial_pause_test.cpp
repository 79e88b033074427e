// The fight behind a page the player reads: while the paged tutorial stands over the hunting
// ground, nothing of the field moves and the hero takes no harm; its End lets the fight go on.
#include <gtest/gtest.h>

#include <vector>

#include "battle/hero/Player_Control.h"
#include "battle/monsters/Enemy_Control.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/tutorials/tutorials.h"
#include "lobby/lobby_world.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/random/random.h"

namespace {

using lobby_test::LobbyWorld;

struct Field_Look {
    int hero_hp = 0;
    eh::Vec3 hero_at{};
    std::vector<std::pair<int, eh::Vec3>> monsters;  // HP and place of each living one
    bool operator==(const Field_Look&) const = default;
};

Field_Look Look(LobbyWorld& w) {
    Field_Look l;
    l.hero_hp = Player_Control::instance->P_Hp;
    l.hero_at = Player_Control::instance->transform().position();
    for (Enemy_Control* m : w.engine->find_objects_of_type<Enemy_Control>())
        if (!m->Dead_This) l.monsters.emplace_back(m->hp, m->transform().position());
    return l;
}

// The nearest living monster's distance to the hero.
float Nearest(LobbyWorld& w) {
    float best = 1e9f;
    const eh::Vec3 at = Player_Control::instance->transform().position();
    for (Enemy_Control* m : w.engine->find_objects_of_type<Enemy_Control>())
        if (!m->Dead_This) best = std::min(best, (m->transform().position() - at).length());
    return best;
}

TEST(TutorialPause, ThePagedTutorialStopsTheFightBehindItForAsLongAsItStandsAndItsEndLetsItGoOn) {
    eh::Random::seed(7);
    LobbyWorld w;
    w.enter();
    // The hunt runs until a monster stands within its reach of the hero.
    for (int f = 0; f < 20 * 60 && Nearest(w) > 2; ++f) w.frames(1);
    ASSERT_LE(Nearest(w), 2.0f) << "no monster came near the hero";

    EffectManager::instance->SystemMessage_Tuto_View(0);
    w.frames(1);
    UI_Tutorial* page = w.engine->find_object_of_type<UI_Tutorial>();
    ASSERT_NE(page, nullptr);
    const Field_Look before = Look(w);
    w.frames(40, 0.25f);  // ten real seconds: the stopped field takes no time from them
    EXPECT_TRUE(Look(w) == before) << "the hero, its health and the monsters stay as they were";
    ASSERT_EQ(w.engine->find_object_of_type<UI_Tutorial>(), page) << "ten seconds of reading leave the page open";
    // Its pages still turn while the field waits.
    const int shown = page->now_numb;
    page->tonext();
    EXPECT_EQ(page->now_numb, std::min(shown + 1, page->max_numb - 1));

    page->DesThis();
    w.frames(1);
    EXPECT_FLOAT_EQ(eh::Time::scale(), 1);
    bool moved = false;
    for (int f = 0; f < 3 * 60 && !moved; ++f) {
        w.frames(1);
        moved = !(Look(w) == before);
    }
    EXPECT_TRUE(moved) << "the fight goes on after the page closes";
}

// Left alone the page closes after its 30 s, counted in real seconds while the game clock
// stands, and the clock goes back to its pace.
TEST(TutorialPause, ThePageLeftAloneClosesAfterThirtyRealSecondsAndTheClockGoesOn) {
    LobbyWorld w;
    w.keep_welcome = true;
    w.enter();
    ASSERT_NE(w.engine->find_object_of_type<UI_Tutorial>(), nullptr) << "a new hero is welcomed";
    EXPECT_FLOAT_EQ(eh::Time::scale(), 0);
    w.frames(59, 0.5f);  // 29.5 real seconds
    EXPECT_NE(w.engine->find_object_of_type<UI_Tutorial>(), nullptr);
    w.frames(2, 0.5f);
    EXPECT_EQ(w.engine->find_object_of_type<UI_Tutorial>(), nullptr);
    EXPECT_FLOAT_EQ(eh::Time::scale(), 1);
}

}  // namespace
