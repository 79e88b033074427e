#include "data/store/store_settings.h"

#include "platform/core/log.h"
#include "platform/engine/engine.h"

StoreSettings StoreSettings::Load() {
    nlohmann::json j = eh::Assets::read_json("settings/data.json");
    StoreSettings s;
    if (j.is_object()) {
        if (auto it = j.find("pass_phrase"); it != j.end() && it->is_string()) s.pass_phrase = it->get<std::string>();
        if (auto it = j.find("unreadable_record_prefix"); it != j.end() && it->is_string())
            s.unreadable_record_prefix = it->get<std::string>();
        if (auto it = j.find("unreadable_record_notice"); it != j.end() && it->is_string())
            s.unreadable_record_notice = it->get<std::string>();
    }
    if (s.pass_phrase.empty()) eh::log::error("settings/data.json: no pass_phrase; the save store stays closed");
    if (s.unreadable_record_prefix.empty()) s.unreadable_record_prefix = "gameData.unreadable.";
    return s;
}
