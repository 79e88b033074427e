// Clip animations of a widget object, played by name at a speed: each clip moves the
// object's position (as offsets from where it stood when the clip began), scale, rotation
// and its widget's alpha through key frames. Clips come from assets/ui/clips.json or are
// added to the component.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/engine/component.h"

namespace eh {

struct AnimationClip {
    using Keys = std::vector<std::pair<float, float>>;  // (seconds, value), by time
    float seconds = 0;
    bool loop = false;
    Keys position_x, position_y, scale, rotation, alpha;
    static float sample(const Keys& keys, float t);
};

class ClipAnimation : public Component {
public:
    void add_clip(std::string name, AnimationClip clip) { own_[std::move(name)] = std::move(clip); }
    // Plays the clip from its start at the speed (0 counts as 1), stopping any other clip.
    // False for an unknown name.
    bool play(std::string_view name, float speed = 1);
    void stop();
    bool is_playing() const { return playing_ != nullptr; }
    bool is_playing(std::string_view name) const { return playing_ && name_ == name; }
    const std::string& clip_name() const { return name_; }
    float speed() const { return speed_; }
    void set_speed(float s) { speed_ = s; }
    float time() const { return time_; }
    // Plays in real time, also while the game's time is paused.
    bool ignore_time_scale = false;

    void update() override;
    // The shared clips of the asset root by name, or null.
    static const AnimationClip* shared_clip(std::string_view name);

private:
    void apply();
    std::map<std::string, AnimationClip, std::less<>> own_;
    const AnimationClip* playing_ = nullptr;
    std::string name_;
    float speed_ = 1;
    float time_ = 0;
    Vec3 base_{};
};

}  // namespace eh
