/*
 * Key-frame clips are looked up by name, first among the component's own and then among those read
 * from the settings file. Playing one resets the time and poses the object at once; each update
 * then advances the time, wraps or ends the clip, and applies the sampled tracks. Position tracks
 * are offsets from a remembered base, while scale, rotation and alpha are absolute values.
 */
#include "platform/ui/clip_animation.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget.h"

namespace eh {

namespace {
// A track: a list of [time, value] pairs.
AnimationClip::Keys keys_of(const Settings& tracks, const char* name) {
    AnimationClip::Keys k;
    const nlohmann::json& j = tracks.raw(name);
    if (j.is_null()) return k;
    auto finite = [](const nlohmann::json& n) {
        // NaN fails this comparison too, so it is rejected along with values beyond the limit.
        return n.is_number() && std::abs(n.get<double>()) <= 1e6;
    };
    bool ok = j.is_array();
    // The order matters: the pair is indexed only once it is known to be an array of two.
    for (size_t i = 0; ok && i < j.size(); ++i) ok = j[i].is_array() && j[i].size() == 2 && finite(j[i][0]) && finite(j[i][1]);
    if (!ok) {
        tracks.fail(name, "must be a list of [time, value] pairs of numbers");
        return k;
    }
    for (const auto& p : j) k.emplace_back(p[0].get<float>(), p[1].get<float>());
    return k;
}
}  // namespace

// Linear between keys and held flat outside them: keys (0, 10) and (2, 30) give 15 at t = 0.5. Two
// keys at the same time make a step, the earlier one holding at that exact time.
float AnimationClip::sample(const Keys& keys, float t) {
    if (keys.empty()) return 0;
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].first) {
            const auto& [t0, v0] = keys[i - 1];
            const auto& [t1, v1] = keys[i];
            return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
        }
    return keys.back().second;
}

const AnimationClip* ClipAnimation::shared_clip(std::string_view name) {
    // Built once per process and never changed afterwards, so the pointers handed out stay valid.
    static const std::map<std::string, AnimationClip, std::less<>> clips = [] {
        std::map<std::string, AnimationClip, std::less<>> m;
        const Settings file = Settings::file("ui/clips.json");
        for (const auto& [name, value] : file.json().items()) {
            const Settings c = file.section(name);
            AnimationClip clip;
            clip.seconds = c.number("seconds", 0.0f, 0, 3600);
            clip.loop = c.flag("loop", false);
            const Settings tr = c.section("tracks");
            clip.position_x = keys_of(tr, "position_x");
            clip.position_y = keys_of(tr, "position_y");
            clip.scale = keys_of(tr, "scale");
            clip.rotation = keys_of(tr, "rotation");
            clip.alpha = keys_of(tr, "alpha");
            m[name] = std::move(clip);
        }
        return m;
    }();
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : &it->second;
}

bool ClipAnimation::play(std::string_view name, float speed) {
    auto own = own_.find(name);
    const AnimationClip* clip = own != own_.end() ? &own->second : shared_clip(name);
    if (!clip) {
        log::warn("animation: no clip named " + std::string(name));
        return false;
    }
    // The base is taken only when nothing is playing. A clip that interrupts another keeps the old
    // base, so half-finished offsets don't add up.
    if (!playing_) base_ = transform().local_position();
    playing_ = clip;
    name_ = name;
    speed_ = speed == 0 ? 1 : speed;
    time_ = 0;
    apply();
    return true;
}

void ClipAnimation::stop() { playing_ = nullptr; }

// Needs playing_ to be set. A property without a track is left untouched, but if either position
// axis has one, the other returns to its base.
void ClipAnimation::apply() {
    const AnimationClip& c = *playing_;
    if (!c.position_x.empty() || !c.position_y.empty()) {
        Vec3 p = base_;
        if (!c.position_x.empty()) p.x += AnimationClip::sample(c.position_x, time_);
        if (!c.position_y.empty()) p.y += AnimationClip::sample(c.position_y, time_);
        transform().set_local_position(p);
    }
    if (!c.scale.empty()) {
        float s = AnimationClip::sample(c.scale, time_);
        transform().set_local_scale({s, s, 1});
    }
    if (!c.rotation.empty()) transform().set_local_euler({0, 0, AnimationClip::sample(c.rotation, time_)});
    if (!c.alpha.empty())
        if (Widget* w = game_object().get_component<Widget>()) w->set_alpha(AnimationClip::sample(c.alpha, time_));
}

void ClipAnimation::update() {
    if (!playing_) return;
    time_ += (ignore_time_scale ? engine().clock().unscaled_delta : engine().clock().delta) * speed_;
    if (time_ >= playing_->seconds) {
        // A loop keeps the overshoot: with 2 seconds, a time of 4.5 becomes 0.5. A clip of zero
        // length must not enter here, as the subtraction would never end.
        if (playing_->loop && playing_->seconds > 0) {
            while (time_ >= playing_->seconds) time_ -= playing_->seconds;
        } else {
            time_ = playing_->seconds;
            // Shows the exact end pose, and must run before playing_ is cleared because apply()
            // reads the clip through it.
            apply();
            playing_ = nullptr;
            return;
        }
    }
    apply();
}

}  // namespace eh
