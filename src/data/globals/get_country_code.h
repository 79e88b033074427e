// The mobile network's country code, asked for by the consent step.
#pragma once
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class GetCountryCode : public eh::Component {
public:
    static eh::Ref<GetCountryCode> instance;

#if EH_DEV_TOOLS
    bool TestMode = false;  // shows the code on a test label
#endif
    std::string STRING_LANG;

    void awake() override;
    void on_destroy() override;
    // The ISO country code of the mobile network, as the device reports it; logged.
    static std::string GetGDPRCoumtryCode();
};
