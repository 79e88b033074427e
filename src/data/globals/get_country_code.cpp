#include "data/globals/get_country_code.h"

#include "platform/core/log.h"
#include "platform/device/device.h"

eh::Ref<GetCountryCode> GetCountryCode::instance;

void GetCountryCode::awake() {
    instance = this;
    STRING_LANG = GetGDPRCoumtryCode();
}

void GetCountryCode::on_destroy() {
    if (instance == this) instance = nullptr;
}

std::string GetCountryCode::GetGDPRCoumtryCode() {
    std::string code = eh::Device::get().network_country_code();
    eh::log::info("COUNTRY NAME :::: " + code);
    return code;
}
