// The popups the lobby controller asks for (toasts, gain floats, the equipment card, the
// tutorial popups), through one seam until the scene's popup service exists: the popup
// service installs itself here when it wakes. With nothing installed each call shows
// nothing and says so in the log.
#pragma once
#include <string>

#include "data/services/service.h"

class Lobby_Popups : public Service<Lobby_Popups> {
public:
    static constexpr const char* kServiceName = "popup service";
    virtual void SystemMessage(const std::string& /*text*/, int /*style*/) { Skipped("SystemMessage"); }
    virtual void SystemMessage_Tuto_View(int /*page*/) { Skipped("SystemMessage_Tuto_View"); }
    virtual void Smg_Battle_Popup_Get_Gold(int /*amount*/) { Skipped("Smg_Battle_Popup_Get_Gold"); }
    virtual void Smg_Battle_Popup_Get_Exp(int /*amount*/) { Skipped("Smg_Battle_Popup_Get_Exp"); }
    virtual void SYSMSG_INGAME_GET_EQ(int /*kind*/, int /*index*/) { Skipped("SYSMSG_INGAME_GET_EQ"); }
    // The item-acquired feed (`UI_Manager_Get_Item::Get_Item`): kinds 8 souls, 9 materials, 100 potions.
    virtual void Get_Item(int /*index*/, int /*count*/, int /*kind*/) { Skipped("Get_Item"); }
};
