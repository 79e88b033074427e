// Binds the game to the coupon backend's client when it starts: the client lives under this
// object, knows the player (the record's `UserID`; the nickname is the player's own name,
// never that device-derived id) and the device's language, and redeems the codes the coupon
// screen sends.
#pragma once
#include <string>

#include "data/scene_singleton.h"
#include "online/coupon/Backend_Client.h"
#include "online/online_hosts.h"
#include "platform/engine/ref.h"

class Backend_Quillmoth : public SceneSingleton<Backend_Quillmoth> {
public:
    eh::Ref<Backend_Client> plugin;

    // ++++ added by this project beside the named fields
    Online_Hosts Hosts;

    void start() override;
    // Sends the code; the reply goes to the coupon screen. True when it was sent (false
    // before the binding has started).
    bool Coupon(const std::string& code);

private:
    static void On_Reply(const Backend_Reply& reply);
};
