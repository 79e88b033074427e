// The software renderer's short cuts change no picture: a picture drawn scaled and tinted
// from its kept copy (its second frame on) looks as SDL's own scaled copy did (its first);
// a one-colour picture drawn as a fill, an opaque picture copied without blending and a call
// left out under an opaque panel leave the pixels a plain drawing gives; a texture that goes
// in the middle of a frame is still drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "platform/render/bitmap.h"
#include "platform/render/sdl_render_device.h"
#include "platform/render/world_renderer.h"
#include "platform/render/visual.h"

namespace eh {
namespace {

// The largest difference of a colour channel between two frames (the canvas's own alpha,
// which no screenshot shows, aside).
int largest_difference(const Bitmap& a, const Bitmap& b) {
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Pixel p = a.at(x, y), q = b.at(x, y);
            most = std::max({most, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    return most;
}

// A picture whose every pixel differs from its neighbours, with see-through parts.
Bitmap pattern(int w, int h, bool opaque) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.set(x, y, {static_cast<uint8_t>(x * 37), static_cast<uint8_t>(y * 53), static_cast<uint8_t>((x ^ y) * 29),
                         static_cast<uint8_t>(opaque ? 255 : (x + y) % 3 == 0 ? 0 : 90 + (x * 7) % 160)});
    return b;
}

Bitmap draw(RenderDevice& d, const std::function<void()>& calls) {
    d.begin_frame({0.2f, 0.3f, 0.4f, 1});
    d.fill_rect({0, 0, 1280, 720}, Color::rgba8(30, 60, 20));
    calls();
    d.end_frame();
    return d.read_pixels();
}

TEST(RenderFrame, KeptScaledAndTintedCopiesDrawAsTheRendererScalesAndTints) {
    auto d = SdlRenderDevice::offscreen();
    ASSERT_TRUE(d);
    auto soft = d->create_texture(pattern(17, 11, false));
    auto solid = d->create_texture(Bitmap(64, 64, {255, 255, 255, 255}));
    auto hard = d->create_texture(pattern(9, 13, true));
    const Rect part{3, 2, 9, 7};
    struct Case {
        const Texture* t;
        const Rect* source;
        Rect dest;
        Color tint;
    } cases[] = {
        {soft.get(), nullptr, {10.5f, 20.25f, 171.7f, 93.2f}, Color::white()},            // grown
        {soft.get(), nullptr, {300, 40, 7, 5}, Color::rgba8(200, 90, 255, 170)},         // shrunk, tinted
        {soft.get(), &part, {400.9f, 300.1f, 63, 88}, Color::rgba8(255, 255, 255, 128)},  // a part, faded
        {soft.get(), nullptr, {-30.5f, 600, 120, 90}, Color::rgba8(90, 200, 120)},       // cut by the canvas's edge
        {solid.get(), nullptr, {600.3f, 100.6f, 500.2f, 300.9f}, Color::rgba8(240, 40, 40, 200)},  // a bar
        {solid.get(), nullptr, {700, 500, 0.6f, 40}, Color::white()},                     // narrower than a pixel
        {hard.get(), nullptr, {900, 450, 200, 150}, Color::white()},                     // opaque, grown
        {hard.get(), nullptr, {1100, 620, 9, 13}, Color::rgba8(128, 255, 64)},            // opaque, tinted
    };
    auto frame = [&] {
        for (const Case& c : cases) d->draw_texture(*c.t, c.source, c.dest, c.tint);
    };
    // The first frame draws through SDL's own scaling and tinting; later ones from the copies.
    const Bitmap first = draw(*d, frame);
    const Bitmap second = draw(*d, frame);
    const Bitmap third = draw(*d, frame);
    EXPECT_LE(largest_difference(first, second), 3);
    EXPECT_EQ(largest_difference(second, third), 0);
    // The shrunk copy's corner is where SDL put it: no shift by a pixel.
    const Pixel a = first.at(300, 40), b = second.at(300, 40);
    EXPECT_EQ((Pixel{a.r, a.g, a.b, 0}), (Pixel{b.r, b.g, b.b, 0}));
}

TEST(RenderFrame, WhatAnOpaquePanelHidesIsLeftOutAndWhatShowsIsDrawn) {
    auto d = SdlRenderDevice::offscreen();
    ASSERT_TRUE(d);
    auto panel = d->create_texture(Bitmap(64, 64, {40, 40, 90, 255}));
    auto under = d->create_texture(pattern(16, 16, false));
    Bitmap picture = draw(*d, [&] {
        d->draw_texture(*under, nullptr, {200, 200, 64, 64}, Color::white());   // under the panel
        d->draw_texture(*under, nullptr, {90, 90, 64, 64}, Color::white());     // half out of it
        d->fill_rect({1000, 600, 30, 30}, Color::rgba8(250, 250, 0));            // beside it
        d->draw_texture(*panel, nullptr, {100, 100, 800, 500}, Color::white());
        d->set_clip(Rect{0, 0, 1280, 150});
        d->draw_texture(*under, nullptr, {300, 120, 64, 64}, Color::white());   // over it, cut
        d->set_clip(std::nullopt);
    });
    EXPECT_EQ(picture.at(232, 232), (Pixel{40, 40, 90, 255}));
    EXPECT_NE(picture.at(95, 95), (Pixel{30, 60, 20, 255})) << "the part outside the panel shows";
    EXPECT_EQ(picture.at(110, 110), (Pixel{40, 40, 90, 255}));
    EXPECT_EQ(picture.at(1010, 610), (Pixel{250, 250, 0, 255}));
    EXPECT_NE(picture.at(301, 125), (Pixel{40, 40, 90, 255})) << "drawn over the panel inside its clip";
    EXPECT_EQ(picture.at(301, 170), (Pixel{40, 40, 90, 255})) << "and not below the clip";
}

TEST(RenderFrame, ATextureThatGoesBeforeTheFrameEndsIsStillDrawn) {
    auto d = SdlRenderDevice::offscreen();
    ASSERT_TRUE(d);
    Bitmap picture = draw(*d, [&] {
        auto gone = d->create_texture(Bitmap(8, 8, {10, 200, 250, 255}));
        d->draw_texture(*gone, nullptr, {50, 50, 8, 8}, Color::white());
    });
    EXPECT_EQ(picture.at(53, 53), (Pixel{10, 200, 250, 255}));
}

// Shadows and rings are pictures now, not triangle fans: their outline stays where the fan
// drew it, within a pixel.
TEST(RenderFrame, ShapePicturesCoverTheShapesOutline) {
    auto d = SdlRenderDevice::offscreen();
    ASSERT_TRUE(d);
    WorldRenderer world;
    const Rect circle{100.3f, 100.6f, 201.2f, 61.1f}, ring{500, 300, 300, 150};
    Bitmap picture = draw(*d, [&] {
        world.fill_shape(*d, static_cast<int>(VisualShape::Circle), circle, Color::rgba8(0, 0, 0, 255));
        world.fill_shape(*d, static_cast<int>(VisualShape::Ring), ring, Color::rgba8(255, 255, 255, 255));
    });
    const Pixel black{0, 0, 0, 255}, white{255, 255, 255, 255}, ground{30, 60, 20, 255};
    EXPECT_EQ(picture.at(200, 131), black);  // the middle
    EXPECT_EQ(picture.at(103, 131), black);  // inside the left end
    EXPECT_EQ(picture.at(98, 131), ground);
    EXPECT_EQ(picture.at(110, 103), ground);  // the box's corner is outside the ellipse
    EXPECT_EQ(picture.at(650, 375), ground);  // the ring's middle is open
    EXPECT_EQ(picture.at(650, 302), white);   // its rim
    EXPECT_EQ(picture.at(502, 375), white);
    EXPECT_EQ(picture.at(650, 297), ground);
}

}  // namespace
}  // namespace eh
