/*
 * Gives effect objects their behaviour through independent components that act on their own
 * transform or on linked objects, at start, on enable or in each frame. The two camera helpers
 * feed both billboards, and Play restarts the bursts of the slash shader. Des_Ob_Setting runs the
 * longest path: start places it, `Active` or Des_Sec arms it, update counts and empties the bar,
 * and both the timer and the message end in Des_This.
 */
#include "battle/effects/effect_parts.h"

#include <cmath>

#include "battle/battle_messages.h"
#include "battle/effects/ItemManager.h"
#include "battle/shots/shot_contact.h"
#include "frontend/widgets/part_setters.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/random/random.h"
#include "platform/render/camera.h"
#include "platform/render/visual.h"
#include "platform/store/prefs.h"

namespace {

using part::Show;

// The main camera's heading about the vertical, in degrees (0 without a camera).
float Camera_Yaw() {
    const eh::WorldCamera* cam = eh::WorldCamera::main();
    if (!cam) return 0;
    const eh::Vec3 f = cam->transform().forward();
    // The angle is measured from +z towards +x: a forward of (0, 0, 1) gives 0 and (1, 0, 0) gives
    // 90.
    return std::atan2(f.x, f.z) * 57.29578f;
}

float Camera_Pitch() {
    const eh::WorldCamera* cam = eh::WorldCamera::main();
    return cam ? cam->pitch_degrees() : 0;
}

// Replays a burst from its start.
void Play(const eh::Ref<eh::ParticleBurst>& burst) {
    if (eh::ParticleBurst* p = burst.get()) {
        // Switching off first makes the next line a real change even for a burst that is already
        // enabled.
        p->set_enabled(false);
        p->set_enabled(true);
    }
}

}  // namespace

void Slash::update() {
    const float dt = eh::Time::delta();
    Vec3_Scale.x += speed.x * dt;
    Vec3_Scale.y += speed.y * dt;
    // A negative speed shrinks the slash: from 1 at -2 a second, y reaches 0 after half a second
    // and stays there instead of turning the picture over.
    if (Vec3_Scale.y < 0) Vec3_Scale.y = 0;
    Vec3_Scale.z = 1;
    transform().set_local_scale(Vec3_Scale);
}

void Billboard::update() { transform().set_rotation(eh::Quat::from_euler({0, Camera_Yaw(), 0})); }

void Billboard_dt::start() {
    if (ONCE_BILL) transform().set_rotation(eh::Quat::from_euler({Camera_Pitch(), Camera_Yaw(), 0}));
}

void Billboard_dt::update() {
    if (!ONCE_BILL) transform().set_rotation(eh::Quat::from_euler({Camera_Pitch(), Camera_Yaw(), 0}));
}

void Ef_Slash_Choose::start() {
    const int on = eh::Prefs::GetInt("SlashOn");
    if (on == 1) Show(OB_1, true);
    else if (on == 0) Show(OB_0, true);
}

void Ef_Slash_Shader::on_enable() {
    Play(Particle_Original);
    if (eh::Prefs::GetInt("Slash_Shader") != 0) return;
    Show(OB_0N, true);
    // Our bursts draw the same pattern from the same start, which is what the shared seed
    // gives the two systems.
    Play(Particle_Original_Bumb);
}

void ParticleSetting::start() {
    transform().translate(PositionOffset);
    if (RandomRotation) {
        const float x = static_cast<float>(eh::Random::Range(0, 360));
        const float y = static_cast<float>(eh::Random::Range(0, 360));
        const float z = static_cast<float>(eh::Random::Range(0, 360));
        transform().set_rotation(eh::Quat::from_euler({x, y, z}));
    }
}

void Ob_Rotaion_Zero::start() {
    // Without a spawner or its upright object, the rotation stays as it was.
    if (const ItemManager* items = ItemManager::instance.get())
        if (const eh::GameObject* upright = items->DEFAULT_ROTAION_OB.get())
            transform().set_rotation(upright->transform().rotation());
}

const eh::MessageTable* Des_Ob_Setting::messages() const {
    static const eh::MessageTable table = [] {
        auto b = eh::MessageTable::of<Des_Ob_Setting>();
        battle::On(b, battle_msg::Des_This, &Des_Ob_Setting::Des_This);
        return eh::MessageTable(b);
    }();
    return &table;
}

void Des_Ob_Setting::start() {
    eh::Vec3 p = transform().position();
    p.y = 0;
    transform().set_position(p);
    if (Bool_In_Player)
        if (eh::GameObject* at = engine().find(battle_name::Player_Pos)) {
            transform().set_parent(at);
            transform().set_local_rotation(eh::Quat::identity());
        }
}

void Des_Ob_Setting::Des_Sec(float seconds) {
    // The time already counted stays: Des_Sec(6) after 4 counted seconds leaves 2, not 6.
    Time_Destroy = seconds;
    Active = true;
}

void Des_Ob_Setting::update() {
    if (!Active || removed_) return;
    Time_Stream += eh::Time::delta();
    Show(HpBar_Par, true);
    if (eh::GameObject* bar = HpBar.get()) {
        // With `Time_Destroy` 10 and 2.5 seconds counted the bar stands at 0.75. A time of 0 skips
        // the division, and the object goes in this same update.
        const float left = Time_Destroy > 0 ? (Time_Destroy - Time_Stream) / Time_Destroy : 0;
        bar->transform().set_local_scale({left > 0 ? left : 0, 1, 1});
    }
    if (Time_Stream >= Time_Destroy) Des_This();
}

void Des_Ob_Setting::Des_This() {
    // Removed once, with or without its end effect.
    if (removed_) return;
    // Set before the spawn and the removal, so another call by timer or message stops at the check
    // above.
    removed_ = true;
    shot_contact::Spawn(engine(), FX_DESTORY, transform().position(), transform().rotation());
    engine().destroy(&game_object());
}
