#include "battle/hero/Touch_Joystick.h"

#include "data/state_main.h"
#include "frontend/widgets/part_setters.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/settings/settings.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace {

bool Frozen() {
    const State_Main* s = State_Main::instance.get();
    return s && s->game_state != 0;
}

using part::Show;

// The rest positions of the fixed corners, in camera units about the view's centre.
constexpr eh::Vec3 kLeftBottomSnap{-6.08f, -2.7f, 0};
constexpr eh::Vec3 kBotSnap{0, -3.5f, 0};

}  // namespace

void Touch_Joystick::SetCurrentCamera(eh::UiCamera* camera) { camera_ = camera; }

void Touch_Joystick::Apply_Settings(const eh::Settings& s) {
    placementSnap = static_cast<PlacementSnap>(s.whole("placementSnap", placementSnap, leftTop, bot));
    remoteTesting = s.flag("remoteTesting", remoteTesting);
    const nlohmann::json& z = s.raw("tapZone");
    constexpr double kLimit = 1000;  // camera units: a view is some tens wide
    const auto number = [&](size_t i, double lo) {
        return z[i].is_number() && z[i].get<double>() >= lo && z[i].get<double>() <= kLimit;
    };
    if (z.is_null()) {
    } else if (!z.is_array() || z.size() != 4 || !number(0, -kLimit) || !number(1, -kLimit) || !number(2, 0) ||
               !number(3, 0)) {
        s.fail("tapZone", "must be [x, y, width, height] in camera units, the size from 0 to 1000");
    } else {
        // Once awake the zone has moved to its corner; the margins as set are kept apart.
        (woken_ ? zone_set_ : tapZone) = {z[0].get<float>(), z[1].get<float>(), z[2].get<float>(), z[3].get<float>()};
    }
    if (woken_) Calculate();
}

void Touch_Joystick::awake() {
    if (!camera_)
        if (eh::GameObject* parent = transform().parent()) camera_ = parent->get_component<eh::UiCamera>();
    if (!joystickBase) joystickBase = transform().find("Base");
    if (!joystick) joystick = transform().find("Joystick");
    woken_ = true;
    Calculate();
}

void Touch_Joystick::Calculate() {
    const eh::UiCamera* cam = camera_.get();
    const float h = cam ? cam->half_height() : 5.0f;
    const float w = cam ? cam->half_width() : 5.0f * 16 / 9;
    halfScreenHeight = h;
    halfScreenWidth = w;
    screenWidth = 2 * w;
    screenHeight = 2 * h;
    cleanPosition = {-w, -h, 0};
    // The zone as the scene set it: x and y are margins from its corner.
    if (!zone_placed_) zone_set_ = tapZone;
    zone_placed_ = true;
    const eh::Rect z = zone_set_;
    switch (placementSnap) {
        case leftTop:
            snapPosition = {z.w / 2 - w - z.x, h - z.h / 2 - z.y, 0};
            tapZone = {0, screenHeight - z.h, z.w, z.h};
            break;
        case leftBottom:
            snapPosition = kLeftBottomSnap;
            tapZone = {0, 0, z.w, z.h};
            break;
        case rightTop:
            snapPosition = {w - z.w / 2 - z.x, h - z.h / 2 - z.y, 0};
            tapZone = {screenWidth - z.w, screenHeight - z.h, z.w, z.h};
            break;
        case rightBottom:
            snapPosition = {w - z.w / 2 - z.x, z.h / 2 - h - z.y, 0};
            tapZone = {screenWidth - z.w, 0, z.w, z.h};
            break;
        case bot:
            snapPosition = kBotSnap;
            tapZone = z;
            break;
    }
    transform().set_local_position(snapPosition);
    // The reach: half the base's drawn width, back in camera units.
    if (const eh::GameObject* base = joystickBase.get())
        if (const eh::Widget* w_base = base->get_component<eh::Widget>(); w_base && cam && cam->pixels_per_unit() > 0)
            joystickBaseRadius = w_base->drawn_bounds().w / 2 / cam->pixels_per_unit();
}

void Touch_Joystick::update() {
    if (Frozen()) {
        // No input; a held joystick stays held and goes on when play resumes.
        Show(JoySprite1, false);
        Show(JoySprite2, false);
        return;
    }
    Touch_Handler();
    if (myFingerId < 0) Key_Handler();
    Show(JoySprite1, isTweaking);
    Show(JoySprite2, isTweaking);
}

eh::Vec3 Touch_Joystick::To_Units(eh::Vec2 screen) const {
    if (const eh::UiCamera* cam = camera_.get()) {
        const eh::Vec2 v = cam->screen_to_view(screen);
        return {v.x, v.y, 0};
    }
    return {screen.x, screen.y, 0};
}

void Touch_Joystick::Touch_Handler() {
    const eh::Input& input = eh::Input::get();
    if (myFingerId < 0) {
        // Free: a finger that touches down in the zone takes it (the last of several).
        int taken = -1;
        eh::Vec3 at;
        for (const eh::Touch& t : input.touches()) {
            if (t.phase != eh::TouchPhase::Began) continue;
            // A finger that lands on a button of the interface is the interface's.
            if (eh::UiRoot::hit_test(t.position)) continue;
            const eh::Vec3 p = To_Units(t.position);
            screenPointInUnits = p;
            if (tapZone.contains({p.x, p.y})) {
                taken = t.finger_id;
                at = p;
            }
        }
        if (taken < 0) return;
        keys_ = false;  // a finger takes over from the keys
        Take(at);
        myFingerId = taken;
        FingerTouchedEvent.raise();
        return;
    }
    // Held: the finger's end, a cancel by the system, or a finger gone from the touches
    // releases it.
    const eh::Touch* t = input.touch(myFingerId);
    if (!t || t->phase == eh::TouchPhase::Ended || t->phase == eh::TouchPhase::Canceled) {
        Release();
        FingerLiftedEvent.raise();
        return;
    }
    screenPointInUnits = To_Units(t->position);
    Follow(screenPointInUnits);
}

void Touch_Joystick::Key_Handler() {
    const eh::Vec2 axis = eh::Input::get().key_axis();
    if (axis.x != 0 || axis.y != 0) {
        if (!isTweaking) {
            keys_ = true;
            isTweaking = true;
            transform().set_local_position(snapPosition);
            Place(joystickBase.get(), {});
            FingerTouchedEvent.raise();
        }
        const eh::Vec3 drag{axis.x, axis.y, 0};
        Place(joystick.get(), drag * joystickBaseRadius);
        JoystickMovedEvent.raise(drag);
    } else if (keys_) {
        keys_ = false;
        Release();
        FingerLiftedEvent.raise();
    }
}

void Touch_Joystick::Take(eh::Vec3 at) {
    isTweaking = true;
    invokeTouchPosition = at;
    // Its local units now count from the view's bottom-left corner.
    transform().set_local_position(cleanPosition);
    Place(joystickBase.get(), at);
    Place(joystick.get(), at);
}

void Touch_Joystick::Follow(eh::Vec3 p) {
    const eh::Vec3 v = p - invokeTouchPosition;
    const float length = v.length();
    eh::Vec3 drag;
    if (length <= joystickBaseRadius) {
        Place(joystick.get(), p);
        drag = joystickBaseRadius > 0 ? v / joystickBaseRadius : eh::Vec3{};
    } else {
        const eh::Vec3 direction = v / length;
        Place(joystick.get(), invokeTouchPosition + direction * joystickBaseRadius);
        drag = direction;
    }
    drag.z = 0;
    JoystickMovedEvent.raise(drag);
}

void Touch_Joystick::Release() {
    isTweaking = false;
    transform().set_local_position(snapPosition);
    Place(joystickBase.get(), {});
    Place(joystick.get(), {});
    myFingerId = -1;
}

void Touch_Joystick::Place(eh::GameObject* object, eh::Vec3 local) {
    if (object) object->transform().set_local_position(local);
}
