/*
 * Hands a link to the device and, if it is refused, logs a warning and shows an error toast.
 */
#include "frontend/links/open_link.h"

#include "data/game_types.h"
#include "data/globals/global_gamedata.h"
#include "frontend/popups/EffectManager.h"
#include "platform/core/log.h"
#include "platform/device/device.h"

bool Open_Link(const std::string& url) {
    if (eh::Device::get().open_url(url)) return true;
    eh::log::warn("link: the device could not open a link");
    const Global_GameData* globals = Global_GameData::instance.get();
    // The built-in English sentence stands in when the global data is not live.
    const std::string notice = globals ? globals->Link_Failed_Notice : "This link cannot be opened on this device.";
    // Without a live popup manager the failure shows only in the log and the return value.
    if (EffectManager* popups = EffectManager::instance.get())
        popups->SystemMessage(notice, system_message_style::Error);
    return false;
}
