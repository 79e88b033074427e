/*
 * Runs the hero's helpers and the turrets: a drone fires when told to, a sword soul casts on its
 * own cooldown and a turret fires on a rhythm. Drone and soul attacks are routines that show the
 * attack pose, wait half a second and then spawn, while turrets spawn straight from update. A
 * drone's packet is read at the spawn, so a Set_Damage message that arrives during the wind-up
 * still changes that shot.
 */
#include "battle/allies/Parts_Drone.h"

#include "battle/allies/ally_search.h"
#include "battle/appearance/setob.h"
#include "battle/battle_messages.h"
#include "battle/effects/ItemManager.h"
#include "battle/hero/Player_Control.h"
#include "battle/lobby_services.h"
#include "battle/shots/shot_contact.h"
#include "data/rules/DataBaseScript.h"
#include "data/tables/DataTableManager.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/random/random.h"
#include "platform/render/visual.h"

namespace {

bool Sleeping() { return LobbyServices::Get().ON_SleepMode(); }

void Play_Attack(const eh::Ref<eh::Visual>& look) {
    if (eh::Visual* v = look.get()) v->set_state("Attack");
}

// A point's place and rotation, or the component's own when the point is not set.
const eh::Transform& At(const eh::Ref<eh::GameObject>& point, eh::Component& self) {
    // The result refers to a live object's transform, so callers fetch it after a co_await and do
    // not carry it across the wait, during which the point may be destroyed.
    eh::GameObject* p = point.get();
    return p ? p->transform() : self.transform();
}

}  // namespace

// ---------------------------------------------------------------- the drone

const eh::MessageTable* Parts_Drone::messages() const {
    // Built on the first call and shared by all drones.
    static const eh::MessageTable table = [] {
        auto b = eh::MessageTable::of<Parts_Drone>();
        battle::On(b, battle_msg::Set_Damage, &Parts_Drone::Set_Damage);
        return eh::MessageTable(b);
    }();
    return &table;
}

void Parts_Drone::Set_Sp_Setting() {
    const Player_Control* hero = Player_Control::instance.get();
    // With no hero, or with no element flag set, the packet stays as it was, including one that
    // came by Set_Damage.
    if (!hero) return;
    if (Bool_Sp_11_Elf_Fire) senddata_bim_ = {hero->SP_11_Elf_Fire_Damage, 10, 100};
    if (Bool_Sp_12_Elf_Ice) senddata_bim_ = {hero->SP_12_Elf_Ice_Damage, 10, 100};
    if (Bool_Sp_13_Elf_Elect) senddata_bim_ = {hero->SP_13_Elf_Elect_Damage, 10, 100};
}

void Parts_Drone::Shot() { start_routine(Shot_Routine()); }

eh::Routine Parts_Drone::Shot_Routine() {
    Play_Attack(Ani_Drone);
    co_await eh::WaitSeconds{0.5f};
    const eh::Transform& muzzle = At(Pos_Bim, *this);
    // Sleep mode leaves out only the muzzle flash; the shot that does the damage is spawned either
    // way.
    if (!Sleeping()) shot_contact::Spawn(engine(), FX_GUNFIRE, muzzle.position(), muzzle.rotation());
    if (eh::GameObject* shot = shot_contact::Spawn_Armed(engine(), Ob_Bim, muzzle.position(), muzzle.rotation(),
                                                         senddata_bim_))
        // The hero's shots take their conditions by "Set_Sp_On", so that is how a drone's
        // shot inflicts what the drone names.
        shot_contact::Pass_Conditions(*shot, BULLECT_SP_ON);
}

// ---------------------------------------------------------------- the sword soul

void Parts_SwordSoul::DataGet_SwordSoul(int index) {
    SwordSoul_Index = index;
    // Cleared first, so index 0 or an index the table lacks leaves the soul inactive and update
    // does nothing. SetOb still runs at the end, so the display follows the index in those cases
    // too.
    Active_This = false;
    const DataTableManager* tables = DataTableManager::Instance.get();
    if (index > 0 && tables && tables->ref17SwordSoul.contains(index)) {
        const Ref17SwordSoul& row = tables->ref17SwordSoul[index];
        Active_This = true;
        Skill_Coldtime = static_cast<float>(row.S_COLDTIME);
        // The timer starts at 80 % of the cooldown: with S_COLDTIME 10 it starts at 8, so the
        // first cast comes after 2 s and the later ones 10 s apart.
        Stream_Time = 0.8f * static_cast<float>(row.S_COLDTIME);
        Buff_Index = row.S_BUFF_1;
        Skill_Duration = static_cast<float>(row.S_DURTAION);
        Buff_Index_2 = row.S_BUFF_2;
        Skill_Duration_2 = static_cast<float>(row.S_DURTAION2);
        senddata_buff_1 = {static_cast<float>(Buff_Index), Skill_Duration};
        senddata_buff_2 = {static_cast<float>(Buff_Index_2), Skill_Duration_2};
    }
    SetOb(index);
}

void Parts_SwordSoul::SetOb(int index) { Show_Only(OB_SWORDSOULS, index); }

void Parts_SwordSoul::update() {
    if (!Active_This || allies::Frozen()) return;
    Stream_Time += eh::Time::delta();
    if (Skill_Coldtime > Stream_Time) return;
    Stream_Time = 0;
    Shot();
}

void Parts_SwordSoul::Shot() { start_routine(Shot_Routine()); }

eh::Routine Parts_SwordSoul::Shot_Routine() {
    Play_Attack(Ani_Drone);
    ItemManager* items = ItemManager::instance.get();
    if (items && !Sleeping()) {
        const eh::Transform& ping = At(Pos_Ping, *this);
        items->Make_FX_Skill_Charge(0, ping.position(), ping.rotation(), nullptr);
    }
    co_await eh::WaitSeconds{0.5f};
    // Fetched again because the spawner may have gone during the wait.
    items = ItemManager::instance.get();
    // The negative test must come before the cast to size_t, which would turn -1 into a huge
    // number. An index outside the list ends the cast with no volume.
    if (!items || Buff_Index < 0 || static_cast<size_t>(Buff_Index) >= items->OB_BUFF_SKILL.size()) co_return;
    const eh::Transform& at = At(Pos_Bim, *this);
    eh::GameObject* volume =
        shot_contact::Spawn(engine(), items->OB_BUFF_SKILL[static_cast<size_t>(Buff_Index)].name, at.position(), at.rotation());
    if (!volume) co_return;
    battle::Send(*volume, battle_msg::Set_Buff_Time, senddata_buff_1);
    // The second buff is optional: a row with S_BUFF_2 at 0 sends only the first packet to the
    // volume.
    if (Buff_Index_2 > 0) battle::Send(*volume, battle_msg::Set_Buff_Time, senddata_buff_2);
}

// ---------------------------------------------------------------- the turrets

void Turret_Rhythm::update() {
    if (allies::Frozen() || !Active_This) return;
    at_speed_Stream += eh::Time::delta() * AS_PLUS;
    // at_speed is an interval in seconds and not a rate: with AS_PLUS at 1, a value of 2 fires
    // every 2 s, half as often as a value of 1.
    if (at_speed > at_speed_Stream) return;
    Fire();
    at_speed_Stream = 0;
}

void Turret_Rhythm::Fire() {
    if (Pos_Bim.empty()) return;
    // The index relies on Range leaving out its upper bound: with 3 muzzles it must be 0, 1 or 2.
    // The empty list has returned above, since it has no muzzle to pick.
    const size_t i = static_cast<size_t>(eh::Random::Range(0, static_cast<int>(Pos_Bim.size())));
    const eh::Transform& muzzle = At(Pos_Bim[i], *this);
    shot_contact::Spawn(engine(), FX_GUNFIRE, muzzle.position(), muzzle.rotation());
    shot_contact::Spawn_Armed(engine(), Ob_Bim, muzzle.position(), muzzle.rotation(), senddata_bim_);
}

const eh::MessageTable* Turret_Rhythm::messages() const {
    static const eh::MessageTable table = [] {
        auto b = eh::MessageTable::of<Turret_Rhythm>();
        battle::On(b, battle_msg::Set_Damage, &Turret_Rhythm::Set_Damage);
        return eh::MessageTable(b);
    }();
    return &table;
}

void Parts_Tower::SetActive_Turret(bool on) {
    // The rhythm's timer is not reset here and stands still while the turret is off: switched off
    // 0.6 s into a 1 s interval, it fires 0.4 s after it is switched on again.
    Active_This = on;
    if (eh::GameObject* o = OB_ACTIVE.get()) o->set_active(on);
}

void Parts_Tower_enemy::start() {
    // The base start zeroes the firing timer, so this override has to call it.
    Turret_Rhythm::start();
    const DataBaseScript* rules = DataBaseScript::instance.get();
    // Without the rules object the plain Default_Damage is used. Only damage and kind are written,
    // so the packet's other fields keep their values, while a damage set before start is replaced.
    senddata_bim_.damage = rules ? rules->Get_Enemy_Damage_By_Lv(Default_Damage, 1) : Default_Damage;
    senddata_bim_.kind = DamageKind::Normal;
}
