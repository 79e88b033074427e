// The monster's side of a blow: the hit rule, the ten conditions with their ticks and extra
// hits, pushes, heals, the bomb specials' burst, and the death with its payout, drop rolls
// and reports. The judging and the rolls themselves are monster_rules.h's.
#include <algorithm>

#include "battle/battle_messages.h"
#include "battle/effects/ItemManager.h"
#include "battle/effects/ObjectPoolingManager_DMGText.h"
#include "battle/hero/hero_companions.h"
#include "battle/lobby_services.h"
#include "battle/monsters/Enemy_Control.h"
#include "battle/monsters/enemy_reports.h"
#include "battle/monsters/monster_hero.h"
#include "battle/monsters/monster_rules.h"
#include "data/globals/event_main.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rule_math.h"
#include "data/state_main.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/nav_agent.h"
#include "platform/random/random.h"
#include "platform/render/visual.h"
#include "platform/store/prefs.h"

namespace {

using STATE_MON = Enemy_Control::STATE_MON;

// The floating words at a monster.
enum Word { Word_Miss = 0, Word_Resisted = 1, Word_Immune = 2, Word_Block = 3 };

// Any game_state other than 0 counts as frozen, and Hit then drops the blow. With no State_Main
// instance the answer is false, so blows still land.
bool Frozen() {
    const State_Main* s = State_Main::instance.get();
    return s && s->game_state != 0;
}

// One uniform percentage. Hit and Condition_Hit compare it with chances out of 100, and Drop_Item
// hands the function itself to the drop rules.
float Roll() { return eh::Random::Range(0.0f, 100.0f); }

}  // namespace

// ---------------------------------------------------------------- blows

void Enemy_Control::Damaged(DamagePacket packet) { Hit(packet); }

// A blow is judged first, then shown as a number, then taken from health, and only then leads to
// death or to the extra hits, the push and the flash. A blocked or missed blow returns before all
// of that, so it costs no health and sends no chest report.
void Enemy_Control::Hit(DamagePacket packet) {
    // A blow during the start delay, in a frozen game or on a dead monster vanishes silently:
    // nothing is rolled and no word pops up.
    if (!activethis || Frozen() || Dead_This) return;
    monster_rules::HitRolls rolls;
    // Both rolls are drawn before the judging, whichever of them ends up deciding the outcome.
    rolls.miss = Roll();
    rolls.block = Roll();
    const monster_rules::Defence defence{P_Def, P_Block, P_Default_Miss, Debuff_Condition_Defense,
                                         Debuff_Condition_Miss};
    const monster_rules::HitResult r = monster_rules::Judge_Hit(packet, defence, rolls);
    ItemManager* items = ItemManager::instance.get();
    const eh::Vec3 p = transform().position();
    if (r.outcome == monster_rules::HitOutcome::Blocked) {
        if (items) {
            items->Make_FX_Hit_Block(p + eh::Vec3{0, 1.5f, 0}, transform().rotation());
            items->Make_Sprite_Popup_Text(Word_Block, p);
        }
        return;
    }
    if (r.outcome == monster_rules::HitOutcome::Missed) {
        if (items) {
            items->Make_FX_Hit_MISS(p, transform().rotation());
            items->Make_Sprite_Popup_Text(Word_Miss, p);
        }
        return;
    }
    const int damage = r.damage;
    // The setting is inverted: 0 means the damage numbers are shown.
    if (eh::Prefs::GetInt("TextOn") == 0 && ItemManager::Bool_EffectOn())
        if (ObjectPoolingManager_DMGText* pools = ObjectPoolingManager_DMGText::instance.get()) {
            const float x = eh::Random::Range(-0.5f, 0.5f);
            const float y = eh::Random::Range(-0.5f, 0.5f);
            eh::Quat rotation;
            // The kind comes from the sender, so it is checked at both ends before it indexes the
            // table. The test for a negative must come first, because the cast would turn -1 into
            // a huge index. A kind outside the table keeps the default rotation.
            if (items && packet.kind >= 0 && static_cast<size_t>(packet.kind) < items->Sprite_Number_Damage.size())
                rotation = items->Sprite_Number_Damage[static_cast<size_t>(packet.kind)].rotation;
            pools->MAKE_TEXT_By_Kind(packet.kind, p + eh::Vec3{x, y, 0}, rotation, damage);
        }
    // The saturating subtraction keeps an extreme damage value from wrapping round into positive
    // health. Health may stand below 0 until Death_This sets it to 0, or to 1 for an Undead_Enemy.
    hp = rules::Sub_Sat(hp, damage);
    Set_HpBar();
    if (hp <= 0) {
        Death_This();
    } else {
        // The extra hits of the running conditions, each stopping once the monster is dead.
        if (BOOL_CONDITION[condition_index::Fire]) GetDamage_Fire_Hit(damage);
        // Each extra hit is worked out from the blow's own damage, not from what the extra hit
        // before it took.
        if (BOOL_CONDITION[condition_index::Electric]) GetDamage_Elect_Hit(damage);
        if (BOOL_CONDITION[condition_index::Blood]) GetDamage_Blood_Hit(damage);
        // The extra hits above may have killed the monster, so Dead_This is asked again before the
        // push. Flash needs no such test, since its routine returns at once for a dead monster.
        if (!Dead_This) Get_KnockBack_Hit(200);
        Flash();
    }
    // This runs after the death branch, so the killing blow counts too. It reports the blow's full
    // damage, even beyond the health that was left, and leaves out the extra hits.
    if (BOSS_CHEST) enemy_reports::Chest_Damage(damage);
}

// ---------------------------------------------------------------- ticks and extra hits

void Enemy_Control::Condition_Hit_Damage(int rule_result, bool one_at_high_defence, int style) {
    // Condition damage skips the miss and block rolls. It is reduced by the plain P_Def; the
    // Debuff_Condition_Defense factor that Hit passes on is not handed over here.
    const int y = monster_rules::Condition_Damage(rule_result, P_Def, one_at_high_defence);
    hp = rules::Sub_Sat(hp, y);
    Set_HpBar();
    if (hp <= 0) Death_This();
    else Flash();
    // The popup comes after the health change and the possible death, so a lethal tick shows its
    // number as well.
    if (ItemManager* items = ItemManager::instance.get())
        items->Make_Sprite_Popup_Sp_Damage(style, y, transform().position());
}

namespace {
const DataBaseScript* Rules() { return DataBaseScript::instance.get(); }
}  // namespace

// Builds one damage method per condition: the rules object turns the input (health for a tick, the
// blow's damage for an extra hit) into raw damage, and Condition_Hit_Damage applies it. The
// Dead_This test is what lets Hit call several of these in a row without checking in between. With
// no rules object no damage is done.
#define EH_CONDITION_DAMAGE(OPERATION, RULE, ONE_AT_HIGH_DEFENCE, STYLE)                 \
    void Enemy_Control::OPERATION(int input) {                                          \
        const DataBaseScript* db = Rules();                                             \
        if (Dead_This || !db) return;                                                   \
        Condition_Hit_Damage(db->RULE(input), ONE_AT_HIGH_DEFENCE, STYLE);              \
    }
// The last column is the popup style: the tick and the extra hit of Fire share 1, those of Blood
// share 6. The flag is handed to Condition_Damage and is false for the two poisons and the Blood
// tick, true for the rest.
EH_CONDITION_DAMAGE(GetDamage_Fire_Dot, Get_Sp_Fire_Dot, true, 1)
EH_CONDITION_DAMAGE(GetDamage_Poison_Green_Dot, Get_Sp_Poison_Green_Dot, false, 4)
EH_CONDITION_DAMAGE(GetDamage_Poison_Dot, Get_Sp_Poison_Pupple_Dot, false, 5)
EH_CONDITION_DAMAGE(GetDamage_Blood_Dot, Get_Sp_Blood_Dot, false, 6)
EH_CONDITION_DAMAGE(GetDamage_Elect_Hit, Get_Sp_Elect_Damage_Hit, true, 3)
EH_CONDITION_DAMAGE(GetDamage_Ice_Hit, Get_Sp_Ice_Damage_Hit, true, 2)
EH_CONDITION_DAMAGE(GetDamage_Fire_Hit, Get_Sp_Fire_Damage_Hit, true, 1)
EH_CONDITION_DAMAGE(GetDamage_Blood_Hit, Get_Sp_Blood_Damage_Hit, true, 6)
#undef EH_CONDITION_DAMAGE

// ---------------------------------------------------------------- conditions

void Enemy_Control::Condition_Hit(ConditionPacket packet) {
    if (Dead_This) return;
    const int i = rules::Float_To_Int(packet.condition);
    // The index arrives as a float in the message and is used on arrays of kConditions entries, so
    // values outside 0 to 9 are dropped here.
    if (i < 0 || i >= kConditions) return;  // no such condition
    const size_t c = static_cast<size_t>(i);
    const float r = Roll();
    ItemManager* items = ItemManager::instance.get();
    const eh::Vec3 p = transform().position();
    // Immunity is asked before resistance, so an immune monster shows the immune word whatever the
    // roll was.
    if (BOOL_SP_REGIST[c]) {
        if (items) items->Make_Sprite_Popup_Text(Word_Immune, p);
        return;
    }
    // The comparison includes equality: with the default P_Regist of 5, a roll of 5 is resisted
    // and 5.1 goes on. At 100 no roll gets through.
    if (r <= P_Regist) {
        if (items) items->Make_Sprite_Popup_Text(Word_Resisted, p);
        return;
    }
    if (BOOL_CONDITION[c]) return;  // a running condition is neither restarted nor extended
    // Only the time left and the flag are set here. The slowing, weakening and ticking come from
    // Conditions_Step, which reads the flag and counts the time down.
    Stream_DEBuff[c] = packet.seconds;
    BOOL_CONDITION[c] = true;
    if (items) {
        items->Make_FX_Hit_Sp(i, p);
        items->Make_Sprite_Popup_Sp(i, p);
    }
}

// Order matters: glows, then the factors, then the ticks, then the countdown, then the walking
// speed. Because the countdown follows the ticks, a condition can still tick in the frame in which
// it ends.
void Enemy_Control::Conditions_Step() {
    if (Dead_This) {
        for (auto& glow : EF_CONDITION)
            if (glow) glow->set_active(false);
        return;
    }
    // A value other than 0 only stops glows from being switched on. One that is already lit stays
    // until its condition ends.
    const bool glows = eh::Prefs::GetInt("GLOW_CONDITION_ENEMY") == 0;
    for (size_t i = 0; i < EF_CONDITION.size(); ++i) {
        eh::GameObject* glow = EF_CONDITION[i].get();
        if (!glow) continue;
        if (!BOOL_CONDITION[i]) glow->set_active(false);
        else if (glows) glow->set_active(true);
    }
    // The factors are rebuilt from neutral values each time (1 for multipliers, 0 for additions),
    // so nothing piles up over the frames and the effect of an ended condition is gone at the next
    // step.
    Debuff_Condition_Attack_Speed = Debuff_Condition_Move_Speed = Debuff_Condition_Damage = Debuff_Condition_Defense = 1;
    Debuff_Condition_Miss = Debuff_Condition_Hit_Success = 0;
    Debuff_Condtion_Heal_Down = 1;
    if (BOOL_CONDITION[condition_index::Slow]) Debuff_Condition_Move_Speed = 0.5f;
    if (BOOL_CONDITION[condition_index::Weaken]) Debuff_Condition_Damage = 0.7f;
    if (BOOL_CONDITION[condition_index::Heal_Down]) Debuff_Condtion_Heal_Down = 0.5f;
    if (BOOL_CONDITION[condition_index::Defence_Down]) Debuff_Condition_Defense = 0.5f;
    if (BOOL_CONDITION[condition_index::Miss_Down]) Debuff_Condition_Miss = -20;

    // Damage over time; a timer keeps its part after its condition ends, only a tick resets it.
    const float dt = eh::Time::delta();
    struct Dot {
        int condition;
        float every;
        void (Enemy_Control::*tick)(int);
    };
    // Seconds between two ticks and the method that deals them. At most one tick per condition
    // falls in a frame, and time beyond the interval is dropped: with Green_Poison at 0.5 and
    // frames of 0.2, the timer reads 0.2, 0.4, 0.6, ticks on the third frame and restarts at 0,
    // not at 0.1.
    static constexpr Dot kDots[] = {
        {condition_index::Fire, 0.7f, &Enemy_Control::GetDamage_Fire_Dot},
        {condition_index::Green_Poison, 0.5f, &Enemy_Control::GetDamage_Poison_Green_Dot},
        {condition_index::Blood, 1.0f, &Enemy_Control::GetDamage_Blood_Dot},
    };
    // If a tick kills the monster, Death_This clears the flags, so the remaining rows and the
    // countdown below find nothing running. Each tick gets the current hp, already lowered by the
    // ticks before it in the same frame.
    for (const Dot& d : kDots) {
        const size_t c = static_cast<size_t>(d.condition);
        if (!BOOL_CONDITION[c]) continue;
        Stream_Condition[c] += dt;
        if (Stream_Condition[c] >= d.every) {
            (this->*d.tick)(hp);
            Stream_Condition[c] = 0;
        }
    }
    for (size_t i = 0; i < BOOL_CONDITION.size(); ++i) {
        if (!BOOL_CONDITION[i]) continue;
        Stream_DEBuff[i] -= dt;
        // A condition ends when its time falls below 0; at exactly 0 it runs for one more frame.
        // Once the flag is down, Condition_Hit can set it again.
        if (Stream_DEBuff[i] < 0) {
            Stream_DEBuff[i] = 0;
            BOOL_CONDITION[i] = false;
        }
    }
    if (eh::NavAgent* agent = navMeshAgent.get()) {
        // The default speed of 3 becomes 1.5 under Slow. The agent is written to only when the
        // value differs.
        const float walk = speed * Debuff_Condition_Move_Speed;
        if (agent->speed() != walk) agent->set_speed(walk);
    }
}

// ---------------------------------------------------------------- pushes

void Enemy_Control::Get_KnockBack_Normal() {
    if (!Dead_This) Get_KnockBack_Hit(200);
}
void Enemy_Control::Get_KnockBack_Near() { Get_KnockBack_Hit(200); }
void Enemy_Control::Get_KnockBack(KnockbackPacket) {}

void Enemy_Control::Get_KnockBack_Hit(float power) {
    // Bosses and monsters with REGIST_KNOCKBACK are not moved. The last two flags refuse a new
    // push while an earlier one is running or its pause has not passed.
    if (REGIST_KNOCKBACK || Dead_This || BOSS || Knockbacking || Knockback_Wait) return;
    // While a shot is under way the attack picture is left alone; the push itself still happens.
    if (!bool_ing_shooting) Play_Animation("Hit", 0.15f);
    start_routine(battle_msg::Knockback_Hit_Power.name, power);
}

void Enemy_Control::Get_KnockIn_Hit(float power) {
    if (REGIST_KNOCKBACK || Dead_This || BOSS || Knockbacking || Knockback_Wait) return;
    if (!bool_ing_shooting) Play_Animation("Hit", 0.15f);
    start_routine(battle_msg::KnockIn_Hit.name, power);
}

namespace {
// The body turns dynamic, faces the point on its own height and takes one push along its
// own axis (negative: backward).
void Push_From(eh::Transform& t, eh::Body* body, eh::Vec3 face, float along_forward) {
    // Without a body the monster does not even turn. Old velocity is cleared so that it does not
    // add to the push, and the body must stop being kinematic before the force, since a kinematic
    // body ignores forces.
    if (!body) return;
    body->set_velocity({});
    body->set_kinematic(false);
    // The turn has to come before the force, because the force is relative to the new facing.
    // Using the monster's own height for the point keeps it from tilting.
    t.look_at({face.x, t.position().y, face.z});
    body->add_relative_force({0, 0, along_forward});
}
}  // namespace

eh::Routine Enemy_Control::Knockback_Hit(float power) {
    // Both flags go up before the wait, so a second blow within the 0.15 seconds starts no second
    // push.
    Knockbacking = Knockback_Wait = true;
    // The monster faces its target, so a power of 200 becomes -200 along its forward axis and
    // drives it away from the target.
    Push_From(transform(), ThisRigid.get(), Target_Position(), -power);
    co_await eh::WaitSeconds{0.15f};
    // The body is fetched again after the wait, because it may have gone in the meantime. Turning
    // it kinematic again ends the slide.
    if (eh::Body* body = ThisRigid.get()) body->set_kinematic(true);
    Knockbacking = Knockback_Wait = false;
}

eh::Routine Enemy_Control::KnockIn_Hit(float power) {
    // The power stays positive here, so the monster moves toward the target it faces.
    Push_From(transform(), ThisRigid.get(), Target_Position(), power);
    co_await eh::WaitSeconds{0.15f};
    if (eh::Body* body = ThisRigid.get()) body->set_kinematic(true);
}

eh::Routine Enemy_Control::Knockback(KnockbackPacket packet) {
    if (Dead_This) co_return;
    Knockbacking = Knockback_Wait = true;
    Push_From(transform(), ThisRigid.get(), {packet.x, packet.y, packet.z}, -packet.power);
    co_await eh::WaitSeconds{0.3f};
    Knockbacking = false;
    if (eh::Body* body = ThisRigid.get()) body->set_kinematic(true);
    co_await eh::WaitSeconds{2.0f};
    Knockback_Wait = false;
}

// ---------------------------------------------------------------- the flash

void Enemy_Control::Flash() { start_routine("Damaged_RGB"); }

eh::Routine Enemy_Control::Damaged_RGB() {
    // Hit can ask for a flash after an extra hit has already killed the monster; returning here
    // keeps white from covering the grey of the dead body.
    if (Dead_This) co_return;
    for (auto& v : Mat_RGBOB)
        if (v) v->set_color(Mat_White);
    co_await eh::WaitSeconds{0.1f};
    if (Dead_This) co_return;
    for (auto& v : Mat_RGBOB)
        if (v) v->set_color(Mat_Normal);
}

// ---------------------------------------------------------------- heals

void Enemy_Control::Heal_Value(int amount) { Heal(amount); }

void Enemy_Control::Heal_Persent(float percent) {
    // The share is of max_hp, not of the current health: 10 percent of 200 gives 20, which Heal
    // may then halve.
    Heal(rules::Float_To_Int(static_cast<float>(max_hp) * percent * 0.01f));
}

void Enemy_Control::Heal(int amount) {
    if (Dead_This) return;
    // All the heal methods end here, so the Heal_Down factor is applied once. With 90 of 100
    // health, a heal of 40 under Heal_Down becomes 20, health stops at 100, and the popup still
    // shows 20.
    const int v = rules::Float_To_Int(static_cast<float>(amount) * Debuff_Condtion_Heal_Down);
    hp = std::min(max_hp, rules::Add_Sat(hp, v));
    Set_HpBar();
    if (ItemManager* items = ItemManager::instance.get()) items->Make_Sprite_Popup_Heal(0, v, transform().position());
}

// ---------------------------------------------------------------- the bomb specials

void Enemy_Control::Explosion_Sp(int damage) {
    ItemManager* items = ItemManager::instance.get();
    if (!items) return;
    // The damage kind for specials 1 to 6, in that order, read at n - 1. The EXPLOSION_SP list is
    // read at n itself.
    static constexpr int32_t kKinds[] = {4, 5, 6, 11, 7, 12};
    const Hero_For_Monsters& hero = Hero_For_Monsters::Get();
    for (int n = 1; n <= 6; ++n) {
        if (!hero.BULLECT_SP_Bomb_ON(n)) continue;
        // A list that is too short or a slot without a template skips this special only; the
        // others still burst.
        if (static_cast<size_t>(n) >= items->EXPLOSION_SP.size() || items->EXPLOSION_SP[static_cast<size_t>(n)].empty())
            continue;
        // Halving is whole-number division, so 25 becomes 12. The damage travels with the new
        // burst object; nothing is taken from this monster's health here.
        const DamagePacket burst{n == 1 ? damage : damage / 2, kKinds[n - 1], 100};
        if (eh::GameObject* o = engine().instantiate(items->EXPLOSION_SP[static_cast<size_t>(n)].name,
                                                      transform().position() + posup, transform().rotation()))
            battle::Send(*o, battle_msg::Set_Damage, burst);
    }
}

// ---------------------------------------------------------------- death

void Enemy_Control::Death_Now() {
    if (Dead_This) return;
    // Health is set to 0 before the bar is redrawn, so the bar shows empty.
    hp = 0;
    Set_HpBar();
    Death_This();
}

// The one way into death for blows, condition damage and Death_Now. An Undead_Enemy is turned back
// first with 1 health, before anything is paid, dropped or reported.
void Enemy_Control::Death_This() {
    if (Undead_Enemy) {
        hp = 1;
        return;
    }
    // Lets the rest run only once, so payout, drops and reports cannot be repeated.
    if (Dead_This) return;
    hp = 0;
    // Set before the effects and messages below, so a blow, heal or condition that comes back
    // while they run is already refused.
    Dead_This = true;
    BOOL_CONDITION.fill(false);
    Stream_DEBuff.fill(0);

    if (eh::Prefs::GetInt("ShakeCam_Die") == 0)
        if (CameraShakeProjectile* shake = CameraShakeProjectile::instance.get()) shake->ShakeCamera_Die();
    Switch_Off();
    if (eh::GameObject* part = OB_DIE_DESTORY.get()) engine().destroy(part);

    ItemManager* items = ItemManager::instance.get();
    const eh::Vec3 p = transform().position();
    const eh::Quat q = transform().rotation();
    Hero_For_Monsters& hero = Hero_For_Monsters::Get();
    if (BOSS) {
        if (items) {
            items->Make_FX_Death(3, p, q);
            items->Make_FX_Gold(1, p, q);
        }
    } else {
        if (items) {
            items->Make_FX_Death(4, p, q);
            items->Make_FX_Gold(0, p, q);
        }
        // Of the monsters that are not bosses, only real ones heal the hero; killing a summoned
        // copy gives nothing back.
        if (!Copy_Enemy && hero.Bool_Sp_Hp_Steel()) hero.Heal_Passive();
    }

    if (!OB_DIE_NOVA.empty()) {
        // The death burst carries the plain P_Damage; the Weaken factor is not applied to it.
        senddata_bim_ = {P_Damage, DamageKind::Normal, P_Hit_Success};
        if (eh::GameObject* burst = engine().instantiate(OB_DIE_NOVA, p, q))
            battle::Send(*burst, battle_msg::Set_Damage, senddata_bim_);
    }

    if (!Copy_Enemy) Drop_Item();

    // The body stays in the scene for some seconds yet, so its collider is removed now.
    if (eh::Collider* c = col.get()) engine().destroy(c);
    // The stored normal colour itself turns grey, keeping its alpha, so a later return to
    // Mat_Normal stays grey too.
    Mat_Normal = {0.5f, 0.5f, 0.5f, Mat_Normal.a};
    for (auto& v : Mat_RGBOB)
        if (v) v->set_color(Mat_Normal);

    // BOSS is asked before Copy_Enemy. A copy that is not a boss sends no kill report, just as it
    // skipped Drop_Item above.
    if (BOSS) {
        enemy_reports::Kill_Boss(INDEX_MONSTER, p);
        hero.Undead_Time(3);
    } else if (!Copy_Enemy) {
        enemy_reports::Kill_Enemy(INDEX_MONSTER);
    }

    if (Bool_DisShader && eh::Prefs::GetInt("ShaderDesOn") == 0 && !LobbyServices::Get().ON_SleepMode())
        battle::Send(game_object(), battle_msg::WaitDesTime);

    // From here Can_Be_Target answers false.
    state = STATE_MON::DEATH;
    // The summoner takes its copies with it; each gets its own Death_Now. Entries whose copy is
    // already gone are skipped. The effect appears at the summon point of the same index, or at
    // the summoner's place when there is no such point.
    for (size_t i = 0; i < NOW_MAKE_MONSTER.size(); ++i) {
        eh::GameObject* copy = NOW_MAKE_MONSTER[i].get();
        if (!copy) continue;
        battle::Send(*copy, battle_msg::Death_Now);
        if (items) {
            const eh::GameObject* point = i < POS_MAKE_MONSTER.size() ? POS_MAKE_MONSTER[i].get() : nullptr;
            items->Make_FX_Make(0, point ? point->transform().position() : p, q);
        }
    }
    // The dead body stays for 4.5 seconds before the whole object is destroyed.
    start_routine(Remove_Later(4.5f));
}

eh::Routine Enemy_Control::Remove_Later(float seconds) {
    co_await eh::WaitSeconds{seconds};
    // This destroys the object the routine belongs to, so it has to stay the last step.
    engine().destroy(&game_object());
}

void Enemy_Control::Drop_Item() {
    const eh::Vec3 p = transform().position();
    // Gold and experience are paid before the check below, so they come even when the rules object
    // or the item manager is absent.
    enemy_reports::Pay(DropGold, DropExp, BOSS, p);

    const DataBaseScript* db = DataBaseScript::instance.get();
    ItemManager* items = ItemManager::instance.get();
    if (!db || !items) return;
    const Event_Main* events = Event_Main::instance.get();
    monster_rules::DropNumbers m;
    m.boss = BOSS;
    m.copy = Copy_Enemy;
    m.static_drop = Bool_Static_Drop_Item;
    m.static_material = Index_Drop_Material;
    m.static_percent = Persent_Static_Drop_Item;
    m.monster_index = INDEX_MONSTER;
    m.soul_percent = Drop_Soul_Persent;
    // Without an Event_Main instance the event counts as off and its material falls back to 1.
    m.event_on = events && events->ON_Event_Drop_Material;
    m.event_material = events ? events->Index_Drop_Material : 1;
    // Roll_Drops receives functions instead of finished values, so it decides itself which draws
    // to make and how often. The captured db was checked above.
    monster_rules::DropDraws d;
    d.roll = Roll;
    d.normal_material = [db] { return db->Get_Drop_Normal_Material_Index(); };
    d.normal_potion = [db] { return db->Get_Drop_Normal_Potion_Index(); };
    // Both ends belong to the range, so the index is one of 56, 57, 58, 59 or 60.
    d.rare_material = [] { return eh::Random::RangeInclusive(56, 60); };
    d.bonus = [db](float chance) { return db->Get_Plus_Value_Drop_Item_Total(chance); };
    d.base = [db](int kind, int etc) { return db->Get_Normal_Drop_Persent_Item(kind, etc); };
    // One death can yield several drops; they all start from the monster's position.
    for (const monster_rules::Drop& drop : monster_rules::Roll_Drops(m, d)) {
        switch (drop.kind) {
            case monster_rules::Drop::Material: items->Drop_Material(drop.index, p); break;
            case monster_rules::Drop::Potion: items->Drop_Potion(drop.index, p); break;
            case monster_rules::Drop::Soul: items->Drop_Soul(drop.index, p); break;
        }
    }
}
