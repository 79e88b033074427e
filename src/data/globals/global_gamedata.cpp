/*
 * Loads the app-wide settings as the component wakes, then settles the user id and clears the
 * repeat counter; the API level is worked out later, in start. The id is kept in the preferences,
 * so it is derived from the device just once. The model and language checks ask the device at each
 * call and store nothing.
 */
#include "data/globals/global_gamedata.h"

#include <cctype>
#include <charconv>

#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/settings/settings.h"
#include "platform/store/prefs.h"

void Global_GameData::on_awake() {
    const eh::Settings s = eh::Settings::file(kSettingsFile);
    Version = s.text("Version", Version);
    Season = s.whole("Season", Season, 0, INT32_MAX);
    APPID = s.text("APPID", APPID);
    URL_YOUTUBE = s.text("URL_YOUTUBE", URL_YOUTUBE);
    URL_REVIEW = s.text("URL_REVIEW", URL_REVIEW);
    URL_REVIEW_Ios = s.text("URL_REVIEW_Ios", URL_REVIEW_Ios);
    URL_MOREGAMES = s.text("URL_MOREGAMES", URL_MOREGAMES);
    URL_SUPPORT = s.text("URL_SUPPORT", URL_SUPPORT);
    URL_SUPPORT_KO = s.text("URL_SUPPORT_KO", URL_SUPPORT_KO);
    // Like the fields above, it is passed as its own fallback, so the built-in sentence stays when
    // the file has no such key.
    Link_Failed_Notice = s.text("Link_Failed_Notice", Link_Failed_Notice);
    eh::Prefs::SetString("VERSION", Version);
    CheckID();
    Reset_Start();
}

void Global_GameData::start() { Now_Api = Check_Api_Level(); }


void Global_GameData::CheckID() {
    std::string stored = eh::Prefs::GetString("USERID");
    // A stored id wins over the device's, so the player keeps it even if the device later reports
    // another.
    if (stored.empty()) {
        UserID = GetVornsek12UUID();
        eh::Prefs::SetString("USERID", UserID);
    } else {
        UserID = stored;
    }
}

std::string Global_GameData::GetVornsek12UUID() {
    std::string id = eh::Device::get().unique_id();
    // Keeps the tail: an id of 16 characters loses its first 4, and one of 12 or fewer stays
    // whole.
    if (id.size() > 12) id = id.substr(id.size() - 12);
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return id;
}

void Global_GameData::Reset_Start() { eh::Prefs::SetInt("REPEAT_NUM", 0); }

int Global_GameData::Api_Level_Of(const std::string& os) {
    size_t dash = os.find('-');
    if (dash == std::string::npos) return 0;
    std::string_view part = std::string_view(os).substr(dash + 1, 3);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    int level = 0;
    auto r = std::from_chars(part.data(), part.data() + part.size(), level);
    // The number must fill the whole trimmed part: "API-33 (" gives "33 " and so 33, while "API-9
    // (x" gives "9 (", where reading stops early, and so 0.
    if (part.empty() || r.ec != std::errc() || r.ptr != part.data() + part.size()) return 0;
    return level;
}

int Global_GameData::Check_Api_Level() { return Api_Level_Of(Check_Api_String()); }
std::string Global_GameData::Check_Api_String() { return eh::Device::get().operating_system(); }

std::string Global_GameData::Get_String_Model() {
    std::string model = eh::Device::get().device_model();
    return model.size() < 4 ? std::string() : model.substr(0, 4);
}

bool Global_GameData::Bool_Model_Samsung() { return Get_String_Model() == "sams"; }
bool Global_GameData::Check_Ru() { return eh::Device::get().system_language() == "Russian"; }
