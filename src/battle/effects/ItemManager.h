// The template store and spawner of the two fighting scenes (the lobby with its hunting
// ground, and the battle scene): every template that more than one battle object needs,
// and one small operation per kind of spawn. It decides whether an effect or a floating
// number shows at all and keeps no game state of its own.
//
// The template lists are scene data: the "ItemManager" section of the fighting scenes'
// effects file (assets/battle/effects.json), by field name, each entry a registered
// template's name. A list indexed by a game number (an `EqType`, a `ConditionIndex`, a
// `DamageKind`) holds that number's template at that place.
//
// Gates: effects show while the preference "FX_ON" is 0, floating numbers and words while
// "TextOn" is 0, and either only while the effect gate `Bool_EffectOn` allows (in the lobby:
// no bottom panel open and no sleep mode). Drops always spawn.
#pragma once
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/scene_singleton.h"
#include "platform/core/math.h"
#include "platform/engine/ref.h"

namespace eh {
class GameObject;
class Settings;
}

// One entry of a template list: the engine template's name and the rotation it carries.
struct FxTemplate {
    std::string name;
    eh::Quat rotation;
    bool empty() const { return name.empty(); }
};
using FxTemplates = std::vector<FxTemplate>;

// The scene's spawner is `ItemManager::instance`, stored when it wakes.
class ItemManager : public SceneSingleton<ItemManager> {
public:
    // The upright, camera-facing rotation that floating objects copy.
    eh::Ref<eh::GameObject> DEFAULT_ROTAION_OB;

    // ---- templates (scene data)
    FxTemplates OB_ENEMY, OB_ENEMY_BOSS;
    FxTemplate OB_ENEMY_KNOCKBACK;
    FxTemplate FX_SLASH_ALL;
    FxTemplate OB_MELEE;
    FxTemplate OB_SKILL_LVUP;
    FxTemplates OB_SKILL_ACTIVE_INDEX_1, OB_SKILL_ACTIVE_INDEX_2, OB_SKILL_ACTIVE_INDEX_3;
    FxTemplates OB_BUFF_SKILL;
    FxTemplates TRACE_SP, EXPLOSION_SP;
    FxTemplate FX_HIT_KNOCKBACK, FX_HIT_BLOCK, FX_HIT_MISS, FX_HIT_PLAYER;
    FxTemplates FX_HIT_SP;
    FxTemplates FX_HIT_ITEM;
    FxTemplates FX_SKILL_PING, FX_SKILL_PING_CHARGE;
    FxTemplates FX_DOWN_ABILITY;
    FxTemplates FX_DUST, FX_MAKE, FX_BYE, FX_GOLD, FX_DEATH;
    FxTemplate FX_HIT_Destory;
    FxTemplate FX_LVUP;
    FxTemplates FX_HEAL;
    FxTemplates FX_Potion_Eat;
    FxTemplate Item_Material_All, Item_Soul, Item_Potion;
    FxTemplates Item_Equipment;  // by `EqType`
    FxTemplates Sprite_Number_Damage;  // by `DamageKind`; only their rotations are used
    FxTemplates Sprite_Number_Heal, Sprite_Number_Sp, Sprite_Number_Sp_Damage, Sprite_Number_Text;

    // Offsets above a body for heal effects, and above the ground for drops.
    eh::Vec3 Pos_Up_Vector{0, 1.5f, 0};
    eh::Vec3 Pos_Up_y_1{0, 1, 0};

    // ---- the effect gate: true in every scene kind but the lobby; in the lobby only while
    // no bottom panel is open and sleep mode is off.
    static bool Bool_EffectOn();

    // ---- floating sprites ("TextOn" and the gate; each copy removes itself)
    eh::GameObject* Make_Sprite_Popup_Sp(int condition, eh::Vec3 position);
    eh::GameObject* Make_Sprite_Popup_Sp_Damage(int style, int damage, eh::Vec3 position);
    eh::GameObject* Make_Sprite_Popup_Text(int text, eh::Vec3 position);
    eh::GameObject* Make_Sprite_Popup_Heal(int heal, int amount, eh::Vec3 position);

    // ---- effects ("FX_ON" and the gate)
    eh::GameObject* Make_FX_Hit_Sp(int condition, eh::Vec3 position);
    eh::GameObject* Make_FX_Hit_Block(eh::Vec3 position, eh::Quat rotation);
    eh::GameObject* Make_FX_Hit_MISS(eh::Vec3 position, eh::Quat rotation);
    eh::GameObject* Make_FX_KnockBack(eh::Vec3 position, eh::Quat rotation);
    eh::GameObject* Make_FX_Hit_Player(eh::Vec3 position, eh::Quat rotation);
    eh::GameObject* Make_FX_Make(int index, eh::Vec3 position, eh::Quat rotation);
    eh::GameObject* Make_FX_Dust(int index, eh::Vec3 position, eh::Quat rotation);
    eh::GameObject* Make_FX_Bye(int index, eh::Vec3 position, eh::Quat rotation);
    eh::GameObject* Make_FX_Gold(int index, eh::Vec3 position, eh::Quat rotation);
    eh::GameObject* Make_FX_Death(int index, eh::Vec3 position, eh::Quat rotation);
    eh::GameObject* Make_FX_Skill_Ping(int index, eh::Vec3 position, eh::Quat rotation);
    eh::GameObject* Make_FX_Make_with_Parent(int index, eh::Vec3 position, eh::Quat rotation, eh::GameObject* parent);
    eh::GameObject* Make_FX_Heal(int index, eh::Vec3 position, eh::Quat rotation, eh::GameObject* parent);
    eh::GameObject* Make_FX_Skill_Charge(int index, eh::Vec3 position, eh::Quat rotation, eh::GameObject* parent);
    // The hero's pickup effect (`FX_HIT_ITEM`), following it.
    eh::GameObject* Make_FX_Hit_Item(int index, eh::Vec3 position, eh::Quat rotation, eh::GameObject* parent);
    // The drink of potion `potion` on the hero (`FX_Potion_Eat`), following it.
    eh::GameObject* Make_FX_Potion_Eat(int potion, eh::Vec3 position, eh::Quat rotation, eh::GameObject* parent);
    // The hero's level-up effect (`FX_LVUP`), attached to the hero.
    eh::GameObject* Make_FX_LvUp(eh::Vec3 position, eh::Quat rotation, eh::GameObject* parent);
    // The ability-down effect at a point (`FX_DOWN_ABILITY`).
    eh::GameObject* Make_FX_Down_Ability(int index, eh::Vec3 position, eh::Quat rotation);
    // The pickup dust: the gate alone, `FX_DUST`[0] above the point.
    eh::GameObject* TO_FX_Dust(eh::Vec3 position);

    // ---- template lookups (no spawn, no gate)
    const FxTemplate& Load_Bim(int shot) const;
    // Slot 1..3's template of a skill rarity; null for any other slot.
    const FxTemplate* Load_Active_Skill(int slot, int rarity) const;
    const FxTemplate& Load_Slash(int variant) const;

    // ---- drops (no preference, no gate): told what they are, then when they collect
    // themselves (5 s in the lobby, 2.5 s in the battle). A potion drops in the lobby only.
    eh::GameObject* Drop_Equipment(int eq_type, int key, eh::Vec3 position);
    eh::GameObject* Drop_Material(int material, eh::Vec3 position);
    eh::GameObject* Drop_Soul(int monster, eh::Vec3 position);
    eh::GameObject* Drop_Potion(int potion, eh::Vec3 position);

    // ++++ added by this project beside the named operations
    // A copy of monster (or boss) template `kind` of `OB_ENEMY` (`OB_ENEMY_BOSS`) at the place
    // with no rotation, for the spawners of the hunting ground and the stage run; null (logged
    // once per list and kind) when the list has none there.
    eh::GameObject* Make_Enemy(int kind, bool boss, eh::Vec3 position);
    // Takes the lists of `settings` (field name: template name, or a list of them); the
    // rotation of each entry is its registered template's. A field the spawner does not
    // know, or a value that is not a name or a list of names, is a setting error.
    void Apply_Settings(const eh::Settings& settings);
    // The shipped lists: the "ItemManager" section of the effects file.
    void Apply_Shipped_Settings();

private:
    // The entry at `index` of a list; null (logged once per list and place) when the list
    // has no template there.
    const FxTemplate* At(const FxTemplates& list, std::string_view field, int index);
    const FxTemplate* Single(const FxTemplate& t, std::string_view field);
    eh::GameObject* Spawn(const FxTemplate* t, eh::Vec3 position, eh::Quat rotation);
    eh::GameObject* Effect(const FxTemplate* t, eh::Vec3 position, eh::Quat rotation, eh::GameObject* parent = nullptr);
    eh::GameObject* Floating(const FxTemplate* t, eh::Vec3 position, const int* number);
    // Spawns a drop above the point with the spawner's rotation, sends its identity, then
    // its collection time by scene kind.
    template <class Tell>
    eh::GameObject* Drop(const FxTemplate* t, eh::Vec3 position, Tell tell, std::optional<float> fixed_time = {});

    std::set<std::pair<std::string, int>, std::less<>> reported_;
};
