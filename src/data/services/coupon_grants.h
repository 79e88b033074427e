// What a redeemed coupon pays, as the lobby shop grants it: `GET_COUPON` (index) for the
// gift coupons 1 to 3 and `Get_Gem_Success` (gems) for a coupon worth gems. The shop installs
// it; until it does, the lobby installs a stand-in that pays through its wallet. Each grant
// saves the record and shows its own reward popup.
#pragma once
#include "data/services/service.h"

class Coupon_Grants : public Service<Coupon_Grants> {
public:
    static constexpr const char* kServiceName = "coupon grants";
    // Index 1, 2, 3: 200, 400 or 500 gems, index x 10000 gold and 2, 4 or 5 of material 91;
    // any other index 10 gems, 10000 gold and 5 of material 91.
    virtual void GET_COUPON(int /*index*/) { Skipped("GET_COUPON"); }
    virtual void Get_Gem_Success(int /*gems*/) { Skipped("Get_Gem_Success"); }
};
