// Named messages: who receives what, in which order, and what happens without a receiver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/engine/engine.h"

namespace {

// Holds handler calls as well as awake and start lines, so tests that add a Receiver directly
// clear it again before sending.
std::vector<std::string> g_calls;

// Stands for a message value of a user-defined type, passed whole to the handler. Only damage is
// logged.
struct DamagePacketLike {
    int damage, kind, hit;
};

class Receiver : public eh::Component {
public:
    explicit Receiver(std::string tag) : tag_(std::move(tag)) {}
    void Hit(DamagePacketLike p) { g_calls.push_back(tag_ + ":Hit " + std::to_string(p.damage)); }
    void Set_Pass(int n) { g_calls.push_back(tag_ + ":Set_Pass " + std::to_string(n)); }
    void Heal_Persent(float f) { g_calls.push_back(tag_ + ":Heal_Persent " + std::to_string(static_cast<int>(f))); }
    void Death_Now() { g_calls.push_back(tag_ + ":Death_Now"); }
    void Name(const std::string& s) { g_calls.push_back(tag_ + ":Name " + s); }
    void Target(eh::GameObject* o) { g_calls.push_back(tag_ + ":Target " + o->name()); }
    // Because it returns a Routine, a message to it does more than call it: the routine is started
    // and runs on across frames.
    eh::Routine Wait_Then(float s) {
        g_calls.push_back(tag_ + ":routine begins");
        co_await eh::WaitSeconds{s};
        g_calls.push_back(tag_ + ":routine ends");
    }
    void awake() override { g_calls.push_back(tag_ + ":awake"); }
    void start() override { g_calls.push_back(tag_ + ":start"); }

    const eh::MessageTable* messages() const override {
        // Built once on the first call and shared by all instances, which works because it holds
        // member functions, not objects. Being static, it outlives the call, so its address can be
        // returned. The strings are the names that send looks for.
        static const eh::MessageTable table = eh::MessageTable::of<Receiver>()
                                                  .on("Hit", &Receiver::Hit)
                                                  .on("Set_Pass", &Receiver::Set_Pass)
                                                  .on("Heal_Persent", &Receiver::Heal_Persent)
                                                  .on("Death_Now", &Receiver::Death_Now)
                                                  .on("Name", &Receiver::Name)
                                                  .on("Target", &Receiver::Target)
                                                  .on("Wait_Then", &Receiver::Wait_Then);
        return &table;
    }

private:
    std::string tag_;
};

// Does not override messages, so it offers no handler under any name.
class Silent : public eh::Component {};

class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    eh::Engine engine;
};

TEST_F(MessagesTest, EveryComponentWithTheHandlerRunsInComponentOrder) {
    auto& o = engine.create("Monster");
    o.add_component<Receiver>("a");
    // Sits between the two receivers to show that a component without the handler is passed over
    // and does not end the delivery.
    o.add_component<Silent>();
    o.add_component<Receiver>("b");
    g_calls.clear();
    EXPECT_TRUE(o.send("Hit", DamagePacketLike{7, 0, 100}));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:Hit 7", "b:Hit 7"}));
}

TEST_F(MessagesTest, ValuesAreNeverConverted) {
    auto& o = engine.create("Shot");
    o.add_component<Receiver>("r");
    g_calls.clear();
    // A handler whose parameter type does not match counts as no receiver: send returns false and
    // nothing is called, although the name is known.
    EXPECT_FALSE(o.send("Set_Pass", 2.0f));     // float to an int handler
    EXPECT_FALSE(o.send("Heal_Persent", 50));   // int to a float handler
    EXPECT_FALSE(o.send("Death_Now", 1));       // a value to a handler without one
    EXPECT_FALSE(o.send("Set_Pass"));           // no value to a handler that takes one
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(o.send("Set_Pass", 3));
    EXPECT_TRUE(o.send("Heal_Persent", 50.0f));
    EXPECT_TRUE(o.send("Death_Now"));
    // A string literal does reach the handler that takes a const std::string&, so text can be sent
    // in this form.
    EXPECT_TRUE(o.send("Name", "text"));
    EXPECT_TRUE(o.send("Target", &o));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r:Set_Pass 3", "r:Heal_Persent 50", "r:Death_Now", "r:Name text",
                                                 "r:Target Shot"}));
}

TEST_F(MessagesTest, NoReceiverIsSilentUnlessOneIsRequired) {
    auto& o = engine.create("Nothing");
    o.add_component<Silent>();
    // The count is a running total that other tests may have raised, so only the difference is
    // compared.
    int errors = eh::log::count(eh::log::Level::Error);
    EXPECT_FALSE(o.send("Hit", DamagePacketLike{1, 0, 0}));
    EXPECT_EQ(eh::log::count(eh::log::Level::Error), errors);
    // The error below is expected, so its output is swallowed. The count still rises with the sink
    // replaced, and the old sink is put back before the checks so that later tests log as usual.
    auto old = eh::log::set_sink([](eh::log::Level, std::string_view) {});
    EXPECT_FALSE(o.send("SetOB", 3, eh::SendOption::RequireReceiver));
    eh::log::set_sink(old);
    EXPECT_EQ(eh::log::count(eh::log::Level::Error), errors + 1);
}

TEST_F(MessagesTest, ARoutineHandlerIsStartedAndRunsToItsFirstWait) {
    auto& o = engine.create("Hero");
    o.add_component<Receiver>("h");
    g_calls.clear();
    EXPECT_TRUE(o.send("Wait_Then", 0.5f));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"h:routine begins"}));
    // 29 frames make 0.483 s, just short of the 0.5 s wait. The second entry is the component's
    // own start line from the first step, not the end of the routine.
    for (int i = 0; i < 29; ++i) engine.step(1.0f / 60);
    EXPECT_EQ(g_calls.size(), 2u);  // the start step only
    // Two more frames reach 0.517 s; the time is due at the 30th, and the 31st allows for float
    // rounding.
    engine.step(1.0f / 60);
    engine.step(1.0f / 60);
    EXPECT_EQ(g_calls.back(), "h:routine ends");
}

TEST_F(MessagesTest, AMessageSentRightAfterCreationArrivesAfterWakeAndBeforeStart) {
    engine.register_template("Shot", [](eh::GameObject& o) { o.add_component<Receiver>("s"); });
    // Wake runs inside instantiate, while start waits for the next step. A message sent between
    // the two therefore finds an object that is awake but not started.
    eh::GameObject* shot = engine.instantiate("Shot", eh::Vec3{1, 0, 0});
    ASSERT_NE(shot, nullptr);
    shot->send("Set_Pass", 0);
    engine.step(1.0f / 60);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"s:awake", "s:Set_Pass 0", "s:start"}));
    EXPECT_EQ(shot->transform().position(), (eh::Vec3{1, 0, 0}));
}

TEST_F(MessagesTest, BroadcastReachesTheTargetThenActiveDescendantsInHierarchyOrder) {
    auto& root = engine.create("Root");
    root.add_component<Receiver>("root");
    auto& a = engine.create("A", &root);
    a.add_component<Receiver>("a");
    auto& off = engine.create("Off", &root);
    off.add_component<Receiver>("off");
    // Active by its own flag, but it sits under an inactive parent, so the broadcast must leave it
    // out along with Off.
    auto& under_off = engine.create("UnderOff", &off);
    under_off.add_component<Receiver>("under_off");
    auto& a1 = engine.create("A1", &a);
    a1.add_component<Receiver>("a1");
    off.set_active(false);
    g_calls.clear();
    EXPECT_TRUE(root.broadcast("Death_Now"));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"root:Death_Now", "a:Death_Now", "a1:Death_Now"}));
}

class SelfDestroyer : public eh::Component {
public:
    void Death_Now() {
        // The object is destroyed while its own handler is still on the stack. What follows uses
        // the global log and no member.
        engine().destroy_immediate(&game_object());
        g_calls.push_back("destroyed while running");
    }
    const eh::MessageTable* messages() const override {
        static const eh::MessageTable table = eh::MessageTable::of<SelfDestroyer>().on("Death_Now", &SelfDestroyer::Death_Now);
        return &table;
    }
};

TEST_F(MessagesTest, DestroyingTheTargetInsideAHandlerIsSafe) {
    auto& o = engine.create("Doomed");
    o.add_component<SelfDestroyer>();
    // Comes after the destroyer in component order and is still expected to get the message, so a
    // delivery under way completes even when its target is destroyed midway.
    o.add_component<Receiver>("after");
    eh::Ref<eh::GameObject> ref(&o);
    g_calls.clear();
    o.send("Death_Now");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"destroyed while running", "after:Death_Now"}));
    engine.step(1.0f / 60);
    EXPECT_FALSE(ref);
}

}  // namespace
