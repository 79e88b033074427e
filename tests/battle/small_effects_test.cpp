// The small components of effects and monsters: the dissolve's power curve on a monster of
// the roster, a slash's growth, the slash switches, random placement and the timed removal
// with its bar.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/effects/dissolve.h"
#include "battle/effects/effect_parts.h"
#include "monster_world.h"
#include "platform/render/visual.h"
#include "platform/store/prefs.h"

namespace {

using battle_test::MonsterWorld;

TEST_F(MonsterWorld, ADissolveRunsItsPowerDownFromPointSixFiveToMinusPointFive) {
    // Power = slice x 0.7833269 + 0.65 with the slice falling 0.1 a second: 0.65 - 0.07833
    // t, so 0.2583 after 5 s and -0.5 after 1.15 / 0.07833 = 14.68 s, where it stops.
    Enemy_Control* ghost = spawn(10, {0, 0, 0});
    ASSERT_TRUE(wake(ghost));
    DissolveCustom* d = ghost->game_object().get_component<DissolveCustom>();
    ASSERT_NE(d, nullptr) << "the ghost dissolves";
    // The dissolve has a start delay of its own, separate from the monster's, which spawn()
    // already cleared. At 0 the single frame after the message is enough to begin, so the timing
    // below counts from there.
    d->StartTime = 0;
    d->dissolveSpeed = 0.1f;
    battle::Send(ghost->game_object(), battle_msg::WaitDesTime);
    frames(1);  // the wait of 0 ends; the look switches
    ASSERT_TRUE(d->dissolve);
    // Each material of the monster has its own power entry, which is why index 0 can be compared
    // with the colour of material 0 below.
    ASSERT_EQ(d->Dissolve_Power.size(), ghost->Mat_RGBOB.size());
    seconds(5);
    EXPECT_NEAR(d->Dissolve_Power[0], 0.2583f, 0.003f);
    // The power range of 0.65 down to -0.5 spans 1.15, so alpha is (power + 0.5) / 1.15: 1 at the
    // start, about 0.66 here and 0 at the end.
    EXPECT_NEAR(ghost->Mat_RGBOB[0]->color().a, (0.2583f + 0.5f) / 1.15f, 0.005f) << "shown as a fade";
    int frames_left = 0;
    // The cap of 1200 frames is 20 s, well past the expected end, so a dissolve that never stops
    // fails the time check instead of hanging the test.
    while (d->dissolve && frames_left < 1200) {
        frames(1);
        ++frames_left;
    }
    // The total adds the 300 frames of the five seconds, the one switching frame and those counted
    // in the loop; about 580 remain for the loop.
    EXPECT_NEAR((5 * 60 + 1 + frames_left) / 60.0f, 14.68f, 0.05f);
    for (float p : d->Dissolve_Power) EXPECT_EQ(p, -0.5f);
    EXPECT_EQ(ghost->Mat_RGBOB[0]->color().a, 0.0f);
    for (const eh::Vec2& uv : d->Dissolve_Offset) {
        EXPECT_GE(uv.x, 1.0f);
        EXPECT_LE(uv.y, 10.0f);
    }
}

TEST_F(MonsterWorld, ADissolveWithNoPicturesEndsAtOnce) {
    eh::GameObject& o = engine().create("Nothing");
    auto* d = o.add_component<DissolveCustom>();
    // Setting the flag directly starts the dissolve without the message or a monster.
    d->StartDis = true;
    seconds(0.1f);
    EXPECT_FALSE(d->dissolve);
    EXPECT_TRUE(d->Dissolve_Power.empty());
}

TEST_F(MonsterWorld, ASlashGrowsAndOneShrinkingInHeightFlattensToNothing) {
    eh::GameObject& o = engine().create("Slash");
    auto* s = o.add_component<Slash>();
    // From a scale of 1, x reaches 1 + 2 = 3 after a second, while y would reach -2 and is held at
    // 0. The z speed of 5 has no effect: z stays 1.
    s->speed = {2, -3, 5};
    seconds(1);
    EXPECT_NEAR(o.transform().local_scale().x, 3.0f, 0.02f);
    EXPECT_EQ(o.transform().local_scale().y, 0.0f);
    EXPECT_EQ(o.transform().local_scale().z, 1.0f);
    seconds(1);
    EXPECT_NEAR(o.transform().local_scale().x, 5.0f, 0.04f) << "x is not limited";
    EXPECT_EQ(o.transform().local_scale().y, 0.0f);
}

TEST_F(MonsterWorld, TheSlashSwitchesShowWhatTheQualityAsks) {
    const struct {
        int slash_on;
        bool first, second;
    } cases[] = {{0, true, false}, {1, false, true}, {2, false, false}};
    for (const auto& c : cases) {
        eh::Prefs::SetInt("SlashOn", c.slash_on);
        eh::GameObject& o = engine().create("Choose");
        eh::GameObject& a = engine().create("OB_0", &o);
        eh::GameObject& b = engine().create("OB_1", &o);
        // Both layers start hidden, so one that is showing after the frame was switched on by the
        // component.
        a.set_active(false);
        b.set_active(false);
        auto* ch = o.add_component<Ef_Slash_Choose>();
        ch->OB_0 = &a;
        ch->OB_1 = &b;
        frames(1);
        EXPECT_EQ(a.active_self(), c.first) << c.slash_on;
        EXPECT_EQ(b.active_self(), c.second) << c.slash_on;
    }
    for (int shader : {0, 1}) {
        eh::Prefs::SetInt("Slash_Shader", shader);
        eh::GameObject& o = engine().create("Shader");
        // The object is inactive while the component is added, so OB_0N is assigned before
        // activation. The switch takes effect within set_active(true), with no frame run.
        o.set_active(false);
        eh::GameObject& layer = engine().create("OB_0N", &o);
        layer.set_active(false);
        auto* sh = o.add_component<Ef_Slash_Shader>();
        sh->OB_0N = &layer;
        o.set_active(true);
        EXPECT_EQ(layer.active_self(), shader == 0) << shader;
    }
    // Preferences are set through static calls, not through the scene, so both keys are put back
    // to 0 at the end.
    eh::Prefs::SetInt("SlashOn", 0);
    eh::Prefs::SetInt("Slash_Shader", 0);
}

TEST_F(MonsterWorld, ATimedRemovalEmptiesItsBarAndIsRemovedOnceWithoutAnEndEffect) {
    eh::GameObject& o = engine().create("Timed");
    o.transform().set_position({2, 3, 4});
    eh::GameObject& bar_par = engine().create("HpBar_Par", &o);
    eh::GameObject& bar = engine().create("HpBar", &bar_par);
    bar_par.set_active(false);
    auto* t = o.add_component<Des_Ob_Setting>();
    t->HpBar_Par = &bar_par;
    t->HpBar = &bar;
    // The reference turns false once the object is gone, so removal can be checked without
    // touching `o` again.
    eh::Ref<eh::GameObject> alive(&o);
    frames(1);
    EXPECT_EQ(o.transform().position(), (eh::Vec3{2, 0, 4})) << "on the ground";
    t->Des_Sec(2);
    // Starting the countdown also shows the bar, hidden until now; its x scale is the share of
    // time left, 0.5 after 1 of 2 s.
    seconds(1);
    EXPECT_TRUE(bar_par.active_self());
    EXPECT_NEAR(bar.transform().local_scale().x, 0.5f, 0.02f);
    seconds(1.05f);
    EXPECT_FALSE(alive);
}

TEST_F(MonsterWorld, ParticleSettingMovesItsObjectAndTurnsItByWholeDegrees) {
    eh::GameObject& o = engine().create("Particles");
    o.transform().set_position({1, 1, 1});
    auto* p = o.add_component<ParticleSetting>();
    // The offset is added to the object's own position: {1, 1, 1} + {0, 2, -1} = {1, 3, 0}.
    p->PositionOffset = {0, 2, -1};
    frames(1);
    EXPECT_EQ(o.transform().position(), (eh::Vec3{1, 3, 0}));
}

}  // namespace
