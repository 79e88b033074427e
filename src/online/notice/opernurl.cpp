/*
 * Two routines start together: one only waits, the other downloads the notice document, picks a
 * pair from it and then downloads that pair's picture. The wait, any failure on the way and the
 * close button all meet in Go_Next, where left_ lets only the first of them load the next scene.
 * The link is stored before its picture arrives, so a tap has to check for both.
 */
#include "online/notice/opernurl.h"

#include "data/globals/system_language.h"
#include "data/state_main.h"
#include "online/downloaded_picture.h"
#include "online/notice/notice_document.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/message.h"
#include "platform/net/web_request.h"
#include "platform/random/random.h"
#include "platform/store/prefs.h"
#include "platform/ui/image.h"

const eh::MessageTable* opernurl::messages() const {
    static const eh::MessageTable table =
        eh::MessageTable::of<opernurl>().on("intoad", &opernurl::intoad).on("exitbtn", &opernurl::exitbtn);
    return &table;
}

void opernurl::start() {
    eh::log::info("system language: " + eh::Device::get().system_language());
    CheckLanguage();
    start_routine(Auto_Next());
    start_routine(Fetch());
}

void opernurl::CheckLanguage() {
    // Set at every start, even when a stored choice differs and stays in force.
    lang = Language_Of_System(eh::Device::get().system_language());
    // The player's own choice stands: only a store without one takes the system's.
    if (!eh::Prefs::HasKey("Language")) eh::Prefs::SetInt("Language", lang);
}

eh::Routine opernurl::Auto_Next() {
    co_await eh::WaitSeconds{Auto_Seconds};
    eh::log::info("go next");
    Go_Next();
}

eh::Routine opernurl::Fetch() {
    const std::string& id = Android_Game ? server_get : server_get_ios;
    // With the base or the id empty the whole address is empty, so a half-built one is never
    // requested.
    severin = Hosts.File_Store.empty() || id.empty() ? std::string() : Hosts.File_Store + id;
    eh::WebRequestOptions options;
    options.timeout_seconds = Hosts.Timeout;
    options.max_bytes = notice_document::kMaxBytes;
    eh::WebRequest document = eh::WebRequests::get(severin, options);
    co_await document.until_done();
    if (!document.ok()) {
        eh::log::info("opernurl: the notice document did not come: " + document.error_text());
        Go_Next();
        co_return;
    }
    std::string why;
    const std::optional<notice_document::Pick> pick =
        notice_document::Pair(document.text(), eh::Random::RangeInclusive(1, 6), why);
    if (!pick) {
        eh::log::info("opernurl: " + why);
        Go_Next();
        co_return;
    }
    uuid_img = pick->uuid_img;
    url_game = pick->url_game;

    // The same options serve again: the timeout stays, and only the size cap changes from the
    // document's to the picture's.
    options.max_bytes = Hosts.Max_Picture_Bytes;
    eh::WebRequest picture = eh::WebRequests::get(Hosts.File_Store + uuid_img + "/data", options);
    co_await picture.until_done();
    // Taken before the test because a failed download stops the condition early, and the log line
    // below then still has its reason.
    why = picture.error_text();
    eh::Image* image = uitexture.get();
    if (!picture.ok() || !image || !Show_Downloaded_Picture(*image, picture.text(), Hosts.Max_Picture_Side, why)) {
        eh::log::info("opernurl: the notice picture is not shown: " + why);
        Go_Next();
        co_return;
    }
    eh::log::info("opernurl: showing the notice picture " + uuid_img);
}

void opernurl::intoad() {
    // Only a picture on the screen has a link to open.
    const eh::Image* image = uitexture.get();
    if (url_game.empty() || !image || !image->has_picture()) return;
    Hosts.Open_Link(url_game, "opernurl");
}

void opernurl::exitbtn() { Go_Next(); }

void opernurl::Go_Next() {
    // If the close button leaves at 4 s, a wait that still ends at 15 s returns here instead of
    // loading the scene twice.
    if (left_) return;
    left_ = true;
    // The road into the lobby tells the hero and the drops where they are, as the loaders do.
    if (NEXTSCENE == "GAME_Lobby")
        if (State_Main* s = State_Main::instance.get()) s->State_Scene = State_Main::State_GameScene::Lobby;
    engine().load_scene(NEXTSCENE);
}
