// The counts of materials and monster souls as the player holds them now. While the lobby
// runs its wallet holds them (and installs itself here); anywhere else the record does, and
// the empty slot reads the live record.
#pragma once
#include "data/services/service.h"

class Wallet_Counts : public Service<Wallet_Counts> {
public:
    static constexpr const char* kServiceName = "wallet";
    virtual int Now_Material(int index) const;
    virtual int Now_Kill_Mon(int mon_index) const;
};
