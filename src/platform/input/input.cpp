/*
 * Turns raw pointer, key and button calls into state that can be read for one frame. begin_frame
 * opens the frame by dropping what was momentary, the event calls then fill it, and readers query
 * it until the next begin_frame. Pointer calls write twice: touches_ keeps one merged record per
 * finger, while events_ keeps the arrival order. Key sets, named buttons and the axis all rest on
 * held_, and the key lists for them are read from the theme once, at construction.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>

#include "platform/theme/theme.h"

namespace eh {

namespace {
// Not owned: whoever installs an input must keep it alive until another, or null, is installed.
Input* g_installed = nullptr;

// A value that is not an array gives an empty list; entries that are not strings or name no known
// key are skipped.
std::vector<Key> keys_of(const nlohmann::json& j) {
    std::vector<Key> out;
    if (j.is_array())
        for (const auto& k : j)
            if (k.is_string()) {
                Key code = key_from_name(k.get<std::string>());
                if (code != Key::Unknown) out.push_back(code);
            }
    return out;
}
}  // namespace

Input& Input::get() {
    // Built on the first call even when an input is installed, so it also reads the theme and
    // takes a serial.
    static Input fallback;
    return g_installed ? *g_installed : fallback;
}

void Input::install(Input* input) { g_installed = input; }

Input::Input() {
    static uint64_t serials = 0;
    serial_ = ++serials;
    const Theme& t = Theme::get();
    back_keys_ = keys_of(t.at("input/back_keys"));
    // Falls back when the theme yields no usable key, so the back action cannot end up without
    // one.
    if (back_keys_.empty()) back_keys_ = {Key::Escape, Key::Back};
    left_ = keys_of(t.at("input/axis_keys/left"));
    right_ = keys_of(t.at("input/axis_keys/right"));
    up_ = keys_of(t.at("input/axis_keys/up"));
    down_ = keys_of(t.at("input/axis_keys/down"));
    const auto& buttons = t.at("input/button_keys");
    if (buttons.is_object())
        for (auto it = buttons.begin(); it != buttons.end(); ++it) button_keys_[it.key()] = keys_of(it.value());
}

void Input::begin_frame() {
    ++frame_;
    wheel_ = 0;
    typed_.clear();
    // Ended and cancelled touches stay readable for the frame in which they finished and go here,
    // at the start of the next.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = {};
    }
    events_.clear();
    pressed_.clear();
    released_.clear();
}

const Touch* Input::touch(int finger) const {
    for (const auto& t : touches_)
        if (t.finger_id == finger) return &t;
    return nullptr;
}

void Input::touch_down(int finger, Vec2 p) {
    // A finger that goes down again without an up (a lost event) starts over.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.finger_id == finger; }),
                   touches_.end());
    // A finger that taps twice within one frame has only its latest touch here, while events_
    // still holds both taps.
    touches_.push_back({finger, TouchPhase::Began, p, {}});
    events_.push_back({PointerEvent::Kind::Down, finger, p});
}

void Input::touch_move(int finger, Vec2 p) {
    for (auto& t : touches_)
        if (t.finger_id == finger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
            // Deltas add up over the frame: moves of 3 and then 4 pixels leave 7, measured from
            // where the frame began.
            t.delta = t.delta + (p - t.position);
            t.position = p;
            // A touch that starts and moves in the same frame stays Began, so readers do not miss
            // its start.
            if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
            events_.push_back({PointerEvent::Kind::Move, finger, p});
        }
}

void Input::touch_up(int finger, Vec2 p) {
    for (auto& t : touches_)
        if (t.finger_id == finger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
            t.delta = t.delta + (p - t.position);
            t.position = p;
            t.phase = TouchPhase::Ended;
            events_.push_back({PointerEvent::Kind::Up, finger, p});
        }
}

void Input::touch_cancel(int finger) {
    for (auto& t : touches_)
        if (t.finger_id == finger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
            t.phase = TouchPhase::Canceled;
            events_.push_back({PointerEvent::Kind::Cancel, finger, t.position});
        }
}

void Input::cancel_all_touches() {
    // touch_cancel passes over touches that have already finished, so those get no second closing
    // event.
    for (const auto& t : std::vector<Touch>(touches_)) touch_cancel(t.finger_id);
    mouse_held_ = false;
}

void Input::mouse_move(Vec2 p) {
    mouse_ = p;
    mouse_seen_ = true;
    if (mouse_held_)
        touch_move(kMouseFinger, p);
    else
        events_.push_back({PointerEvent::Kind::Hover, kMouseFinger, p});
}

void Input::key_down(Key key) {
    // insert reports false for a key already held, so the keyboard's auto-repeat does not count as
    // a new press.
    if (held_.insert(key).second) pressed_.insert(key);
}

void Input::key_up(Key key) {
    // A key tapped within one frame ends up in both pressed_ and released_ but not in held_, so
    // key_pressed still sees it.
    if (held_.erase(key)) released_.insert(key);
}

bool Input::any_held(const std::vector<Key>& keys) const {
    return std::any_of(keys.begin(), keys.end(), [&](Key k) { return key_held(k); });
}

bool Input::back_pressed() const {
    return std::any_of(back_keys_.begin(), back_keys_.end(), [&](Key k) { return key_pressed(k); });
}

Vec2 Input::key_axis() const {
    // Opposite keys cancel out: left and right together give x = 0.
    Vec2 v{(any_held(right_) ? 1.0f : 0.0f) - (any_held(left_) ? 1.0f : 0.0f),
           (any_held(up_) ? 1.0f : 0.0f) - (any_held(down_) ? 1.0f : 0.0f)};
    float l = v.length();
    // Right and up give (1, 1) with length 1.414, scaled to about (0.707, 0.707). Shorter vectors
    // pass unchanged, which also avoids dividing by zero.
    return l > 1 ? v * (1 / l) : v;
}

void Input::set_button_held(std::string_view name, int holder, bool held) {
    auto it = button_holders_.find(name);
    if (held) {
        if (it == button_holders_.end()) it = button_holders_.emplace(std::string(name), std::set<int>{}).first;
        // Holders form a set, so with two of them the button stays held until both let go, and a
        // repeated hold by one needs just one release.
        it->second.insert(holder);
    } else if (it != button_holders_.end()) {
        it->second.erase(holder);
    }
}

bool Input::button_held(std::string_view name) const {
    auto it = button_holders_.find(name);
    // A released button keeps its entry with an empty set, so finding the name is not enough.
    if (it != button_holders_.end() && !it->second.empty()) return true;
    auto k = button_keys_.find(name);
    return k != button_keys_.end() && any_held(k->second);
}

}  // namespace eh
