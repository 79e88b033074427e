// The compact top bar of the lobby's field view: gems and gold, redrawn every frame from the
// purse (the lobby's wallet while the lobby runs, so a gain shows at once). The hero's level,
// experience and combat power stand in the lobby's header and the HUD beside it.
#pragma once
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class Label;
}

class UI_TOPFORM_SM : public eh::Component {
public:
    static constexpr const char* kName = "UI_TOPFORM_SM";
    eh::Ref<eh::Label> LABEL_GEM, LABEL_GOLD;

    void Bind(Screen& screen);
    void start() override { SetUI(); }
    void update() override { SetUI(); }
    // Gems and gold, thousands-separated.
    void SetUI();
};
