// One orb row of the skill or potion panel: the orb of the selected skill (or potion) with
// its three materials (held / needed, red when short) and its gold, the upgrade button armed
// with the skill's index, and the owned mark with its glow once the orb is set. The orb
// number is the row's; the panel sets whose orb it shows. `Btn_Potion_Orbs` is the potions'.
//
// Parts bound by name under the row: "Sprite_Orb", "FX_GLOW_ORBS", "Mat_1".."Mat_3" (each
// "Frame", "Frame_Back", "Icon", "Label_Count"), "Sprite_Gold", "Label_Gold", "Btn_Upgrade"
// (an int message button), "Btn_Gedtted".
#pragma once
#include <array>
#include <cstdint>

#include "character/build_row.h"
#include "character/skills/Skill_Upgrades.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class Btn_Skill_Orbs : public Build_Row {
public:
    static constexpr const char* kName = "Btn_Skill_Orbs";

    skill_upgrade::Kind Kind = skill_upgrade::Kind::Skill;
    int32_t Skill_Index = 1;  // the skill (or potion) shown
    int32_t Orbs_Index = 1;
    eh::Ref<eh::Sprite> Sprite_Orb, Sprite_Upgrade, Sprite_Gold;
    eh::Ref<eh::GameObject> FX_GLOW_ORBS, Btn_Upgrade, Btn_Gedtted;
    std::array<eh::Ref<eh::Sprite>, 3> Sprite_Mat, Sprite_Frame, Sprite_Frame_Back;
    std::array<eh::Ref<eh::Label>, 3> Label_Mat;
    eh::Ref<eh::Label> Label_Gold;

    // What the last redraw read.
    std::array<int32_t, 3> mat_index{}, mat_need{}, mat_have{};
    double gold_need = 0, gold_have = 0;
    int32_t rare = 1;
    bool affordable = false;

    void Bind(Screen& screen, eh::GameObject& row, int orb);
    void SetUI() override;
};

class Btn_Potion_Orbs : public Btn_Skill_Orbs {
public:
    Btn_Potion_Orbs() {
        Kind = skill_upgrade::Kind::Potion;
        Skill_Index = 0;
    }
};
