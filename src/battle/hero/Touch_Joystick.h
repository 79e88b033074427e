// The on-screen joystick of the fighting scenes. It waits in its corner for a finger (the
// mouse is one more finger) to touch down inside its tap zone, moves its base under that
// finger, follows the finger with the stick and raises three events: finger touched, stick
// moved (a drag of length at most 1, every frame while held) and finger lifted. The arrow
// keys and WASD hold it too while no finger does, the stick leaning the keys' way.
//
// A finger that touches down on a widget that takes touches (a button of the interface) is
// left to it.
//
// It lives under an interface camera (`eh::UiCamera` on its parent object, whose transform
// scales camera units to canvas pixels), so its positions are camera units: the tap zone
// from the view's bottom-left corner, the rest position about the view's centre.
//
// The holding finger's end releases it; so does a touch the system cancels, or a finger that
// is no longer among the touches at all (a lost event would otherwise leave it held, and
// the auto-play, which pauses while it is held, frozen with it). While the game is frozen
// (`State_Main::game_state` not 0) it reads no input and its held look is hidden.
#pragma once
#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class GameObject;
class Settings;
class Transform;
class UiCamera;
}  // namespace eh

// An event's subscribers, called in the order they subscribed.
template <class... Args>
class Joystick_Event {
public:
    using Handler = std::function<void(Args...)>;
    // Returns the subscription's id, for `unsubscribe`.
    int subscribe(Handler handler) {
        handlers_.push_back({++ids_, std::move(handler)});
        return ids_;
    }
    void unsubscribe(int id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->first == id) {
                handlers_.erase(it);
                return;
            }
    }
    void raise(Args... args) const {
        const auto copy = handlers_;  // a handler may unsubscribe
        for (const auto& h : copy) h.second(args...);
    }
    size_t size() const { return handlers_.size(); }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int ids_ = 0;
};

class Touch_Joystick : public eh::Component {
public:
    // The corner where it rests and where its tap zone lies.
    enum PlacementSnap : int32_t { leftTop = 0, leftBottom = 1, rightTop = 2, rightBottom = 3, bot = 4 };

    bool remoteTesting = false;  // scene flag; the touch handler runs whatever its value
    PlacementSnap placementSnap = leftBottom;
    // Where a touch starts the joystick, camera units (x, y, width, height). As set in the
    // scene, x and y are margins from its corner; at wake it moves to that corner.
    eh::Rect tapZone{0, 0, 7, 6};

    // The events (the hero subscribes when it wakes). A drag is (x, y, 0), length at most 1.
    Joystick_Event<eh::Vec3> JoystickMovedEvent;
    Joystick_Event<> FingerLiftedEvent;
    Joystick_Event<> FingerTouchedEvent;

    // The children "Base" and "Joystick" (the stick), and the two images shown while held.
    eh::Ref<eh::GameObject> joystickBase, joystick;
    eh::Ref<eh::GameObject> JoySprite1, JoySprite2;

    float joystickBaseRadius = 1;             // the stick's reach: half the base's drawn width
    int myFingerId = -1;                      // the finger holding it; -1 when none
    eh::Vec3 invokeTouchPosition{};           // where that finger touched down, units from bottom-left
    eh::Vec3 screenPointInUnits{};            // the last touch, in units
    bool isTweaking = false;                  // held (read by the auto-play)
    float halfScreenHeight = 0, halfScreenWidth = 0, screenHeight = 0, screenWidth = 0;
    eh::Vec3 snapPosition{};                  // where it rests, local to its parent
    eh::Vec3 cleanPosition{};                 // the view's bottom-left corner

    eh::UiCamera* CurrentCamera() const { return camera_.get(); }
    void SetCurrentCamera(eh::UiCamera* camera);

    void awake() override;
    void update() override;

    // ++++ added by this project beside the named operations
    // "placementSnap" (0..4) and "tapZone" [x, y, width, height] of a settings section.
    void Apply_Settings(const eh::Settings& settings);
    // Held by the keyboard's axis rather than a finger.
    bool held_by_keys() const { return keys_; }
    // The initial calculations again (after the camera or the zone changed).
    void Calculate();

private:
    void Touch_Handler();
    void Key_Handler();
    eh::Vec3 To_Units(eh::Vec2 screen) const;
    void Take(eh::Vec3 at);
    void Follow(eh::Vec3 at);
    void Release();
    void Place(eh::GameObject* object, eh::Vec3 local);

    eh::Ref<eh::UiCamera> camera_;
    bool keys_ = false;
    eh::Rect zone_set_{};  // the zone as the scene set it
    bool zone_placed_ = false;
    bool woken_ = false;
};
