// The pickup templates of the fighting scenes, registered by name and put in the spawner's
// drop fields (`ItemManager::Item_Equipment` by `EqType`, `Item_Material_All`, `Item_Soul`,
// `Item_Potion`): a small thrown body that comes to rest on the ground, a trigger that hears
// the hero's "Player" and "mag" colliders, and the item's picture (set when the pickup is told
// what it is: "e_"... for equipment, "m" + index, "z" + monster, "Icon_p_" + potion).
#pragma once

namespace eh {
class Engine;
}
class ItemManager;

namespace drop_templates {
inline constexpr const char* kEquipment = "drop_equipment";
inline constexpr const char* kMaterial = "drop_material";
inline constexpr const char* kSoul = "drop_soul";
inline constexpr const char* kPotion = "drop_potion";
inline constexpr const char* kHealPotion = "drop_heal_potion";  // a healing `Item_Potion`

void Register(eh::Engine& engine, ItemManager& items);
}  // namespace drop_templates
