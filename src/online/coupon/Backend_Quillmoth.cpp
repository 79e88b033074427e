/*
 * Links the coupon screen to the web client. start creates the client on a child object and gives
 * it the host and the player's details; Coupon passes a code to it, and On_Reply brings the answer
 * back to the screen that is alive at that moment.
 */
#include "online/coupon/Backend_Quillmoth.h"

#include "data/data_manager.h"
#include "online/coupon/Coupon_Quillmoth.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"

void Backend_Quillmoth::start() {
    eh::GameObject& holder = engine().create("Backend_Client", &game_object());
    Backend_Client* client = holder.add_component<Backend_Client>();
    client->Host = Hosts.Coupon_Host;
    client->Timeout = Hosts.Timeout;
    plugin = client;
    const GameData& record = DataManager::Instance()->gameData;
    client->Set_Player_Id(record.UserID.value_or(""));
    // The name the player goes by, not the id derived from the device.
    const std::string name = record.UserName.value_or("");
    // A name equal to the id is sent as an empty nickname, so the id is not passed off as a chosen
    // name.
    client->Set_Nickname(name == record.UserID.value_or("") ? std::string() : name);
    client->Set_Language(eh::Device::get().system_language());
}

bool Backend_Quillmoth::Coupon(const std::string& code) {
    Backend_Client* client = plugin.get();
    // `plugin` is empty until start has run, and the false tells the screen that no reply will
    // follow.
    if (!client) return false;
    client->Redeem_Coupon(code, &Backend_Quillmoth::On_Reply);
    return true;
}

void Backend_Quillmoth::On_Reply(const Backend_Reply& reply) {
    // The screen is looked up when the reply arrives, so no pointer to it is held during the wait.
    Coupon_Quillmoth* screen = Coupon_Quillmoth::instance.get();
    if (reply.state == Backend_Client::kSuccess) {
#if EH_DEV_TOOLS
        // Codes are written to developer builds' logs only.
        for (const char* key : {"code", "item_code", "item_count"}) {
            auto it = reply.dictionary.find(key);
            eh::log::info(std::string(key) + " : " + (it == reply.dictionary.end() ? std::string() : it->second));
        }
#endif
        eh::log::info("Success");
        if (screen) screen->CouponSucceed(reply.dictionary);
    } else {
        eh::log::info("Fail");
        if (screen) screen->CouponFailed("None");
    }
    // Runs after success and refusal alike; without it the screen would go on waiting and take no
    // further code.
    if (screen) screen->Reply_Arrived();
}
