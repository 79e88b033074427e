// The selected item index of each equipment kind, shared by every equipment screen and
// item cell of the lobby for the life of the lobby scene (it is not saved). The lobby makes
// it before any screen or cell, so whatever draws first finds it filled.
#pragma once
#include <array>
#include <cstdint>

#include "data/scene_singleton.h"

struct GameData;

class Eq_Selection : public SceneSingleton<Eq_Selection> {
public:
    // By `EqType`; entries 0 and 19 belong to no kind.
    std::array<int32_t, 20> UI_Selected_Equipment_Index{};

    // From the record when the object wakes.
    void on_awake() override;
    // The worn item of each kind that has one, 1 for charms, artifacts, souls and
    // adventurers, and 1 for every entry left at 0 or below.
    void Start_Eq_Index(const GameData& record);

    // The entry of a kind (1 for a number outside the table), and its change.
    int32_t Selected(int kind) const;
    void Select(int kind, int32_t index);
};
