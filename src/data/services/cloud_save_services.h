// The game services the cloud copy of the record goes through: sign-in and the cloud save
// slot. The online services install their implementation; with none installed the player
// counts as not signed in and the cloud copy does nothing.
#pragma once
#include <string_view>

class CloudSaveServices {
public:
    virtual ~CloudSaveServices() = default;
    // Signed in to the platform game services.
    virtual bool SocialManager_IsLogined() = 0;
    // The game services are initialised.
    virtual bool GPC_IsLogined() = 0;
    // A cloud save slot is held and open.
    virtual bool GPC_Check_Bool_Opend() = 0;
    // Asks for the slot "My_Saved_Game" to be opened.
    virtual void GPC_Check_Data_Opened() = 0;
    // Writes the bytes into the open slot; the result arrives later through the lobby.
    virtual void GPC_Save_Cloud(std::string_view bytes) = 0;

    static void Install(CloudSaveServices* services);  // nullptr removes
    static CloudSaveServices* Get();
};
