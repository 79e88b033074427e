/*
 * Asks the device for the network's country code on waking and keeps the answer in STRING_LANG for
 * later readers.
 */
#include "data/globals/get_country_code.h"

#include "platform/core/log.h"
#include "platform/device/device.h"

void GetCountryCode::on_awake() {
    STRING_LANG = GetGDPRCoumtryCode();
}


std::string GetCountryCode::GetGDPRCoumtryCode() {
    std::string code = eh::Device::get().network_country_code();
    eh::log::info("COUNTRY NAME :::: " + code);
    return code;
}
