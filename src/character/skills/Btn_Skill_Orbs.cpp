/*
 * Draws one orb of a skill or potion with its material and gold cost. `Bind` fixes the orb number
 * and finds the parts, while `Kind` and `Skill_Index` say whose orb it is and must be set before
 * `SetUI`. Each redraw first puts the row in its unset state, then works out the cost and whether
 * it can be paid, and finally overrides the look if the orb is already set.
 */
#include "character/skills/Btn_Skill_Orbs.h"

#include "character/build_view.h"
#include "character/cells/cell_parts.h"
#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/services/purse.h"

using namespace build_view;

namespace {
// Darkens the orb picture while the orb is not set.
constexpr eh::Color kOrbOff{0.35f, 0.35f, 0.35f, 1.0f};
}

void Btn_Skill_Orbs::Bind(Screen& screen, eh::GameObject& row, int orb) {
    using cell_parts::Part;
    using cell_parts::Widget;
    Orbs_Index = orb;
    Sprite_Orb = Widget<eh::Sprite>(screen, row, "Sprite_Orb", kName);
    FX_GLOW_ORBS = Part(screen, row, "FX_GLOW_ORBS", kName);
    for (size_t m = 0; m < 3; ++m) {
        // Part names count from 1 and the arrays from 0, so "Mat_1/" fills entry 0.
        const std::string mat = "Mat_" + std::to_string(m + 1) + "/";
        Sprite_Frame[m] = Widget<eh::Sprite>(screen, row, mat + "Frame", kName);
        Sprite_Frame_Back[m] = Widget<eh::Sprite>(screen, row, mat + "Frame_Back", kName);
        Sprite_Mat[m] = Widget<eh::Sprite>(screen, row, mat + "Icon", kName);
        Label_Mat[m] = Widget<eh::Label>(screen, row, mat + "Label_Count", kName);
    }
    Sprite_Gold = Widget<eh::Sprite>(screen, row, "Sprite_Gold", kName);
    Label_Gold = Widget<eh::Label>(screen, row, "Label_Gold", kName);
    Btn_Upgrade = Part(screen, row, "Btn_Upgrade", kName);
    Sprite_Upgrade = Widget<eh::Sprite>(screen, row, "Btn_Upgrade", kName);
    Btn_Gedtted = Part(screen, row, "Btn_Gedtted", kName);
}

void Btn_Skill_Orbs::SetUI() {
    const DataBaseScript* rules = Rules();
    const GameData* record = Record();
    if (!rules || !record) return;
    const Purse& purse = Purse::Get();
    // Undoes the half fade that an earlier draw of a set orb leaves behind, since the row may now
    // stand for another skill.
    for (const auto& back : Sprite_Frame_Back) Alpha(back, 1);
    Show(Btn_Upgrade, true);
    // The button carries the skill or potion, not the orb number.
    Set_Num(Btn_Upgrade.get(), Skill_Index);
    Show(Btn_Gedtted, false);

    rare = skill_upgrade::Rarity(*record, Kind, Skill_Index);
    // Entries 0 to 2 are material indexes, 3 to 5 the amounts needed and 6 the gold, which is why
    // the loop below pairs `cost[m]` with `cost[3 + m]`.
    const auto cost = skill_upgrade::Orb_Cost(*record, *rules, Kind, Skill_Index, Orbs_Index);
    // Starts true and is narrowed by each material and then by the gold; a single shortage makes
    // it false for good.
    affordable = true;
    for (size_t m = 0; m < 3; ++m) {
        mat_index[m] = cost[m];
        mat_need[m] = cost[3 + m];
        mat_have[m] = purse.Balance(BuyType::Material, mat_index[m]);
        Picture(Sprite_Mat[m], "m" + std::to_string(mat_index[m]));
        const bool enough = mat_have[m] >= mat_need[m];
        // No early exit on a shortage, because the remaining materials still have to be drawn with
        // their own colours.
        affordable = affordable && enough;
        Text(Label_Mat[m], std::to_string(mat_have[m]) + "/" + std::to_string(mat_need[m]));
        Tint(Label_Mat[m], enough ? kAffordable : kShort);
        const eh::Color c = rules->Get_Color_Material(mat_index[m]);
        Tint(Sprite_Frame[m], c);
    }
    gold_need = cost[6];
    gold_have = purse.Gold();
    affordable = affordable && gold_have >= gold_need;
    Text(Label_Gold, rules->Get_String_Number_Gold(gold_need));
    Tint(Label_Gold, gold_have >= gold_need ? kAffordable : kShort);

    // Comes after the cost has been drawn, because a set orb blanks the counts that the loop has
    // just written and fades the frame backs. The gold label is left as it is.
    const bool set = skill_upgrade::Orb_Set(*record, Kind, Skill_Index, Orbs_Index);
    if (set) {
        Show(Btn_Upgrade, false);
        Show(Btn_Gedtted, true);
        Tint(Sprite_Orb, kWhite);
        Show(FX_GLOW_ORBS, true);
        for (const auto& l : Label_Mat) Text(l, "");
        for (const auto& back : Sprite_Frame_Back) Alpha(back, 0.5f);
    } else {
        Tint(Sprite_Orb, kOrbOff);
        Show(FX_GLOW_ORBS, false);
    }
    // Runs for a set orb too, where the button it fades is already hidden.
    Alpha(Sprite_Upgrade, affordable ? 1.0f : 0.5f);
}
