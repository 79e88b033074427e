// The cost of drawing a busy screen through the presentation layer against issuing the same
// SDL draw calls directly, both with the software renderer at 1280 x 720; and the cost the
// same screen adds to a headless frame.
//
// The screen: one full-screen panel, 300 sprites of 64 x 64, 200 labels of up to 24
// characters whose text does not change, and 200 world shapes.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/font_library.h"
#include "platform/render/sdl_render_device.h"
#include "platform/render/sprite_library.h"
#include "platform/render/text_renderer.h"
#include "platform/render/visual.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/theme/theme.h"
#include "platform/ui/ui_root.h"
#include "platform/runner/presenter.h"

namespace {

using namespace eh;

// Shared by the toolkit's scene and the direct drawing, so that both always draw the same number
// of things.
constexpr int kSprites = 300, kLabels = 200, kShapes = 200;

// Twenty columns, with the row taken by integer division: sprite 299 is in column 19 of row 14, at
// (578, 296). The steps of 62 and 44 are smaller than the 64-pixel sprites, so neighbours overlap
// and blend.
Vec2 sprite_at(int i) { return {-600.0f + (i % 20) * 62.0f, -320.0f + (i / 20) * 44.0f}; }
// Eight columns by 25 rows; label 199 lands at (490, 318).
Vec2 label_at(int i) { return {-560.0f + (i % 8) * 150.0f, -330.0f + (i / 8) * 27.0f}; }
// Twenty columns by ten rows on the ground plane, with y at 0; shape 199 stands at x 16.3, z 8.2.
Vec3 shape_at(int i) { return {-16.0f + (i % 20) * 1.7f, 0, -8.0f + (i / 20) * 1.8f}; }
// Depends on the index alone, so the text stays the same from frame to frame. Label 199 reads
// "Gold 107363 / Lv.199".
std::string label_text(int i) { return "Gold " + std::to_string(100000 + i * 37) + " / Lv." + std::to_string(i); }
// The two remainders repeat together every 30 sprites, so 300 sprites share 30 names: sprite 12 is
// e_3_1, and so is sprite 42.
std::string sprite_name(int i) { return "e_" + std::to_string(i % 10 + 1) + "_" + std::to_string(i % 3 + 1); }
Color shape_color(int i) { return SpriteLibrary::placeholder_color("shape" + std::to_string(i % 7)); }

// The screen as game code builds it.
void build_scene(Engine& engine) {
    GameObject& cam = engine.create("Camera");
    // The direct version builds its camera view with the same 10; changing one alone would give
    // the shapes different sizes and places.
    cam.add_component<WorldCamera>()->set_ortho_size(10);
    GameObject& ui = engine.create("UI Root");
    ui.add_component<UiRoot>();
    GameObject& panel = engine.create("Panel", &ui);
    auto* p = panel.add_component<Sprite>("white");
    p->set_size({kCanvasWidth, kCanvasHeight});
    // The direct version writes this colour as bytes: 0.1, 0.12, 0.16 and 0.6 times 255 round to
    // 26, 31, 41 and 153.
    p->set_color({0.1f, 0.12f, 0.16f, 0.6f});
    for (int i = 0; i < kSprites; ++i) {
        GameObject& o = engine.create("Icon", &ui);
        Vec2 at = sprite_at(i);
        o.transform().set_local_position({at.x, at.y, 0});
        auto* s = o.add_component<Sprite>(sprite_name(i));
        s->set_size({64, 64});
    }
    for (int i = 0; i < kLabels; ++i) {
        GameObject& o = engine.create("Text", &ui);
        Vec2 at = label_at(i);
        o.transform().set_local_position({at.x, at.y, 0});
        auto* l = o.add_component<Label>(label_text(i));
        // Width, font size and alignment are repeated as plain numbers in Direct, which has to
        // follow any change here.
        l->set_size({150, 26});
        l->set_font_size(16);
        l->set_align(HAlign::Left);
    }
    for (int i = 0; i < kShapes; ++i) {
        GameObject& o = engine.create("Monster");
        // Shapes have no parent under the UI root and are placed in world units, so they reach the
        // screen through the camera.
        o.transform().set_position(shape_at(i));
        auto* v = o.add_component<Visual>();
        v->set_shape(VisualShape::Box);
        v->set_color(shape_color(i));
        v->set_size({0.8f, 1.2f});
        // Direct draws no shadow, so leaving it on would give the toolkit extra work to do.
        v->set_shadow(false);
    }
}

// The same frame drawn with SDL calls written out by hand.
struct Direct {
    // The surface, the renderer and the textures are owned here and released in the destructor.
    SDL_Surface* surface;
    SDL_Renderer* r;
    SDL_Texture* white;
    std::vector<SDL_Texture*> sprites, labels;
    std::vector<SDL_FRect> sprite_rects, label_rects, shape_outline, shape_body;
    std::vector<SDL_Color> shape_colors;

    // Loads, rasterises and places everything in advance, so that draw contains nothing but SDL
    // calls.
    Direct() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        r = SDL_CreateSoftwareRenderer(surface);
        // This mode governs filled rectangles, and without it the translucent outlines would be
        // drawn solid. Textures carry a mode of their own, set in upload.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        auto upload = [&](const Bitmap& b) {
            // The surface only borrows the bitmap's pixels, at four bytes each, and SDL asks for a
            // non-const pointer although they are just read. The texture takes its own copy, so
            // the surface can be freed straight away and the bitmap need not outlive the call.
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(b.words()), b.width(), b.height(),
                                                                32, b.width() * 4, SDL_PIXELFORMAT_ARGB8888);
            SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
            SDL_FreeSurface(s);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            return t;
        };
        white = upload(SpriteLibrary::get().picture("white"));
        for (int i = 0; i < kSprites; ++i) {
            sprites.push_back(upload(SpriteLibrary::get().picture(sprite_name(i))));
            Vec2 d = screen_to_device(ui_to_screen(sprite_at(i)));
            // The position is the sprite's centre, so half of 64 is taken off each axis to reach
            // the corner.
            sprite_rects.push_back({d.x - 32, d.y - 32, 64, 64});
        }
        FontFaces font = FontLibrary::get().slot(0, 16);
        // Without a font the loop does not run and the label lists stay empty; draw goes by their
        // size and copes with that.
        for (int i = 0; i < kLabels && font; ++i) {
            Bitmap s = rasterise_text(font, layout_text(font, parse_color_tags(label_text(i), Color::white()), 0),
                                      HAlign::Left);
            labels.push_back(upload(s));
            Vec2 d = screen_to_device(ui_to_screen(label_at(i)));
            // The label's box is 150 wide and centred on its position, so left-aligned text starts
            // 75 to the left. The height is centred on the text itself, and using the bitmap's own
            // size avoids any scaling.
            label_rects.push_back({d.x - 75, d.y - s.height() * 0.5f, static_cast<float>(s.width()),
                                   static_cast<float>(s.height())});
        }
        WorldCamera::View view{{0, 0, 0}, 10, Theme::get().number("world/camera_pitch_degrees", 55)};
        float ppu = view.pixels_per_unit();
        for (int i = 0; i < kShapes; ++i) {
            Vec2 b = screen_to_device(view.world_to_screen(shape_at(i)));
            float w = 0.8f * ppu, h = 1.2f * ppu;
            // The projected point is the middle of the shape's foot, so the body rises from it. At
            // 36 pixels per unit, for instance, it would be 28.8 wide and 43.2 high, and the
            // outline, two pixels larger on each side, 32.8 by 47.2.
            shape_body.push_back({b.x - w / 2, b.y - h, w, h});
            shape_outline.push_back({b.x - w / 2 - 2, b.y - h - 2, w + 4, h + 4});
            Color c = shape_color(i);
            shape_colors.push_back({static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                                    static_cast<Uint8>(c.b * 255), 255});
        }
    }
    // Textures go before the renderer that made them, and the renderer before the surface it draws
    // on.
    ~Direct() {
        for (auto* t : sprites) SDL_DestroyTexture(t);
        for (auto* t : labels) SDL_DestroyTexture(t);
        SDL_DestroyTexture(white);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(surface);
    }
    // Paints from back to front: shapes, the full-screen panel over them, then sprites and labels.
    // The order shows in the result because most layers blend with what lies beneath.
    void draw() {
        SDL_SetRenderDrawColor(r, 16, 20, 24, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < kShapes; ++i) {
            // The outline is filled first and the opaque body then covers its middle, leaving a
            // two-pixel rim.
            SDL_SetRenderDrawColor(r, 0, 0, 0, 153);
            SDL_RenderFillRectF(r, &shape_outline[static_cast<size_t>(i)]);
            SDL_Color c = shape_colors[static_cast<size_t>(i)];
            SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(r, &shape_body[static_cast<size_t>(i)]);
        }
        SDL_FRect full{0, 0, kCanvasWidth, kCanvasHeight};
        // Tints the white picture to the panel's colour; the alpha of 153 lets the shapes show
        // through.
        SDL_SetTextureColorMod(white, 26, 31, 41);
        SDL_SetTextureAlphaMod(white, 153);
        SDL_RenderCopyF(r, white, nullptr, &full);
        for (size_t i = 0; i < sprites.size(); ++i) {
            SDL_SetTextureColorMod(sprites[i], 255, 255, 255);
            SDL_SetTextureAlphaMod(sprites[i], 255);
            SDL_RenderCopyF(r, sprites[i], nullptr, &sprite_rects[i]);
        }
        for (size_t i = 0; i < labels.size(); ++i) {
            SDL_SetTextureColorMod(labels[i], 255, 255, 255);
            SDL_SetTextureAlphaMod(labels[i], 255);
            SDL_RenderCopyF(r, labels[i], nullptr, &label_rects[i]);
        }
        SDL_RenderPresent(r);
    }
};

// The final 0 leaves a variable alone if it is already set, so a real driver can still be chosen
// from outside. Call this before anything starts SDL, which reads these when it picks a driver.
void quiet_drivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

void BM_ScreenThroughTheToolkit(benchmark::State& state) {
    quiet_drivers();
    Engine engine;
    build_scene(engine);
    Presenter presenter(Presenter::Mode::Offscreen);
    presenter.draw(engine);  // labels rasterise once, here
    for (auto _ : state) presenter.draw(engine);
}
BENCHMARK(BM_ScreenThroughTheToolkit)->Unit(benchmark::kMicrosecond);

void BM_SameSdlCallsDirectly(benchmark::State& state) {
    quiet_drivers();
    Direct direct;
    for (auto _ : state) direct.draw();
}
BENCHMARK(BM_SameSdlCallsDirectly)->Unit(benchmark::kMicrosecond);

// Both in one run, alternating, so the machine's state is the same for each; the counter
// "overhead_pct" is the goal's figure (at most 20).
void BM_ToolkitOverheadOverDirect(benchmark::State& state) {
    quiet_drivers();
    Engine engine;
    build_scene(engine);
    Presenter presenter(Presenter::Mode::Offscreen);
    // An untimed first frame, so that rasterising the labels is not charged to the toolkit; Direct
    // does that work in its constructor.
    presenter.draw(engine);
    Direct direct;
    using clock = std::chrono::steady_clock;
    double toolkit = 0, plain = 0;
    for (auto _ : state) {
        auto t0 = clock::now();
        presenter.draw(engine);
        // One reading ends the toolkit's share and starts the direct one, so no time falls between
        // the two.
        auto t1 = clock::now();
        direct.draw();
        auto t2 = clock::now();
        toolkit += std::chrono::duration<double, std::micro>(t1 - t0).count();
        plain += std::chrono::duration<double, std::micro>(t2 - t1).count();
    }
    double n = static_cast<double>(state.iterations());
    state.counters["toolkit_us"] = toolkit / n;
    state.counters["direct_us"] = plain / n;
    // The extra time as a share of the direct time: 600 microseconds against 500 gives (1.2 - 1) *
    // 100 = 20. A direct total of zero reports 0 and avoids the division.
    state.counters["overhead_pct"] = plain > 0 ? (toolkit / plain - 1) * 100 : 0;
}
BENCHMARK(BM_ToolkitOverheadOverDirect)->Unit(benchmark::kMicrosecond);

// A headless frame (input, the engine's step, drawing skipped) of the screen and of nothing;
// the counter "added_us" is the goal's figure (under 50).
void BM_HeadlessFrameOfTheScreenOverAnEmptyOne(benchmark::State& state) {
    quiet_drivers();
    // The busy engine is made last: it is the current one, which its widgets look up.
    Engine empty;
    Presenter empty_presenter(Presenter::Mode::Headless);
    Engine busy;
    build_scene(busy);
    Presenter busy_presenter(Presenter::Mode::Headless);
    using clock = std::chrono::steady_clock;
    double with = 0, without = 0;
    for (auto _ : state) {
        auto t0 = clock::now();
        // Both frames are timed within each pass, as in the comparison above, so a slow spell of
        // the machine tends to affect both.
        busy_presenter.frame(busy);
        auto t1 = clock::now();
        empty_presenter.frame(empty);
        auto t2 = clock::now();
        with += std::chrono::duration<double, std::micro>(t1 - t0).count();
        without += std::chrono::duration<double, std::micro>(t2 - t1).count();
    }
    double n = static_cast<double>(state.iterations());
    state.counters["scene_us"] = with / n;
    state.counters["empty_us"] = without / n;
    // The mean difference per frame: 70 microseconds with the screen and 30 without gives 40.
    // Noise can push it below zero when the two are close.
    state.counters["added_us"] = (with - without) / n;
}
BENCHMARK(BM_HeadlessFrameOfTheScreenOverAnEmptyOne)->Unit(benchmark::kMicrosecond);

}  // namespace
