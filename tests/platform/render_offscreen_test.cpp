// Screens drawn offscreen with SDL's software renderer: the pixels land where the widgets
// and world shapes are, and a screenshot is a PNG of the frame.
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/font_library.h"
#include "platform/render/sdl_render_device.h"
#include "platform/render/world_renderer.h"
#include "platform/render/sprite_library.h"
#include "platform/render/visual.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/theme/theme.h"
#include "platform/runner/presenter.h"
#include "support/temp_dir.h"
#include "support/ui_world.h"

namespace eh {
namespace {

using UiHarness = test_support::UiWorld;

// Counts pixels of the frame inside (or outside) a device rectangle that pass a test.
struct Frame {
    // The pixels are taken once, in the constructor, so a Frame keeps the picture of the moment it
    // was made. A test that draws again needs a new Frame to see the change.
    Bitmap s;
    explicit Frame(RenderDevice& d) : s(d.read_pixels()) {}
    Pixel at(int x, int y) const { return s.at(x, y); }
    int count(Rect r, bool inside, const std::function<bool(Pixel)>& pass) const {
        int n = 0;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) {
                // The rectangle is half-open: a box at x 180 with width 320 takes columns 180 to
                // 499, and column 500 already counts as outside. With inside false the same test
                // picks the rest of the frame.
                bool in = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
                if (in == inside && pass(at(x, y))) ++n;
            }
        return n;
    }
};

// All three channels must pass, so pure red text is not bright. A count of zero outside a label
// holds only while the background has at least one channel at 180 or less.
bool bright(Pixel c) { return c.r > 180 && c.g > 180 && c.b > 180; }

// The base is built before the presenter and destroyed after it, so the world being drawn outlives
// what draws it. The mode is checked because a presenter that came up in another mode would make
// the pixel checks meaningless.
struct Offscreen : UiHarness {
    Presenter presenter{Presenter::Mode::Offscreen};
    Offscreen() { EXPECT_EQ(presenter.mode(), Presenter::Mode::Offscreen); }
};

TEST(RenderOffscreen, ALabelsPixelsAppearWhereTheLabelIsAndNowhereElse) {
    if (!FontLibrary::get().available()) GTEST_SKIP() << "no CJK font collection installed";
    Offscreen h;
    Label* label = h.add<Label>("Title", {-300, 200}, {320, 80});
    label->set_text("EMBERHUNT");
    label->set_font_size(40);
    label->set_align(HAlign::Center);
    h.presenter.draw(*h.engine);
    Frame f(h.presenter.device());
    Rect box = screen_rect_to_device(label->drawn_bounds());
    // UI points count from the middle of the canvas with y up, device pixels from the top left
    // with y down. The 320 x 80 label centred on (-300, 200) therefore starts at x = 640 - 300 -
    // 160 = 180 and y = 360 - 200 - 40 = 120.
    EXPECT_EQ(box.x, 640 - 300 - 160);
    EXPECT_EQ(box.y, 360 - 200 - 40);
    EXPECT_GT(f.count(box, true, bright), 200) << "the glyphs are drawn inside the label";
    EXPECT_EQ(f.count(box, false, bright), 0) << "and nothing bright outside it";

    // Moved, the text follows; the text itself was rasterised once.
    label->transform().set_local_position({300, -200, 0});
    h.presenter.draw(*h.engine);
    Frame g(h.presenter.device());
    Rect moved = screen_rect_to_device(label->drawn_bounds());
    EXPECT_GT(g.count(moved, true, bright), 200);
    // The label's old box now counts as outside, so this also fails if text from the first draw
    // were left in the frame.
    EXPECT_EQ(g.count(moved, false, bright), 0);
    EXPECT_EQ(label->renders(), 1);

    // Hangul through the Korean font slot.
    Label* korean = h.add<Label>("Korean", {0, 0}, {320, 80});
    korean->set_text("테스트001");
    korean->set_font_slot(1);
    korean->set_font_size(40);
    h.presenter.draw(*h.engine);
    Frame k(h.presenter.device());
    // Only the inside is counted here: the first label is still in the scene, and its bright
    // glyphs would spoil a count outside this box.
    EXPECT_GT(k.count(screen_rect_to_device(korean->drawn_bounds()), true, bright), 200);
}

TEST(RenderOffscreen, TaggedLabelsDrawTheirTagColours) {
    if (!FontLibrary::get().available()) GTEST_SKIP() << "no CJK font collection installed";
    Offscreen h;
    Label* label = h.add<Label>("Warn", {0, 0}, {600, 100});
    label->set_text("[FF0000]WARNING[-]");
    label->set_font_size(60);
    h.presenter.draw(*h.engine);
    Frame f(h.presenter.device());
    Rect box = screen_rect_to_device(label->drawn_bounds());
    EXPECT_GT(f.count(box, true, [](Pixel c) { return c.r > 200 && c.g < 60 && c.b < 60; }), 200);
    // An untagged label draws bright, as the test above relies on, so zero here means that no
    // glyph kept the label's own colour between the two tags.
    EXPECT_EQ(f.count(box, true, bright), 0);
}

TEST(RenderOffscreen, FilledSpritesShowTheirFractionAndAlphaMultipliesDownTheTree) {
    Offscreen h;
    Sprite* bar = h.add<Sprite>("Bar", {0, -200}, {400, 40});
    bar->set_sprite_name("white");
    bar->set_color({1, 0, 0, 1});
    bar->set_fill_method(FillMethod::Horizontal);
    // The bar spans x -200 to 200, so half a horizontal fill ends at 0. The probes at -150 and 150
    // lie well away from both the cut and the bar's ends.
    bar->set_fill_amount(0.5f);
    Widget* panel = h.add<Widget>("Panel", {0, 100}, {10, 10});
    panel->set_alpha(0.5f);
    // The panel is passed as the parent, so the position is relative to it and the sprite is
    // centred on (0, 100). Its own alpha stays full; the half it is drawn with comes from the
    // panel alone.
    Sprite* inner = h.add<Sprite>("Inner", {0, 0}, {100, 100}, &panel->game_object());
    inner->set_sprite_name("white");
    h.presenter.draw(*h.engine);
    Frame f(h.presenter.device());
    Vec2 left = screen_to_device(UiHarness::at(-150, -200)), right = screen_to_device(UiHarness::at(150, -200));
    Pixel l = f.at(static_cast<int>(left.x), static_cast<int>(left.y));
    Pixel r = f.at(static_cast<int>(right.x), static_cast<int>(right.y));
    EXPECT_EQ(l.r, 255);
    EXPECT_EQ(l.g, 0);
    EXPECT_LT(r.r, 40) << "the unfilled half shows the background";
    // A quarter of a radial fill: clockwise from the top, the upper right quarter.
    Sprite* cool = h.add<Sprite>("Cooldown", {400, 100}, {100, 100});
    cool->set_sprite_name("white");
    cool->set_fill_method(FillMethod::Radial360);
    cool->set_fill_amount(0.25f);
    h.presenter.draw(*h.engine);
    Frame radial(h.presenter.device());
    auto lit = [&](float x, float y) {
        Vec2 p = screen_to_device(UiHarness::at(x, y));
        return radial.at(static_cast<int>(p.x), static_cast<int>(p.y)).r > 200;
    };
    // The sprite is centred on (400, 100) and each probe lies 20 units from the centre on both
    // axes, one in each quarter. A fill of 0.25 sweeps 90 degrees, so (420, 120) is lit and the
    // other three stay dark.
    EXPECT_TRUE(lit(420, 120));
    EXPECT_FALSE(lit(380, 120));
    EXPECT_FALSE(lit(420, 80));
    EXPECT_FALSE(lit(380, 80));

    Vec2 mid = screen_to_device(UiHarness::at(0, 100));
    // This reads f, the frame from before the cooldown was added. Half of white plus half of the
    // background is expected: a background red of 0.1 would give 127.5 + 12.75, about 140, and the
    // margin of 3 takes up rounding.
    Pixel m = f.at(static_cast<int>(mid.x), static_cast<int>(mid.y));
    Color clear = Theme::get().color("clear_color", {});
    EXPECT_NEAR(m.r, 255 * 0.5 + clear.r * 255 * 0.5, 3) << "white at half alpha over the background";
}

TEST(RenderOffscreen, StretchedPlaceholdersKeepTheirRoundedCorners) {
    Offscreen h;
    Sprite* s = h.add<Sprite>("Button", {0, 0}, {400, 100});
    s->set_sprite_name("button_without_picture");
    // The test stops here if the name has a real picture, because the corners checked below are
    // those of the generated placeholder.
    ASSERT_TRUE(SpriteLibrary::get().is_placeholder("button_without_picture"));
    h.presenter.draw(*h.engine);
    Frame f(h.presenter.device());
    Rect box = screen_rect_to_device(s->drawn_bounds());
    Color clear = Theme::get().color("clear_color", {});
    auto is_background = [&](Pixel c) { return std::abs(c.r - clear.r * 255) < 3 && std::abs(c.g - clear.g * 255) < 3; };
    EXPECT_TRUE(is_background(f.at(static_cast<int>(box.x), static_cast<int>(box.y)))) << "the corner stays round";
    // The box starts at (440, 310). Its very corner must be background while the point 12 pixels
    // in on both axes must be covered, so the rounded edge has to pass between the two.
    EXPECT_FALSE(is_background(f.at(static_cast<int>(box.x) + 12, static_cast<int>(box.y) + 12)));
    EXPECT_FALSE(is_background(f.at(static_cast<int>(box.x + box.w / 2), static_cast<int>(box.y + 1)))) << "edges reach the box";
}

TEST(RenderOffscreen, DigitPlaceholdersShowTheirDigit) {
    if (!FontLibrary::get().available()) GTEST_SKIP() << "no CJK font collection installed";
    // Both references are used together below, so asking for the second picture must leave the
    // first one valid.
    const Bitmap& one = SpriteLibrary::get().picture("digit_1");
    const Bitmap& eight = SpriteLibrary::get().picture("digit_8");
    auto inked = [](const Bitmap& s) { return s.count_opaque(0, 0, s.width(), s.height(), 128); };
    EXPECT_GT(inked(one), 20);
    EXPECT_GT(inked(eight), inked(one)) << "an 8 has more ink than a 1";
}

TEST(RenderOffscreen, WorldShapesStandOnTheirPositionThroughTheCamera) {
    Offscreen h;
    GameObject& cam = h.engine->create("Camera");
    auto* camera = cam.add_component<WorldCamera>();
    // The ortho size is half the height of the view: 10 units fill 360 pixels, which makes 36
    // pixels a unit. The hero at x = 4 then stands at 640 + 144 = 784.
    camera->set_ortho_size(10);
    GameObject& hero = h.engine->create("Hero");
    hero.transform().set_position({4, 0, 0});
    auto* v = hero.add_component<Visual>();
    v->set_color({0, 0, 1, 1});
    v->set_size({1, 2});
    // Without a shadow the two probes below meet only the body or the background.
    v->set_shadow(false);
    h.presenter.draw(*h.engine);
    Frame f(h.presenter.device());
    Vec2 feet = screen_to_device(camera->world_to_screen({4, 0, 0}));
    EXPECT_NEAR(feet.x, 640 + 4 * 36, 1e-3);
    // Device y grows downwards, so subtracting goes up. The body is 36 pixels wide and 72 tall
    // above the feet: this probe hits its middle, and the next, 36 pixels to the right, is 18
    // pixels past its edge.
    Pixel body = f.at(static_cast<int>(feet.x), static_cast<int>(feet.y - 36));  // one unit up the body
    EXPECT_GT(body.b, 200);
    EXPECT_LT(body.r, 40);
    Pixel beside = f.at(static_cast<int>(feet.x + 36), static_cast<int>(feet.y - 36));
    EXPECT_LT(beside.b, 60);
}

TEST(RenderOffscreen, ShapesFillTheirOutlineAndNotTheirBox) {
    auto device = SdlRenderDevice::offscreen();
    WorldRenderer world;
    // Points as fractions of a 200 px box: (x, y, inside) for each shape.
    struct Probe {
        float x, y;
        bool inside;
    };
    // The probes follow from each outline. For the diamond, the distances from the centre on both
    // axes may add up to 0.5: (0.7, 0.7) gives 0.4 and is inside, (0.1, 0.9) gives 0.8 and is
    // outside. For the circle the radius is 0.5: (0.8, 0.8) is about 0.42 away and inside.
    struct Case {
        VisualShape shape;
        std::vector<Probe> probes;
    } cases[] = {
        {VisualShape::Diamond, {{0.5f, 0.5f, true}, {0.7f, 0.7f, true}, {0.3f, 0.7f, true}, {0.1f, 0.9f, false}, {0.9f, 0.1f, false}}},
        {VisualShape::Triangle, {{0.5f, 0.6f, true}, {0.2f, 0.95f, true}, {0.1f, 0.2f, false}, {0.9f, 0.2f, false}}},
        {VisualShape::Circle, {{0.5f, 0.5f, true}, {0.8f, 0.8f, true}, {0.05f, 0.05f, false}, {0.95f, 0.95f, false}}},
        {VisualShape::Box, {{0.02f, 0.02f, true}, {0.98f, 0.98f, true}}},
        {VisualShape::Ring, {{0.5f, 0.01f, true}, {0.01f, 0.5f, true}, {0.5f, 0.5f, false}, {0.7f, 0.5f, false}, {0.02f, 0.02f, false}}},
    };
    for (const Case& c : cases) {
        // Starting a frame for each case clears the last shape to black, so its red cannot pass
        // for the next one's. The pixels are read while the frame is still open, so read_pixels
        // has to include the calls made since this line.
        device->begin_frame({0, 0, 0, 1});
        world.fill_shape(*device, static_cast<int>(c.shape), {100, 100, 200, 200}, {1, 0, 0, 1});
        Frame f(*device);
        for (const Probe& p : c.probes)
            EXPECT_EQ(f.at(static_cast<int>(100 + p.x * 200), static_cast<int>(100 + p.y * 200)).r > 128, p.inside)
                << "shape " << static_cast<int>(c.shape) << " at " << p.x << ", " << p.y;
    }
}

TEST(RenderOffscreen, AScreenshotIsAPngOfTheCanvas) {
    test::TempDir dir;
    Offscreen h;
    Sprite* s = h.add<Sprite>("Box", {0, 0}, {64, 64});
    s->set_sprite_name("e_8_1");
    h.presenter.draw(*h.engine);
    std::string path = dir.file("shot.png");
    ASSERT_TRUE(h.presenter.save_screenshot(path));
    auto png = load_picture_file(path);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width(), kCanvasWidth);
    EXPECT_EQ(png->height(), kCanvasHeight);

    // The same file shown by an image widget loaded at run time.
    Image* image = h.add<Image>("Notice", {0, 0}, {320, 180});
    ASSERT_TRUE(image->load_file(path));
    // The native size comes from the file's pixels, not from the 320 x 180 the widget was given.
    EXPECT_EQ(image->native_size(), (Vec2{kCanvasWidth, kCanvasHeight}));
    EXPECT_FALSE(image->load_bytes({'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}));
    EXPECT_TRUE(image->has_picture()) << "a failed load keeps the picture it had";

    // A headless presenter has no frame to save, so the call reports failure by returning false.
    Presenter headless(Presenter::Mode::Headless);
    EXPECT_FALSE(headless.save_screenshot(dir.file("none.png")));
}

TEST(RenderCamera, WorldAndScreenPointsConvertBothWaysAtEveryOrthoSize) {
    for (float size : {10.0f, 12.0f, 14.0f}) {
        WorldCamera::View v{{2, 0, -3}, size, 55};
        EXPECT_FLOAT_EQ(v.pixels_per_unit(), 360 / size);
        Vec2 c = v.world_to_screen({2, 0, -3});
        EXPECT_FLOAT_EQ(c.x, 640);
        EXPECT_FLOAT_EQ(c.y, 360);
        for (Vec3 p : {Vec3{0, 0, 0}, Vec3{5, 0, 7}, Vec3{-8, 0, 1.5f}}) {
            // A screen point alone does not fix a height, so the way back lands on the ground.
            // That is why each sample has y = 0 and only x and z are compared.
            Vec3 back = v.screen_to_world(v.world_to_screen(p));
            EXPECT_NEAR(back.x, p.x, 1e-4);
            EXPECT_NEAR(back.z, p.z, 1e-4);
        }
        // Farther along the ground is higher on the screen and deeper.
        EXPECT_GT(v.world_to_screen({2, 0, 0}).y, 360);
        EXPECT_GT(v.depth_of({2, 0, 0}), v.depth_of({2, 0, -3}));
    }
    UiHarness h;
    GameObject& o = h.engine->create("GuiCamera");
    auto* ui = o.add_component<UiCamera>();
    // Half the height is 3.6 units for 360 pixels, so a unit is 100 pixels and half the width is
    // 640 / 100 = 6.4.
    ui->set_ortho_size(3.6f);
    EXPECT_NEAR(ui->half_width(), 6.4f, 1e-5);
    // View points count from the lower left corner, so the middle of the screen gives (6.4, 3.6).
    // World points count from the centre, which is why screen (0, 0) gives x = -6.4 below.
    Vec2 view = ui->screen_to_view({640, 360});
    EXPECT_NEAR(view.x, 6.4f, 1e-5);
    EXPECT_NEAR(view.y, 3.6f, 1e-5);
    Vec3 w = ui->screen_to_world({0, 0});
    EXPECT_NEAR(w.x, -6.4f, 1e-5);
    Vec2 s = ui->world_to_screen({1, 1, 0});
    // One unit is 100 pixels from the centre: 640 + 100 across and 360 + 100 up, since screen y
    // grows upwards here, unlike device y.
    EXPECT_NEAR(s.x, 740, 1e-3);
    EXPECT_NEAR(s.y, 460, 1e-3);
}

}  // namespace
}  // namespace eh
