/*
 * Draws a named picture in one of three ways. A whole picture is stretched over the rectangle, or
 * cut into nine slices when it has a border and its size on the screen differs from the texture's.
 * A partial horizontal or vertical fill cuts the rectangle and the texture by the same fraction,
 * so the picture is uncovered and not squeezed. A partial radial fill is built as a fan of
 * triangles around the centre.
 */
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
    // An amount of 0.4 gives ceil(12.8) = 13 triangles, the last one ending at 0.4 and not at
    // 13/32.
    int n = static_cast<int>(std::ceil(amount * steps));
    if (n <= 0) return;
    std::vector<Vertex> v;
    v.reserve(static_cast<size_t>(n) * 3);
    Vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    auto at = [&](float turn) {
        // A point on the rectangle's edge in the direction of the turn (0 top, clockwise).
        float a = turn * 2 * kPi * (inverted ? -1.0f : 1.0f);
        float dx = std::sin(a), dy = std::cos(a);
        // Stretches the direction until its longer part is 1, which puts the point on the edge of
        // the rectangle. A turn of 0.125 lands on the top right corner; with 32 steps each corner
        // falls on a step, so no full triangle cuts one off.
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
    Rect r = local_rect();
    Rect dev = d.to_screen.bounds(r);
    // Vector pictures come rasterised near the size they are drawn at.
    auto tex = SpriteLibrary::get().texture(device, name_, std::fmax(dev.w, dev.h));
    if (!tex) return;
    // A full fill takes the same path as no fill, nine slices included.
    if (fill_ == FillMethod::None || amount_ >= 1) {
        int border = SpriteLibrary::get().border(name_);
        float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
        bool stretched = std::fabs(dev.w - tw) > 0.5f || std::fabs(dev.h - th) > 0.5f;
        // The slices are upright screen rectangles, so a rotated sprite is drawn whole instead.
        if (border <= 0 || !stretched || d.to_screen.rotated()) {
            draw_texture(device, *tex, nullptr, d, r);
            return;
        }
        // Nine slices: corners keep their pixels, edges stretch one way, the centre both.
        float b = static_cast<float>(border);
        // In a small box the corners shrink to meet in the middle: a border of 16 in a box 20 wide
        // gives 10 a side, and the empty middle column is skipped below.
        float bx = std::fmin(b, dev.w * 0.5f), by = std::fmin(b, dev.h * 0.5f);
        Rect box = screen_rect_to_device(dev);
        float sx[4] = {0, b, tw - b, tw}, sy[4] = {0, b, th - b, th};
        float dx[4] = {box.x, box.x + bx, box.x + box.w - bx, box.x + box.w};
        float dy[4] = {box.y, box.y + by, box.y + box.h - by, box.y + box.h};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
                Rect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
                if (dst.w > 0 && dst.h > 0 && src.w > 0 && src.h > 0) device.draw_texture(*tex, &src, dst, d.tint);
            }
        return;
    }
    if (amount_ <= 0) return;
    float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    if (fill_ == FillMethod::Horizontal) {
        // For a width of 200 and an amount of 0.25, the inverted fill covers the last 50, from x +
        // 150.
        Rect local{inverted_ ? r.x + r.w * (1 - amount_) : r.x, r.y, r.w * amount_, r.h};
        Rect src{inverted_ ? tw * (1 - amount_) : 0, 0, tw * amount_, th};
        draw_texture(device, *tex, &src, d, local);
    } else if (fill_ == FillMethod::Vertical) {
        // Local y runs up; texture rows run down.
        Rect local{r.x, inverted_ ? r.y + r.h * (1 - amount_) : r.y, r.w, r.h * amount_};
        // Filling from the bottom takes the last rows: a quarter of 64 rows is 48..64.
        Rect src{0, inverted_ ? 0 : th * (1 - amount_), tw, th * amount_};
        draw_texture(device, *tex, &src, d, local);
    } else {
        draw_radial(device, *tex, d, r, amount_, inverted_);
    }
}

}  // namespace eh
