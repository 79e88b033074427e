// Where widgets end up: drawn bounds through the tree, grids, anchors, draw order, popups
// and the label's text cache.
#include <gtest/gtest.h>

#include "platform/render/font_library.h"
#include "platform/render/headless_render_device.h"
#include "platform/render/sdl_render_device.h"
#include "platform/ui/anchor.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/popup.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "support/ui_world.h"

namespace eh {
namespace {

using UiHarness = test_support::UiWorld;

// Builds small widget trees and checks the numbers that come out: boxes on screen, draw order,
// alpha, cell and anchor positions, fill amounts and how often a label is rasterised. Positions
// are local to the parent with y growing upwards, while drawn bounds are in canvas pixels, where
// the root sits at (640, 360). Some layout is asked for directly, as with reposition() and
// apply(), and some happens when the engine runs a frame.
TEST(UiLayout, DrawnBoundsFollowParentsPivotAndScale) {
    UiHarness h;
    Widget* panel = h.add<Widget>("Panel", {100, 50}, {10, 10});
    panel->transform().set_local_scale({2, 2, 1});
    Sprite* base = h.add<Sprite>("Base", {10, 0}, {100, 40}, &panel->game_object());
    base->set_pivot({0, 0});
    Rect b = base->drawn_bounds();
    // The child's offset of 10 and its size are doubled by the panel's scale. With pivot (0, 0)
    // the box starts at the child's position instead of being centred on it, so x runs from 760 to
    // 960 and y from 410 to 490.
    EXPECT_EQ(b, (Rect{640 + 100 + 20, 360 + 50, 200, 80}));
    EXPECT_TRUE(base->contains({860, 420}));
    // One pixel left of the box, which starts at 760.
    EXPECT_FALSE(base->contains({759, 420}));
    panel->transform().set_local_euler({0, 0, 90});
    Rect r = base->drawn_bounds();
    EXPECT_NEAR(r.w, 80, 1e-3) << "a quarter turn swaps the box's sides";
    EXPECT_NEAR(r.h, 200, 1e-3);
}

TEST(UiLayout, DepthAddsDownTheTreeAndAlphaMultiplies) {
    UiHarness h;
    Widget* popup = h.add<Widget>("Popup", {0, 0}, {10, 10});
    popup->set_depth(100);
    popup->set_alpha(0.5f);
    Sprite* back = h.add<Sprite>("Back", {0, 0}, {10, 10}, &popup->game_object());
    back->set_alpha(0.5f);
    Sprite* hud = h.add<Sprite>("Hud", {0, 0}, {10, 10});
    hud->set_depth(50);
    std::vector<WidgetItem> items;
    // The list comes sorted from back to front by summed depth: hud at 50 is drawn before the
    // popup at 100.
    h.root->collect(items);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].widget, hud);
    EXPECT_EQ(items[1].widget, popup);
    EXPECT_EQ(items[2].widget, back) << "a child draws over its parent";
    // 0.5 of the popup times 0.5 of its own; world_alpha() must agree with what is drawn.
    EXPECT_FLOAT_EQ(items[2].alpha, 0.25f);
    EXPECT_FLOAT_EQ(back->world_alpha(), 0.25f);
    popup->game_object().set_active(false);
    // The vector is passed again without being emptied, so the size of 1 also shows that collect()
    // replaces its contents.
    h.root->collect(items);
    EXPECT_EQ(items.size(), 1u) << "hidden objects take their children with them";
}

TEST(UiLayout, GridsLayOutActiveChildrenInCells) {
    UiHarness h;
    GameObject& list = h.engine->create("List", h.root_object);
    auto* grid = list.add_component<Grid>();
    grid->cell_width = 50;
    grid->cell_height = 30;
    grid->max_per_line = 3;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&h.engine->create("Cell", &list));
    // Inactive cells take no slot, so cells 2, 3, 4, 5 and 6 each move up by one.
    cells[1]->set_active(false);
    grid->reposition();
    auto at = [&](int i) { Vec3 p = cells[static_cast<size_t>(i)]->transform().local_position(); return Vec2{p.x, p.y}; };
    EXPECT_EQ(at(0), (Vec2{0, 0}));
    EXPECT_EQ(at(2), (Vec2{50, 0}));
    EXPECT_EQ(at(3), (Vec2{100, 0}));
    // Cell 4 is the fourth active one, so with three to a line it opens the second row, one cell
    // height down.
    EXPECT_EQ(at(4), (Vec2{0, -30}));
    EXPECT_EQ(at(6), (Vec2{100, -30}));
    grid->arrangement = Grid::Arrangement::Vertical;
    grid->reposition();
    // Lines are now columns of three: cells 0, 2 and 3 fill the first one downwards, and cell 4
    // starts the next at x 50.
    EXPECT_EQ(at(3), (Vec2{0, -60}));
    EXPECT_EQ(at(4), (Vec2{50, 0}));
}

TEST(UiLayout, AnchorsHoldASideWithRelativeAndPixelOffsets) {
    UiHarness h;
    GameObject& o = h.engine->create("BottomBar", h.root_object);
    auto* a = o.add_component<Anchor>();
    a->side = Anchor::Side::Bottom;
    a->relative_offset = {0, 0.025f};
    a->apply();
    // The relative part is a share of the parent's height: -360 + 18 = -342.
    EXPECT_NEAR(o.transform().local_position().y, -360 + 720 * 0.025f, 1e-3);
    EXPECT_NEAR(o.transform().local_position().x, 0, 1e-3);
    Widget* panel = h.add<Widget>("Panel", {0, 0}, {200, 100});
    GameObject& corner = h.engine->create("Close", &panel->game_object());
    auto* c = corner.add_component<Anchor>();
    c->side = Anchor::Side::TopRight;
    c->pixel_offset = {-10, -10};
    h.frame();
    // The panel's top right corner is (100, 50) from its centre, less 10 each way. Here the anchor
    // is applied by the frame, not by a direct call.
    EXPECT_EQ(corner.transform().local_position(), (Vec3{90, 40, 0}));
}

TEST(UiLayout, PopupCopiesAttachToTheInterfaceRoot) {
    UiHarness h;
    h.engine->register_template("Toast", [](GameObject& o) {
        o.add_component<UiPopup>();
        o.add_component<Label>("saved");
        o.transform().set_local_position({0, 120, 0});
    });
    GameObject* copy = h.engine->instantiate("Toast", Vec3{0, 120, 0});
    ASSERT_NE(copy, nullptr);
    // No parent was given; the UiPopup component is what brings the copy under the root.
    EXPECT_EQ(copy->transform().parent(), h.root_object);
    EXPECT_FLOAT_EQ(copy->transform().local_position().y, 120);
    GameObject* opened = h.root->open_popup("Toast");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->transform().parent(), h.root_object);
    // An unknown template name gives null.
    EXPECT_EQ(h.root->open_popup("Missing"), nullptr);
}

TEST(UiLayout, BarsClampTheirValueAndDriveTheirFillSprite) {
    UiHarness h;
    ProgressBar* bar = h.add<ProgressBar>("Hp", {0, 0}, {200, 20});
    Sprite* fill = h.add<Sprite>("Fill", {0, 0}, {200, 20}, &bar->game_object());
    bar->set_foreground(fill);
    std::vector<float> heard;
    bar->on_change.push_back([&](float v) { heard.push_back(v); });
    bar->set_value(0.25f);
    bar->set_value(0.25f);
    bar->set_value(7);
    bar->set_value(-1);
    // Setting the same value again is silent, and 7 and -1 are clamped to 1 and 0 before listeners
    // hear them.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1, 0}));
    EXPECT_EQ(fill->fill_method(), FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(fill->fill_amount(), 0);

    Slider* slider = h.add<Slider>("Potion", {0, -100}, {200, 20});
    h.frame([](Input& in) { in.touch_down(0, UiHarness::at(50, -100)); });
    // The track runs from x -100 to 100, so a press at 50 gives 150 / 200. The press alone sets
    // the value, with no drag needed.
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    h.frame([](Input& in) { in.touch_move(0, UiHarness::at(-90, -100)); });
    // 10 px from the left end: 10 / 200.
    EXPECT_FLOAT_EQ(slider->value(), 0.05f);
}

TEST(UiLayout, ALabelRasterisesItsTextOnceUntilItChanges) {
    // Rasterising needs a real font, so the test is skipped where none is installed.
    if (!FontLibrary::get().available()) GTEST_SKIP() << "no CJK font collection installed";
    UiHarness h;
    auto device = SdlRenderDevice::offscreen();
    Label* label = h.add<Label>("Gold", {0, 0}, {200, 40});
    label->set_text("12,345");
    for (int i = 0; i < 3; ++i) h.root->draw(*device);
    // Three draws share one rasterised text.
    EXPECT_EQ(label->renders(), 1);
    label->set_color({1, 1, 0, 1});  // untagged text is tinted, not redrawn
    // Setting equal text keeps the cached picture.
    label->set_text("12,345");
    h.root->draw(*device);
    EXPECT_EQ(label->renders(), 1);
    label->set_text("12,346");
    h.root->draw(*device);
    EXPECT_EQ(label->renders(), 2);
    // The font is part of what was rasterised, so changing it costs a new render even with the
    // same text.
    label->set_font_slot(1);
    h.root->draw(*device);
    EXPECT_EQ(label->renders(), 3);
    HeadlessRenderDevice headless;
    label->set_text("nothing to rasterise headless");
    h.root->draw(headless);
    // The text did change, but a headless device shows no pixels, so the label skips the work.
    EXPECT_EQ(label->renders(), 3);
}

}  // namespace
}  // namespace eh
