// Every shipped screen against the code that binds it: built in its own scene, every name
// the code asks for is there, and what the data holds beyond that is an error too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "frontend/screens/Screen.h"
#include "lobby/lobby_world.h"
#include "platform/engine/engine.h"
#include "platform/settings/settings.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "scenes/lobby_scenes.h"
#include "support/executable.h"

namespace {

using lobby_test::LobbyWorld;

// The scene that shows a screen, loaded after the boot scene; the last setting error, if any.
std::string load_scene(LobbyWorld& w, const std::string& scene) {
    // A failure kept from an earlier load would otherwise be returned as this scene's own.
    eh::Settings::clear_last_failure();
    w.engine->load_scene_now("0_Logo");
    w.frames(1);
    w.engine->load_scene_now(scene);
    w.frames(1);
    const auto& failure = eh::Settings::last_failure();
    // An empty string means that no setting error was recorded, so callers can compare the result
    // directly with the message they expect.
    return failure ? failure->message() : "";
}

TEST(Screens, EveryShippedScreenHasItsSceneAndBindsEveryNameItsCodeAsksFor) {
    std::set<std::string> shipped, declared;
    // The file's stem is the screen's name: GAME_Lobby.json counts as "GAME_Lobby". Files with
    // another extension are passed over.
    for (const auto& f : std::filesystem::directory_iterator(eh::Assets::path("ui/screens")))
        if (f.path().extension() == ".json") shipped.insert(f.path().stem().string());
    // A scene builds every screen it shows when it loads, so each scene is loaded once for all
    // of its screens.
    std::map<std::string, std::string> screens_of_scene;
    for (const emberhunt::ScreenDeclaration& s : emberhunt::screen_declarations()) {
        declared.insert(s.name);
        // Joins the names with commas, as in "A, B", with no comma before the first. The list is
        // used only in the failure message, to tell which screens a broken scene holds.
        screens_of_scene[s.scene] += std::string(screens_of_scene[s.scene].empty() ? "" : ", ") + s.name;
    }
    for (const auto& [scene, screens] : screens_of_scene) {
        // A new world for each scene, so that no objects of the scene before are left to satisfy
        // or disturb a binding.
        LobbyWorld w;
        EXPECT_EQ(load_scene(w, scene), "") << scene << " (" << screens << ")";
    }
    // Equality works both ways: a data file with no declaration fails, and so does a declaration
    // with no data file.
    EXPECT_EQ(shipped, declared);
}

TEST(Screens, ANameTheCodeBindsThatTheDataLacksStopsStartUpWithTheName) {
    // The edit goes into a copy of the assets, so the shipped screen stays as it is for the other
    // tests.
    test_support::AssetCopy assets;
    assets.edit_json("ui/screens/10_Loading_toDungeon.json", [](nlohmann::json& j) {
        j["objects"][0]["name"] = "Label_Dungeon_Title";  // was Label_Dungeon_Name
    });
    LobbyWorld w;
    // The root has to be set before the scene loads, as loading is what reads the edited screen.
    w.set_asset_root(assets.root());
    EXPECT_EQ(load_scene(w, "10_Loading_toDungeon"),
              "ui/screens/10_Loading_toDungeon.json: objects has no object \"Label_Dungeon_Name\", which "
              "Loading_to_Dungeon binds");
}

// Each case makes one edit to the lobby screen and expects one exact error. The texts are compared
// whole, so changing the wording of a message, or the path it gives to the faulty entry, means
// changing it here too.
TEST(Screens, WhatNoCodeBindsAndAButtonNothingTakesAreErrorsToo) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> edit;
        const char* error;
    } cases[] = {
        {"a tab group of a misspelt state",
         [](nlohmann::json& j) { j["tab_groups"]["State_Inven_99"] = nlohmann::json::object(); },
         "ui/screens/GAME_Lobby.json: tab_groups.State_Inven_99 is a tab group that no code binds"},
        {"a list short of a panel",
         [](nlohmann::json& j) { j["lists"]["UI_INVENS"]["count"] = 15; },
         "ui/screens/GAME_Lobby.json: lists.UI_INVENS must hold 16 objects, not 15"},
        {"a button whose message the controller does not take",
         [](nlohmann::json& j) { j["objects"][1]["children"].back()["button"]["send"] = "towake"; },
         "ui/screens/GAME_Lobby.json: objects button \"Btn_Wake\" sends \"towake\", which nothing on "
         "\"GameScript_UI_Lobby\" takes"},
        {"a row's message button whose pair the controller does not take",
         [](nlohmann::json& j) {
             // The last child is Btn_Wake, number 5 counted from 0, and its whole button entry is
             // replaced. The pair is part of what must match: a message name alone is not enough
             // if the controller does not take it with a pair.
             j["objects"][1]["children"].back()["button"] = {
                 {"send", "toend_sleed_mode"}, {"variant", "BTN_MSG_ARRAY"}, {"pair", {1, 2}}};
         },
         "ui/screens/GAME_Lobby.json: objects button \"Btn_Wake\" sends \"toend_sleed_mode\" with a pair, which "
         "nothing on \"GameScript_UI_Lobby\" takes"},
        {"a message button of no variant",
         [](nlohmann::json& j) {
             // Here the variant itself is unknown, so the error gives the entry's place by index,
             // objects.1.children.5, and lists the accepted variants. Adding a child before the
             // button, or a new variant, changes this text.
             j["objects"][1]["children"].back()["button"] = {{"send", "toend_sleed_mode"}, {"variant", "BTN_MSG"}};
         },
         "ui/screens/GAME_Lobby.json: objects.1.children.5.button has variant \"BTN_MSG\", which is none of BTN_Msg, "
         "BTN_SMG, BtnMsg, BTN_MSG_INT, BTN_MSG_ARRAY, UIButtonMessageInt"},
    };
    for (const Case& c : cases) {
        // A new copy for each case keeps the edits from piling up; an earlier fault left in the
        // file could be reported in place of the one under test.
        test_support::AssetCopy assets;
        assets.edit_json("ui/screens/GAME_Lobby.json", c.edit);
        LobbyWorld w;
        w.set_asset_root(assets.root());
        EXPECT_EQ(load_scene(w, "GAME_Lobby"), c.error) << c.what;
    }
}

// Every text id a screen shows is a text of the language table.
TEST(Screens, EveryTextIdOfEveryScreenIsInTheLanguageTable) {
    std::set<int> ids;
    std::ifstream table(eh::Assets::path("tables/Language.csv"));
    std::string line;
    // Drops the heading line. Every later line must begin with a number, since stoi reads the part
    // before the first comma and throws if it finds no digits there.
    std::getline(table, line);
    while (std::getline(table, line)) ids.insert(std::stoi(line.substr(0, line.find(','))));
    // Held in a std::function because the lambda calls itself, which it can do only through a
    // named variable captured by reference.
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& v,
                                                                              const std::string& screen) {
        if (v.is_object()) {
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (it.key() == "text_id") {
                    const nlohmann::json& id = it.value();
                    // A text_id is either one id or an object whose "each" lists an id for each
                    // copy. A single id is wrapped in an array of one, so both forms go through
                    // the same loop.
                    for (const auto& n : id.is_object() ? id["each"] : nlohmann::json::array({id}))
                        if (!n.is_string())  // a template's "{parameter}" is checked at its uses
                            EXPECT_TRUE(ids.count(n.get<int>())) << screen << ": text " << n;
                } else {
                    // Every other value is searched too, so a text_id is found at any depth. Plain
                    // strings and numbers are neither object nor array and end the descent.
                    walk(it.value(), screen);
                }
            }
        } else if (v.is_array()) {
            for (const auto& e : v) walk(e, screen);
        }
    };
    // Goes by the declared screens, not the directory; the first test of this file is what ties
    // the two sets together.
    for (const emberhunt::ScreenDeclaration& s : emberhunt::screen_declarations())
        walk(nlohmann::json::parse(std::ifstream(eh::Assets::path(Screen::File(s.name)))), s.name);
}

TEST(Screens, ARepeatedNodeTakesItsNumberAndItsOwnEntryInEachCopy) {
    LobbyWorld w;
    w.enter();
    for (int i = 1; i <= 15; ++i) {
        const std::string button = std::string(lobby_test::kBottomBar) + "/Btn_Bot_" + std::to_string(i);
        ASSERT_TRUE(w.shown(button)) << button;
        // The number in the icon's name comes from the copy: the fourth button shows lobby_btn_4.
        // The caption checked below is a text that belongs to one copy alone.
        EXPECT_EQ(w.find(button + "/Icon")->get_component<eh::Sprite>()->sprite_name(), "lobby_btn_" + std::to_string(i));
    }
    EXPECT_EQ(w.find(std::string(lobby_test::kBottomBar) + "/Btn_Bot_6/Caption")->get_component<eh::Label>()->text(),
              "Options");
    // Placed one step apart from the first copy's place.
    const float x1 = w.find(std::string(lobby_test::kBottomBar) + "/Btn_Bot_1")->transform().local_position().x;
    const float x2 = w.find(std::string(lobby_test::kBottomBar) + "/Btn_Bot_2")->transform().local_position().x;
    EXPECT_FLOAT_EQ(x2 - x1, 84);
}

// A bottom button is captioned with the title of the panel it opens.
TEST(Screens, EachBottomButtonIsCaptionedWithTheTitleOfThePanelItOpens) {
    LobbyWorld w;
    w.enter([](GameData& r) { r.playerLevel = 100; });
    for (int i = 1; i <= 15; ++i) {
        const std::string button = std::string(lobby_test::kBottomBar) + "/Btn_Bot_" + std::to_string(i);
        w.lobby().SelectBot(i);
        w.frames(1);
        // Button and panel share one number, so Btn_Bot_4 is compared with the title of Inven_4.
        const eh::GameObject* title = w.find(std::string(lobby_test::kPanels) + "/Inven_" + std::to_string(i) + "/Title");
        // Stops the test here if the panel has no title, as the next check would follow a null
        // pointer.
        ASSERT_NE(title, nullptr) << i;
        EXPECT_EQ(w.find(button + "/Caption")->get_component<eh::Label>()->text(), title->get_component<eh::Label>()->text())
            << "bottom button " << i;
    }
}

}  // namespace
