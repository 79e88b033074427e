// The small interface and battle-view components on their objects: the reveal and its skip,
// the clip players, the tall-screen rule, the followers, the random decoration, the weapon
// switchers, and the sleep and option companions.
#include <gtest/gtest.h>

#include <string>

#include "frontend/battle_view/battle_view_widgets.h"
#include "frontend/options/option_objects.h"
#include "frontend/sleep/SleepMode_Manager.h"
#include "frontend/sleep/sleep_widgets.h"
#include "frontend/widgets/ui_widgets.h"
#include "platform/engine/object.h"
#include "platform/store/prefs.h"
#include "platform/ui/anchor.h"
#include "platform/ui/clip_animation.h"
#include "platform/ui/sprite.h"
#include "support/ui_world.h"

namespace {

// Builds small objects by hand in a fresh world for each test, drives their components and checks
// what the components did to the objects around them. A test sets a component's public fields,
// lets it act by turning its object on, calling it or running frames, and then reads active flags,
// positions or clip state. Where turning the object on starts the component, the object is held
// off until the fields are set. The world counts the reveal effects made from its template in
// fx_made, which shows how often the end of a reveal ran.
class WidgetWorld : public test_support::UiWorld {
public:
    int fx_made = 0;
    WidgetWorld() {
        engine->register_template("FX_Reveal", [this](eh::GameObject&) { ++fx_made; });
    }
    // With no parent given the object goes under root_object; tests that check world positions or
    // detaching call engine->create themselves.
    eh::GameObject& object(const std::string& name, eh::GameObject* parent = nullptr) {
        return engine->create(name, parent ? parent : root_object);
    }
};

TEST(Reveal, TheEndShowsAfterTheWaitAndASkipDoesItOnceAtOnce) {
    WidgetWorld w;
    eh::GameObject& card = w.object("Card");
    // Off while the fields are filled in, because showing the card is what starts the wait.
    card.set_active(false);
    eh::GameObject& face = w.object("Face", &card);
    eh::GameObject& back = w.object("Back", &card);
    auto* reveal = card.add_component<UI_Wait_Effect>();
    reveal->WaitTime = 1;
    reveal->FX_OUT = "FX_Reveal";
    reveal->OB_ACTIVE = &face;
    reveal->OB_DEACTIVE = &back;
    card.set_active(true);
    EXPECT_FALSE(face.active_self());
    EXPECT_TRUE(back.active_self());
    // Against a wait of 1 s, 0.99 s leaves the end pending and a further 0.02 s makes 1.01 s and
    // crosses it.
    w.frames(1, 0.99f);
    EXPECT_FALSE(face.active_self());
    w.frames(1, 0.02f);
    EXPECT_TRUE(face.active_self());
    EXPECT_FALSE(back.active_self());
    EXPECT_EQ(w.fx_made, 1);
    EXPECT_EQ(card.transform().child_count(), 3u) << "the effect stands under the card";
    card.send("toAutoPass");
    EXPECT_EQ(w.fx_made, 1) << "a skip after the end runs no second end";
    // Cleared by hand so that the next showing runs its wait again; the last part of the test
    // leaves the flag alone and the reveal stays idle.
    reveal->AutoPass = false;

    // Shown again and skipped during the wait: the end at once, once.
    card.set_active(false);
    card.set_active(true);
    EXPECT_FALSE(face.active_self());
    card.send("toAutoPass");
    EXPECT_TRUE(face.active_self());
    EXPECT_EQ(w.fx_made, 2);
    // Two more seconds outlast the 1 s wait, so an end still pending after the skip would raise
    // the count to 3.
    w.frames(1, 2);
    EXPECT_EQ(w.fx_made, 2);
    // A skipped reveal runs neither step when shown again.
    card.set_active(false);
    card.set_active(true);
    w.frames(1, 2);
    // The face is still on from the skip: the opening step would have hidden it, and the end would
    // have made a third effect.
    EXPECT_TRUE(face.active_self());
    EXPECT_EQ(w.fx_made, 2);
}

TEST(ClipPlayers, SpeedZeroPlaysAtOneAndTheWaitingPlayerKeepsItsScaleUnlessAskedNotTo) {
    WidgetWorld w;
    eh::AnimationClip clip;
    clip.seconds = 1;
    // The clip has keys for alpha alone, so the scale changes checked below come from the player
    // component.
    clip.alpha = {{0, 0}, {1, 1}};
    eh::GameObject& a = w.object("A");
    a.add_component<eh::Sprite>();
    a.set_active(false);
    a.add_component<eh::ClipAnimation>()->add_clip("pop", clip);
    auto* move = a.add_component<UI_MOVE>();
    move->Animation_Move = "pop";
    // Zero stands for normal speed here; taken literally, it would hold the clip at its start.
    move->Animation_Speed = 0;
    a.set_active(true);
    EXPECT_TRUE(a.get_component<eh::ClipAnimation>()->is_playing("pop"));
    EXPECT_EQ(a.get_component<eh::ClipAnimation>()->speed(), 1);
    EXPECT_EQ(move->Animation_Name, "pop");

    // Both passes start at scale 2. During the 0.5 s wait the first keeps 2 and the second drops
    // to 0; once the clip starts, both stand at 1, not at the 2 they came with.
    for (bool scale_change : {false, true}) {
        eh::GameObject& b = w.object(scale_change ? "C" : "B");
        b.add_component<eh::Sprite>();
        b.set_active(false);
        b.transform().set_local_scale({2, 2, 2});
        b.add_component<eh::ClipAnimation>()->add_clip("pop", clip);
        auto* wait = b.add_component<UI_MOVE_Enable>();
        wait->Animation_Move = "pop";
        wait->WaitAnimation = true;
        wait->Wait_Time = 0.5f;
        wait->Scale_Change = scale_change;
        b.set_active(true);
        EXPECT_EQ(b.transform().local_scale().x, scale_change ? 0.0f : 2.0f);
        EXPECT_FALSE(b.get_component<eh::ClipAnimation>()->is_playing());
        w.frames(1, 0.6f);
        EXPECT_EQ(b.transform().local_scale().x, 1.0f);
        EXPECT_TRUE(b.get_component<eh::ClipAnimation>()->is_playing("pop"));
    }
}

TEST(TallScreens, BelowHalfAsWideAsTallTheTopRowMovesDownAndTheBottomAnchorsUp) {
    WidgetWorld w;
    eh::GameObject& top = w.object("Top");
    eh::GameObject& bottom = w.object("Bottom");
    bottom.add_component<eh::Sprite>();
    auto* anchor = bottom.add_component<eh::Anchor>();
    auto* notch = w.object("Notch").add_component<IOS_Norch>();
    notch->Y_POS_OB = {&top};
    notch->Anchor_Bot = {anchor};
    notch->CheckUI(1080, 2400);  // 0.45
    EXPECT_EQ(top.transform().local_position().y, -60);
    EXPECT_EQ(anchor->relative_offset.y, 0.025f);
    // The second call has to undo the first: both offsets return to 0, so CheckUI can be run again
    // when the screen's shape changes.
    notch->CheckUI(1080, 1920);  // 0.5625
    EXPECT_EQ(top.transform().local_position().y, 0);
    EXPECT_EQ(anchor->relative_offset.y, 0);
    EXPECT_FALSE(notch->Check_Norch()) << "the game's own canvas is wide";
}

TEST(Followers, TheyStandUnderTheirTargetAndGoTheFrameAfterIt) {
    WidgetWorld w;
    eh::GameObject& hero = w.engine->create("Hero");
    // The height of 2 tells the followers apart: shadow and stand take x and z but stay at height
    // 0, while the camera rig takes the height too.
    hero.transform().set_position({3, 2, -4});
    eh::GameObject& holder = w.engine->create("Holder");
    // Starts under a holder so that the null parent checked after one frame proves the detaching.
    eh::GameObject& shadow = w.engine->create("Shadow", &holder);
    auto* s = shadow.add_component<follow_shadow>();
    s->TargetOb = &hero;
    eh::GameObject& stand = w.engine->create("Stand", &holder);
    auto* st = stand.add_component<follow_stand>();
    st->TargetOb = &hero;
    st->Default_Rotation = eh::Quat::from_euler({30, 0, 0});
    eh::GameObject& rig = w.engine->create("Rig");
    rig.add_component<FollowCam>()->TargetPlayer = &hero;
    w.frames(1);
    EXPECT_EQ(shadow.transform().parent(), nullptr) << "detached when it starts";
    for (eh::GameObject* f : {&shadow, &stand}) {
        const eh::Vec3 p = f->transform().position();
        EXPECT_EQ((std::array{p.x, p.y, p.z}), (std::array{3.0f, 0.0f, -4.0f})) << f->name();
    }
    EXPECT_EQ(rig.transform().position().y, 2);
    w.engine->destroy(&hero);
    // One frame for the hero to go and one for the followers that lose it.
    w.frames(1);
    w.frames(1);
    EXPECT_EQ(w.find("Shadow"), nullptr);
    EXPECT_EQ(w.find("Stand"), nullptr);
    EXPECT_NE(w.find("Rig"), nullptr) << "the camera rig stays where it was";
}

TEST(MapDeco, OneInFiveMapsShowsADecorationNeverTheFirstAndAShortListNothing) {
    WidgetWorld w;
    // From here random draws come from the lists in w.random, in order, so the outcome is fixed.
    w.script_random();
    auto deco = [&](int count) {
        eh::GameObject& map = w.engine->create("Map");
        auto* d = map.add_component<Map_Deco>();
        // The list is filled after the component is added, which works because the roll waits for
        // the frame run below. Each decoration starts off, so one found on was turned on by the
        // component.
        for (int i = 0; i < count; ++i) {
            eh::GameObject& o = w.engine->create("Deco_" + std::to_string(i), &map);
            o.set_active(false);
            d->ob_deco.emplace_back(&o);
        }
        return d;
    };
    // The roll at 20 shows one of elements 1..2 (the draw picks the second); at 20.5 none.
    w.random.floats = {20.0f, 20.5f};
    // A map takes this whole number only after its roll hits, and it is used directly as an index:
    // 2 shows ob_deco[2]. Element 0 stays off even on the map that hits.
    w.random.ints = {2};
    Map_Deco* shown = deco(3);
    Map_Deco* hidden = deco(3);
    // One element (or none) draws nothing at all.
    deco(1);
    deco(0);
    w.frames(1);
    EXPECT_FALSE(shown->ob_deco[0]->active_self());
    EXPECT_FALSE(shown->ob_deco[1]->active_self());
    EXPECT_TRUE(shown->ob_deco[2]->active_self());
    for (const auto& o : hidden->ob_deco) EXPECT_FALSE(o->active_self());
    // Two rolls and one pick. A roll made for either short list would raise the count.
    EXPECT_EQ(w.random.draws(), 3);
}

TEST(WeaponModels, OneModelOnAndTheLobbysAllOff) {
    WidgetWorld w;
    eh::GameObject& hand = w.engine->create("Hand");
    auto* set = hand.add_component<Weapon_Change_Set>();
    for (int i = 0; i < 3; ++i) set->WeaponOb.emplace_back(&w.engine->create("Wp_" + std::to_string(i), &hand));
    set->SetWeapon(1);
    EXPECT_EQ((std::array{set->WeaponOb[0]->active_self(), set->WeaponOb[1]->active_self(), set->WeaponOb[2]->active_self()}),
              (std::array{false, true, false}));
    set->SetWeapon(7);  // past the list: all off
    // Model 1 is the one to check, being the only one on before the call.
    EXPECT_FALSE(set->WeaponOb[1]->active_self());
    // The routine switches nothing at the moment it is started; the change comes with the next
    // frame.
    hand.get_component<Weapon_Change_Set>()->start_routine(set->WaitChange(2));
    EXPECT_FALSE(set->WeaponOb[2]->active_self());
    w.frames(1, 0.02f);
    EXPECT_TRUE(set->WeaponOb[2]->active_self());
    set->SetDisable();
    EXPECT_FALSE(set->WeaponOb[2]->active_self());
}

TEST(SettingObjects, SleepKoreanAndShadowObjectsFollowTheirSettings) {
    WidgetWorld w;
    for (bool asleep : {false, true}) {
        SleepMode_Manager::ON_SleepMode = asleep;
        eh::GameObject& normal = w.engine->create("Normal");
        eh::GameObject& holder = w.engine->create("Holder");
        // Off until its target is set; turning it on applies the setting at once, with no frame
        // run before the check.
        holder.set_active(false);
        holder.add_component<Deactive_SleepMode>()->OB_SLEEPMODE = &normal;
        holder.set_active(true);
        EXPECT_EQ(normal.active_self(), !asleep);
    }
    // The flag is static and outlives this world, so it is put back for whatever runs next.
    SleepMode_Manager::ON_SleepMode = false;
    // One number serves both settings. The 2 separates their rules: Korean objects want exactly 1
    // and go off, shadows want anything but 0 and stay on.
    for (int language : {1, 0, 2}) {
        eh::Prefs::SetInt("Language", language);
        eh::Prefs::SetInt("ShadowOn", language);
        // Names repeat from pass to pass and the old objects remain, so the checks use these
        // references instead of a lookup by name.
        eh::GameObject& korean = w.engine->create("Korean");
        eh::GameObject& shadow = w.engine->create("Shadow");
        eh::GameObject& holder = w.engine->create("Holder");
        holder.add_component<Option_Korean_On>()->OB_KOREA = {&korean};
        holder.add_component<Shadow_Active>()->Shadow_Ob = &shadow;
        w.frames(1);
        EXPECT_EQ(korean.active_self(), language == 1) << language;
        EXPECT_EQ(shadow.active_self(), language != 0) << language;
    }
}

}  // namespace
