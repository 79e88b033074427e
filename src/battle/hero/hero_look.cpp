// What the hero wears shows on it, and its companions follow the record: the look rig
// switches the worn weapon, its glow tier, shield, skin and wings; the sword soul is told the
// worn sword soul; the pet is shown while one is worn (else the scene's own, if it has one),
// drawn as it, and armed.
#include "battle/allies/Parts_Drone.h"
#include "battle/allies/ally_assembly.h"
#include "battle/appearance/setob.h"
#include "battle/battle_messages.h"
#include "battle/hero/Player_Control.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "platform/engine/object.h"
#include "platform/render/visual.h"

void Player_Control::Set_Look_And_Companions() {
    const GameData& r = rules::Record();
    if (Look_Models* models = game_object().get_component<Look_Models>()) models->Fill();
    if (eh::GameObject* skins = OB_SKINS_Script.get())
        if (setob_parnets* rig = skins->get_component<setob_parnets>()) {
            const int sword = r.Equiped_Sword;
            const bool known = sword >= 0 && static_cast<size_t>(sword) < r.Upgrade_Sword.size();
            rig->SetOB_Weapon(sword);
            rig->SetOB_Glow_Weapon(known ? r.Upgrade_Sword[static_cast<size_t>(sword)] : 0);
            rig->SetOB_Shield(r.Equiped_Sd);
            rig->SetOB_Skin(r.Equiped_Skin);
            rig->SetOB_Wing(r.Equiped_15_Wing);
        }
    if (eh::GameObject* o = OB_SWORDSOUL_Script.get())
        if (Parts_SwordSoul* soul = o->get_component<Parts_SwordSoul>()) soul->DataGet_SwordSoul(r.Equiped_17_SwordSoul);
    if (eh::GameObject* pet = OB_PET.get()) {
        const int key = r.Equiped_14_Pet > 0 ? r.Equiped_14_Pet : Scene_Pet;
        pet->set_active(key > 0);
        if (key > 0) {
            if (eh::Visual* look = pet->get_component_in_children<eh::Visual>())
                if (const DataBaseScript* rules = DataBaseScript::instance.get())
                    look->set_sprite(rules->Get_Sprite_Name_Eq(EqType::Pet, key));
            // The pet's shots deal a fifth of the hero's attack damage, in the passive
            // number style, never missed for want of accuracy.
            battle::Send(*pet, battle_msg::Set_Damage, DamagePacket{P_Dam / 5, 10, 100});
        }
    }
}
