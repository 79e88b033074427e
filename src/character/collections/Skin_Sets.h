// The skin sets and the bonus summaries of the collection screens, as pure rules over the
// record and the rules object: what a skin-set cell shows (which of its up to six skins the
// player owns, the set's bonus, "(owned/size)"), what one of its icons shows, and what a
// summary panel lists in each of its seven modes (a collection group's bonuses with its
// completion, all collections with a bar per group, the worn charms, the owned Tb). A set's
// bonus is shown only: no stat rule adds it to the hero.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/math.h"

struct GameData;
class DataBaseScript;

namespace skin_sets {

struct Icon_View {
    bool shown = false, owned = false;
    int skin = 0, star = 0;
    std::string icon, number_text;
    eh::Color icon_tint, frame_color;
    float frame_alpha = 1;  // the first frame: 1 owned, 0.25 not
};

struct Set_View {
    bool has_row = false;  // no row: the cell is left as it stands
    int set_size = 0, owned = 0;
    bool complete = false;
    std::array<Icon_View, 6> icons;
    std::string bonus_text, count_text;
    eh::Color bonus_color, count_color;
};

Icon_View Describe_Icon(const GameData& record, const DataBaseScript& rules, int skin);
Set_View Describe_Set(const GameData& record, const DataBaseScript& rules, int set);

// The summary panel's mode; the first flag set in this order wins (none: monsters).
enum class Mode { Monster, Eq1, Eq2, Material, All, Charm, Tb };
Mode Mode_Of(bool monster, bool eq1, bool eq2, bool material, bool all, bool charm, bool tb);

struct Summary_View {
    struct Row {
        bool shown = false;
        float y = 0;
        std::string text;
    };
    // Rows 1 .. label count - 1 by bonus index (row 0 is left alone); the list modes only.
    std::vector<Row> rows;
    float fraction = 0;
    std::string percent_text;
    // All collections with the group bars: monster, first and second equipment, material.
    bool with_groups = false;
    std::array<float, 4> group_fraction{};
    std::array<std::string, 4> group_text;
    // The Tb mode: four texts (damage %, attack, defence, health), green when above 0.
    std::array<std::string, 4> tb_text;
    std::array<bool, 4> tb_green{};
};
Summary_View Describe_Summary(const DataBaseScript& rules, Mode mode, int label_count, bool with_all);

}  // namespace skin_sets
