// What an equipment screen of a worn kind shows of its selected item: the header, the
// values, the two option slots and which action buttons stand and how they read. Computed
// from the record and the rules at every redraw; the screens only put it on their widgets.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "platform/core/math.h"

struct GameData;
class DataBaseScript;

struct Eq_Detail {
    // The working copy of the item.
    int32_t kind = 0, index = 0, worn_index = 0, rarity = 1, level = 0, copies = 0;
    bool owned = false, locked = false;
    int32_t upgrade_need = 0, merge_size = 0, reroll_price = 0, reroll_level = 0, level_cap = 0;
    int32_t base_value = 0, per_level_value = 0, block = 0, total = 0;
    float passive = 0;
    std::array<int32_t, 2> slot_key{}, slot_star{};

    // Header.
    std::string rarity_text, grade_text, level_text, copies_text, name, icon;
    eh::Color rarity_color, icon_tint;
    // Values: the main value, the shield's block, the passive (shown when above 0) and the
    // kind's total.
    std::string value_text, block_text, passive_text, total_text;
    bool passive_shown = false;
    float passive_icon_alpha = 0.5f;
    // Slots.
    std::array<std::string, 2> slot_text;
    std::array<eh::Color, 2> slot_color;
    std::array<float, 2> slot_alpha{0.5f, 0.5f};

    // Buttons (all hidden when the item is not owned).
    enum class Reroll { Hidden, Locked, Offered };
    bool actions_shown = false, worn = false, at_cap = false, merge_shown = false;
    Reroll reroll = Reroll::Hidden;
    std::string upgrade_price_text, merge_price_text, reroll_price_text;
    float upgrade_alpha = 1, merge_alpha = 1, reroll_alpha = 1;
};

// The detail of item `index` of `kind`, for the kinds with such a screen (none otherwise).
std::optional<Eq_Detail> Describe_Eq(const GameData& record, const DataBaseScript& rules, int kind, int index);
