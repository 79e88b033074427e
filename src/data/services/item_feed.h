// The item-acquired feed (`UI_Manager_Get_Item::Get_Item`: the newest gains as a stack of
// lines) as a slot the fighting code can reach: the scene's feed installs itself here when
// it wakes, in the lobby over the field and in the battle scene over the run. With nothing
// installed each gain shows nothing and says so in the log.
#pragma once
#include "data/services/service.h"

class Item_Feed : public Service<Item_Feed> {
public:
    static constexpr const char* kServiceName = "item feed";
    // Kinds 8 souls, 9 materials, 100 potions (or any reward code with a picture).
    virtual void Get_Item(int /*index*/, int /*count*/, int /*kind*/) { Skipped("Get_Item"); }
};
