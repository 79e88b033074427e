#include "frontend/popups/popup_service.h"

#include "frontend/labels/FontManager.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/popups/Label_Message.h"
#include "frontend/popups/popup_stand_ins.h"
#include "frontend/popups/popup_templates.h"
#include "frontend/popups/reward_popups.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "frontend/tutorials/tutorials.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/settings/settings.h"
#include "platform/ui/ui_root.h"

void Register_Frontend_Popup_Receivers() {
    popups::Register_Popup_Receiver<Label_Message>("Label_Message");
    popups::Register_Popup_Receiver<UI_GET_ITEMS_3>("UI_GET_ITEMS_3");
    popups::Register_Popup_Receiver<UI_Get_Mat>("UI_Get_Mat");
    popups::Register_Popup_Receiver<UI_Ingame_get_item>("UI_Ingame_get_item");
    popups::Register_Popup_Receiver<Break_Item_Message>("Break_Item_Message");
    Register_Tutorial_Receivers();
    Register_Popup_Stand_Ins();
}

eh::GameObject& Assemble_Popup_Service(eh::Engine& engine) {
    eh::GameObject& root = engine.create("Popup Root");
    root.add_component<eh::UiRoot>()->set_sort_order(kPopup_Root_Sort_Order);
    root.add_component<FontManager>();

    const eh::Settings file = eh::Settings::file(popups::kFile, true);
    popups::Register_Popup_Templates(engine, file);
    eh::GameObject& service = engine.create("EffectManager");
    auto* fx = service.add_component<EffectManager>();
    fx->Read_Templates(file.section("EffectManager"));
    fx->Popup_Root = &root;
    service.add_component<EffectManager_Click>();
    return service;
}
