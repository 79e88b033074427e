/*
 * Drives the hero through waking, stat loads and each frame, and keeps its scene objects in step
 * with its numbers. Starting and later reloads share GetPlayerData, which refreshes the range
 * ring, templates and special objects after the numbers they depend on. Joystick events arrive
 * through their own handlers and leave a velocity in totalMove with tweakedLastFrame set;
 * Update_Move spends it and clears the flag on a normal walking step, so a drag has to be reported
 * again to keep the hero going. The stream step runs first in a playing frame, so the later steps
 * see its bars and cool-downs.
 */
#include "battle/hero/Player_Control.h"

#include <algorithm>

#include "battle/battle_messages.h"
#include "battle/effects/ObjectPoolingManager_DMGText.h"
#include "battle/hero/Player_Alpha_Go.h"
#include "battle/hero/Touch_Joystick.h"
#include "battle/hero/hero_companions.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/state_main.h"
#include "frontend/widgets/part_setters.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/visual.h"
#include "platform/store/prefs.h"

namespace {

constexpr float kLungeSpeed = 10;       // units a second along the facing during a lunge
constexpr float kSnapHeight = 1;        // at or above it the hero is put back on the ground
constexpr float kFallOutHeight = -20;   // below it the fall-out check rescues the hero
// The target marker is parked here, far from the play area, instead of being hidden.
const eh::Vec3 kNoTarget{1000, 1000, 1000};

// A scene without a State_Main counts as running, so the hero still plays there.
bool Frozen() {
    const State_Main* s = State_Main::instance.get();
    return s && s->game_state != 0;
}

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

using part::Show;

}  // namespace

bool Player_Control::Auto_Play_On() { return Forced_Auto_Play || eh::Prefs::GetInt("auto_on") == 0; }

// ---------------------------------------------------------------- life cycle

const eh::MessageTable* Player_Control::messages() const {
    // Built once, on the first call, and shared by every hero. The three helpers add the handlers
    // of the damage, attack and skill sides to the same table.
    static const eh::MessageTable table = [] {
        auto b = eh::MessageTable::of<Player_Control>();
        battle::On(b, battle_msg::GetEnemyOb, &Player_Control::GetEnemyOb);
        Damage_Messages(b);
        Attack_Messages(b);
        Skill_Messages(b);
        return eh::MessageTable(b);
    }();
    return &table;
}

void Player_Control::on_awake() {
    bool_ing_shooting = false;
    IsAttacking = false;
    RollingBool = false;
    // A joystick already set by the scene is kept; the search is only the fallback.
    if (!joystick) joystick = engine().find_object_of_type<Touch_Joystick>();
    if (Touch_Joystick* j = joystick.get()) {
        moved_id_ = j->JoystickMovedEvent.subscribe([this](eh::Vec3 d) { JoystickMovedEventHandler(d); });
        lifted_id_ = j->FingerLiftedEvent.subscribe([this] { StopMoving(); });
        // The joystick actually subscribed to is kept apart from the public joystick reference, so
        // that on_destroy gives the ids back to the object that issued them even if that reference
        // has changed.
        subscribed_ = j;
    }
    characterController = game_object().get_component<eh::CharacterController>();
    mainCamera = eh::WorldCamera::main();
    // The physics value points down, so -9.81 becomes a fall speed of 9.81, which Update_Move
    // applies as a negative height velocity.
    gravity = -eh::PhysicsWorld::of(engine()).gravity().y;
    totalMove = {};
    tweakedLastFrame = false;
    Awake_Passive_Data();
}

void Player_Control::on_destroy() {
    // The handlers capture this hero, so they have to be removed before it goes. If no joystick
    // was found at wake there is nothing to undo.
    if (Touch_Joystick* j = subscribed_.get()) {
        j->JoystickMovedEvent.unsubscribe(moved_id_);
        j->FingerLiftedEvent.unsubscribe(lifted_id_);
    }
}

// The specials' values at wake are those of no special worn (the same reset as the specials').
void Player_Control::Awake_Passive_Data() { Reset_Special_Values(); }

void Player_Control::start() {
    P_FireRate_Stream = 0;  // the first attack waits a whole interval
    GetPlayerData(true);
    Start_Quality_Data();
}

void Player_Control::Start_Quality_Data() {
    // Blob shadows ("ShadowOn" not 0) or the look's own shadow.
    const bool blob = eh::Prefs::GetInt("ShadowOn") != 0;
    Show(OB_SHADOW, blob);
    // The two shadows exclude each other: the look casts its own exactly when the blob is hidden.
    if (eh::Visual* look = playerani.get()) look->set_shadow(!blob);
}

// ---------------------------------------------------------------- the stat load

void Player_Control::GetPlayerData(bool first) {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (!rules) {
        eh::log::error("Player_Control: no rules object in the scene; the hero keeps its numbers");
        return;
    }
    // Only the Hero_Stats part is assigned, so flags, scene references, targets and movement in
    // the rest of the object survive a reload. The hero itself is passed in as well, so the load
    // can carry over current values when first is false.
    static_cast<Hero_Stats&>(*this) = Load_Hero_Stats(rules::Record(), *rules, first, *this);
    Bool_Attack_Dash = true;
    Set_Potion_Uses();
    SetOB_Range();
    if (ItemManager* items = ItemManager::instance.get()) {
        // Slot 0 has no template here. A skill without one gets an empty template, so that of an
        // earlier load cannot linger.
        for (int k = 1; k < kHeroSkills; ++k) {
            const FxTemplate* t = items->Load_Active_Skill(k, skill_rare[k]);
            OB_SKILL[k] = t ? *t : FxTemplate{};
        }
        Bim = items->Load_Bim(WP_BULLECT_INDEX);
        // The slash pool is set up on the first load only; later loads just switch it to the new
        // weapon's slash.
        if (ObjectPoolingManager_DMGText* pools = ObjectPoolingManager_DMGText::instance.get()) {
            if (first)
                pools->Initialize_Slash(20, items->Load_Slash(WP_SLASH_INDEX).name, WP_SLASH_INDEX);
            else
                pools->Slash_Change(WP_SLASH_INDEX);
        }
    }
    // The special objects follow the worn sword on every load, so a circle or a drone of a
    // sword no longer worn does not stay out.
    SetOn_SP_OB();
    Set_Look_And_Companions();
}

void Player_Control::Set_Chanage_Data() { GetPlayerData(false); }

void Player_Control::Set_Weapon_Sp(int key, int star) {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    // The Hero_Stats overload changes the numbers, and the objects are refreshed only when it
    // returns true.
    if (rules && Hero_Stats::Set_Weapon_Sp(*rules, key, star)) SetOn_SP_OB();
}

void Player_Control::SetOn_SP_OB() {
    // Everything is hidden first, so only what the current flags ask for remains. The order of the
    // flags below must match slots 7 to 13: Bool_SP_ELF_ICE is entry 5 and so shows slot 12.
    for (const auto& o : SP_WEAPON_PASSIVE) Show(o, false);
    const bool on[] = {Bool_SP_SWORD_CIRCLE_FIRE, Bool_SP_SWORD_CIRCLE_ICE, Bool_SP_SWORD_CIRCLE_ELECT,
                       Bool_SP_SWORD_CIRCLE_POISON, Bool_SP_ELF_FIRE, Bool_SP_ELF_ICE, Bool_SP_ELF_ELECT};
    for (int i = 0; i < 7; ++i)
        if (on[i]) Show(SP_WEAPON_PASSIVE[7 + i], true);
    Show(SP_WEAPON_PASSIVE[14], IsUndead);
}

void Player_Control::SetOB_Range() {
    // The ring is scaled to 1.2 times the range in its plane: a range of 5 gives 6 by 6, with the
    // third axis left at 1.
    if (eh::GameObject* ring = OB_RANGE_SCALE.get()) ring->transform().set_local_scale({1.2f * AT_RANGE, 1.2f * AT_RANGE, 1});
}

void Player_Control::Set_Potion_Uses() {
    // One potion per drink is the fallback without rules. Only slot 0 can take more; the other
    // three stay at 1.
    int uses = 1;
    if (const DataBaseScript* rules = DataBaseScript::instance.get())
        uses = rules->Get_Red_Potion_Uses(eh::Prefs::GetInt("potion_uses"));
    RedPotion_One_Uses = uses;
    Potion_Uses = {uses, 1, 1, 1};
}

// ---------------------------------------------------------------- the frame

void Player_Control::update() {
    const float dt = eh::Time::delta();
    // While frozen the walking effect is switched off and the timers of the playing branch stand
    // still, so cool-downs and buffs resume where they were.
    if (Frozen()) {
        Walk_Effect(false);
    } else if (!IsDead) {
        Update_Stream(dt);
        Update_State_Buff();
        Update_Move(dt);
        Update_Attack();
        if (eh::GameObject* marker = ArrowOb.get()) {
            eh::GameObject* target = EnemyOb.get();
            // The marker needs both EnemyOb and TriggerOb; if either is empty it goes to the
            // parking place.
            marker->transform().set_position(target && TriggerOb ? target->transform().position() : kNoTarget);
        }
        Update_Skilling();
        // The held button comes after Update_Attack, so the attack interval has already advanced
        // for this frame.
        if (eh::Input::get().button_held("Button_Attack") && !Auto_Play_On()) toattack_btn();
        Update_Standing_Wait();
    }
    Update_Always(dt);
}

void Player_Control::Update_Standing_Wait() {
    if (!IsAttacking) return;
    IsAttacking_Stream -= eh::Time::delta();
    // Below zero ends the lock, which is why the joystick handler can cancel it by writing -1:
    // this step then ends it whatever the frame time.
    if (IsAttacking_Stream < 0) {
        IsAttacking_Stream = 0;
        IsAttacking = false;
    }
}

void Player_Control::Update_Stream(float dt) {
    if (AT_NUMB_Time > 0) AT_NUMB_Time -= dt;

    // SP fills at five times the charge speed: at speed 1 and a maximum of 100 an empty bar takes
    // 20 s.
    P_Sp_Now = std::min(P_Sp_Now + dt * P_Sp_Charge_Speed * 5, static_cast<float>(P_Sp_Max));
    Float_Mp = P_Sp_Max > 0 ? Clamp01(P_Sp_Now / static_cast<float>(P_Sp_Max)) : 0;

    Show(SP_WEAPON_PASSIVE[14], IsUndead);

    Update_Hp_Bars(dt);

    for (int p = 0; p < kHeroPotions; ++p) {
        // Cool-downs count up to their full length. The last step may pass it, as 9.99 + 0.02 =
        // 10.01 for 10 s, and is trimmed a frame later, so readiness has to be tested with >= and
        // not with equality.
        if (Potion_Cooltime_Stream[p] < Potion_Cooltime[p])
            Potion_Cooltime_Stream[p] += dt;
        else
            Potion_Cooltime_Stream[p] = Potion_Cooltime[p];
        // The flag follows the time as it stood before this frame's step, so it goes off one frame
        // after the time has run out.
        if (Potion_Duration_Stream[p] > 0) {
            Potion_In_Using[p] = true;
            Potion_Duration_Stream[p] -= dt;
        } else {
            Potion_Duration_Stream[p] = 0;
            Potion_In_Using[p] = false;
        }
    }
    // Here the speed scales the time: at speed 2 a 10 s skill is ready after 5 s.
    for (int k = 0; k < kHeroSkills; ++k) {
        if (Skill_Cooltime_Stream[k] < Skill_Cooltime[k])
            Skill_Cooltime_Stream[k] += dt * Skill_Cooltime_Speed;
        else
            Skill_Cooltime_Stream[k] = Skill_Cooltime[k];
    }

    // The automatic potions (the drink itself comes with the potions' own work).
    if (eh::Prefs::GetInt("AutoPotion") == 1 && Float_Hp <= eh::Prefs::GetFloat("Potion_float")) topotion_use(0);
    // Slots 2 and 3 are drunk whenever they are ready, so this test keeps them from being taken
    // again while still in effect. Slot 0 is decided by the HP share instead, which Update_Hp_Bars
    // has just brought up to date.
    const auto ready = [&](int p) {
        return !Potion_In_Using[p] && Potion_Have[p] >= 1 && Potion_Cooltime_Stream[p] >= Potion_Cooltime[p];
    };
    if (eh::Prefs::GetInt("AutoPotion_green") == 1 && ready(2)) topotion_use(2);
    if (eh::Prefs::GetInt("AutoPotion_pupple") == 1 && ready(3)) topotion_use(3);

    // Healing comes after the bars, so HP gained here shows in them on the next frame.
    Update_Auto_Healing();
}

void Player_Control::Update_Move(float dt) {
    eh::Transform& t = transform();
    eh::CharacterController* cc = characterController.get();
    const auto move = [&](eh::Vec3 motion) {
        if (cc)
            cc->move(motion);
        else
            t.translate(motion);
    };
    // A lunge takes over the whole step: drag, automatic walking and falling are passed over until
    // meleefwd is cleared. At 10 units a second a 0.02 s frame moves the hero 0.2.
    if (meleefwd && Bool_Attack_Dash) {
        const eh::Vec3 facing = t.forward().flat().normalized();
        move(facing * (kLungeSpeed * dt));
        totalMove = facing;
        if (eh::Visual* look = playerani.get(); look && look->state() != "Idle" && !Attack_Look_Held())
            look->set_state("Idle");
        Walk_Effect(false);
        IsWalking = false;
    } else {
        // Without a fresh drag the old velocity is dropped, so the hero stops instead of sliding
        // on. Automatic play may then set its own velocity below.
        if (!tweakedLastFrame) {
            totalMove = {};
            IsWalking = false;
        }
        const Player_Alpha_Go* autoplay = Player_Alpha_Go::instance.get();
        if (Auto_Play_On() && autoplay && autoplay->followState == Player_Alpha_Go::Moving)
            totalMove = t.forward().flat().normalized() * (runSpeed * Move_Factor());
        // In the air the hero falls at a constant speed; on the ground the height of the
        // velocity stays as it was.
        if (!cc || !cc->is_grounded()) totalMove.y = -gravity;
        move(totalMove * dt);
        // Height is left out, so a hero that is only falling shows Idle and no walking effect.
        const bool walking = totalMove.x != 0 || totalMove.z != 0;
        if (eh::Visual* look = playerani.get()) {
            const char* state = walking ? "Move" : "Idle";
            if (look->state() != state && !Attack_Look_Held()) look->set_state(state);
        }
        Walk_Effect(walking);
        IsWalking = walking;
        tweakedLastFrame = false;
    }
    // Pushed up (a knock-back, a lob landing on it): back on the ground in the same frame.
    if (t.position().y >= kSnapHeight) {
        // Only the height is reset; the place on the ground is kept. A height of 1.2 goes to 0 at
        // once, while 0.9 is left to the normal fall.
        const eh::Vec3 local = t.local_position();
        t.set_local_position({local.x, 0, local.z});
    }
}

// The health bar and its trailing white bar, which runs down to the health left: alive, and
// after death too, so a fallen hero's trail empties instead of standing where the blow found it.
void Player_Control::Update_Hp_Bars(float dt) {
    const float max_hp = static_cast<float>(P_Max_Hp);
    Float_Hp = P_Max_Hp > 0 ? Clamp01(static_cast<float>(P_Hp) / max_hp) : 0;
    // The white bar loses half the max HP a second: after a blow from 1000 to 400 of 1000 it falls
    // by 500 a second and catches up in 1.2 s. A heal above it lifts it to the HP at once.
    one_tick_white = static_cast<float>(P_Max_Hp / 2);
    if (P_Hp_White > static_cast<float>(P_Hp))
        P_Hp_White -= dt * one_tick_white;
    else
        P_Hp_White = static_cast<float>(P_Hp);
    P_Hp_White = std::max(P_Hp_White, 0.0f);
    Float_Hp_White = P_Max_Hp > 0 ? Clamp01(P_Hp_White / max_hp) : 0;
}

void Player_Control::Update_Always(float dt) {
    // A living hero's bars are moved by Update_Stream, so this call is for the dead only;
    // otherwise the trail would run at double speed.
    if (IsDead) Update_Hp_Bars(dt);
    if (!Bool_SeeEnemy) {
        // The timer runs only while no search is due, so the wait starts once the flag has been
        // cleared and a due search stays due until then.
        Stream_SeeEnemy_Time += dt;
        if (Stream_SeeEnemy_Time >= Max_SeeEnemy_Time) {
            Bool_SeeEnemy = true;
            Stream_SeeEnemy_Time = 0;
        }
    }
    Time_Stream_Check += dt;
    // The height is looked at once per Time_Max_Check, not each frame, so a falling hero may drop
    // well past the limit before it is rescued. Without a Pos_Manager it goes to the origin.
    if (Time_Stream_Check >= Time_Max_Check) {
        Time_Stream_Check = 0;
        if (transform().position().y < kFallOutHeight) {
            const Pos_Manager* start = Pos_Manager::instance.get();
            transform().set_position(start ? start->Start_Position() : eh::Vec3{});
            eh::log::info("Player_Control: fell out of the world; back at the start point");
        }
    }
}

void Player_Control::Walk_Effect(bool on) { Show(FX_WALK, on); }

bool Player_Control::Attack_Look_Held() const { return engine().clock().time < Attack_Look_Until; }

// ---------------------------------------------------------------- the joystick

void Player_Control::JoystickMovedEventHandler(eh::Vec3 drag) {
    // These events do not pass through update, so the frozen and dead checks are needed here too.
    if (Frozen() || IsDead) return;
    if (IsAttacking) {
        // The attack lock holds; in the automatic modes a drag ends it at once.
        if (eh::Prefs::GetInt("AUTO_MODE") > 0) IsAttacking_Stream = -1;
        return;
    }
    // The drag turned by the camera's yaw (the view's tilt is the projection's), on the
    // ground plane; its length does not matter.
    eh::Vec3 direction{drag.x, 0, drag.y};
    if (const eh::WorldCamera* cam = mainCamera.get()) direction = cam->transform().rotation().rotate(direction);
    direction = direction.flat().normalized();
    const float speed = runSpeed * Move_Factor();
    // With no turn from the camera, a drag of (3, 4) becomes the direction (0.6, 0.8), and at a
    // speed of 5 a velocity of 3 and 4. The height part is left to Update_Move.
    totalMove.x = direction.x * speed;
    totalMove.z = direction.z * speed;
    // During an attack's wind-up the hero can be moved but keeps its facing, so the drag does not
    // turn it away from its aim.
    if (!bool_ing_shooting) FaceMovementDirection(direction);
    tweakedLastFrame = true;
}

void Player_Control::JoystickMovedEventHandler_Aim(eh::Vec3 drag) {
    eh::Vec3 direction{drag.x, 0, drag.y};
    if (const eh::WorldCamera* cam = mainCamera.get()) direction = cam->transform().rotation().rotate(direction);
    FaceMovementDirection(direction.flat().normalized());
    tweakedLastFrame = true;
}

void Player_Control::StopMoving() { totalMove = {}; }

void Player_Control::FaceMovementDirection(eh::Vec3 direction) {
    // A unit direction passes, while one shorter than about 0.32 is ignored and the old facing
    // stays, so a zero drag does not turn the hero.
    if (direction.length_squared() > 0.1f) transform().set_rotation(eh::Quat::look_rotation(direction));
}

// Neither this state nor the one set in Skill_Passive_Ani is held: the next walking step of
// Update_Move puts Move or Idle back unless the attack look is still being held.
void Player_Control::Land_Ani() {
    if (eh::Visual* look = playerani.get()) look->set_state("Land");
}

void Player_Control::Skill_Passive_Ani() {
    if (eh::Visual* look = playerani.get()) look->set_state("Skill");
}

// ---------------------------------------------------------------- targets

void Player_Control::GetEnemyOb(eh::GameObject* monster) { EnemyOb = monster; }
