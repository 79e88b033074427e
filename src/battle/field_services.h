// What a dying hunting-ground monster asks of the lobby's field (`Lobby_Enemey_Manager`):
// the field's equipment drop and its two material drops at the monster's place, boss or not.
// The field installs its implementation when it wakes and removes it when it goes; with
// none installed nothing drops.
#pragma once
#include "data/services/service.h"

class HuntingFieldServices : public Service<HuntingFieldServices> {
public:
    static constexpr const char* kServiceName = "hunting field services";

    // 20 % for a boss, 4 % otherwise: an equipment pickup of the chapter's kind.
    virtual void Drop_Lobby_Equipment(bool /*boss*/, float /*x*/, float /*y*/, float /*z*/) {
        Skipped("Drop_Lobby_Equipment");
    }
    // The stage's two material rolls.
    virtual void Drop_Lobby_Materials(bool /*boss*/, float /*x*/, float /*y*/, float /*z*/) {
        Skipped("Drop_Lobby_Materials");
    }
};
