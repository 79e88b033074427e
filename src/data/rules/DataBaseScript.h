// The rules object of a scene. It keeps no game state beyond its caps: every figure is
// computed again on each call from the save record, the tables and the event flags.
//
// The operations are grouped by family; each family declares its operations in its own
// file under families/ (included into the class body below) and defines them in a .cpp of
// the same name, so a reader finds a rule where its name says.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

struct GameData;
class DataTableManager;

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

    // The shipped caps file, read when the scene's settings carry no caps of their own.
    static constexpr const char* kCapsFile = "tables/caps.json";
    // Takes the caps present in `settings` (keys named as the fields); a value of the wrong
    // type or length is an error and changes nothing.
    bool Apply_Caps(const nlohmann::json& settings, std::string& error);

    // Wake: takes the caps (the "DataBaseScript" section of the scene's settings over the
    // shipped caps file), becomes the live instance, raises the readiness flag and serves
    // the new-day reset's shop draw. First frame: the start-up check below against the
    // loaded tables and the live record; a failure stops start-up like a bad table.
    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;
    // The start-up check and the worn-key repair on the live record and tables; false
    // (start-up stopped) when the caps do not match. Nothing happens before the tables load.
    bool Check_Caps_At_Start_Up();

    // Every cap is matched by the tables (keys 1..cap all exist) and fits the record's
    // per-key arrays. False with the reasons in `error`, one per line.
    bool Check_Caps(const DataTableManager& tables, const GameData& record, std::string& error) const;
    // Puts every worn key of the record back within its kind's cap: a key that must never
    // be 0 falls back to 1, a key where 0 means none falls back to 0. Returns how many keys
    // it changed (each is logged).
    int Check_Worn_Keys(GameData& record) const;

private:
    bool caps_check_pending_ = false;

public:
    // The loose rules, the catalogue, recipes, names and formatting, the daily shop.
#include "data/rules/families/loose_rules.inc"
#include "data/rules/families/catalogue.inc"
#include "data/rules/families/recipes_names.inc"
#include "data/rules/families/formatting.inc"
#include "data/rules/families/daily_shop.inc"
    // Special options, bonus sums, passives, abilities, base stats and the hero's totals.
#include "data/rules/families/item_options.inc"
#include "data/rules/families/bonus_sums.inc"
#include "data/rules/families/passives.inc"
#include "data/rules/families/abilities.inc"
#include "data/rules/families/base_stats.inc"
#include "data/rules/families/hero_totals.inc"
};
