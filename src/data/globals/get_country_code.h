// The mobile network's country code, asked for by the consent step.
#pragma once
#include <string>

#include "data/scene_singleton.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class GetCountryCode : public SceneSingleton<GetCountryCode> {
public:
#if EH_DEV_TOOLS
    bool TestMode = false;  // shows the code on a test label
#endif
    std::string STRING_LANG;

    void on_awake() override;
    // The ISO country code of the mobile network, as the device reports it; logged.
    static std::string GetGDPRCoumtryCode();
};
