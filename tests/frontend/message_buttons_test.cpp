// The message buttons on real toolkit buttons, touched and hovered as a player would: which
// event sends, to whom, with what, and when nothing is sent.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "frontend/buttons/message_buttons.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "support/ui_world.h"

namespace {

// Writes down what reached it: the object's name and the value.
struct Heard {
    std::string object;
    // Stays 0 for a pair message, as pair stays {0, 0} for an int one.
    int value;
    std::array<int32_t, 2> pair;
};
// Shared by every receiver in the process. Each ButtonWorld empties it when built, so a test that
// makes a second world loses what the first one heard.
std::vector<Heard> heard;

class Receiver : public eh::Component {
public:
    void Row(int n) { heard.push_back({game_object().name(), n, {}}); }
    void Row_Pair(const std::array<int32_t, 2>& p) { heard.push_back({game_object().name(), 0, p}); }
    const eh::MessageTable* messages() const override {
        // One table for the class, made on first use. It ties the names that buttons send to the
        // methods; toget_row takes an int and toget_pair a pair.
        static const eh::MessageTable table =
            eh::MessageTable::of<Receiver>().on("toget_row", &Receiver::Row).on("toget_pair", &Receiver::Row_Pair);
        return &table;
    }
};

class ButtonWorld : public test_support::UiWorld {
public:
    // Uses engine, which the base class has set up before this member is initialised.
    eh::GameObject& target = engine->create("Target");
    ButtonWorld() {
        heard.clear();
        target.add_component<Receiver>();
    }
    // A button of the variant in the middle of the canvas, started.
    template <class B>
    B* button(const char* name = "Row", eh::Vec2 at = {0, 0}) {
        eh::Sprite* s = add<eh::Sprite>(name, at, {200, 80});
        B* b = s->game_object().template add_component<B>();
        b->target = &target;
        b->functionName = "toget_row";
        // The component starts in this frame, before any touch arrives. Tests that change
        // functionName or the trigger do so afterwards, so the button must read them when it
        // sends.
        frame();
        return b;
    }
    void tap(eh::Vec2 ui = {0, 0}) {
        // Press and release go in separate frames so the button sees two events; the release over
        // it then makes the click.
        frame([&](eh::Input& in) { in.touch_down(0, at(ui.x, ui.y)); });
        frame([&](eh::Input& in) { in.touch_up(0, at(ui.x, ui.y)); });
    }
};

TEST(MessageButtons, EachTriggerSendsOnItsOwnEventAndOnlyThere) {
    struct Case {
        Message_Button::Trigger trigger;
        int on_tap;    // a tap: press, release, click
        int on_hover;  // the mouse comes over and goes away
    } cases[] = {
        {Message_Button::OnClick, 1, 0},    {Message_Button::OnPress, 1, 0},
        {Message_Button::OnRelease, 1, 0},  {Message_Button::OnMouseOver, 0, 1},
        {Message_Button::OnMouseOut, 0, 1}, {Message_Button::OnDoubleClick, 0, 0},
    };
    for (const Case& c : cases) {
        ButtonWorld w;
        BTN_MSG_INT* b = w.button<BTN_MSG_INT>();
        b->trigger = c.trigger;
        b->SetNum(7);
        w.tap();
        EXPECT_EQ(static_cast<int>(heard.size()), c.on_tap) << "trigger " << c.trigger;
        heard.clear();
        // The pointer begins outside: the sprite is 200 by 80 around the middle, reaching 100 and
        // 40 from it. So the three moves make one entry and one exit, and each hover trigger
        // counts 1.
        w.frame([&](eh::Input& in) { in.mouse_move(w.at(300, 300)); });
        w.frame([&](eh::Input& in) { in.mouse_move(w.at(0, 0)); });
        w.frame([&](eh::Input& in) { in.mouse_move(w.at(300, 300)); });
        EXPECT_EQ(static_cast<int>(heard.size()), c.on_hover) << "trigger " << c.trigger;
    }
    // Two taps in quick succession make the double click.
    ButtonWorld w;
    BTN_Msg* b = w.button<BTN_Msg>();
    b->trigger = Message_Button::OnDoubleClick;
    w.tap();
    w.tap();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(b->Start_Bool);
}

TEST(MessageButtons, TheIntIsCopiedWhenSentAndEachVariantTakesItsOwnSetters) {
    ButtonWorld w;
    // Centres are 250 apart and buttons 200 wide, so a tap on one cannot reach its neighbour.
    auto* msg = w.button<BTN_Msg>("A", {-400, 0});
    auto* smg = w.button<BTN_SMG>("B", {-150, 0});
    auto* btn = w.button<BtnMsg>("C", {100, 0});
    auto* ui = w.button<UIButtonMessageInt>("D", {350, 0});
    for (eh::GameObject* o : {&msg->game_object(), &smg->game_object(), &btn->game_object(), &ui->game_object()}) {
        // Each object gets both messages; a name that a variant does not handle passes without
        // effect. BtnMsg takes both, so the later 9 replaces the 4.
        o->send("SetNum", 4);
        o->send("GetNumb_", 9);
    }
    EXPECT_EQ(msg->num, 4);  // no "GetNumb_"
    EXPECT_EQ(smg->num, 9);  // no "SetNum"
    EXPECT_EQ(btn->num, 9);  // both, in that order
    EXPECT_EQ(ui->num, 4);
    ui->game_object().send("Set_Function", std::string("toget_other"));
    EXPECT_EQ(ui->functionName, "toget_other");
    w.tap({-400, 0});
    w.tap({100, 0});
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].value, 4);
    EXPECT_EQ(heard[1].value, 9);
}

TEST(MessageButtons, AnEmptyNameALockOrADisabledComponentSendsNothing) {
    ButtonWorld w;
    auto* empty = w.button<BTN_Msg>("Empty", {-300, 0});
    empty->functionName.clear();
    auto* locked = w.button<BTN_MSG_INT>("Locked", {0, 0});
    auto* pair = w.button<BTN_MSG_ARRAY>("Pair", {300, 0});
    pair->functionName = "toget_pair";
    // Shows that the button works before it is locked. The later checks expect the count to stay
    // at this 1.
    w.tap({0, 0});
    ASSERT_EQ(heard.size(), 1u);
    locked->game_object().send("LockThis");
    pair->LockThis();
    for (float x : {-300.0f, 0.0f, 300.0f}) w.tap({x, 0});
    EXPECT_EQ(heard.size(), 1u);
    auto* off = w.button<BTN_SMG>("Off", {0, 200});
    off->set_enabled(false);
    w.tap({0, 200});
    EXPECT_EQ(heard.size(), 1u);
}

TEST(MessageButtons, ThePairStaysWhatSetArrayMadeItAndReachesTheReceiverAsTheButtonsOwn) {
    ButtonWorld w;
    auto* b = w.button<BTN_MSG_ARRAY>();
    b->functionName = "toget_pair";
    b->game_object().send("SetArray", BTN_MSG_ARRAY::Pair{2, 5});
    // SetNum changes num_ alone: the pair sent is still {2, 5}.
    b->game_object().send("SetNum", 7);
    EXPECT_EQ(b->num_, 7);
    w.tap();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].pair, (std::array<int32_t, 2>{2, 5}));
    // What the receiver copied keeps its values when the button's pair changes later.
    b->SetArray({8, 1});
    EXPECT_EQ(heard[0].pair, (std::array<int32_t, 2>{2, 5}));
}

TEST(MessageButtons, WithChildrenTheTargetAndEachActiveChildHearItOnce) {
    ButtonWorld w;
    for (const char* name : {"Child_A", "Child_B", "Child_Off"})
        w.engine->create(name, &w.target).add_component<Receiver>();
    // Found by name while still active, then switched off. That leaves the target and two
    // children, so 3 messages.
    w.target.transform().find("Child_Off")->set_active(false);
    auto* b = w.button<BTN_MSG_INT>();
    b->includeChildren = true;
    b->SetNum(3);
    w.tap();
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].object, "Target");
    EXPECT_EQ(heard[1].object, "Child_A");
    EXPECT_EQ(heard[2].object, "Child_B");
    // Without a target the button's own object is the target, and stays it.
    heard.clear();
    // The tap stores the button's own object in target and sends there. includeChildren is still
    // on, but Row has no children, so one message arrives.
    b->target = nullptr;
    b->game_object().add_component<Receiver>();
    w.tap();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].object, "Row");
    EXPECT_EQ(b->target.get(), &b->game_object());
}

TEST(MessageButtons, EnabledAgainItTellsWhetherThePointerIsOverIt) {
    ButtonWorld w;
    auto* b = w.button<BTN_SMG>();
    b->trigger = Message_Button::OnMouseOut;
    for (int i = 0; i < 2; ++i) {
        b->set_enabled(false);
        b->set_enabled(true);
    }
    EXPECT_EQ(heard.size(), 2u) << "once each time it is enabled while the pointer is away";
    b->trigger = Message_Button::OnMouseOver;
    heard.clear();
    w.frame([&](eh::Input& in) { in.mouse_move(w.at(0, 0)); });
    // Moving onto the button can send a message of its own; it is cleared so that the check counts
    // just the one from enabling.
    heard.clear();
    b->set_enabled(false);
    b->set_enabled(true);
    EXPECT_EQ(heard.size(), 1u) << "the pointer stands over it";
}

}  // namespace
