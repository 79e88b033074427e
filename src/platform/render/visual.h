// What a world object looks like until real models exist: a readable shape with a colour,
// a size and an optional label, moved a little by its animation state; and the simple
// visual forms of particles and floating numbers.
#pragma once
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/render/cached_text.h"

namespace eh {

// The outline of a visual (the render's own word: `eh::Shape` is the physics').
// Ring: a circle's rim (a range ring on the ground).
enum class VisualShape { Box, Circle, Diamond, Triangle, Ring };

class Visual : public Component {
public:
    VisualShape shape() const { return shape_; }
    void set_shape(VisualShape s) { shape_ = s; }
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }
    // Width and height in world units; the shape stands on the object's position.
    Vec2 size() const { return size_; }
    void set_size(Vec2 s) { size_ = s; }
    const std::string& label() const { return label_; }
    void set_label(std::string text) { label_ = std::move(text); }
    // A picture by name drawn instead of the shape (empty: the shape).
    const std::string& sprite() const { return sprite_; }
    void set_sprite(std::string name) { sprite_ = std::move(name); }
    bool shadow() const { return shadow_; }
    void set_shadow(bool on) { shadow_ = on; }
    // Lying on the ground instead of standing: the size runs along x and z (as the view
    // foreshortens it), centred on the object's position, under everything that stands.
    // Flat visuals draw in `flat_order` (the floor 0 first, marks on it above), then by depth.
    bool flat() const { return flat_; }
    int flat_order() const { return flat_order_; }
    void set_flat(bool on, int order = 0) {
        flat_ = on;
        flat_order_ = order;
        if (on) shadow_ = false;
    }

    // The animation state ("Idle", "Move", "Attack", "Hit", "Death"...; the theme gives each
    // its form). Setting the same state again restarts it.
    void set_state(std::string_view state);
    const std::string& state() const { return state_; }
    float state_seconds() const;

    CachedText& label_cache() { return label_cache_; }

private:
    VisualShape shape_ = VisualShape::Box;
    Color color_ = Color::white();
    Vec2 size_{1, 1};
    std::string label_;
    std::string sprite_;
    bool shadow_ = true;
    bool flat_ = false;
    int flat_order_ = 0;
    std::string state_ = "Idle";
    double state_start_ = 0;
    CachedText label_cache_;
};

// A burst of small squares flying out of the object's position, fading over their life.
class ParticleBurst : public Component {
public:
    int count = 12;
    Color color = Color::rgba8(255, 200, 80);
    float seconds;        // life of the burst
    float speed;          // world units per second
    float size;           // world units
    bool destroy_when_done = true;

    ParticleBurst();
    void on_enable() override;  // the burst starts when its object appears
    void update() override;
    float age() const;
    bool done() const { return age() >= seconds; }

private:
    double born_ = 0;
};

// A number or word that rises from the object's position and fades: damage numbers.
class FloatingText : public Component {
public:
    std::string text;
    Color color = Color::white();
    int font_size;
    float seconds;
    float rise;  // world units over its life
    bool destroy_when_done = true;

    FloatingText();
    // Shows a new text from the start of its life (a pooled number is reused this way).
    void show(std::string value, Color c);
    void on_enable() override;
    void update() override;
    float age() const;
    CachedText& cache() { return cache_; }

private:
    double born_ = 0;
    CachedText cache_;
};

}  // namespace eh
