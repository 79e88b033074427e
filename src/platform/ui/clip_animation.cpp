#include "platform/ui/clip_animation.h"

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/widget.h"

namespace eh {

namespace {
AnimationClip::Keys keys_of(const nlohmann::json& j) {
    AnimationClip::Keys k;
    if (j.is_array())
        for (const auto& p : j)
            if (p.is_array() && p.size() == 2) k.emplace_back(p[0].get<float>(), p[1].get<float>());
    return k;
}
}  // namespace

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
    static const std::map<std::string, AnimationClip, std::less<>> clips = [] {
        std::map<std::string, AnimationClip, std::less<>> m;
        auto j = Assets::read_json("ui/clips.json");
        for (auto it = j.begin(); it != j.end(); ++it) {
            const auto& c = it.value();
            AnimationClip clip;
            clip.seconds = c.value("seconds", 0.0f);
            clip.loop = c.value("loop", false);
            const auto& tr = c.contains("tracks") ? c["tracks"] : nlohmann::json::object();
            clip.position_x = keys_of(tr.value("position_x", nlohmann::json()));
            clip.position_y = keys_of(tr.value("position_y", nlohmann::json()));
            clip.scale = keys_of(tr.value("scale", nlohmann::json()));
            clip.rotation = keys_of(tr.value("rotation", nlohmann::json()));
            clip.alpha = keys_of(tr.value("alpha", nlohmann::json()));
            m[it.key()] = std::move(clip);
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
    if (!playing_) base_ = transform().local_position();
    playing_ = clip;
    name_ = name;
    speed_ = speed == 0 ? 1 : speed;
    time_ = 0;
    apply();
    return true;
}

void ClipAnimation::stop() { playing_ = nullptr; }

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
        if (playing_->loop && playing_->seconds > 0) {
            while (time_ >= playing_->seconds) time_ -= playing_->seconds;
        } else {
            time_ = playing_->seconds;
            apply();
            playing_ = nullptr;
            return;
        }
    }
    apply();
}

}  // namespace eh
