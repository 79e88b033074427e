#include "platform/ui/sprite.h"

#include <cmath>
#include <vector>

#include "platform/render/canvas.h"
#include "platform/render/sprite_library.h"

namespace eh {

namespace {
constexpr float kPi = 3.14159265358979f;

// The radial fill as a fan of triangles in the local rectangle, clockwise from the top.
void draw_radial(RenderDevice& device, const Texture& tex, const WidgetDraw& d, Rect r, float amount, bool inverted) {
    const int steps = 32;
    int n = static_cast<int>(std::ceil(amount * steps));
    if (n <= 0) return;
    std::vector<Vertex> v;
    v.reserve(static_cast<size_t>(n) * 3);
    Vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    auto at = [&](float turn) {
        // A point on the rectangle's edge in the direction of the turn (0 top, clockwise).
        float a = turn * 2 * kPi * (inverted ? -1.0f : 1.0f);
        float dx = std::sin(a), dy = std::cos(a);
        float k = 1 / std::fmax(std::fabs(dx), std::fabs(dy));
        Vec2 local{c.x + dx * k * r.w * 0.5f, c.y + dy * k * r.h * 0.5f};
        Vec2 uv{(local.x - r.x) / r.w, 1 - (local.y - r.y) / r.h};
        return Vertex{screen_to_device(d.to_screen.apply(local)), d.tint, uv};
    };
    Vertex centre{screen_to_device(d.to_screen.apply(c)), d.tint, {0.5f, 0.5f}};
    for (int i = 0; i < n; ++i) {
        float t0 = static_cast<float>(i) / steps;
        float t1 = std::fmin(amount, static_cast<float>(i + 1) / steps);
        v.push_back(centre);
        v.push_back(at(t0));
        v.push_back(at(t1));
    }
    device.draw_triangles(&tex, v.data(), static_cast<int>(v.size()), nullptr, 0);
}
}  // namespace

void Sprite::draw(RenderDevice& device, const WidgetDraw& d) {
    if (name_.empty()) return;
    auto tex = SpriteLibrary::get().texture(device, name_);
    if (!tex) return;
    Rect r = local_rect();
    if (fill_ == FillMethod::None || amount_ >= 1) {
        draw_texture(device, *tex, nullptr, d, r);
        return;
    }
    if (amount_ <= 0) return;
    float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    if (fill_ == FillMethod::Horizontal) {
        Rect local{inverted_ ? r.x + r.w * (1 - amount_) : r.x, r.y, r.w * amount_, r.h};
        Rect src{inverted_ ? tw * (1 - amount_) : 0, 0, tw * amount_, th};
        draw_texture(device, *tex, &src, d, local);
    } else if (fill_ == FillMethod::Vertical) {
        // Local y runs up; texture rows run down.
        Rect local{r.x, inverted_ ? r.y + r.h * (1 - amount_) : r.y, r.w, r.h * amount_};
        Rect src{0, inverted_ ? 0 : th * (1 - amount_), tw, th * amount_};
        draw_texture(device, *tex, &src, d, local);
    } else {
        draw_radial(device, *tex, d, r, amount_, inverted_);
    }
}

}  // namespace eh
