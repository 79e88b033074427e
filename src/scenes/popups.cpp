#include "scenes/popups.h"

#include "economy/draw/UI_GetWp.h"
#include "frontend/popups/Label_Message.h"
#include "frontend/popups/UI_LV_Up.h"
#include "frontend/popups/popup_service.h"
#include "frontend/popups/popup_templates.h"
#include "frontend/popups/quest_reward_popups.h"
#include "frontend/popups/reward_popups.h"
#include "frontend/screens/Screen.h"
#include "frontend/tutorials/tutorials.h"
#include "lobby/equipment/UI_GetWp_Skin.h"
#include "lobby/info_popups/UI_Skill_Infor.h"
#include "lobby/information/UI_Material_Loot.h"
#include "online/rewards/UI_Video_Popup.h"
#include "platform/engine/object.h"

namespace emberhunt {

namespace {

// Every receiver a popup template may name, lowest layer first: a later registration of a
// name replaces the earlier (a feature's own screen in place of the front end's stand-in).
void register_popup_receivers() {
    popups::Register_Popup_Receiver<Label_Message>("Label_Message");
    popups::Register_Popup_Receiver<UI_GET_ITEMS_3>("UI_GET_ITEMS_3");
    // The three-reward popup that also closes by itself.
    popups::Register_Popup_Receiver("UI_GET_ITEMS", [](eh::GameObject& top, Screen& screen, const eh::Settings& entry) {
        top.add_component<UI_GET_ITEMS_3>()->Bind(screen, entry);
        top.add_component<UI_GET_ITEMS>()->Bind(screen, entry);
    });
    popups::Register_Popup_Receiver<UI_GET_QUEST_BR>("UI_GET_QUEST_BR");
    popups::Register_Popup_Receiver<UI_GET_QUEST_MISSION>("UI_GET_QUEST_MISSION");
    popups::Register_Popup_Receiver<UI_Get_Mat>("UI_Get_Mat");
    popups::Register_Popup_Receiver<UI_Ingame_get_item>("UI_Ingame_get_item");
    popups::Register_Popup_Receiver<Break_Item_Message>("Break_Item_Message");
    popups::Register_Popup_Receiver<UI_LV_Up>("UI_LV_Up");
    Register_Tutorial_Receivers();
    Register_Draw_Result_Receivers();
    Register_Skin_Craft_Receiver();
    Register_Info_Popup_Receivers();
    Register_Material_Loot_Receiver();
    popups::Register_Popup_Receiver<UI_Video_Popup>("UI_Video_Popup");
}

}  // namespace

void assemble_popups(eh::Engine& engine) {
    register_popup_receivers();
    Assemble_Popup_Service(engine);
}

}  // namespace emberhunt
