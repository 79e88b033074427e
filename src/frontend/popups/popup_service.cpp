/*
 * Puts together the interface root, the registered templates and the service object, and returns
 * the service object; the root is reached through `Popup_Root`.
 */
#include "frontend/popups/popup_service.h"

#include "frontend/labels/FontManager.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/popups/popup_templates.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/settings/settings.h"
#include "platform/ui/ui_root.h"

eh::GameObject& Assemble_Popup_Service(eh::Engine& engine) {
    eh::GameObject& root = engine.create("Popup Root");
    root.add_component<eh::UiRoot>()->set_sort_order(kPopup_Root_Sort_Order);
    root.add_component<FontManager>();

    const eh::Settings file = eh::Settings::file(popups::kFile, true);
    // Registration also builds one trial copy of each template, without a parent, so the root
    // above has to exist and the receivers have to be registered by now.
    popups::Register_Popup_Templates(engine, file);
    eh::GameObject& service = engine.create("EffectManager");
    auto* fx = service.add_component<EffectManager>();
    fx->Read_Templates(file.section("EffectManager"));
    fx->Popup_Root = &root;
    service.add_component<EffectManager_Click>();
    return service;
}
