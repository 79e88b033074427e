// The rules object of a scene. It keeps no game state beyond its caps: every figure is
// computed again on each call from the save record, the tables and the event flags.
//
// The operations are grouped by family. Every family declares its operations in its own file
// under families/ (included into the class body below), so the whole class is declared in
// the data layer; each family is defined by the subsystem that owns its rules: the data
// layer's families in src/data/rules/ (a .cpp of the family's name), the character build's
// in src/character/, the economy's in src/economy/, the battle's in src/battle/. Nothing in
// a layer calls an operation defined above it: where a data-layer rule needs one, it goes
// through a hook that the owning subsystem installs (Upper_Rules below). The layer link
// checks of the build hold to that.
//
// Each family lists the operations of the game's design first. What this project added
// beside them (helpers, its own checks and tools) follows under the line
// "++++ added by this project beside the named rules", so a reader can tell the two apart.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "data/scene_singleton.h"
#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

struct GameData;
class DataTableManager;
namespace eh {
class Settings;
}

class DataBaseScript : public SceneSingleton<DataBaseScript> {
public:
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

    // Wake: takes the caps (the "DataBaseScript" section of the scene's settings over the
    // shipped caps file), becomes the live instance, raises the readiness flag and serves
    // the new-day reset's shop draw. First frame: the start-up check below against the
    // loaded tables and the live record; a failure stops start-up like a bad table.
    void on_awake() override;
    void start() override;

    // ++++ added by this project beside the named rules
    // The shipped caps file, read when the scene's settings carry no caps of their own.
    static constexpr const char* kCapsFile = "tables/caps.json";
    // Takes the caps present in `settings` (keys named as the fields); a value of the wrong
    // type or length is an error and changes nothing.
    bool Apply_Caps(const nlohmann::json& settings, std::string& error);
    bool Apply_Caps(const eh::Settings& settings);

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

    // What the data layer's rules take from the subsystems above it, installed by those
    // subsystems when a scene's data core is built (Install_Character_Rules,
    // Install_Economy_Rules). An empty hook leaves its figure out, with an error logged:
    // the bonus sums count no collection grant, and the new-day reset rolls the daily
    // shop's offers as a new record does.
    struct Upper_Rules {
        // The four collections' grants at a bonus index (the character build).
        int (*Collection_Grant_At)(const DataBaseScript& rules, int sp_index) = nullptr;
        // The daily shop's six offer values (the economy).
        std::array<int, 6> (*Daily_Shop_Offers)(const DataBaseScript& rules) = nullptr;
    };
    static Upper_Rules upper_rules;

private:
    bool caps_check_pending_ = false;

public:
    // ---- the data layer's families (defined in src/data/rules/)
#include "data/rules/families/loose_rules.inc"
#include "data/rules/families/catalogue.inc"
#include "data/rules/families/recipes_names.inc"
#include "data/rules/families/formatting.inc"
#include "data/rules/families/item_options.inc"
#include "data/rules/families/bonus_sums.inc"
#include "data/rules/families/passives.inc"
#include "data/rules/families/abilities.inc"
#include "data/rules/families/base_stats.inc"
#include "data/rules/families/hero_totals.inc"

    // ---- the character build's families (defined in src/character/)
#include "data/rules/families/skill_rules.inc"
#include "data/rules/families/collection_rules.inc"

    // ---- the economy's families (defined in src/economy/)
#include "data/rules/families/daily_shop.inc"
#include "data/rules/families/potion_rules.inc"
#include "data/rules/families/dungeon_tickets.inc"
#include "data/rules/families/draw_machine.inc"
#include "data/rules/families/quest_rules.inc"
#include "data/rules/families/craft_rules.inc"
#include "data/rules/families/mine_rules.inc"

    // ---- the battle's families (defined in src/battle/)
#include "data/rules/families/stage_rules.inc"

    // ---- the front end's families (defined in src/frontend/)
#include "data/rules/families/option_presets.inc"
};
