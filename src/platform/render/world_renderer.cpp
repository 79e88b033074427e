/*
 * Turns the engine's components into draw calls in painter's order. `draw` collects the live ones
 * into `items_`, sorts them and hands each to `draw_flat`, `draw_visual` or its own inline code
 * for bursts and floating texts. Positions go through the view to device coordinates, where y
 * grows downward. Shapes pass through `fill_shape`, which picks a plain rectangle, a cached white
 * picture or fresh triangles. Motion is computed from a component's age or state time, so no
 * movement is stored between frames. `draws_` is the clock by which unused shape pictures expire.
 */
#include "platform/render/world_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "platform/engine/object.h"
#include "platform/render/canvas.h"
#include "platform/render/sprite_library.h"
#include "platform/render/visual.h"
#include "platform/theme/theme.h"

namespace eh {

namespace {
constexpr float kPi = 3.14159265358979f;

// The visual form of an animation state, from the theme.
struct Form {
    float bob_amp = 0, bob_hz = 0, pulse_amp = 0, pulse_hz = 0;
    Color flash{1, 1, 1, 0};
    float flash_seconds = 0, fade_seconds = 0, squash = 0, lean = 0;
};

// The table is built from the theme on the first call and kept for the whole run, so a theme
// changed afterwards has no effect here. A state the theme does not name gets the all-zero form,
// which leaves the visual still and in its own colour.
const Form& form_of(const std::string& state) {
    static const std::unordered_map<std::string, Form> forms = [] {
        std::unordered_map<std::string, Form> m;
        const auto& states = Theme::get().at("world/states");
        if (!states.is_object()) return m;
        for (auto it = states.begin(); it != states.end(); ++it) {
            Form f;
            const auto& j = it.value();
            // Bob and pulse are pairs, amplitude then rate; a list of another length is ignored
            // and leaves both at 0, which turns that movement off.
            if (j.contains("bob") && j["bob"].size() == 2) f.bob_amp = j["bob"][0], f.bob_hz = j["bob"][1];
            if (j.contains("pulse") && j["pulse"].size() == 2) f.pulse_amp = j["pulse"][0], f.pulse_hz = j["pulse"][1];
            if (j.contains("flash") && j["flash"].is_string()) parse_hex_color(j["flash"].get<std::string>(), f.flash);
            f.flash_seconds = j.value("flash_seconds", 0.0f);
            f.fade_seconds = j.value("fade_seconds", 0.0f);
            f.squash = j.value("squash", 0.0f);
            f.lean = j.value("lean", 0.0f);
            m[it.key()] = f;
        }
        return m;
    }();
    static const Form none;
    auto it = forms.find(state);
    return it == forms.end() ? none : it->second;
}

// The alpha stays that of `a`, so a flash does not change how transparent a body is.
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}
}  // namespace

namespace {
// Whether the point lies inside the convex outline (either winding).
bool inside_convex(const std::vector<Vec2>& ring, float x, float y, float scale = 1) {
    // The cross product's sign tells on which side of an edge the point lies; inside a convex
    // outline the signs agree. For the triangle (0,-1), (1,1), (-1,1) the centre gives 1, 2, 1 and
    // is inside, while (1,-1) gives -2, then 4, and is outside. A zero means a point on the edge's
    // line and decides nothing, so the border counts as inside.
    int sign = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vec2 p = ring[i] * scale, q = ring[(i + 1) % ring.size()] * scale;
        const float cross = (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
        const int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
        if (s == 0) continue;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return true;
}

std::vector<Vec2> circle_ring(int segments) {
    std::vector<Vec2> r;
    for (int i = 0; i < segments; ++i) r.push_back({std::cos(i * 2 * kPi / segments), std::sin(i * 2 * kPi / segments)});
    return r;
}
}  // namespace

const Texture* WorldRenderer::shape_picture(RenderDevice& device, int shape, const Rect& box, Rect& at) {
    // The whole pixels the box touches; the box's place within them and its size in quarter
    // pixels, so a shape drawn again at the same place and size finds its picture.
    const float x0 = std::floor(box.x), y0 = std::floor(box.y);
    const int w = static_cast<int>(std::ceil(box.x + box.w) - x0), h = static_cast<int>(std::ceil(box.y + box.h) - y0);
    // Null sends `fill_shape` on to triangles, so an empty or very large box costs no bitmap.
    if (w <= 0 || h <= 0 || w > 2048 || h > 2048) return nullptr;
    // A box at x 10.3 and 5 wide touches pixels 10 to 15, so `x0` is 10 and `w` is 6, and it is
    // keyed by `qx` 1 and `qw` 20. The whole-pixel position is not in the key: the same shape at x
    // 42.3 finds the same picture and only `at` differs.
    const int qx = static_cast<int>(std::lround((box.x - x0) * 4)), qy = static_cast<int>(std::lround((box.y - y0) * 4));
    const int qw = static_cast<int>(std::lround(box.w * 4)), qh = static_cast<int>(std::lround(box.h * 4));
    at = {x0, y0, static_cast<float>(w), static_cast<float>(h)};
    auto& entry = shapes_[{device.id(), shape, qx, qy, qw, qh}];
    // Marked on every lookup, so pictures in use survive the sweep in `draw`, which drops an entry
    // 301 to 360 draws after its last use. The entry owns the texture; the returned pointer must
    // not be kept past that sweep.
    entry.used = draws_;
    if (entry.texture) return entry.texture.get();
    static const std::vector<Vec2> circle = circle_ring(20), rim = circle_ring(48);
    static const std::vector<Vec2> diamond{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}, triangle{{0, -1}, {1, 1}, {-1, 1}};
    Bitmap picture(w, h);
    const Pixel white{255, 255, 255, 255};
    // Quarter pixels back to pixels: `qw` 20 gives a half width of 2.5, and with `qx` 1 the centre
    // falls at 2.75.
    const float rx = qw / 8.0f, ry = qh / 8.0f, cx = qx / 4.0f + rx, cy = qy / 4.0f + ry;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each pixel's middle, in the box's -1..1 units.
            const float u = (x + 1.0f - cx) / rx, v = (y + 1.0f - cy) / ry;
            bool in = false;
            switch (static_cast<VisualShape>(shape)) {
                case VisualShape::Box: in = std::fabs(u) <= 1 && std::fabs(v) <= 1; break;
                case VisualShape::Circle: in = inside_convex(circle, u, v); break;
                case VisualShape::Diamond: in = inside_convex(diamond, u, v); break;
                case VisualShape::Triangle: in = inside_convex(triangle, u, v); break;
                // The 0.92 must match `kInner` in `fill_shape`, or a ring would change thickness
                // when it goes from picture to triangles.
                case VisualShape::Ring: in = inside_convex(rim, u, v) && !inside_convex(rim, u, v, 0.92f); break;
            }
            if (in) picture.set(x, y, white);
        }
    entry.texture = device.create_texture(picture);
    return entry.texture.get();
}

void WorldRenderer::fill_shape(RenderDevice& device, int shape, Rect box, Color color, float angle_deg) {
    if (static_cast<VisualShape>(shape) == VisualShape::Box && angle_deg == 0) {
        device.fill_rect(box, color);
        return;
    }
    // Upright shapes are pictures of their size and place, drawn in their colour.
    Rect at;
    if (angle_deg == 0)
        if (const Texture* picture = shape_picture(device, shape, box, at)) {
            device.draw_texture(*picture, nullptr, at, color);
            return;
        }
    // Reached by turned shapes and by upright ones for which there is no picture. `vertices_` is a
    // member so that its storage is reused from shape to shape.
    Vec2 c{box.x + box.w * 0.5f, box.y + box.h * 0.5f};
    float rx = box.w * 0.5f, ry = box.h * 0.5f;
    vertices_.clear();
    auto point = [&](float ux, float uy) {  // unit box coordinates -1..1
        // Scaling comes before turning, so a wide box stays a rectangle at any angle. At 90
        // degrees the unit point (1,0) lands `rx` below the centre, which is a clockwise turn on
        // the screen.
        float a = angle_deg * kPi / 180.0f;
        float x = ux * rx, y = uy * ry;
        vertices_.push_back({{c.x + x * std::cos(a) - y * std::sin(a), c.y + x * std::sin(a) + y * std::cos(a)}, color, {}});
    };
    // Each edge makes one triangle with the centre: 12 vertices for the box, 60 for the circle.
    // The modulo joins the last corner to the first. This fills the outline exactly because it is
    // convex and holds the centre.
    auto fan = [&](const std::vector<Vec2>& ring) {
        for (size_t i = 0; i < ring.size(); ++i) {
            const Vec2& p = ring[i];
            const Vec2& q = ring[(i + 1) % ring.size()];
            point(0, 0);
            point(p.x, p.y);
            point(q.x, q.y);
        }
    };
    switch (static_cast<VisualShape>(shape)) {
        case VisualShape::Box: fan({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}); break;
        case VisualShape::Diamond: fan({{0, -1}, {1, 0}, {0, 1}, {-1, 0}}); break;
        case VisualShape::Triangle: fan({{0, -1}, {1, 1}, {-1, 1}}); break;
        case VisualShape::Circle: {
            static const std::vector<Vec2> ring = [] {
                std::vector<Vec2> r;
                for (int i = 0; i < 20; ++i) r.push_back({std::cos(i * kPi / 10), std::sin(i * kPi / 10)});
                return r;
            }();
            fan(ring);
            break;
        }
        case VisualShape::Ring: {
            // A band between the rim and 92 % of it, in quads.
            constexpr int kSegments = 48;
            constexpr float kInner = 0.92f;
            for (int i = 0; i < kSegments; ++i) {
                float a0 = i * 2 * kPi / kSegments, a1 = (i + 1) * 2 * kPi / kSegments;
                Vec2 o0{std::cos(a0), std::sin(a0)}, o1{std::cos(a1), std::sin(a1)};
                point(o0.x, o0.y);
                point(o1.x, o1.y);
                point(o1.x * kInner, o1.y * kInner);
                point(o0.x, o0.y);
                point(o1.x * kInner, o1.y * kInner);
                point(o0.x * kInner, o0.y * kInner);
            }
            break;
        }
    }
    device.draw_triangles(nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void WorldRenderer::draw_visual(RenderDevice& device, const WorldCamera::View& view, Visual& v) {
    const Form& f = form_of(v.state());
    float t = v.state_seconds();
    float ppu = view.pixels_per_unit();
    Vec3 pos = v.transform().position();
    Vec3 scale = v.transform().lossy_scale();
    Vec2 base = screen_to_device(view.world_to_screen(pos));
    float w = v.size().x * std::fabs(scale.x) * ppu;
    float h = v.size().y * std::fabs(scale.y) * ppu;
    // The absolute sine peaks `pulse_hz` times a second and does not go negative: an amplitude of
    // 0.1 moves the size between 1 and 1.1. The bob below works the same way, so a positive one
    // only lifts the body off its footprint.
    float pulse = 1 + f.pulse_amp * std::fabs(std::sin(t * f.pulse_hz * kPi));
    float alpha = v.color().a;
    float squash = 1;
    if (f.fade_seconds > 0) {
        // With a fade of 0.5 s and a squash of 0.6, at 0.25 s `k` is 0.5, so the alpha is halved
        // and the height is 0.7 of its own. After the fade `k` stays 1 and the visual remains
        // invisible until its state changes.
        float k = std::min(1.0f, t / f.fade_seconds);
        alpha *= 1 - k;
        squash = 1 - f.squash * k;
    }
    float bob = f.bob_amp * ppu * std::fabs(std::sin(t * f.bob_hz * kPi));
    w *= pulse;
    h *= pulse * squash;
    if (v.shadow()) {
        Color sc = Theme::get().color("world/shadow_color", {0, 0, 0, 0.33f});
        sc.a *= alpha;
        // Placed around the footprint and not around `box`, so the shadow stays on the ground
        // while the body bobs.
        fill_shape(device, static_cast<int>(VisualShape::Circle), {base.x - w * 0.5f, base.y - w * 0.15f, w, w * 0.3f}, sc);
    }
    Color body = v.color();
    // The flash is strongest at the start of the state: with 0.2 s, at 0.05 s the body is still
    // three quarters flash colour.
    if (f.flash_seconds > 0 && t < f.flash_seconds) body = mix(body, f.flash, 1 - t / f.flash_seconds);
    body.a = alpha;
    Rect box{base.x - w * 0.5f, base.y - h - bob, w, h};
    if (!v.sprite().empty()) {
        // The picture keeps its proportions inside the shape's box and stands on the footprint;
        // a white icon takes the body colour, flashes included.
        if (auto tex = SpriteLibrary::get().texture(device, v.sprite(), std::max(w, h))) {
            // In a box of 60 x 100, a 200 x 100 picture (aspect 2) becomes 60 x 30 and a 50 x 100
            // one stays 50 x 100. `box` is replaced so that the label below sits on top of the
            // picture as drawn.
            float aspect = static_cast<float>(tex->width()) / static_cast<float>(std::max(1, tex->height()));
            float pw = std::min(w, h * aspect), ph = pw / aspect;
            box = {base.x - pw * 0.5f, base.y - ph - bob, pw, ph};
            device.draw_texture(*tex, nullptr, box, body, f.lean);
        }
    } else {
        Color outline = Theme::get().color("world/outline_color", {0, 0, 0, 0.6f});
        outline.a *= alpha;
        // Drawn before the body, which then covers all but the 2 pixels it reaches out on each
        // side.
        fill_shape(device, static_cast<int>(v.shape()), {box.x - 2, box.y - 2, box.w + 4, box.h + 4}, outline, f.lean);
        fill_shape(device, static_cast<int>(v.shape()), box, body, f.lean);
    }
    if (!v.label().empty()) {
        TextStyle style;
        style.size = static_cast<int>(Theme::get().number("world/label_size", 18));
        style.align = HAlign::Center;
        if (const Texture* tex = v.label_cache().get(device, v.label(), style, Color::white())) {
            // Tagged text brings its own colours, so its tint is white; untagged text gets the
            // theme's label colour through the tint.
            Color lc = v.label_cache().tagged() ? Color{1, 1, 1, alpha}
                                                : Theme::get().color("world/label_color", Color::white());
            lc.a *= alpha;
            device.draw_texture(*tex, nullptr,
                                {base.x - tex->width() * 0.5f, box.y - tex->height() - 2, static_cast<float>(tex->width()),
                                 static_cast<float>(tex->height())},
                                lc);
        }
    }
}

// State forms, shadow and label play no part for flat visuals. A sprite is stretched to the box
// here instead of keeping its proportions, and if it has no texture nothing is drawn, not even the
// shape.
void WorldRenderer::draw_flat(RenderDevice& device, const WorldCamera::View& view, Visual& v) {
    float ppu = view.pixels_per_unit();
    Vec3 scale = v.transform().lossy_scale();
    Vec2 centre = screen_to_device(view.world_to_screen(v.transform().position()));
    // Depth along z shows foreshortened by the view's tilt.
    float w = v.size().x * std::fabs(scale.x) * ppu;
    // At a pitch of 55 degrees the sine is about 0.82, so a depth of 400 pixels shows as about
    // 328; looking straight down (90) it shows in full.
    float h = v.size().y * std::fabs(scale.y) * ppu * std::sin(view.pitch_degrees * kPi / 180.0f);
    Rect box{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    if (!v.sprite().empty()) {
        if (auto tex = SpriteLibrary::get().texture(device, v.sprite(), std::max(w, h))) device.draw_texture(*tex, nullptr, box, v.color());
        return;
    }
    fill_shape(device, static_cast<int>(v.shape()), box, v.color());
}

void WorldRenderer::draw(Engine& engine, RenderDevice& device, const WorldCamera::View& view) {
    if (!device.draws()) return;
    // Shape pictures not drawn for a few seconds go.
    if (++draws_ % 60 == 0)
        for (auto it = shapes_.begin(); it != shapes_.end();) it = draws_ - it->second.used > 300 ? shapes_.erase(it) : std::next(it);
    // The items borrow component pointers that are meant for this pass only; clearing keeps the
    // storage for the next one.
    items_.clear();
    for (const auto& o : engine.objects()) {
        if (o->destroyed() || !o->active_in_hierarchy()) continue;
        // An object may carry several of these components, and each becomes an item of its own.
        for (const auto& c : o->components()) {
            int kind = dynamic_cast<Visual*>(c.get()) ? 0
                       : dynamic_cast<ParticleBurst*>(c.get()) ? 1
                       : dynamic_cast<FloatingText*>(c.get()) ? 2 : -1;
            if (kind < 0 || !c->enabled()) continue;
            int order = 0;
            if (kind == 0)
                if (const auto* v = static_cast<const Visual*>(c.get()); v->flat()) kind = 3, order = v->flat_order();
            // Floating texts and particles draw over the shapes about them.
            items_.push_back({view.depth_of(o->transform().position()) - (kind == 1 || kind == 2 ? 0.5f : 0), c.get(),
                              kind, order});
        }
    }
    // What lies on the ground first (by its order), then the rest, each farthest first.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        const bool fa = a.kind == 3, fb = b.kind == 3;
        if (fa != fb) return fa;
        if (fa && a.order != b.order) return a.order < b.order;
        // A larger depth is farther away and is drawn earlier. With the 0.5 taken off, a text at
        // 10.2 sorts as 9.7 and covers a shape at 10. The sort is stable, so equal depths keep the
        // engine's object order and overlapping shapes do not swap places from frame to frame.
        return a.depth > b.depth;
    });
    float ppu = view.pixels_per_unit();
    for (const Item& it : items_) {
        if (it.kind == 3) {
            draw_flat(device, view, *static_cast<Visual*>(it.c));
        } else if (it.kind == 0) {
            draw_visual(device, view, *static_cast<Visual*>(it.c));
        } else if (it.kind == 1) {
            auto& p = *static_cast<ParticleBurst*>(it.c);
            float age = p.age();
            // A burst that is not destroyed when done stays in the list, so it is skipped here.
            // This also keeps a life of zero out of the division below.
            if (age >= p.seconds) continue;
            Vec3 origin = p.transform().position();
            Color c = p.color;
            c.a *= 1 - age / p.seconds;
            float s = p.size * ppu;
            for (int i = 0; i < p.count; ++i) {
                float a = i * 2.39996f;  // golden angle: an even spread
                // Varies the climb between 0 and 1 from particle to particle. It depends on the
                // index alone, so each particle keeps its direction in every frame without being
                // stored.
                float up = 0.5f + 0.5f * std::sin(i * 1.7f);
                Vec3 d{std::cos(a), up, std::sin(a)};
                // Straight flight plus a fall of half of 9.8 times the age squared. Particle 0
                // (`up` 0.5) at speed 4 and age 0.3 is 1.2 units out and 0.6 - 0.441 = 0.159 up.
                Vec3 at = origin + d * (p.speed * age) + Vec3{0, -4.9f * age * age, 0};
                Vec2 dp = screen_to_device(view.world_to_screen(at));
                device.fill_rect({dp.x - s * 0.5f, dp.y - s * 0.5f, s, s}, c);
            }
        } else {
            auto& ft = *static_cast<FloatingText*>(it.c);
            float age = ft.age();
            if (age >= ft.seconds || ft.text.empty()) continue;
            TextStyle style;
            style.size = ft.font_size;
            style.align = HAlign::Center;
            const Texture* tex = ft.cache().get(device, ft.text, style, ft.color);
            if (!tex) continue;
            float k = age / ft.seconds;
            Vec3 at = ft.transform().position() + Vec3{0, ft.rise * k, 0};
            Vec2 dp = screen_to_device(view.world_to_screen(at));
            Color c = ft.cache().tagged() ? Color::white() : ft.color;
            // Full strength for the first half of the life, then a straight fade: at `k` 0.75 half
            // the alpha is left.
            c.a = ft.color.a * (k < 0.5f ? 1 : 2 - 2 * k);
            // Starts at 1.3 times the size and shrinks to 1 at `k` 0.15, where the two branches
            // meet without a jump.
            float grow = k < 0.15f ? 1.3f - 2 * k : 1;
            float tw = tex->width() * grow, th = tex->height() * grow;
            device.draw_texture(*tex, nullptr, {dp.x - tw * 0.5f, dp.y - th * 0.5f, tw, th}, c);
        }
    }
}

}  // namespace eh
