// Pictures by name drawn offscreen: a vector picture is rasterised once per size step and
// kept, takes the colour it is drawn in, and stands on a world object's footprint; a framed
// one keeps its own size; a name with no picture draws the placeholder and is logged once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/sdl_render_device.h"
#include "platform/render/sprite_library.h"
#include "platform/render/visual.h"
#include "platform/ui/sprite.h"
#include "platform/theme/theme.h"
#include "platform/runner/presenter.h"
#include "support/temp_dir.h"
#include "support/ui_world.h"

namespace eh {
namespace {

// A white disc on clear, 100 x 100 units.
const char* kDisc =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
    R"(<circle cx="50" cy="50" r="40" fill="#fff"/></svg>)";

// An asset root of its own: the shipped theme with the raster steps 32, 48 and 128, and
// pictures the test writes.
struct PictureRoot {
    test::TempDir dir;
    // Read while the members are initialised, before the constructor body changes the root, so the
    // destructor can put the earlier root back.
    std::string old_root = Assets::root();

    // The asset root, the theme and the sprite library are shared by the whole process. The files
    // are written before the root is switched and the theme reloaded, and the library is cleared
    // last, so nothing loaded under the earlier root or its size steps is reused.
    PictureRoot() {
        std::filesystem::create_directories(dir.path() + "/sprites");
        std::filesystem::create_directories(dir.path() + "/ui");
        std::ifstream in(std::string(EH_SOURCE_ASSET_DIR) + "/ui/theme.json");
        nlohmann::json theme = nlohmann::json::parse(in);
        // Only this entry of the shipped theme is replaced, so colours such as clear_color stay.
        // The sizes are out of order on purpose for the checks: picking the next step up must not
        // depend on the order in the file.
        theme["sprites"] = {{"sizes", {128, 32, 48}}, {"default_size", 32}};
        write("ui/theme.json", theme.dump());
        write("sprites/disc.svg", kDisc);
        Assets::set_root(dir.path());
        Theme::reload();
        SpriteLibrary::get().clear();
    }
    // Tests declare this object first, so it is destroyed last, after the presenters and devices
    // that draw from its pictures. Later tests then find the usual root and theme and an empty
    // library.
    ~PictureRoot() {
        SpriteLibrary::get().clear();
        Assets::set_root(old_root);
        Theme::reload();
    }
    void write(const std::string& relative, const std::string& text) {
        // The stream is a temporary, so the file is closed, and its text written out, at the end
        // of this statement. The folder must already exist, as an ofstream creates none.
        std::ofstream(dir.path() + "/" + relative, std::ios::binary) << text;
    }
};

Pixel pixel(const Bitmap& s, int x, int y) { return s.at(x, y); }

TEST(RenderSprites, AVectorPictureIsRasterisedOncePerSizeStep) {
    PictureRoot root;
    auto device = SdlRenderDevice::offscreen();
    SpriteLibrary& lib = SpriteLibrary::get();
    ASSERT_FALSE(lib.is_placeholder("disc"));
    EXPECT_EQ(lib.picture("disc").width(), 32) << "loaded at the default size";
    // The placeholder question and the request for the default size together cost one raster. The
    // count is kept so the later checks show how many each request adds.
    const long loaded = lib.rasterisations();
    EXPECT_EQ(loaded, 1);

    auto small = lib.texture(*device, "disc", 40);
    auto large = lib.texture(*device, "disc", 100);
    ASSERT_TRUE(small && large);
    EXPECT_EQ(small->width(), 48) << "the next step up from 40";
    EXPECT_EQ(large->width(), 128);
    EXPECT_EQ(lib.rasterisations(), loaded + 2);
    // The same steps again come from the cache, whatever the exact size asked.
    EXPECT_EQ(lib.texture(*device, "disc", 45), small);
    EXPECT_EQ(lib.texture(*device, "disc", 100), large);
    EXPECT_EQ(lib.texture(*device, "disc", 900)->width(), 128) << "the largest step caps the size";
    EXPECT_EQ(lib.rasterisations(), loaded + 2);

    // The raster is the drawing: opaque white in the middle, clear in the corner.
    const Bitmap& big = lib.picture("disc", 100);
    // The probe points below assume this width. The disc's radius of 40 units in 100 becomes about
    // 51 pixels in 128, so (64, 64) is its centre and (2, 2), some 88 pixels from it, is clear.
    ASSERT_EQ(big.width(), 128);
    Pixel mid = pixel(big, 64, 64), corner = pixel(big, 2, 2);
    EXPECT_EQ(mid.a, 255);
    EXPECT_EQ(mid.r, 255);
    EXPECT_EQ(corner.a, 0);
}

TEST(RenderSprites, AFramedPictureKeepsItsOwnSizeForNineSlices) {
    PictureRoot root;
    root.write("sprites/frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">)"
                                    R"(<rect x="1" y="1" width="22" height="22" rx="5" fill="#fff"/></svg>)");
    // Both files are written before the name is first asked for. The size given here overrides the
    // steps: without it, 400 would be capped at 128 and 20 would go up to 32, and a 6-pixel border
    // would no longer match the raster.
    root.write("sprites/frame.json", R"({"border": 6, "size": 24})");
    auto device = SdlRenderDevice::offscreen();
    EXPECT_EQ(SpriteLibrary::get().border("frame"), 6);
    EXPECT_EQ(SpriteLibrary::get().texture(*device, "frame", 400)->width(), 24);
    EXPECT_EQ(SpriteLibrary::get().texture(*device, "frame", 20)->width(), 24);
}

TEST(RenderSprites, WhitePicturesTakeTheColourTheyAreDrawnIn) {
    PictureRoot root;
    test_support::UiWorld h;
    Presenter presenter{Presenter::Mode::Offscreen};
    Sprite* s = h.add<Sprite>("Icon", {0, 0}, {100, 100});
    s->set_sprite_name("disc");
    s->set_color({1, 0, 0, 1});
    presenter.draw(*h.engine);
    Bitmap frame = presenter.device().read_pixels();
    // The disc reaches 40 units from the centre. The point (-48, 48) is about 68 away, yet still
    // inside the 100 x 100 sprite, so it shows whether the tint leaves clear pixels clear.
    Vec2 mid = screen_to_device(test_support::UiWorld::at(0, 0)), corner = screen_to_device(test_support::UiWorld::at(-48, 48));
    Pixel m = pixel(frame, static_cast<int>(mid.x), static_cast<int>(mid.y));
    Pixel c = pixel(frame, static_cast<int>(corner.x), static_cast<int>(corner.y));
    EXPECT_GT(m.r, 240);
    EXPECT_LT(m.g, 20);
    Color clear = Theme::get().color("clear_color", {});
    EXPECT_NEAR(c.r, clear.r * 255, 3) << "the disc's clear corner shows the background";
}

TEST(RenderSprites, AWorldPictureStandsOnTheFootprintInItsOwnProportions) {
    PictureRoot root;
    test_support::UiWorld h;
    Presenter presenter{Presenter::Mode::Offscreen};
    auto* camera = h.engine->create("Camera").add_component<WorldCamera>();
    camera->set_ortho_size(10);
    GameObject& monster = h.engine->create("Monster");
    auto* v = monster.add_component<Visual>();
    v->set_sprite("disc");
    v->set_color({0, 0, 1, 1});
    v->set_size({1, 2});  // a tall shape: the round picture fills its lower square
    v->set_shadow(false);
    presenter.draw(*h.engine);
    Bitmap frame = presenter.device().read_pixels();
    Vec2 feet = screen_to_device(camera->world_to_screen({0, 0, 0}));
    float unit = camera->view().pixels_per_unit();
    Pixel body = pixel(frame, static_cast<int>(feet.x), static_cast<int>(feet.y - unit * 0.5f));
    // The picture fills a square one unit wide, so its centre is half a unit up and nothing
    // reaches 1.5. Stretched over the full two units, the disc would run up to 1.8 and cover this
    // probe.
    Pixel above = pixel(frame, static_cast<int>(feet.x), static_cast<int>(feet.y - unit * 1.5f));
    EXPECT_GT(body.b, 200);
    EXPECT_LT(body.r, 40);
    EXPECT_LT(above.b, 60) << "a round picture is not stretched up the tall shape";
}

TEST(RenderSprites, ANameWithNoPictureDrawsThePlaceholderAndIsLoggedOnce) {
    PictureRoot root;
    std::vector<std::string> lines;
    // The sink holds a reference to lines, so the previous one must be put back before lines goes
    // out of scope. Each text is copied because a string_view does not own its characters.
    auto previous = log::set_sink([&](log::Level level, std::string_view text) {
        if (level == log::Level::Warning) lines.emplace_back(text);
    });
    test_support::UiWorld h;
    Presenter presenter{Presenter::Mode::Offscreen};
    h.add<Sprite>("Missing", {0, 0}, {80, 80})->set_sprite_name("no_such_picture");
    h.add<Sprite>("Bar", {0, 200}, {80, 20})->set_sprite_name("white");
    // A name that would climb out of the picture folder never reaches the disk.
    h.add<Sprite>("Climber", {200, 0}, {80, 80})->set_sprite_name("../sprites/disc");
    presenter.draw(*h.engine);
    // The second draw asks for the same names again, which is what puts the single warning to the
    // test.
    presenter.draw(*h.engine);
    log::set_sink(previous);

    SpriteLibrary& lib = SpriteLibrary::get();
    EXPECT_TRUE(lib.is_missing("no_such_picture"));
    EXPECT_TRUE(lib.is_missing("../sprites/disc"));
    // A placeholder is any generated picture, while missing means that a real one was expected.
    // Plain fills are the first without being the second, so they cause no warning.
    EXPECT_TRUE(lib.is_placeholder("white"));
    EXPECT_FALSE(lib.is_missing("white")) << "plain fills are made on purpose";
    int about_missing = 0, about_white = 0;
    for (const std::string& l : lines) {
        // Each comparison adds 0 or 1, so this counts lines that hold the name, not how often it
        // occurs. The quotes keep a longer name that merely contains this one from matching.
        about_missing += l.find("'no_such_picture'") != std::string::npos;
        about_white += l.find("'white'") != std::string::npos;
    }
    EXPECT_EQ(about_missing, 1);
    EXPECT_EQ(about_white, 0);
    // The placeholder is the generated box of the name.
    const Bitmap& s = lib.picture("no_such_picture");
    Pixel centre = pixel(s, s.width() / 2, s.height() / 2);
    // The colour depends on the name alone, so it can be worked out here apart from the picture.
    // The margin of 2 allows for rounding to whole channel values.
    Color expected = SpriteLibrary::placeholder_color("no_such_picture");
    EXPECT_NEAR(centre.r, expected.r * 255, 2);
    EXPECT_NEAR(centre.g, expected.g * 255, 2);
}

}  // namespace
}  // namespace eh
