/*
 * Puts together the start and notice scenes and the online parts of the lobby. A holder object
 * gets its components first, then the screen is built with that holder passed in, and the screen's
 * named objects are handed to the components before finish() is called. Hosts and scene settings
 * are copied into the components' fields before the screen they belong to is built. The lobby part
 * works on objects that exist already: it hangs pieces under the lobby's panels and collects the
 * draw shop's buttons, so it has to run after both are in place.
 */
#include "scenes/online_scenes.h"

#include "data/game_types.h"
#include "economy/draw/Shop_Draw_Manager.h"
#include "frontend/sleep/sleep_widgets.h"
#include "frontend/screens/Screen.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "lobby/event/Lobby_Event.h"
#include "online/coupon/Backend_Quillmoth.h"
#include "online/coupon/Coupon_Quillmoth.h"
#include "online/notice/opernurl.h"
#include "online/online_hosts.h"
#include "online/rewards/Ads_On_InGame.h"
#include "online/rewards/Show_Fullad_Quillmoth.h"
#include "online/sheet/GDriver.h"
#include "online/sheet/GoSheets.h"
#include "platform/engine/object.h"
#include "platform/settings/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text_field.h"
#include "scenes/ui_build.h"

namespace emberhunt {

namespace {
// One hour, the upper bound given for the notice scene's Time_Next setting.
constexpr double kMaxSeconds = 3600;
}

// GoSheets and GDriver share one object under the UI root. The driver keeps a pointer to the
// sheets component, and both work with the timeout from the same Online_Hosts value.
void assemble_start(eh::Engine& engine) {
    const eh::Settings s = eh::Settings::of_scene(engine);
    eh::GameObject& root = ui::root(engine);
    eh::GameObject& holder = engine.create("GDriver", &root);
    auto* sheets = holder.add_component<GoSheets>();
    auto* driver = holder.add_component<GDriver>();
    driver->Hosts = Online_Hosts::Read();
    sheets->Timeout = driver->Hosts.Timeout;
    driver->sheets = sheets;
    // These two are read as required settings, while those below are optional: Portrait defaults
    // to false and NextScene to "3_Notice".
    driver->APPID = s.required_text("APPID");
    driver->URL_GSHEET = s.required_text("URL_GSHEET");
    driver->URL_GSHEET_IOS = s.text("URL_GSHEET_IOS");
    driver->Portrait = s.flag("Portrait", false);
    driver->NextScene = s.text("NextScene", "3_Notice");
    Screen screen = Screen::Build(engine, root, "2_Start", &holder);
    // The screen's objects exist only after Build, so these two fields are filled here and not
    // with the settings above.
    driver->AD_OB = screen.object("AD_OB", "GDriver");
    driver->Img_Texture = screen.widget<eh::Image>("Img_Texture", "GDriver");
    screen.finish();
}

void assemble_notice(eh::Engine& engine) {
    const eh::Settings s = eh::Settings::of_scene(engine);
    eh::GameObject& root = ui::root(engine);
    eh::GameObject& holder = engine.create("opernurl", &root);
    auto* notice = holder.add_component<opernurl>();
    notice->Hosts = Online_Hosts::Read();
    notice->Android_Game = s.flag("Android_Game", true);
    notice->server_get = s.text("server_get");
    notice->server_get_ios = s.text("server_get_ios");
    notice->NEXTSCENE = s.text("NEXTSCENE", "GAME_Lobby");
    // A whole number of seconds, 15 by default, with 0 and 3600 passed as its bounds: a setting of
    // 20 becomes 20.0f.
    notice->Auto_Seconds = static_cast<float>(s.whole("Time_Next", 15, 0, static_cast<int64_t>(kMaxSeconds)));
    Screen screen = Screen::Build(engine, root, "3_Notice", &holder);
    notice->uitexture = screen.widget<eh::Image>("uitexture", "opernurl");
    screen.finish();
}

// The hosts are read once here and serve both the coupon backend and the limit on the coupon
// count.
void Assemble_Lobby_Online(eh::Engine& engine, eh::GameObject& canvas, GameScript_UI_Lobby& lobby) {
    const Online_Hosts hosts = Online_Hosts::Read();

    // The event banner over the field, under the panels.
    eh::GameObject& events = engine.create(Lobby_Event::kScreen);
    auto* banner = events.add_component<Lobby_Event>();
    Screen event_screen = Screen::Build(engine, canvas, Lobby_Event::kScreen, &events);
    banner->Bind(event_screen);
    // The first entry of UI_INVENS is taken as the field view. If the list is empty or the entry
    // refers to nothing, the two banner objects keep the parent they got from Build.
    if (eh::GameObject* field_view = lobby.UI_INVENS.empty() ? nullptr : lobby.UI_INVENS[0].get())
        for (const char* name : {"OB_OPENCLOSE_0", "OB_OPENCLOSE_1"})
            if (eh::GameObject* o = event_screen.object(name, "Lobby_Event")) o->transform().set_parent(field_view);
    event_screen.finish();

    // The coupon box in the options panel, with the backend it sends the codes to.
    eh::GameObject& coupons = engine.create("Coupon_Quillmoth");
    auto* backend = coupons.add_component<Backend_Quillmoth>();
    backend->Hosts = hosts;
    auto* coupon = coupons.add_component<Coupon_Quillmoth>();
    // The count is set before the screen is built and the field bound, so it is already there when
    // Bind_Field runs.
    coupon->Coupon_Max_Count = hosts.Coupon_Max_Count;
    Screen coupon_screen = Screen::Build(engine, canvas, "Coupon", &coupons);
    if (eh::GameObject* field = coupon_screen.object("Input_UIINPUT", "Coupon_Quillmoth")) {
        coupon->Bind_Field(field->add_component<eh::TextField>());
    }
    coupon->Label_Text_Coupon = coupon_screen.widget<eh::Label>("Label_Text_Coupon", "Coupon_Quillmoth");
    coupon->Label_Waiting = coupon_screen.widget<eh::Label>("Label_Waiting", "Coupon_Quillmoth");
    // The size check comes before the indexing: with Option at index n, the list needs at least n
    // + 1 entries. If the panel is missing, the coupon box stays where the screen was built.
    if (eh::GameObject* box = coupon_screen.object("Coupon", "Coupon_Quillmoth"))
        if (lobby.UI_INVENS.size() > static_cast<size_t>(state_ui::Option))
            if (eh::GameObject* panel = lobby.UI_INVENS[static_cast<size_t>(state_ui::Option)].get())
                box->transform().set_parent(panel);
    coupon_screen.finish();

    // The free rewards' companions: the backup video asked to preload, the full-screen break
    // point passed when the lobby starts, and the draw tab's free draw buttons dimmed while
    // the gate is closed.
    eh::GameObject& rewards = engine.create("Lobby_Rewards");
    rewards.add_component<ReQuest_Datas_Main>();
    rewards.add_component<Show_Fullad_Quillmoth>();
    auto* dimmer = rewards.add_component<Ads_On_InGame>();
    // The sprites are collected once, at this call. If the draw shop is not found by its name the
    // dimmer's list stays empty, and a button without a live object or a sprite is passed over.
    if (eh::GameObject* draw = engine.find(Shop_Draw_Manager::kName))
        if (auto* shop = draw->get_component<Shop_Draw_Manager>())
            for (eh::Ref<eh::GameObject>& button : shop->BTN_Free_Draw)
                if (eh::GameObject* b = button.get())
                    if (auto* sprite = b->get_component<eh::Sprite>()) dimmer->Sprite_Alpha_Video_On.push_back(sprite);
}

}  // namespace emberhunt
