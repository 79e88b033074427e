// Screen templates: a named part built once per use with its parameters, its optional
// children and the using node's own keys; a use that names nothing or nests without end is a
// setting error.
#include <gtest/gtest.h>

#include <string>

#include "frontend/screens/Screen.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "support/ui_world.h"

namespace {

using test_support::UiWorld;

const char* kCards = R"({
  "templates": {
    "Card": {"name": "Card_{m}", "size": [100, 40], "sprite": "cell", "at": [0, 0], "children": [
      {"name": "Title_{m}", "size": [80, 20], "label": {"text": "Mode {m}", "font_size": "{size}"}},
      {"if": "ticket", "name": "Ticket_{m}", "size": [20, 20], "sprite": "ticket"},
      {"if": "enter", "name": "Enter_{m}", "size": [20, 20], "sprite": "button", "button": {"send": "go", "int": "{m}"}}
    ]}
  },
  "objects": [
    {"use": "Card", "with": {"m": 1, "size": 18, "enter": true}, "at": [-200, 0]},
    {"use": "Card", "with": {"m": 2, "size": 22, "ticket": true, "enter": false}, "at": [200, 0]},
    {"repeat": {"count": 2, "from": 3}, "use": "Card", "with": {"m": "{i}", "size": 16, "ticket": {"each": [true, false]}}}
  ]
})";

TEST(ScreenTemplates, EachUseBuildsThePartWithItsParametersChildrenAndOwnKeys) {
    UiWorld w;
    Screen s = Screen::Build(*w.engine, *w.root_object, "cards", nlohmann::json::parse(kCards), nullptr);
    ASSERT_TRUE(s.ok()) << s.settings().first_error()->message();
    struct Case {
        const char* path;
        bool built;
    } cases[] = {
        {"Card_1", true},          {"Card_1/Enter_1", true},  {"Card_1/Ticket_1", false},  // what its parameters ask for
        {"Card_2/Ticket_2", true}, {"Card_2/Enter_2", false},
        {"Card_3/Ticket_3", true}, {"Card_4/Ticket_4", false},  // a use in a repeat takes its copy's entry
    };
    for (const Case& c : cases) EXPECT_EQ(w.find(std::string("UI Root/") + c.path) != nullptr, c.built) << c.path;
    eh::Label* title = w.find("UI Root/Card_2/Title_2")->get_component<eh::Label>();
    EXPECT_EQ(title->text(), "Mode 2");  // a parameter inside a text
    // Each use's own "at" stands over the part's.
    EXPECT_FLOAT_EQ(w.find("UI Root/Card_2")->transform().local_position().x -
                        w.find("UI Root/Card_1")->transform().local_position().x,
                    400);
    EXPECT_NE(w.find("UI Root/Card_1/Enter_1")->get_component<eh::Button>(), nullptr);
}

TEST(ScreenTemplates, AUseOfNoPartOrAPartWithoutEndIsASettingError) {
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"objects": [{"use": "Missing"}]})", "objects.0.use"},
        {R"({"templates": {"A": {"name": "A"}}, "objects": [{"use": "A", "with": 3}]})", "objects.0.with"},
        {R"({"templates": {"A": {"name": "A", "children": [{"use": "A"}]}}, "objects": [{"use": "A"}]})",
         "nests parts more than 8 deep"},
    };
    for (const Case& c : cases) {
        UiWorld w;
        Screen s = Screen::Build(*w.engine, *w.root_object, "bad", nlohmann::json::parse(c.json), nullptr);
        ASSERT_FALSE(s.ok()) << c.json;
        EXPECT_NE(s.settings().first_error()->message().find(c.error), std::string::npos)
            << s.settings().first_error()->message();
    }
}

}  // namespace
