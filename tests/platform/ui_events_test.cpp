// Widget events from synthetic input through the real toolkit: clicks, double-clicks,
// drags on scroll views, several fingers at once, cancelled touches, hover and depth.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/theme/theme.h"
#include "support/ui_world.h"

namespace eh {
namespace {

using UiHarness = test_support::UiWorld;

// Feeds synthetic touches and mouse input into a world one frame at a time and checks which
// callbacks the widgets fire. make_button wires a button's events to a Counts, so a test reads
// totals instead of recording calls. Input given to h.frame() is handled within that frame, and
// the totals are compared afterwards. Where time matters, as with double clicks, the frame's
// length is what moves the clock. Positions are in interface units around the centre of the
// canvas, with y growing upwards, and are turned into screen points by at().
struct Counts {
    int clicks = 0, doubles = 0, presses = 0, releases = 0, hovers = 0, unhovers = 0, selects = 0, deselects = 0;
};

// Puts a Button on a 100 by 40 sprite centred on pos, so a button at (100, 50) takes touches from
// x 50 to 150 and y 30 to 70. The callbacks keep a reference to c, which must live as long as
// frames can send events.
Button* make_button(UiHarness& h, const char* name, Vec2 pos, Counts& c, GameObject* parent = nullptr) {
    Sprite* s = h.add<Sprite>(name, pos, {100, 40}, parent);
    Button* b = s->game_object().add_component<Button>();
    b->on_click.push_back([&c] { ++c.clicks; });
    b->on_double_click.push_back([&c] { ++c.doubles; });
    // One callback reports both directions, so the flag picks which counter goes up.
    b->on_press.push_back([&c](bool down) { ++(down ? c.presses : c.releases); });
    b->on_hover.push_back([&c](bool in) { ++(in ? c.hovers : c.unhovers); });
    b->on_select.push_back([&c](bool on) { ++(on ? c.selects : c.deselects); });
    return b;
}

TEST(UiEvents, TapClicksAndReleaseOutsideDoesNot) {
    UiHarness h;
    Counts c;
    make_button(h, "Ok", {100, 50}, c);
    h.frame([](Input& in) { in.touch_down(0, UiHarness::at(100, 50)); });
    EXPECT_EQ(c.presses, 1);
    // The lift is a little away from the press but still on the button, so it counts as a click.
    h.frame([](Input& in) { in.touch_up(0, UiHarness::at(110, 55)); });
    EXPECT_EQ(c.clicks, 1);
    EXPECT_EQ(c.releases, 1);

    // Pressed, then slid off the button before lifting: released, not clicked.
    h.frame([](Input& in) { in.touch_down(0, UiHarness::at(100, 50)); });
    // x 300 is well past the button's right edge at 150.
    h.frame([](Input& in) { in.touch_move(0, UiHarness::at(300, 50)); });
    h.frame([](Input& in) { in.touch_up(0, UiHarness::at(300, 50)); });
    EXPECT_EQ(c.clicks, 1);
    EXPECT_EQ(c.releases, 2);

    // A tap beside the button reaches nothing.
    h.frame([](Input& in) { in.touch_down(0, UiHarness::at(-300, 50)); in.touch_up(0, UiHarness::at(-300, 50)); });
    // Still the two earlier presses on the button.
    EXPECT_EQ(c.presses, 2);
}

TEST(UiEvents, TwoQuickClicksMakeADoubleClickAndSlowOnesDoNot) {
    UiHarness h;
    Counts c;
    make_button(h, "Item", {0, 0}, c);
    // dt is the length of the frame that brings the press, so it sets the pause since the last
    // tap. With 0.1 the two clicks are about 0.117 s apart: 0.1 plus the 1/60 frame of the lift.
    auto tap = [&](float dt) {
        h.frame([](Input& in) { in.touch_down(0, UiHarness::at(0, 0)); }, dt);
        h.frame([](Input& in) { in.touch_up(0, UiHarness::at(0, 0)); }, 1.0f / 60);
    };
    tap(1.0f / 60);
    tap(0.1f);
    EXPECT_EQ(c.clicks, 2);
    EXPECT_EQ(c.doubles, 1);
    // A third quick tap starts a new pair rather than making a second double-click.
    tap(0.1f);
    // Had the third tap paired with the second, this would be 2.
    EXPECT_EQ(c.doubles, 1);
    // Slower than the theme's interval: two single clicks.
    float slow = Theme::get().number("ui/double_click_seconds", 0.35f) + 0.2f;
    // Also must not pair with the third quick tap, which is still waiting for a partner.
    tap(slow);
    tap(slow);
    // Three quick taps and two slow ones; here both halves of a double click count as clicks too.
    EXPECT_EQ(c.clicks, 5);
    EXPECT_EQ(c.doubles, 1);
}

TEST(UiEvents, AButtonThatCountsADoubleClickOnceClicksOncePerPair) {
    UiHarness h;
    Counts c;
    Button* b = make_button(h, "Box", {0, 0}, c);
    // From here the second tap of a pair fires only on_double_click.
    b->set_double_click_counts_once(true);
    auto tap = [&](float dt) {
        h.frame([](Input& in) { in.touch_down(0, UiHarness::at(0, 0)); }, dt);
        h.frame([](Input& in) { in.touch_up(0, UiHarness::at(0, 0)); }, 1.0f / 60);
    };
    tap(1.0f / 60);
    tap(0.1f);
    EXPECT_EQ(c.clicks, 1) << "the second tap of a double tap is not a click";
    EXPECT_EQ(c.doubles, 1) << "the double click itself is still heard";
    tap(0.1f);  // a third quick tap starts a new pair
    // The first tap of the new pair counts again, which makes two.
    EXPECT_EQ(c.clicks, 2);
    const float slow = Theme::get().number("ui/double_click_seconds", 0.35f) + 0.2f;
    tap(slow);
    tap(slow);
    // Slow taps never form a pair, so both add a click even in this mode.
    EXPECT_EQ(c.clicks, 4);
}

TEST(UiEvents, TheWheelScrollsTheViewUnderTheMouseOnly) {
    UiHarness h;
    ScrollView* view = h.add<ScrollView>("List", {0, 0}, {300, 200});
    GameObject& content = h.engine->create("Content", &view->game_object());
    view->set_content(&content);
    Counts c;
    // Rows are centred at 80, -20, -120, -220 and -320. The last one ends at -340 and the view at
    // -100, which leaves 240 px to scroll.
    for (int i = 0; i < 5; ++i) make_button(h, "Row", {0, 80.0f - 100.0f * i}, c, &content);  // 240 px below
    auto wheel = [&](Vec2 at, float steps) {
        h.frame([&](Input& in) {
            // The pointer is moved in the same frame as the turn, since the wheel acts on the view
            // under it.
            in.mouse_move(at);
            in.mouse_wheel(steps);
        });
    };
    // The view reaches only from x -150 to 150.
    wheel(UiHarness::at(400, 0), -1);  // beside the view
    EXPECT_FLOAT_EQ(view->scroll().y, 0.0f);
    wheel(UiHarness::at(0, 0), -1);  // towards the player: the content moves up
    // One step of the wheel scrolls 48 px.
    EXPECT_FLOAT_EQ(view->scroll().y, 48.0f);
    // Eleven steps in all would make 528 px, so the limit of 240 must hold.
    for (int i = 0; i < 10; ++i) wheel(UiHarness::at(0, 0), -1);
    EXPECT_FLOAT_EQ(view->scroll().y, 240.0f) << "no further than the last row";
    wheel(UiHarness::at(0, 0), 2);
    // Two steps back from the limit: 240 - 96. Overshoot is not stored up, or the view would not
    // have moved yet.
    EXPECT_FLOAT_EQ(view->scroll().y, 144.0f);
    // A frame without input must not repeat the last wheel turn.
    h.frame();
    EXPECT_FLOAT_EQ(view->scroll().y, 144.0f) << "the turn belongs to its frame";
}

TEST(UiEvents, DragOnAScrollViewMovesItsContentAndCancelsTheButtonUnderTheFinger) {
    UiHarness h;
    ScrollView* view = h.add<ScrollView>("List", {0, 0}, {300, 200});
    GameObject& content = h.engine->create("Content", &view->game_object());
    content.transform().set_local_position({0, 0, 0});
    view->set_content(&content);
    Counts c;
    // Five rows 100 px apart, the first touching the top of the view: the content runs from
    // y 100 down to y -340, in a view from 100 down to -100.
    for (int i = 0; i < 5; ++i) make_button(h, "Row", {0, 80.0f - 100.0f * i}, c, &content);

    h.frame([](Input& in) { in.touch_down(0, UiHarness::at(0, 80)); });
    // The button gets its press at once; whether the touch is a drag is known only once the finger
    // moves.
    EXPECT_EQ(c.presses, 1);
    h.frame([](Input& in) { in.touch_move(0, UiHarness::at(0, 90)); });
    h.frame([](Input& in) { in.touch_move(0, UiHarness::at(0, 140)); });
    EXPECT_TRUE(view->dragging());
    // The release arrives while the finger is still down, so the button does not stay pressed
    // during the drag.
    EXPECT_EQ(c.releases, 1) << "the drag took the press from the button";
    h.frame([](Input& in) { in.touch_up(0, UiHarness::at(0, 140)); });
    EXPECT_EQ(c.clicks, 0);
    EXPECT_FALSE(view->dragging());
    // The whole way from the press counts, 140 - 80, including the first short move. Moving the
    // finger up makes scroll().y grow.
    EXPECT_FLOAT_EQ(view->scroll().y, 60.0f);
    EXPECT_FLOAT_EQ(view->scroll().x, 0.0f) << "a vertical view ignores sideways movement";

    // Dragging far past the end stops where the last row meets the bottom of the view.
    h.frame([](Input& in) { in.touch_down(0, UiHarness::at(0, 0)); });
    // Starts from the 60 px already scrolled and asks for far more than the 240 available.
    h.frame([](Input& in) { in.touch_move(0, UiHarness::at(0, 2000)); });
    h.frame([](Input& in) { in.touch_up(0, UiHarness::at(0, 2000)); });
    EXPECT_FLOAT_EQ(view->scroll().y, 240.0f);
    // And back past the start: the first row meets the top again.
    h.frame([](Input& in) { in.touch_down(0, UiHarness::at(0, 0)); });
    // The same limit at the other end: the offset does not go below 0.
    h.frame([](Input& in) { in.touch_move(0, UiHarness::at(0, -2000)); });
    h.frame([](Input& in) { in.touch_up(0, UiHarness::at(0, -2000)); });
    EXPECT_FLOAT_EQ(view->scroll().y, 0.0f);
}

TEST(UiEvents, RowsScrolledOutOfTheViewCannotBeTapped) {
    UiHarness h;
    ScrollView* view = h.add<ScrollView>("List", {0, 0}, {300, 200});
    GameObject& content = h.engine->create("Content", &view->game_object());
    view->set_content(&content);
    Counts inside, outside;
    make_button(h, "Shown", {0, 50}, inside, &content);
    make_button(h, "Clipped", {0, -250}, outside, &content);  // below the view's bottom edge (-100)
    // Press and lift in one frame make a complete tap. The row spans y -270 to -230, wholly
    // outside the view.
    h.frame([](Input& in) {
        in.touch_down(0, UiHarness::at(0, -250));
        in.touch_up(0, UiHarness::at(0, -250));
    });
    // Checks the press rather than the click, so a clipped row must not even light up.
    EXPECT_EQ(outside.presses, 0);
    h.frame([](Input& in) {
        in.touch_down(0, UiHarness::at(0, 50));
        in.touch_up(0, UiHarness::at(0, 50));
    });
    // The same kind of tap on a visible row works, so the silence above comes from the clipping.
    EXPECT_EQ(inside.clicks, 1);
}

TEST(UiEvents, TwoFingersAtOnceHoldTheAttackButtonAndClickAnother) {
    UiHarness h;
    Counts attack, skill;
    make_button(h, "Button_Attack", {500, -250}, attack);
    make_button(h, "Skill", {350, -250}, skill);
    h.frame([](Input& in) { in.touch_down(0, UiHarness::at(500, -250)); });
    // Held buttons are asked for by the name of their object.
    EXPECT_TRUE(h.input.button_held("Button_Attack"));
    // A different finger id, so each touch keeps its own pressed button.
    h.frame([](Input& in) { in.touch_down(1, UiHarness::at(350, -250)); });
    h.frame([](Input& in) { in.touch_up(1, UiHarness::at(350, -250)); });
    EXPECT_EQ(skill.clicks, 1);
    EXPECT_TRUE(h.input.button_held("Button_Attack")) << "the other finger's lift leaves the attack held";
    // A lifted touch can still be read for the frame of its lift, so code that polls can see
    // Ended.
    ASSERT_NE(h.input.touch(1), nullptr);
    EXPECT_EQ(h.input.touch(1)->phase, TouchPhase::Ended);
    h.frame();
    EXPECT_EQ(h.input.touch_count(), 1) << "the lifted finger is gone the frame after";
    // The finger is down but did not move in this frame.
    EXPECT_EQ(h.input.touch(0)->phase, TouchPhase::Stationary);
    h.frame([](Input& in) { in.touch_up(0, UiHarness::at(500, -250)); });
    EXPECT_FALSE(h.input.button_held("Button_Attack"));
    // Lifting the first finger clicks its own button, however much the second one did meanwhile.
    EXPECT_EQ(attack.clicks, 1);
}

TEST(UiEvents, ACancelledTouchReleasesWhatItHeldWithoutClicking) {
    UiHarness h;
    Counts attack;
    make_button(h, "Button_Attack", {0, 0}, attack);
    // Finger ids need not start at 0 or follow one another.
    h.frame([](Input& in) { in.touch_down(3, UiHarness::at(0, 0)); });
    ASSERT_TRUE(h.input.button_held("Button_Attack"));
    h.frame([](Input& in) { in.touch_cancel(3); });
    EXPECT_FALSE(h.input.button_held("Button_Attack"));
    // The release still comes, so presses and releases stay paired for listeners.
    EXPECT_EQ(attack.releases, 1);
    EXPECT_EQ(attack.clicks, 0);
    const Touch* t = h.input.touch(3);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->phase, TouchPhase::Canceled);
    // A lift of the cancelled finger afterwards clicks nothing either.
    h.frame([](Input& in) { in.touch_up(3, UiHarness::at(0, 0)); });
    EXPECT_EQ(attack.clicks, 0);
    // The late lift does not bring the touch back.
    EXPECT_EQ(h.input.touch(3), nullptr);
}

TEST(UiEvents, TheHigherDepthWinsAndDisabledButtonsShowTheirLookAndIgnoreTaps) {
    UiHarness h;
    Counts low, high;
    Button* lb = make_button(h, "Low", {0, 0}, low);
    Button* hb = make_button(h, "High", {20, 0}, high);
    // The buttons overlap from x -30 to 50, and the taps at x 10 hit both. The one named Low gets
    // the larger depth, so neither name nor creation order decides who wins.
    hb->game_object().get_component<Widget>()->set_depth(5);
    lb->game_object().get_component<Widget>()->set_depth(10);  // drawn above, created first
    h.frame([](Input& in) { in.touch_down(0, UiHarness::at(10, 0)); in.touch_up(0, UiHarness::at(10, 0)); });
    EXPECT_EQ(low.clicks, 1);
    EXPECT_EQ(high.clicks, 0);

    lb->set_interactable(false);
    EXPECT_EQ(lb->state(), Button::State::Disabled);
    // The look of a disabled button is a tint from the theme on its target sprite.
    EXPECT_EQ(lb->tint_target()->color(), Theme::get().color("ui/disabled_tint", Color::white()));
    h.frame([](Input& in) { in.touch_down(0, UiHarness::at(10, 0)); in.touch_up(0, UiHarness::at(10, 0)); });
    EXPECT_EQ(low.clicks, 1) << "a disabled button still covers what lies under it";
    EXPECT_EQ(high.clicks, 0);
    lb->set_interactable(true);
    // Enabling it again puts the normal tint back.
    EXPECT_EQ(lb->tint_target()->color(), Color::white());
}

TEST(UiEvents, AnInvisibleHitAreaStillTakesTouches) {
    UiHarness h;
    Counts zone;
    Button* b = make_button(h, "TapZone", {-400, -200}, zone);
    // Touches are matched against the sprite's box, so full transparency does not take it out of
    // the hit test.
    b->tint_target()->set_alpha(0);
    h.frame([](Input& in) { in.touch_down(0, UiHarness::at(-400, -200)); in.touch_up(0, UiHarness::at(-400, -200)); });
    EXPECT_EQ(zone.clicks, 1);
}

TEST(UiEvents, MouseHoverEntersAndLeavesAndPressesSelectOneButtonAtATime) {
    UiHarness h;
    Counts a, b;
    make_button(h, "A", {-100, 0}, a);
    make_button(h, "B", {100, 0}, b);
    h.frame([](Input& in) { in.mouse_move(UiHarness::at(-100, 0)); });
    EXPECT_EQ(a.hovers, 1);
    // One move is enough for both events: the old button hears the leave and the new one the
    // enter.
    h.frame([](Input& in) { in.mouse_move(UiHarness::at(100, 0)); });
    EXPECT_EQ(a.unhovers, 1);
    EXPECT_EQ(b.hovers, 1);
    h.frame([](Input& in) { in.mouse_down(UiHarness::at(100, 0)); in.mouse_up(UiHarness::at(100, 0)); });
    EXPECT_EQ(b.clicks, 1);
    // A press also selects, which is kept apart from hovering and clicking.
    EXPECT_EQ(b.selects, 1);
    h.frame([](Input& in) { in.mouse_down(UiHarness::at(-100, 0)); in.mouse_up(UiHarness::at(-100, 0)); });
    // Selecting A takes the selection from B, so at most one of them has it.
    EXPECT_EQ(b.deselects, 1);
    EXPECT_EQ(a.selects, 1);
}

TEST(UiEvents, AClickSendsTheNamedMessageToTheTargetObject) {
    UiHarness h;
    struct Receiver : Component {
        int got = 0;
        void Close() { ++got; }
        const MessageTable* messages() const override {
            // Built on the first call and then shared; being static, it outlives the call that
            // returns its address. It ties the text name to the method.
            static const MessageTable t = MessageTable::of<Receiver>().on("Close", &Receiver::Close);
            return &t;
        }
    };
    GameObject& target = h.engine->create("Panel");
    Receiver* r = target.add_component<Receiver>();
    Counts c;
    // The message goes to the component on target that lists the name in its table, not to the
    // button's own object.
    make_button(h, "Close", {0, 0}, c)->set_click_message(&target, "Close");
    h.frame([](Input& in) { in.touch_down(0, UiHarness::at(0, 0)); in.touch_up(0, UiHarness::at(0, 0)); });
    EXPECT_EQ(r->got, 1);
}

}  // namespace
}  // namespace eh
