// The rules object of a scene. It keeps no game state beyond its caps: every figure is
// computed again on each call from the save record, the tables and the event flags.
//
// The operations are grouped by family; each family declares its operations in its own
// file under families/ (included into the class body below) and defines them in a .cpp of
// the same name, so a reader finds a rule where its name says.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class DataBaseScript : public eh::Component {
public:
    // The live rules object of the current scene.
    static eh::Ref<DataBaseScript> instance;

    // ---- caps (shipped scene settings)
    int MAX_HERO_LV = 100;
    int MAX_WP_Level = 20;
    std::array<int, 20> MAX_DUNGEON_STAGE{};
    std::array<int, 20> MAX_INDEX_EQ{};
    int MAX_INDEX_WEAPON_SP = 28;
    int MAX_INDEX_EQUIPMENT_SP = 28;
    int MAX_MONCL_INDEX = 100;
    int MAX_EQCL_INDEX = 25;
    int MAX_EQCL2_INDEX = 25;
    int MAX_MATCL_INDEX = 32;

    void awake() override;
    void on_destroy() override;

    // The loose rules, the catalogue, recipes, names and formatting.
#include "data/rules/families/loose_rules.inc"
#include "data/rules/families/catalogue.inc"
#include "data/rules/families/recipes_names.inc"
#include "data/rules/families/formatting.inc"
    // Special options, bonus sums, passives, abilities, base stats and the hero's totals.
#include "data/rules/families/special_options.inc"
#include "data/rules/families/bonus_sums.inc"
#include "data/rules/families/passives.inc"
#include "data/rules/families/abilities.inc"
#include "data/rules/families/base_stats.inc"
#include "data/rules/families/hero_totals.inc"
};
