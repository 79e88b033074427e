// The game's scenes against a real emberhunt-server on loopback. Between frames the world
// waits (in real time, bounded) for the web requests still open, so the game's clock never
// runs ahead of the server's answers and a test's timings are the game's own.
#pragma once
#include <string>
#include <utility>

#include "lobby/lobby_world.h"
#include "online/online_hosts.h"
#include "platform/net/web_request.h"
#include "platform/store/prefs.h"
#include "support/game_scenes.h"
#include "support/server_process.h"

namespace online_test {

template <class Base>
class Online : public Base {
public:
    // Online at `server` ("" plays offline).
    template <class... Args>
    explicit Online(const std::string& server, Args&&... args) : Base(std::forward<Args>(args)...) {
        Online_Hosts::Set_Server(server);
        this->engine->add_frame_hook([] { eh::WebRequests::poll(); });
    }
    ~Online() {
        eh::WebRequests::shutdown();
        Online_Hosts::Set_Server("");
    }

    // Every request open now has finished (or 3 s of real time have passed).
    static void settle() { eh::WebRequests::settle(3.0f); }
    // n frames, each after the requests open before it have finished.
    void net_frames(int n) {
        for (int i = 0; i < n; ++i) {
            settle();
            this->frames(1);
        }
    }
    // Frames until the scene changes (at most `max`); how many ran.
    int frames_until_scene_changes(int max) {
        const std::string first = this->engine->active_scene();
        int n = 0;
        while (n < max && this->engine->active_scene() == first) {
            net_frames(1);
            ++n;
        }
        return n;
    }
};

// The way in's scenes.
class OnlineWorld : public Online<test_support::GameScenes> {
public:
    explicit OnlineWorld(const std::string& server, const char* language = "English")
        : Online(server, language, "us") {}
    // The boot scene's frame (the record), then `scene` and its first frame.
    void start_later(const std::string& scene) {
        load(emberhunt::kBootScene);
        eh::Prefs::SetInt("FIRST_PLAY", 1);  // the first start has been played
        load(scene);
    }
};

// The lobby.
class OnlineLobby : public Online<lobby_test::LobbyWorld> {
public:
    explicit OnlineLobby(const std::string& server) : Online(server) {}
};

}  // namespace online_test
