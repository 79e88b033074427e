// The lobby's interface effects: after an upgrade, advance, equip or purchase the acting
// screen asks for an effect template spawned on the widget that changed and for that
// widget's scale pulse (`UI_MOVE::StarAnimation`).
//
// Abilities, skills, advances, equipment and craft slots share one live-effect slot: a new
// effect there ends the previous one. The hero icon has a slot of its own. The shop rows'
// effects and the plain equipment-slot effect are kept in no slot; they end by themselves.
// Templates are engine object templates by name; anchors and pulses are scene objects the
// lobby sets (an entry left empty spawns and pulses nothing).
#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/scene_singleton.h"
#include "platform/engine/ref.h"

class UI_MOVE;
namespace eh {
class ClipAnimation;
class GameObject;
}  // namespace eh

class UIEF_W_Script : public SceneSingleton<UIEF_W_Script> {
public:
    // Templates: by the effect number callers pass; the shop and collection rows'; the
    // touch point's.
    std::vector<std::string> FX_WIDGET_2D_UPGRADE, WIDGET_EFFECT, UI_EFFECT;
    eh::Ref<eh::GameObject> POS_EFFECT, POS_UP;
    eh::Ref<UI_MOVE> UI_MOVE_Hero_Icon_Upgrade;
    std::vector<eh::Ref<eh::GameObject>> POS_ABILITY_UP;
    std::vector<eh::Ref<UI_MOVE>> UI_MOVE_Ability_up, UI_MOVE_Skill_up;
    eh::Ref<UI_MOVE> UI_MOVE_Skill_Advance, UI_MOVE_Potion_Advance;
    std::array<eh::Ref<UI_MOVE>, 20> UI_MOVE_Equipment_Up;  // by `EqType`
    std::vector<eh::Ref<eh::GameObject>> POS_CRAFT_MATERIAL, POS_PLUS_EQUIPMENT;
    std::vector<eh::Ref<eh::ClipAnimation>> ANI_SCALE_EQUIPMENT;
    std::vector<eh::Ref<UI_MOVE>> UI_POTION_SHOP_SCALE, UI_KEY_SHOP_SCALE;
    // The two live effects.
    eh::Ref<eh::GameObject> OB_INS_ABILITY_UP, OB_INS_Hero_Icon_UP;

    void MAKE_EF_Hero_Icon_Scale();
    void MAKE_WIDGET_EF_Hero_Icon_UP(int ef_index);
    void MAKE_WIDGET_EF_ABILITY_UP(int ef_index, int ab_index);
    void MAKE_EF_ABILITY_UP_Scale(int ab_index);
    void MAKE_WIDGET_EF_SKILL_UP(int ef_index, int ab_index);
    void MAKE_EF_SKILL_UP_Scale(int ab_index);
    void MAKE_WIDGET_EF_SKILL_ADVANCE(int ef_index);
    void MAKE_EF_SKILL_ADVANCE_Scale();
    void MAKE_WIDGET_EF_POTION_ADVANCE(int ef_index);
    void MAKE_EF_POTION_ADVANCE_Scale();
    void MAKE_WIDGET_EF_Equipment_UP(int ef_index, int eq_type);
    void MAKE_EF_Equipment_UP_Scale(int eq_type);
    void MAKE_WIDGET_CRAFT_MATERIAL(int ef_index, int mat_index);
    void MAKE_WIDGET_EF_UPGRADE_EQUIPMENT(int type_numb, int eq_numb);
    void Make_UI_Effect(int efnum);
    void Play_Ani_Equipment(int eq_numb);
    void TO_SCALE_UI_POTION_BUY(int index);
    void TO_WIDGET_EF_POTION_SHOP(int potion_index, int ef_index);
    void TO_SCALE_UI_KEY_BUY(int index);
    void TO_WIDGET_EF_KEY_SHOP(int key_index, int ef_index);
    // ++++ a row effect (`WIDGET_EFFECT`[ef_index]) on an anchor of the row, kept in no slot:
    // the collection rows' frames.
    void MAKE_WIDGET_EF_ROW(int ef_index, eh::GameObject* anchor);

private:
    // A copy of `template_name` placed on `anchor` (local position 0, scale 1), or null.
    eh::GameObject* Spawn(const std::string& template_name, eh::GameObject* anchor);
    // The same, ending and replacing the effect of `slot`.
    void Spawn_In(eh::Ref<eh::GameObject>& slot, const std::vector<std::string>& templates, int ef_index,
                  eh::GameObject* anchor);
};
