/*
 * Carries out small screen components that act when enabled, on a button message, once at start or
 * when called directly. The clip players all end in StarAnimation, two of them able to wait in a
 * routine first. The reveal's routine shares ended_ and AutoPass with its skip message, so
 * whichever comes first runs the end and the other finds it done. The rest set visibility, layout
 * or label text from their fields and pass over empty references.
 */
#include "frontend/widgets/ui_widgets.h"

#include <cstdio>

#include "frontend/widgets/part_setters.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/render/canvas.h"
#include "platform/store/prefs.h"
#include "platform/ui/anchor.h"
#include "platform/ui/clip_animation.h"
#include "platform/ui/label.h"

namespace {
using part::Show;
}  // namespace

// ---------------------------------------------------------------- clip players

void Clip_Player::StarAnimation() {
    if (Animation_Speed == 0) Animation_Speed = 1;
    // Each play overwrites Animation_Name, so the clip is chosen by Animation_Move alone.
    Animation_Name = Animation_Move;
    eh::ClipAnimation* clips = game_object().get_component<eh::ClipAnimation>();
    if (!clips) clips = game_object().add_component<eh::ClipAnimation>();
    clips->play(Animation_Name, Animation_Speed);
}

void UI_MOVE_Enable::on_enable() {
    if (!WaitAnimation) {
        StarAnimation();
        return;
    }
    // Scale zero hides the object without disabling it; enabling it again would run on_enable once
    // more and begin another wait.
    if (Scale_Change) transform().set_local_scale({0, 0, 0});
    start_routine(Wait_Play());
}

eh::Routine UI_MOVE_Enable::Wait_Play() {
    co_await eh::WaitSeconds{Wait_Time};
    // This runs without Scale_Change too, so after a wait the object has scale 1 whatever its
    // scene data gave it.
    transform().set_local_scale({1, 1, 1});
    StarAnimation();
}

void UI_MOVE_Wait::on_enable() { start_routine(Wait_Play()); }

eh::Routine UI_MOVE_Wait::Wait_Play() {
    Show(OB_ACTIVE, false);
    co_await eh::WaitSeconds{WaitTime};
    Show(OB_ACTIVE, true);
    // The clip plays on this component's own object, not on OB_ACTIVE.
    StarAnimation();
}

// ---------------------------------------------------------------- the reveal

void UI_Wait_Effect::on_enable() {
    // Only ended_ starts afresh with each enabling. AutoPass stays set after a skip, so a later
    // enabling neither starts nor ends the effect.
    ended_ = false;
    start_routine(Reveal());
}

eh::Routine UI_Wait_Effect::Reveal() {
    if (!AutoPass) START_EFFECT();
    co_await eh::WaitSeconds{WaitTime};
    // With WaitTime 1 and a skip at 0.4 seconds, END_EFFECT has run at 0.4 and this test fails at
    // 1.
    if (!AutoPass && !ended_) {
        ended_ = true;
        END_EFFECT();
    }
}

void UI_Wait_Effect::START_EFFECT() {
    Show(OB_DEACTIVE, true);
    Show(OB_ACTIVE, false);
}

// Nothing here guards against a second run, which would make another FX_OUT object; the callers
// test ended_ first.
void UI_Wait_Effect::END_EFFECT() {
    Show(OB_ACTIVE, true);
    if (!FX_OUT.empty())
        if (eh::GameObject* fx = engine().instantiate(FX_OUT, &game_object())) {
            fx->transform().set_local_position({0, 0, 0});
            fx->transform().set_local_scale({1, 1, 1});
        }
    Show(OB_DEACTIVE, false);
}

void UI_Wait_Effect::toAutoPass() {
    if (AutoPass) return;  // skipped once already: the end has run
    AutoPass = true;
    if (ended_) return;  // the wait ran out first: the end has run
    ended_ = true;
    END_EFFECT();
}

const eh::MessageTable* UI_Wait_Effect::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<UI_Wait_Effect>().on("toAutoPass", &UI_Wait_Effect::toAutoPass);
    return &table;
}

// ---------------------------------------------------------------- tall screens

bool IOS_Norch::Check_Norch(float width, float height) { return height > 0 && width / height < 0.5f; }

bool IOS_Norch::Check_Norch() const { return Check_Norch(eh::kCanvasWidth, eh::kCanvasHeight); }

void IOS_Norch::CheckUI() { CheckUI(eh::kCanvasWidth, eh::kCanvasHeight); }

void IOS_Norch::CheckUI(float width, float height) {
    // A 1080 by 2400 screen gives 0.45 and is tall; 1080 by 2160 gives exactly 0.5 and is not.
    const bool tall = Check_Norch(width, height);
    // Positions and offsets are set outright, not added, so repeated calls do not drift. The x and
    // z of these objects become 0 as well.
    for (const auto& o : Y_POS_OB)
        if (eh::GameObject* g = o.get()) g->transform().set_local_position({0, tall ? -60.0f : 0.0f, 0});
    for (const auto& a : Anchor_Bot)
        if (eh::Anchor* anchor = a.get()) anchor->relative_offset = {0, tall ? 0.025f : 0.0f};
}

void Ios_Active::Active_All() {
    // Hiding comes first, so an object in both lists ends up shown.
    for (const auto& o : Deactive_Ob) Show(o, false);
    for (const auto& o : Active_Ob) Show(o, true);
}

// ---------------------------------------------------------------- labels

void LABEL_TIME_LANG::SetUI_LABEL() {
    eh::Label* l = LABEL_DATA.get();
    if (!l) return;
    const auto& device = eh::Device::get();
    const eh::LocalTime t = device.local_now();
    char when[40];
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    l->set_text(std::string(when) + " - " + device.system_language());
}

void Label_Version::start() {
    if (eh::Label* l = Label_This_Version.get()) l->set_text("V " + eh::Prefs::GetString("VERSION"));
}

void Main_DontDes::start() { engine().dont_destroy_on_load(&game_object()); }
