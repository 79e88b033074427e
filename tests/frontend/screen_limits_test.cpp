// A screen file can ask for more than any screen needs: nodes nested past the builder's depth,
// or repeats inside repeats that multiply into millions of objects. The build stops at its
// limits with a setting error naming the file and key, having made no more than the cap.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "frontend/screens/Screen.h"
#include "platform/settings/settings.h"
#include "support/ui_world.h"

namespace {

TEST(ScreenLimits, DeepNestingAndMultipliedRepeatsStopTheBuildAtTheLimit) {
    nlohmann::json deep = {{"name", "Leaf"}};
    for (int i = 0; i < 30; ++i) deep = {{"name", "N"}, {"children", nlohmann::json::array({deep})}};
    struct Case {
        const char* what;
        nlohmann::json screen;
        const char* error;  // in the setting error's message
    };
    const Case cases[] = {
        {"nodes 31 deep", {{"objects", {deep}}}, "stands more than 24 nodes deep"},
        {"a thousand rows of a thousand cells",
         {{"objects",
           {{{"name", "Row"}, {"repeat", {{"count", 1000}}},
             {"children", {{{"name", "Cell"}, {"repeat", {{"count", 1000}}}}}}}}}},
         "makes the screen build more than 20000 objects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::UiWorld w;
        std::string message;
        auto old = eh::Settings::set_failure_handler([&](const eh::SettingError& e) {
            if (message.empty()) message = e.message();
        });
        const size_t before = w.engine->objects().size();
        Screen s = Screen::Build(*w.engine, *w.root_object, "Test_Limits", c.screen, nullptr);
        eh::Settings::set_failure_handler(std::move(old));
        eh::Settings::clear_last_failure();
        EXPECT_FALSE(s.ok());
        EXPECT_NE(message.find("ui/screens/Test_Limits.json: objects.0"), std::string::npos) << message;
        EXPECT_NE(message.find(c.error), std::string::npos) << message;
        EXPECT_LE(w.engine->objects().size() - before, static_cast<size_t>(Screen::kMaxObjects));
        // The same file checked without building says the same.
        std::string checked;
        old = eh::Settings::set_failure_handler([&](const eh::SettingError& e) {
            if (checked.empty()) checked = e.message();
        });
        EXPECT_FALSE(Screen::Check_Shape(eh::Settings(c.screen, Screen::File("Test_Limits"))));
        eh::Settings::set_failure_handler(std::move(old));
        eh::Settings::clear_last_failure();
        EXPECT_NE(checked.find(c.error), std::string::npos) << checked;
    }
}

}  // namespace
