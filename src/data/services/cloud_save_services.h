// The game services the cloud copy of the record goes through: sign-in and the cloud save
// slot. The online services install their implementation; with none installed the player
// counts as not signed in and the cloud copy does nothing.
#pragma once
#include <string_view>

#include "data/services/service.h"

class CloudSaveServices : public Service<CloudSaveServices> {
public:
    static constexpr const char* kServiceName = "cloud save services";
    // Signed in to the platform game services.
    virtual bool SocialManager_IsLogined() {
        Skipped("SocialManager_IsLogined");
        return false;
    }
    // The game services are initialised.
    virtual bool GPC_IsLogined() {
        Skipped("GPC_IsLogined");
        return false;
    }
    // A cloud save slot is held and open.
    virtual bool GPC_Check_Bool_Opend() {
        Skipped("GPC_Check_Bool_Opend");
        return false;
    }
    // Asks for the slot "My_Saved_Game" to be opened.
    virtual void GPC_Check_Data_Opened() { Skipped("GPC_Check_Data_Opened"); }
    // Writes the bytes into the open slot; the reply, which carries `save_index` (why the copy
    // is made: 0 silent, 1 the data panel), arrives later.
    virtual void GPC_Save_Cloud(std::string_view /*bytes*/, int /*save_index*/) { Skipped("GPC_Save_Cloud"); }
};
