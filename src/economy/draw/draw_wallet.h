// What the draw machine needs of the lobby's wallet: the balances it pays from, the
// machines' working level and experience, and the lobby's save with its refresh chain.
// The lobby controller installs its wallet here when it wakes; the empty slot holds
// nothing, so no paid draw goes through without a lobby, and gains and saves are dropped
// with a log line.
#pragma once
#include "data/services/service.h"

class Draw_Wallet : public Service<Draw_Wallet> {
public:
    static constexpr const char* kServiceName = "draw wallet";
    virtual int Now_Gem() const { return 0; }
    virtual int Now_Bcoin() const { return 0; }
    virtual int Now_Material(int /*index*/) const { return 0; }
    virtual int Now_Eq_Draw_Lv(int /*draw_type*/) const { return 0; }
    virtual int Now_Eq_Draw_Exp(int /*draw_type*/) const { return 0; }
    // Payments: false, and nothing paid, when the balance is short.
    virtual bool Minus_Gem(int /*n*/) { return false; }
    virtual bool Minus_BCoin(int /*n*/) { return false; }
    virtual bool Minus_Materials(int /*index*/, int /*n*/) { return false; }
    // `n` items drawn on machine `draw_type`: its experience, at most one level a call.
    virtual void Plus_Eq_Draw_Exp(int /*draw_type*/, int /*n*/) { Skipped("Plus_Eq_Draw_Exp"); }
    // `GameScript_UI_Lobby::SaveData_Lobby`.
    virtual void SaveData_Lobby() { Skipped("SaveData_Lobby"); }
};
