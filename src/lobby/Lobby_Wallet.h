// The lobby's working copy of the player's currencies and counters, and the purse the lobby
// serves while it runs (`Purse`): filled from the save record when the lobby wakes, changed
// through the purse's operations by every lobby feature and reward, and written back by the
// lobby's save, which `Save` runs. Skin materials stay in the record itself.
//
// The purse's rules hold (see data/services/purse.h); the stat points beside it follow them
// too: never below 0, refused when short or negative.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "data/services/purse.h"

struct GameData;

class Lobby_Wallet : public Purse {
public:
    static constexpr int kMaterials = 500, kMonsters = 500, kDrawKinds = 50;

    double P_Gold = 0;
    int32_t P_Gem = 0, P_Ruby = 0, P_Bcoin = 0, P_Blackgem = 0, P_Sp = 0;
    std::vector<int32_t> P_Materials = std::vector<int32_t>(kMaterials);
    std::vector<int32_t> P_KillMonster = std::vector<int32_t>(kMonsters);
    std::vector<int32_t> P_Draw_Lv = std::vector<int32_t>(kDrawKinds);
    std::vector<int32_t> P_Draw_Exp = std::vector<int32_t>(kDrawKinds);
    // What `Save` runs: the lobby's save (nothing when unset).
    std::function<void()> On_Save;

    // From the record: gold, gems, B-coins, rubies, black gems, materials, monster souls, the
    // draw levels and experience, stat points (entries the record lacks read 0); the record
    // is where skin materials are paid from.
    void Load(GameData& record);
    // Back into the record, every field Load read.
    void Write(GameData& record) const;
    void Save() override;

    // Stat points.
    int32_t Now_Sp() const { return P_Sp; }
    bool Plus_Sp(int32_t n);
    bool Minus_Sp(int32_t n);
    bool Reset_Sp(int32_t total);
    // A material count set outright (not below 0).
    bool Set_Materials(int index, int32_t n);

protected:
    double* Gold_Slot() override { return &P_Gold; }
    int32_t* Slot(int buy_type, int index) override;
    int32_t* Draw_Slot(bool level, int machine) override;

private:
    GameData* record_ = nullptr;
};
