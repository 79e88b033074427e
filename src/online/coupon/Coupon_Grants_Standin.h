// What a coupon pays until the lobby shop installs its own grants: the shop's coupon gifts
// and gems, paid into the purse (the lobby's wallet in the lobby), saved, with the reward
// popup. The coupon screen installs it while it lives when no grants are installed.
#pragma once
#include "data/services/coupon_grants.h"

class Coupon_Grants_Standin : public Coupon_Grants {
public:
    void GET_COUPON(int index) override;
    void Get_Gem_Success(int gems) override;

    // The gift of a coupon index: {gems, gold, draw boxes of material 91}.
    struct Gift {
        int gems, gold, boxes;
    };
    static Gift Coupon_Gift(int index);
};
