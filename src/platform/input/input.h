// Input of one frame: touches with finger ids and phases (the mouse is one more finger),
// the keyboard with Escape as the back key, the arrow keys and WASD as a joystick axis, and
// named on-screen buttons held by a widget or by their key ("Button_Attack" by Space).
//
// Positions are screen points: canvas pixels, origin bottom-left, y up (see canvas.h).
// Each frame: `begin_frame()`, then the frame's events (from the window or synthetic),
// then the engine's step, whose components read the state.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/key.h"

namespace eh {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int finger_id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  // since the last frame
};

// One pointer event of the frame, in arrival order (what the widget toolkit consumes).
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel, Hover } kind;
    int finger_id;
    Vec2 position;
};

class Input {
public:
    static constexpr int kMouseFinger = 1000;

    // The installed input, or a process-wide default one.
    static Input& get();
    static void install(Input* input);

    Input();

    void begin_frame();
    // Which input this is and how many frames it has begun: the toolkit runs each frame's
    // events once.
    uint64_t serial() const { return serial_; }
    long frame() const { return frame_; }

    // ---- events
    void touch_down(int finger, Vec2 position);
    void touch_move(int finger, Vec2 position);
    void touch_up(int finger, Vec2 position);
    // The system took the touch away: whatever it held is released, nothing is clicked.
    void touch_cancel(int finger);
    void cancel_all_touches();
    void mouse_move(Vec2 position);  // with the button down this moves the mouse finger
    void mouse_down(Vec2 position) { mouse_held_ = true; touch_down(kMouseFinger, position); }
    void mouse_up(Vec2 position) { mouse_held_ = false; touch_up(kMouseFinger, position); }
    void key_down(Key key);
    void key_up(Key key);
    // The mouse wheel turned by `steps` notches this frame (positive away from the player).
    void mouse_wheel(float steps) { wheel_ += steps; }
    // Text the keyboard typed this frame (UTF-8), for a text field that has the focus.
    void text_typed(std::string_view utf8) { typed_ += utf8; }

    // ---- touches
    const std::vector<Touch>& touches() const { return touches_; }
    int touch_count() const { return static_cast<int>(touches_.size()); }
    const Touch* touch(int finger) const;
    const std::vector<PointerEvent>& events() const { return events_; }
    Vec2 mouse_position() const { return mouse_; }
    bool mouse_seen() const { return mouse_seen_; }
    // Notches of the mouse wheel this frame (positive away from the player).
    float wheel() const { return wheel_; }

    // Text typed this frame (UTF-8).
    const std::string& typed_text() const { return typed_; }

    // ---- keys
    bool key_held(Key key) const { return held_.count(key) != 0; }
    bool key_pressed(Key key) const { return pressed_.count(key) != 0; }  // went down this frame
    bool key_released(Key key) const { return released_.count(key) != 0; }
    // The back key went down this frame (Escape, or the system's back button).
    bool back_pressed() const;
    // The keyboard joystick: x right, y up, length at most 1.
    Vec2 key_axis() const;

    // ---- named on-screen buttons
    void set_button_held(std::string_view name, int holder, bool held);
    bool button_held(std::string_view name) const;

private:
    bool any_held(const std::vector<Key>& keys) const;
    std::vector<Touch> touches_;
    std::vector<PointerEvent> events_;
    std::set<Key> held_, pressed_, released_;
    std::map<std::string, std::set<int>, std::less<>> button_holders_;
    std::map<std::string, std::vector<Key>, std::less<>> button_keys_;
    std::vector<Key> back_keys_, left_, right_, up_, down_;
    Vec2 mouse_;
    std::string typed_;
    float wheel_ = 0;
    uint64_t serial_;
    long frame_ = 0;
    bool mouse_held_ = false;
    bool mouse_seen_ = false;
};

}  // namespace eh
