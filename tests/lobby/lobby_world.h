// The lobby scene as the game assembles it, on the data core of a real store: the boot
// scene first (the record is created), then "GAME_Lobby" from its shipped settings and
// screen, played by clicking its objects by path.
#pragma once
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "frontend/tutorials/tutorials.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "lobby/panels/Lobby_Panel.h"
#include "online/online_services.h"
#include "scenes/data_core.h"
#include "scenes/scene_list.h"
#include "support/data_world.h"

namespace lobby_test {

inline constexpr const char* kNormal = "UI Root/Canvas/UI_NORMAL_MODE";
// The bottom bar lies under the way into the panels, which a boss fight hides.
inline constexpr const char* kBottomBar = "UI Root/Canvas/UI_NORMAL_MODE/BTN_NOT_BOSSBATTLE_TOINVEN/Bottom_Bar";
inline constexpr const char* kPanels = "UI Root/Canvas/UI_NORMAL_MODE/Panels";
inline constexpr const char* kOverlays = "UI Root/Canvas/Overlays";

// The mounted panel of view class P (the test fails when the lobby has none).
template <class P>
P& panel() {
    for (Lobby_Panel* p : Lobby_Panel::Mounted())
        if (P* found = dynamic_cast<P*>(p)) return *found;
    ADD_FAILURE() << "no such panel is mounted";
    throw std::runtime_error("no such panel");
}

class LobbyWorld : public test_support::DataCoreWorld {
public:
    // The run's online services, as the executable installs them.
    Online_Services online;
    LobbyWorld() {
        device.language = "English";
        device.country = "us";
        emberhunt::register_script_order(*engine);
        emberhunt::register_scenes(*engine);
    }
    // The boot scene's first frame, then `edit` on the new record, then the lobby and its
    // first frame. A hero of level 0 is greeted by the welcome tutorial, which keeps the
    // lobby modal: the world closes it as the player would, unless `keep_welcome`.
    bool keep_welcome = false;
    template <class Edit>
    void enter(Edit edit) {
        engine->load_scene_now("0_Logo");
        frames(1);
        edit(record());
        engine->load_scene_now("GAME_Lobby");
        frames(1);
        if (UI_Tutorial* welcome = engine->find_object_of_type<UI_Tutorial>(); welcome && !keep_welcome) {
            welcome->DesThis();
            frames(1);
        }
    }
    void enter() {
        enter([](GameData&) {});
    }
    GameScript_UI_Lobby& lobby() { return *GameScript_UI_Lobby::instance; }
    bool shown(const std::string& path) const { return find(path) != nullptr; }
    // The popups standing under the popup root with template `name`: how many, the newest.
    int standing(const std::string& name) const {
        int n = 0;
        if (eh::GameObject* root = find("Popup Root"))
            for (eh::GameObject* c : root->transform().children())
                if (!c->destroyed() && c->name() == name) ++n;
        return n;
    }
    eh::GameObject* newest(const std::string& name) const {
        eh::GameObject* found = nullptr;
        if (eh::GameObject* root = find("Popup Root"))
            for (eh::GameObject* c : root->transform().children())
                if (!c->destroyed() && c->name() == name) found = c;
        return found;
    }
    // The back key down for one frame, then up.
    void press_back() {
        input.begin_frame();
        input.key_down(eh::Key::Escape);
        engine->step(1.0f / 60);
        input.key_up(eh::Key::Escape);
        frames(1);
    }
};

}  // namespace lobby_test
