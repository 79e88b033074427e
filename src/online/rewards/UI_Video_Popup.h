// The free-reward popup: it tells the player that a free reward button pays at once and that
// no advertisement is ever shown. It holds the input gate while it stands; "OK"
// (`TOVIDEO_GO`, Return), the close button and the back key (`TOVIDEO_NO`) both let go of it
// and remove the popup. Neither pays anything: the buttons themselves pay, through the
// reward dispatch. The data panel's "Free rewards" button opens it (`Open`).
#pragma once
#include <cstdint>

#include "frontend/popups/Gate_Popup.h"
#include "platform/settings/settings.h"

class Screen;

class UI_Video_Popup : public Gate_Popup {
public:
    // The popup template (assets/ui/popups.json).
    static constexpr const char* kTemplate = "Video_Popup";

    int32_t INDEX_ = 0;  // the reward type it was opened for

    // A copy under the popup service's root, told `index`; null without the service.
    static UI_Video_Popup* Open(int index);

    void GetIndex_Num(int index) { INDEX_ = index; }
    void SetUI() {}
    void TOVIDEO_GO();
    void TOVIDEO_NO();

    void Bind(Screen& screen, const eh::Settings& entry);
    void late_update() override;
    const eh::MessageTable* messages() const override;
};
