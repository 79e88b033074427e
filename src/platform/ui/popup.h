// Put on a popup template's top object: a copy made without a parent attaches itself to the
// main interface root when it wakes, keeping its own local position.
#pragma once
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/ui/ui_root.h"

namespace eh {

class UiPopup : public Component {
public:
    void awake() override {
        if (game_object().get_component_in_parent<UiRoot>()) return;
        if (UiRoot* root = UiRoot::main()) root->attach(game_object());
    }
};

}  // namespace eh
