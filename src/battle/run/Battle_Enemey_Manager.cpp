/*
 * Turns the mode and stage keys into one running dungeon stage. on_awake reads the keys, start
 * builds the stage's set-up from the tables or has the run controller send the player back, and
 * Set_Dungeon_Data copies that set-up into this object and the controller, rolls the drops and
 * starts the routine that spawns the monsters. The tutorial can sit between start and
 * Set_Dungeon_Data; started_ then makes sure the run is set up once. From the spawn on, update
 * reads the boss's own fields every frame and writes them to the bars, so nothing here keeps a
 * second copy of its health or time.
 */
#include "battle/run/Battle_Enemey_Manager.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_messages.h"
#include "battle/effects/ItemManager.h"
#include "battle/monsters/Enemy_Control.h"
#include "battle/monsters/monster_roster.h"
#include "battle/run/GameScript_Battle.h"
#include "battle/run/run_drops.h"
#include "data/data_manager.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "frontend/popups/EffectManager.h"
#include "data/tables/DataTableManager.h"
#include "frontend/screens/Screen.h"
#include "frontend/widgets/part_setters.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/random/random.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

constexpr const char* kFirstDungeonTutorialSeenKey = "TUTO_SEEN_FIRST_DUNGEON";

using part::Show;

// The number source handed to run_drops, on the same 0 to 100 scale as the drop percentages.
float Draw_Percent() { return eh::Random::Range(0.0f, 100.0f); }

}  // namespace

// ---------------------------------------------------------------- binding

void Battle_Enemey_Manager::Bind(Screen& screen) {
    auto label = [&](const char* name) { return eh::Ref<eh::Label>(screen.widget<eh::Label>(name, kName)); };
    auto sprite = [&](const char* name) { return eh::Ref<eh::Sprite>(screen.widget<eh::Sprite>(name, kName)); };
    Label_Now_Dungeon = label("Label_Now_Dungeon");
    Label_Now_Dungeon_Clear = label("Label_Now_Dungeon_Clear");
    Label_Boss_Hp = label("Label_Boss_Hp");
    Label_Boss_Time = label("Label_Boss_Time");
    Label_Boss_Damage = label("Label_Boss_Damage");
    ACTIVE_BOSS_BAR = screen.object("ACTIVE_BOSS_BAR", kName);
    OB_BOSS_HP = screen.object("OB_BOSS_HP", kName);
    OB_BOSS_DAMAGE = screen.object("OB_BOSS_DAMAGE", kName);
    Bar_Boss_Hp = sprite("Bar_Boss_Hp");
    Bar_Boss_Hp_white = sprite("Bar_Boss_Hp_white");
    Bar_Boss_Time = sprite("Bar_Boss_Time");
    const std::vector<eh::GameObject*> icons = screen.list("UI_OB_DEBUFFS", kName, kConditions);
    // The slot number is also the condition number: Stream_Buff_Debuff shows icon i for the boss's
    // BOOL_CONDITION[i], so the screen's list must keep that order. The fill sprite is found by
    // the icon's own name with "_Fill" added, so renaming an icon means renaming its fill too.
    for (size_t i = 0; i < icons.size() && i < UI_OB_DEBUFFS.size(); ++i) {
        UI_OB_DEBUFFS[i] = icons[i];
        Sprite_Alpha_DeBuffs[i] = screen.widget<eh::Sprite>(icons[i]->name() + "_Fill", kName);
    }
    // The icons pack from where the screen puts the first.
    if (eh::GameObject* first = UI_OB_DEBUFFS[0].get()) Pos_Buff = first->transform().local_position();
}

// ---------------------------------------------------------------- life

void Battle_Enemey_Manager::on_awake() {
    // The hooks installed before are kept, because on_destroy has to put them back.
    replaced_hooks_ = Popup_Hooks::Install(&hooks_);
    // A missing key reads as 0, which is no dungeon mode, so a scene opened without a hand-off
    // ends as a refused stage instead of running stage 1 by accident.
    Now_Mode = eh::Prefs::GetInt("GAME_MODE", 0);
    Now_Stage = eh::Prefs::GetInt("GAME_STAGE", 0);
}

void Battle_Enemey_Manager::start() {
    if (const DataTableManager* tables = DataTableManager::Instance.get()) {
        String_Sec = tables->GetLanguageData(250);
        setup_ = Dungeon_Stage_Setup(Now_Mode, Now_Stage, *tables, &problem_);
    } else {
        problem_ = "the battle scene has no tables";
    }
    // Every monster of the stage must have its template (a downloaded table could name one
    // the roster lacks).
    if (setup_) {
        std::vector<std::string> needed{Monster_Roster::Boss_Template(setup_->boss)};
        // Companions are required only where Wait_Make_Boss would make them: in a stage with
        // normal monsters, and no further than the scene has spawn points. A bad index beyond the
        // last point therefore does not refuse the stage.
        if (setup_->with_normal)
            for (size_t i = 0; i < Pos_Enemy.size() && i < setup_->enemies.size(); ++i)
                needed.push_back(Monster_Roster::Monster_Template(setup_->enemies[i]));
        for (const std::string& name : needed)
            if (!engine().has_template(name)) {
                problem_ = "mode " + std::to_string(Now_Mode) + " stage " + std::to_string(Now_Stage) + " names " + name +
                           ", which the roster lacks";
                // Emptying the set-up is what turns the stage into a refused one, both for
                // Stage_Ok and for the test further down. The search stops at the first missing
                // template, so the problem text names just that one.
                setup_.reset();
                break;
            }
    }
    // Runs for a refused stage as well, so the name labels are written before the player is sent
    // back.
    SetUI_Dungeon();
    Show(ACTIVE_BOSS_BAR.get(), false);
    if (!setup_) {
        if (GameScript_Battle* battle = GameScript_Battle::instance.get()) battle->Leave_Bad_Stage(problem_);
        return;
    }
    SETUI_Start_Mode();
    // When the tutorial opens, nothing more happens here; its closing calls Start_Dungeon through
    // the hooks, and that makes the same Set_Dungeon_Data call.
    if (!Check_Tutorial_Exist()) Set_Dungeon_Data(Now_Mode, Now_Stage);
}

void Battle_Enemey_Manager::update() { SetUI_Stream(); }

void Battle_Enemey_Manager::on_destroy() {
    // Puts the old hooks back only while this object's own are still installed. If another owner
    // has installed its hooks since, they stay untouched.
    if (Popup_Hooks::Installed() && &Popup_Hooks::Get() == &hooks_) Popup_Hooks::Install(replaced_hooks_);
}

// ---------------------------------------------------------------- set-up

void Battle_Enemey_Manager::SetUI_Dungeon() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    const std::string name = rules ? rules->Get_String_Name_Dungeon(Now_Mode, Now_Stage, true) : std::string();
    if (eh::Label* l = Label_Now_Dungeon.get()) l->set_text(name);
    if (eh::Label* l = Label_Now_Dungeon_Clear.get()) l->set_text(name);
}

void Battle_Enemey_Manager::SETUI_Start_Mode() {
    if (Now_Mode < game_mode::kFirstDungeon || Now_Mode > game_mode::kLastDungeon) return;
    // The chest mode is scored by damage, so its running total takes the place of the health
    // readout. SetUI_Stream writes both labels in either case; only this choice decides which one
    // is seen.
    const bool chest = Now_Mode == game_mode::Treasure_Guardian;
    Show(OB_BOSS_DAMAGE.get(), chest);
    Show(OB_BOSS_HP.get(), !chest);
}

bool Battle_Enemey_Manager::Check_Tutorial_Exist() {
    if (Now_Mode != game_mode::Cinder_Depths || Now_Stage != 1) return false;
    DataManager* owner = DataManager::Instance();
    // Without a save record the tutorial is passed over and the run starts straight away.
    if (!owner || rules::Entry(owner->gameData.Bool_Charm, 1)) return false;
    // Shown once on this device, not at every entry.
    if (eh::Prefs::GetInt(kFirstDungeonTutorialSeenKey) != 0) return false;
    EffectManager* fx = EffectManager::instance.get();
    if (!fx) return false;  // no popup service: nothing would ever start the run
    fx->SystemMessage_Tuto_Ingame_View(0);
    // Written as soon as the tutorial opens, not when it closes, so leaving the battle halfway
    // through still counts as having seen it.
    eh::Prefs::SetInt(kFirstDungeonTutorialSeenKey, 1);
    return true;
}

void Battle_Enemey_Manager::Start_Dungeon() { Set_Dungeon_Data(Now_Mode, Now_Stage); }

void Battle_Enemey_Manager::Set_Dungeon_Data(int game_mode, int stage) {
    if (started_) return;  // one run per scene
    // The set-up found at the start is reused when the arguments name the current stage; another
    // pair is looked up afresh. started_ is set only after a set-up has been found, so a call for
    // a stage that does not exist leaves the run free to start later.
    std::optional<Stage_Setup> s = setup_;
    if (game_mode != Now_Mode || stage != Now_Stage) {
        const DataTableManager* tables = DataTableManager::Instance.get();
        s = tables ? Dungeon_Stage_Setup(game_mode, stage, *tables) : std::nullopt;
    }
    if (!s) return;
    started_ = true;
    GameScript_Battle* battle = GameScript_Battle::instance.get();
    const DataBaseScript* rules = DataBaseScript::instance.get();
    // Relies on Dungeon_Stage_Setup giving a value only for a mode that Find_Dungeon_Mode knows.
    const Dungeon_Mode& mode = *Find_Dungeon_Mode(game_mode);

    // 1-2: the monsters, their levels, the boss and its time, then the banner; the fixed
    // rewards and the drops.
    All_Reset_Default_Data();
    // Wait_Make_Boss reads these members after its delay, not the set-up, so they have to be
    // filled before Make_Boss starts it.
    With_Noraml_Enemy = s->with_normal;
    enemy_indexs = s->enemies;
    boss_index = s->boss;
    now_enemy_lv = s->enemy_lv;
    now_boss_lv = s->boss_lv;
    time_limit = s->time_limit;
    Make_Boss();
    if (battle) {
        // Assigned after All_Reset_Default_Data, which would otherwise zero them. They are
        // starting values: gold and experience reported during the fight are added on top.
        battle->GET_EXP = s->exp;
        battle->GET_GOLD = s->gold;
        battle->GET_RUBY = s->ruby;
        battle->GET_BCOIN = s->bcoin;
        battle->GET_BLACKGEM = s->black_gem;
        battle->DROP_SP_MAT_INDEX = s->sp_material.index;
    }
    Persent_Sp_Material = s->sp_material.percent;
    Drop_Type_Eq_1 = s->drop_1.type, Drop_Index_Eq_1 = s->drop_1.index, Persent_Eq_1 = s->drop_1.percent;
    Drop_Type_Eq_2 = s->drop_2.type, Drop_Index_Eq_2 = s->drop_2.index, Persent_Eq_2 = s->drop_2.percent;
    // The first stages of the first two modes give their first item for certain until owned.
    if (stage <= mode.first_drop_sure_to && rules && !rules->Get_Now_Eq_Bool(Drop_Type_Eq_1, Drop_Index_Eq_1))
        Persent_Eq_1 = 100;

    // 3-7: the three rolls, once.
    Bool_Already_Have_Eq_1 = rules && rules->Get_Now_Eq_Bool(Drop_Type_Eq_1, Drop_Index_Eq_1);
    Bool_Already_Have_Eq_2 = rules && rules->Get_Now_Eq_Bool(Drop_Type_Eq_2, Drop_Index_Eq_2);
    // Roll takes its percentages from a Stage_Setup, so the first drop's chance, perhaps raised to
    // 100 above, is written into a copy. A table value of 10 is then rolled as 100, while Setup()
    // still reports 10.
    Stage_Setup rolled_from = *s;
    rolled_from.drop_1.percent = Persent_Eq_1;
    // The drop bonus goes in as a function that gives the percentage back unchanged when the rules
    // are absent. The rolls happen here, before the fight, so how the fight goes cannot change
    // them.
    const run_drops::Rolled r = run_drops::Roll(
        rolled_from, Bool_Already_Have_Eq_2,
        [rules](float p) { return rules ? rules->Get_Plus_Value_Drop_Item_Total(p) : p; }, Draw_Percent);
    Bool_Drop_Sp_Material = r.sp_material;
    if (battle) {
        // An index of 0 means no drop; the controller tests the index, not the type, before it
        // drops or grants anything.
        battle->GET_EQ_1_TYPE = r.drop_1.type;
        battle->GET_EQ_1_INDEX = r.drop_1.index;
        battle->GET_EQ_2_TYPE = r.drop_2.type;
        battle->GET_EQ_2_INDEX = r.drop_2.index;
    }
}

// The warning shows at once, while the boss itself comes only after the routine's delay.
void Battle_Enemey_Manager::Make_Boss() {
    if (EffectManager* fx = EffectManager::instance.get()) fx->Sys_Waring_Boss(Now_Mode);
    start_routine(Wait_Make_Boss());
}

int Battle_Enemey_Manager::Get_Drop_Lower_Item(int maxium_numb, float persent_drop) {
    return run_drops::Get_Drop_Lower_Item(maxium_numb, persent_drop, Draw_Percent);
}

// The effect and the monster share one position, the world's origin if the spawn point is missing.
// The result can be null, so callers test it before sending messages.
eh::GameObject* Battle_Enemey_Manager::Spawn(const std::string& template_name, eh::GameObject* at, int effect) {
    const eh::Vec3 p = at ? at->transform().position() : eh::Vec3{};
    if (ItemManager* items = ItemManager::instance.get()) items->Make_FX_Make(effect, p, eh::Quat{});
    return engine().instantiate(template_name, p, eh::Quat{});
}

eh::Routine Battle_Enemey_Manager::Wait_Make_Boss() {
    co_await eh::WaitSeconds{kBoss_Delay};
    eh::GameObject* boss = Spawn(Monster_Roster::Boss_Template(boss_index), Pos_Boss.get(), kBoss_Spawn_Effect);
    INS_BOSS_NOW = boss;
    // Stays empty if the boss could not be made, and SetUI_Stream then keeps the boss bar hidden.
    INS_BOSS_SCRIPT = boss ? boss->get_component<Enemy_Control>() : nullptr;
    if (boss) {
        battle::Send(*boss, battle_msg::Set_Dungeon_Monster);
        battle::Send(*boss, battle_msg::Init_Enemy_Data, int32_t{now_boss_lv});
        // Only the boss is given the time limit; its Now_Timer and time_size are what the time
        // label and bar read back.
        battle::Send(*boss, battle_msg::to_timer, time_limit);
    }
    if (!With_Noraml_Enemy) co_return;
    // The scene decides how many points there are, while the arrays hold five. Three points give
    // three companions, and a sixth point would be ignored instead of indexing past enemy_indexs.
    const size_t points = std::min(Pos_Enemy.size(), INS_ENEMY_NOW.size());
    for (size_t i = 0; i < points; ++i) {
        eh::GameObject* m = Spawn(Monster_Roster::Monster_Template(enemy_indexs[i]), Pos_Enemy[i].get(), kEnemy_Spawn_Effect);
        INS_ENEMY_NOW[i] = m;
        if (!m) continue;
        battle::Send(*m, battle_msg::Set_Dungeon_Monster);
        battle::Send(*m, battle_msg::Init_Enemy_Data, int32_t{now_enemy_lv});
    }
}

void Battle_Enemey_Manager::All_Death_Enemy() {
    const size_t points = std::min(Pos_Enemy.size(), INS_ENEMY_NOW.size());
    // Slots whose companion was never made or no longer exists are skipped.
    for (size_t i = 0; i < points; ++i)
        if (eh::GameObject* m = INS_ENEMY_NOW[i].get()) battle::Send(*m, battle_msg::Death_Now);
}

void Battle_Enemey_Manager::All_Reset_Default_Data() {
    GameScript_Battle* b = GameScript_Battle::instance.get();
    if (!b) return;
    // The black gems are not cleared here; Set_Dungeon_Data assigns them right after this call.
    b->GET_GOLD = b->GET_RUBY = b->GET_BCOIN = b->GET_EXP = 0;
    b->GET_MATERIAL.fill(0);
    b->GET_EQ_1_INDEX = b->GET_EQ_1_TYPE = b->GET_EQ_2_INDEX = b->GET_EQ_2_TYPE = 0;
}

// ---------------------------------------------------------------- the boss's bars

void Battle_Enemey_Manager::SetUI_Stream() {
    Enemy_Control* boss = INS_BOSS_SCRIPT.get();
    // Covers the wait before the boss is made as well as the time after it is gone. The bar comes
    // back by itself once both references are filled.
    if (!INS_BOSS_NOW.get() || !boss) {
        Show(ACTIVE_BOSS_BAR.get(), false);
        return;
    }
    Show(ACTIVE_BOSS_BAR.get(), true);
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (eh::Sprite* s = Bar_Boss_Hp.get()) s->set_fill_amount(boss->xsize);
    if (eh::Sprite* s = Bar_Boss_Hp_white.get()) s->set_fill_amount(boss->xsize_white);
    if (eh::Sprite* s = Bar_Boss_Time.get()) s->set_fill_amount(boss->time_size);
    if (rules) {
        if (eh::Label* l = Label_Boss_Hp.get())
            l->set_text(rules->Get_String_Number_Gold(boss->hp) + " / " + rules->Get_String_Number_Gold(boss->max_hp));
        if (eh::Label* l = Label_Boss_Damage.get()) {
            const GameScript_Battle* b = GameScript_Battle::instance.get();
            l->set_text(rules->Get_String_Number_Gold(b ? b->MAX_M5_TOTAL_DAMAGE : 0));
        }
    }
    // Cut towards zero: 12.9 shows as 12, and the last second shows as 0 while time still remains.
    if (eh::Label* l = Label_Boss_Time.get())
        l->set_text(std::to_string(static_cast<int>(std::trunc(boss->Now_Timer))) + String_Sec);
    Stream_Buff_Debuff();
}

void Battle_Enemey_Manager::Stream_Buff_Debuff() {
    const Enemy_Control* boss = INS_BOSS_SCRIPT.get();
    if (!boss) return;
    Numb_Buff = 0;
    for (size_t i = 0; i < UI_OB_DEBUFFS.size(); ++i) {
        eh::GameObject* icon = UI_OB_DEBUFFS[i].get();
        if (!icon) continue;
        if (!boss->BOOL_CONDITION[i]) {
            Show(icon, false);
            continue;
        }
        Show(icon, true);
        // Numb_Buff counts the icons shown so far, so hidden ones leave no gap. With conditions 0,
        // 3 and 4 active, the icons stand 0, 45 and 90 to the right of the first icon's place.
        icon->transform().set_local_position({Pos_Buff.x + kIcon_Step * static_cast<float>(Numb_Buff), Pos_Buff.y, Pos_Buff.z});
        const float full = boss->Max_Time_Debuff[i];
        // A longest time of 8 with a current value of 2 fills 1 - 2 / 8 = 0.75. A condition with
        // no longest time gets 0, which avoids dividing by zero.
        Float_Buff_Value = full > 0 ? 1 - boss->Stream_DEBuff[i] / full : 0;
        if (eh::Sprite* fill = Sprite_Alpha_DeBuffs[i].get()) fill->set_fill_amount(Float_Buff_Value);
        ++Numb_Buff;
    }
}
