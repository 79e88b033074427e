// App-wide settings (version, store id, links, the user id) and the resets of every app start.
#pragma once
#include <string>

#include "data/scene_singleton.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class Global_GameData : public SceneSingleton<Global_GameData> {
public:
    // Shipped settings (assets/settings/app_globals.json).
    static constexpr const char* kSettingsFile = "settings/app_globals.json";
    std::string Version;
    int Season = 0;
    std::string APPID;
    std::string URL_YOUTUBE;
    std::string URL_REVIEW;
    std::string URL_REVIEW_Ios;
    std::string URL_MOREGAMES;
    std::string URL_SUPPORT;
    std::string URL_SUPPORT_KO;
    // What the player is told when the device cannot open a link (no browser to open it).
    std::string Link_Failed_Notice = "This link cannot be opened on this device.";
    std::string UserID;
    int Now_Api = 0;

    // Stores the instance, writes "VERSION", finds the user id, resets "REPEAT_NUM".
    void on_awake() override;
    void start() override;

    void CheckID();
    static std::string GetVornsek12UUID();
    static void Reset_Start();
    // The platform API level: up to three characters after the first "-" of the OS text,
    // read as a number (spaces allowed); 0 when there is no "-" or they do not read.
    static int Check_Api_Level();
    static int Api_Level_Of(const std::string& os_text);
    static std::string Check_Api_String();
    // The first 4 characters of the device model; empty when the name is shorter.
    static std::string Get_String_Model();
    static bool Bool_Model_Samsung();
    static bool Check_Ru();
    static bool Bool_Check_Lobby_Ads_Request() { return true; }
    void SetData() {}
    void SetStringData() {}
};
