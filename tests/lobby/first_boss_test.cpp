// A new hero's first minutes in the shipped lobby, played headless as a newcomer plays them:
// the hero fights in the automatic mode, calls the boss by itself once the quota is met
// ("auto_boss") and spends nothing. The first boss falls within five minutes, and the hero
// comes through without dying.
#include <gtest/gtest.h>

#include "battle/field/Lobby_Enemey_Manager.h"
#include "battle/hero/Player_Control.h"
#include "frontend/popups/UI_LV_Up.h"
#include "lobby/lobby_world.h"
#include "platform/random/random.h"
#include "platform/store/prefs.h"

namespace {

using lobby_test::LobbyWorld;

TEST(FirstBoss, ANewHeroCallingTheBossAtTheQuotaBeatsItWithinFiveMinutes) {
    for (uint64_t seed : {1, 2}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        eh::Random::seed(seed);
        LobbyWorld w;
        eh::Prefs::SetInt("AUTO_MODE", 2);
        eh::Prefs::SetInt("auto_on", 0);
        eh::Prefs::SetInt("AutoSkill", 1);
        eh::Prefs::SetInt("auto_boss", 1);
        w.enter();
        int falls = 0, frame = 0;
        bool was_dead = false;
        for (; frame < 5 * 60 * 60; ++frame) {
            w.frames(1);
            const Lobby_Enemey_Manager* field = Lobby_Enemey_Manager::instance.get();
            if (field && field->Now_Stage >= 2) break;
            const Player_Control* hero = Player_Control::instance.get();
            if (hero && hero->IsDead && !was_dead) ++falls;
            was_dead = hero && hero->IsDead;
            // A level-up's popup is closed as the player closes it.
            if (UI_LV_Up* p = w.engine->find_object_of_type<UI_LV_Up>()) p->DesThis();
        }
        ASSERT_TRUE(Lobby_Enemey_Manager::instance);
        EXPECT_EQ(Lobby_Enemey_Manager::instance->Now_Stage, 2) << "the boss of 1-1 is beaten within five minutes";
        EXPECT_EQ(falls, 0);
        EXPECT_GT(w.record().Max_Stage_in_Chapter_Clear_New[1], 1) << "the lobby saved the stage reached";
    }
}

}  // namespace
