// The item-acquired feed of the lobby (`UI_Manager_Get_Item::Get_Item`: the newest gains as
// a stack of lines), through one seam until the feed is on the lobby's screen: the feed
// installs itself here when it wakes. With nothing installed each gain shows nothing and
// says so in the log. (The lobby's other popups go through the popup service,
// `EffectManager`.)
#pragma once
#include "data/services/service.h"

class Lobby_Item_Feed : public Service<Lobby_Item_Feed> {
public:
    static constexpr const char* kServiceName = "item feed";
    // Kinds 8 souls, 9 materials, 100 potions.
    virtual void Get_Item(int /*index*/, int /*count*/, int /*kind*/) { Skipped("Get_Item"); }
};
