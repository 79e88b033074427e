/*
 * Runs the stages of the hunting ground. `Move_Stage` is the hub: it loads the chapter's row,
 * restarts the spawners with the stage's kind and level, and refreshes the label and arrows, in
 * that order because the later steps read what the earlier ones store. Kills raise a count that
 * fills the boss button, and the boss comes from a delayed routine whose references feed the bars
 * drawn in each update. `Bind` supplies the widgets, and most uses test them for null, so a
 * missing one just isn't drawn.
 */
#include "battle/field/Lobby_Enemey_Manager.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_messages.h"
#include "battle/effects/ItemManager.h"
#include "battle/field/EnemySpawner.h"
#include "battle/hero/Player_Control.h"
#include "battle/lobby_services.h"
#include "battle/monsters/Enemy_Control.h"
#include "data/data_manager.h"
#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/state_main.h"
#include "data/tables/DataTableManager.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/screens/Screen.h"
#include "frontend/widgets/part_setters.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/random/random.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

// Ids in the language table: the first begins the stage name, the second follows the boss's
// remaining seconds.
constexpr int kText_Hunting_Ground = 963;
constexpr int kText_Seconds = 250;
constexpr eh::Color kWhite{1, 1, 1, 1};
constexpr eh::Color kGreen{0, 1, 0, 1};
constexpr eh::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kConditionStep = 45;  // canvas pixels between the boss's condition icons

// Gives an empty string when the table isn't there or lacks the id, so callers can join the result
// without a test.
std::string Text(int id) {
    const DataTableManager* t = DataTableManager::Instance.get();
    return t && t->refLanguage.contains(id) ? t->GetLanguageData(id) : std::string();
}

// With no `State_Main` in the scene the gate counts as open, and the stage arrows still work.
bool Gate_Open() {
    const State_Main* s = State_Main::instance.get();
    return !s || s->UI_ACTIVE;
}

// Null while there is no data manager; callers test it before reading. The pointer is to the
// manager's own record, not a copy.
GameData* Record() {
    DataManager* owner = DataManager::Instance();
    return owner ? &owner->gameData : nullptr;
}

using part::Show;

// An index outside the list reads as 0. For the best stage of a chapter that means none, which
// closes both arrows.
int32_t Entry(const std::vector<int32_t>& a, int i) {
    return i >= 0 && static_cast<size_t>(i) < a.size() ? a[static_cast<size_t>(i)] : 0;
}

}  // namespace

// ---------------------------------------------------------------- binding

void Lobby_Enemey_Manager::Bind(Screen& screen) {
    // The three helpers look a widget up by name and pass `kName` along as the owner.
    auto label = [&](const char* name) { return eh::Ref<eh::Label>(screen.widget<eh::Label>(name, kName)); };
    auto sprite = [&](const char* name) { return eh::Ref<eh::Sprite>(screen.widget<eh::Sprite>(name, kName)); };
    auto object = [&](const char* name) { return eh::Ref<eh::GameObject>(screen.object(name, kName)); };
    Label_Now_Dungeon = label("Label_Now_Dungeon");
    Label_Now_Dungeon_Sleep = label("Label_Now_Dungeon_Sleep");
    const char* arrows[] = {"Btn_Stage_Next", "Btn_Stage_Previous"};
    for (size_t i = 0; i < 2; ++i) {
        Sprite_Right_Left[i] = sprite(arrows[i]);
        // The same name is looked up twice, as a sprite and as a button; `SetUI_Dungeon` prefers
        // the button when there is one.
        Collider_Right_Left[i] = screen.widget<eh::Button>(arrows[i], kName);
    }
    Label_Kill_Number = label("Label_Kill_Number");
    Bar_Boss_Btn = sprite("Bar_Boss_Btn");
    ACTIVE_BOSS_ON_GLOW = object("ACTIVE_BOSS_ON_GLOW");
    ACTIVE_BOSS_BAR = object("ACTIVE_BOSS_BAR");
    Bar_Boss_Hp = sprite("Bar_Boss_Hp");
    Bar_Boss_Hp_white = sprite("Bar_Boss_Hp_white");
    Bar_Boss_Time = sprite("Bar_Boss_Time");
    Label_Boss_Hp = label("Label_Boss_Hp");
    Label_Boss_Time = label("Label_Boss_Time");
    const std::vector<eh::GameObject*> icons = screen.list("UI_OB_DEBUFFS", kName, 10);
    const std::vector<eh::GameObject*> fills = screen.list("Sprite_Alpha_DeBuffs", kName, 10);
    // Lists shorter than ten leave the remaining entries null, and `Stream_Buff_Debuff` tests each
    // icon and fill before using it.
    for (size_t i = 0; i < 10; ++i) {
        UI_OB_DEBUFFS[i] = i < icons.size() ? icons[i] : nullptr;
        Sprite_Alpha_DeBuffs[i] = i < fills.size() && fills[i] ? fills[i]->get_component<eh::Sprite>() : nullptr;
    }
    // The row starts where the data puts its first icon.
    if (eh::GameObject* first = UI_OB_DEBUFFS[0].get()) Pos_Buff = first->transform().local_position();
}

// ---------------------------------------------------------------- life

void Lobby_Enemey_Manager::on_awake() {
    // The back pointer is set before the service is installed, because the drop calls go through
    // it without a null test.
    drops_.field = this;
    HuntingFieldServices::Install(&drops_);
    Spawners.clear();
    // The spawners are gathered once, so they must exist before this runs; one created later would
    // get no level, kind or start from `Set_Map`.
    for (EnemySpawner* s : engine().find_objects_of_type<EnemySpawner>()) Spawners.push_back(s);
}

// The tables load when the data core starts, so the field arms itself when it starts.
void Lobby_Enemey_Manager::start() {
    String_Sec = Text(kText_Seconds);
    if (const GameData* r = Record()) {
        Now_Chapter = r->Now_Lobby_Chapter;
        Now_Stage = r->Now_Lobby_Stage;
    }
    // A stored position outside the tables (an edited or damaged record) resumes at the
    // nearest one there is.
    const DataBaseScript* rules = DataBaseScript::instance.get();
    // At least 1 even without rules or with an empty table, so the clamp below has a valid range.
    const int last_chapter = std::max(1, rules ? rules->Max_Dungeon_Stage(game_mode::Hunting_Ground) : 1);
    // A chapter beyond the table resumes at the best chapter reached (within the table), so the
    // next save raises no best the hero never reached.
    if (Now_Chapter > last_chapter) {
        const GameData* r = Record();
        // With a table of 20 chapters, a stored chapter 40 and a best of 12, the field resumes at
        // 12. A best of 25 would be cut to 20 by the clamp that follows.
        const int best = r && !r->Max_Dungeon_Clear.empty() ? r->Max_Dungeon_Clear[game_mode::Hunting_Ground] : 1;
        Now_Chapter = best;
    }
    Now_Chapter = std::clamp(Now_Chapter, 1, last_chapter);
    // Passing the stored stage through `Move_Stage` also clamps it to 1..10, loads the row and
    // arms the spawners.
    Move_Stage(Now_Stage);
    SetUI_Boss_Btn();
    // The lobby music comes with the music switches.
}

void Lobby_Enemey_Manager::update() { SetUI_Stream(); }

void Lobby_Enemey_Manager::on_destroy() {
    // The service is withdrawn only if it is still this field's own. If another field has
    // installed itself meanwhile, its service must stay; if this one stayed installed, it would
    // point into a destroyed object.
    if (HuntingFieldServices::Installed() && &HuntingFieldServices::Get() == &drops_)
        HuntingFieldServices::Install(nullptr);
}

const eh::MessageTable* Lobby_Enemey_Manager::messages() const {
    // Static, so the table is built on the first call and the returned pointer stays valid
    // afterwards.
    static const eh::MessageTable table = eh::MessageTable::of<Lobby_Enemey_Manager>()
                                              .on("toright_stage", &Lobby_Enemey_Manager::toright_stage)
                                              .on("toleft_stage", &Lobby_Enemey_Manager::toleft_stage);
    return &table;
}

// ---------------------------------------------------------------- stages

bool Lobby_Enemey_Manager::Reachable(int chapter, int stage) const {
    const GameData* r = Record();
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (!r || !rules) return false;
    const int last = std::max(1, rules->Max_Dungeon_Stage(game_mode::Hunting_Ground));
    // A record with no list counts as chapter 1 reached, and the clamp below keeps the best inside
    // the table.
    const int reached = r->Max_Dungeon_Clear.empty() ? 1 : r->Max_Dungeon_Clear[game_mode::Hunting_Ground];
    const int best = std::clamp(reached, 1, last);
    if (chapter < 1 || chapter > best || stage < 1 || stage > kStages) return false;
    // Chapters before the best one are open in all ten stages. With a best of chapter 5, stage 3,
    // the pair 4-10 is reachable, 5-3 is too, and 5-4 is not.
    if (chapter < best) return true;
    const auto& stages = r->Max_Stage_in_Chapter_Clear_New;
    // The list is indexed by the chapter number itself; a chapter it doesn't hold counts as stage
    // 1 reached.
    const int best_stage = static_cast<size_t>(chapter) < stages.size() ? stages[static_cast<size_t>(chapter)] : 1;
    return stage <= std::max(1, best_stage);
}

void Lobby_Enemey_Manager::Move_Stage(int stage) {
    // The kinds and levels must be loaded before `Set_Map`, which hands them to the spawners. The
    // chapter is taken from `Now_Chapter`, so a caller changing chapter sets that first.
    Now_Stage = std::clamp(stage, 1, kStages);
    Set_Enemys_Indexs(Now_Chapter, Now_Stage);
    Set_Map(Now_Stage);
    SetUI_Dungeon();
}

void Lobby_Enemey_Manager::Set_Enemys_Indexs(int chapter, int stage) {
    const DataTableManager* tables = DataTableManager::Instance.get();
    const RefStage* row = tables ? tables->refStage.find(chapter) : nullptr;
    // Without a row the kinds, levels, quota and drops keep their previous values.
    if (!row) {
        eh::log::error("Lobby_Enemey_Manager: the stage table has no chapter " + std::to_string(chapter));
        return;
    }
    const int32_t kinds[] = {row->STAGE_M1, row->STAGE_M2, row->STAGE_M3, row->STAGE_M4, row->STAGE_M5,
                             row->STAGE_M6, row->STAGE_M7, row->STAGE_M8, row->STAGE_M9, row->STAGE_M10};
    // Entry 0 is left unused so that the stage number can serve as the index.
    for (int s = 1; s <= kStages; ++s) enemy_indexs[static_cast<size_t>(s)] = kinds[s - 1];
    // The stage number multiplies the step, so stage 1 already adds one. With a base of 10 and a
    // step of 2, stage 3 gives level 16.
    now_enemy_lv = row->NORMAL_LV + stage * row->LV_UP;
    now_boss_lv = row->BOSS_LV + stage * row->LV_UP;
    Max_Kill_Enemy = row->KILL_ENEMY;
    now_drop_mat1_index = row->MATERIAL_INDEX;
    now_drop_mat1_persent = row->MATERIAL_PERSENT;
    now_drop_mat2_index = row->MATERIAL_2_INDEX;
    now_drop_mat2_persent = row->MATERIAL_2_PERSENT;
    now_drop_eq_type = row->Drop_Eq_Type;
}

void Lobby_Enemey_Manager::Set_Map(int stage) {
    const int kind = enemy_indexs[static_cast<size_t>(std::clamp(stage, 1, kStages))];
    for (const auto& ref : Spawners) {
        EnemySpawner* s = ref.get();
        if (!s) continue;
        // The spawner gets its new level and kind before it is armed, so the next wave is the new
        // stage's. Emptying its slots matters as well: the wave clock doesn't run while an old
        // monster is counted live.
        s->OnActive = false;
        s->Set_Lv(now_enemy_lv);
        s->Set_Mon_Index(kind);
        s->Object_All_Destory();
        s->OnActive = true;
        s->Start_Spawner();
    }
    // Cleared after the old monsters are sent away, so the new stage starts from 0 whatever their
    // leaving set off.
    Now_Kill_Enemy = 0;
    SetUI_Boss_Btn();
    // The very first stage, 1 - 1, is entered without a banner.
    if (Now_Chapter != 1 || Now_Stage != 1)
        if (EffectManager* fx = EffectManager::instance.get())
            fx->SystemMessage(Stage_Name(), system_message_style::Notice);
}

std::string Lobby_Enemey_Manager::Stage_Name() const {
    return Text(kText_Hunting_Ground) + " " + std::to_string(Now_Chapter) + " - " + std::to_string(Now_Stage);
}

// The beaten stage's count goes with its monsters: a boss called from the banner that
// follows would be the last stage's again.
void Lobby_Enemey_Manager::Set_Map_All_Stop() {
    for (const auto& ref : Spawners)
        if (EnemySpawner* s = ref.get()) {
            // No wave comes after this until `Set_Map` switches the spawner on again.
            s->OnActive = false;
            s->Object_All_Destory();
        }
    Now_Kill_Enemy = 0;
    SetUI_Boss_Btn();
}

void Lobby_Enemey_Manager::SetUI_Dungeon() {
    const std::string name = Stage_Name();
    for (const auto& l : {Label_Now_Dungeon, Label_Now_Dungeon_Sleep})
        if (eh::Label* label = l.get()) label->set_text(name);
    // Refreshed before the arrows are worked out, since `Can_Move_To` reads it. Without a record
    // the last value stays.
    if (const GameData* r = Record()) Max_Cleared_Stage = Entry(r->Max_Stage_in_Chapter_Clear_New, Now_Chapter);
    // In stage 4 with a best of 4, stage 5 is refused and stage 3 allowed: the next arrow is grey,
    // the previous one green.
    const bool open[2] = {Can_Move_To(Now_Stage + 1), Can_Move_To(Now_Stage - 1)};
    for (size_t i = 0; i < 2; ++i) {
        // The sprite is tinted directly only when no button was bound under that name.
        if (eh::Button* b = Collider_Right_Left[i].get()) {
            b->set_default_color(open[i] ? kGreen : kGrey);
            b->set_interactable(open[i]);
        } else if (eh::Sprite* s = Sprite_Right_Left[i].get()) {
            s->set_color(open[i] ? kGreen : kGrey);
        }
    }
}

bool Lobby_Enemey_Manager::Can_Move_To(int stage) const {
    // The best stage may be stored above ten, so the smaller of the two is the limit.
    return stage >= 1 && stage <= std::min(kStages, Max_Cleared_Stage);
}

void Lobby_Enemey_Manager::toright_stage() {
    // The limits are tested again here because the call can come as a message, whatever the
    // button's state. Moving during a boss fight would restart the spawners and clear the count
    // under it.
    if (!Gate_Open() || LobbyServices::Get().IsBossBattle() || !Can_Move_To(Now_Stage + 1)) return;
    Move_Stage(Now_Stage + 1);
}

void Lobby_Enemey_Manager::toleft_stage() {
    if (!Gate_Open() || LobbyServices::Get().IsBossBattle() || !Can_Move_To(Now_Stage - 1)) return;
    Move_Stage(Now_Stage - 1);
}

// ---------------------------------------------------------------- kills and the boss

void Lobby_Enemey_Manager::Death_Enemy() {
    // The count may run past the quota. `Check_Auto_Boss` comes last, when this kill is already
    // counted and shown.
    Now_Kill_Enemy += 1;
    SetUI_Boss_Btn();
    LobbyServices::Get().Check_Auto_Boss();
}

void Lobby_Enemey_Manager::SetUI_Boss_Btn() {
    // A quota of 0 gives 0 instead of a division by zero, so such a stage never shows as full.
    // With 7 kills of 10 the bar stands at 0.7.
    float x = Max_Kill_Enemy > 0 && Now_Kill_Enemy > 0 ? static_cast<float>(Now_Kill_Enemy) / Max_Kill_Enemy : 0.0f;
    const bool full = x >= 1;
    if (eh::Label* l = Label_Kill_Number.get()) {
        l->set_text(std::to_string(Now_Kill_Enemy) + " / " + std::to_string(Max_Kill_Enemy));
        l->set_color(full ? kGreen : kWhite);
    }
    Show(ACTIVE_BOSS_ON_GLOW.get(), full);
    // The text keeps the true count, such as 12 / 10, while the bar stops at 1.
    if (full) x = 1;
    if (eh::Sprite* bar = Bar_Boss_Btn.get()) bar->set_fill_amount(x);
}

void Lobby_Enemey_Manager::Make_Boss() {
    // The warning shows no banner in sleep mode (the popup service skips it).
    if (EffectManager* fx = EffectManager::instance.get()) fx->Sys_Waring_Boss(game_mode::Hunting_Ground);
    // The spawn itself waits in a routine, so this returns at once and the boss references aren't
    // set yet.
    start_routine(Wait_Make_Boss());
}

eh::Routine Lobby_Enemey_Manager::Wait_Make_Boss() {
    co_await eh::WaitSeconds{kBossDelay};
    // Read after the wait, like the boss's level and the hero's point, so they are those of the
    // moment the boss appears.
    const int kind = enemy_indexs[static_cast<size_t>(std::clamp(Now_Stage, 1, kStages))];
    // Without a hero or a boss point, `Pos_Boss` keeps its last value, the origin at first.
    if (const Player_Control* hero = Player_Control::instance.get())
        if (const eh::GameObject* point = hero->POS_BOSS.get()) Pos_Boss = point->transform().position();
    // The rectangle lies on the ground: its y and h are z and depth. With x -19 and width 38, a
    // point at x 25 is brought back to 19.
    const eh::Rect& b = Field_Bounds;
    Pos_Boss.x = std::clamp(Pos_Boss.x, b.x, b.x + b.w);
    Pos_Boss.z = std::clamp(Pos_Boss.z, b.y, b.y + b.h);
    ItemManager* items = ItemManager::instance.get();
    eh::GameObject* boss = items ? items->Make_Enemy(kind, true, Pos_Boss) : nullptr;
    // Leaving here keeps the old boss references and sends no timer.
    if (!boss) {
        eh::log::error("Lobby_Enemey_Manager: no boss of kind " + std::to_string(kind) + " to spawn");
        co_return;
    }
    items->Make_FX_Make(4, Pos_Boss, eh::Quat{});
    // From here `SetUI_Stream` can find the boss; both references are needed before the bars show.
    INS_BOSS_NOW = boss;
    INS_BOSS_SCRIPT = boss->get_component<Enemy_Control>();
    // The boss gets the stage's boss level, then its time limit in seconds.
    battle::Send(*boss, battle_msg::Init_Enemy_Data, int32_t{now_boss_lv});
    battle::Send(*boss, battle_msg::to_timer, kBossSeconds);
}

// The boss bars follow the live boss while the fight runs; outside a fight they are hidden,
// so a beaten boss's bar does not stay up over the next stage.
void Lobby_Enemey_Manager::SetUI_Stream() {
    const eh::GameObject* boss = INS_BOSS_NOW.get();
    const Enemy_Control* m = INS_BOSS_SCRIPT.get();
    // The fight flag alone isn't enough: it can be on while the boss is still to come or already
    // destroyed, and the script is read directly below.
    const bool shown = LobbyServices::Get().IsBossBattle() && boss && !boss->destroyed() && m;
    Show(ACTIVE_BOSS_BAR.get(), shown);
    if (!shown) return;
    if (eh::Sprite* s = Bar_Boss_Hp.get()) s->set_fill_amount(m->xsize);
    if (eh::Sprite* s = Bar_Boss_Hp_white.get()) s->set_fill_amount(m->xsize_white);
    if (eh::Sprite* s = Bar_Boss_Time.get()) s->set_fill_amount(m->time_size);
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (eh::Label* l = Label_Boss_Hp.get(); l && rules)
        l->set_text(rules->Get_String_Number_Gold(m->hp) + " / " + rules->Get_String_Number_Gold(m->max_hp));
    // The cast drops the fraction, so 59.9 seconds left reads as 59.
    if (eh::Label* l = Label_Boss_Time.get())
        l->set_text(std::to_string(static_cast<int>(m->Now_Timer)) + String_Sec);
    Stream_Buff_Debuff(*m);
}

// Packs the active conditions into a row without gaps, in index order. If conditions 1 and 4 are
// active, their icons stand 0 and 45 pixels from the start. `Numb_Buff` is the next place and, at
// the end, the number active.
void Lobby_Enemey_Manager::Stream_Buff_Debuff(const Enemy_Control& boss) {
    Numb_Buff = 0;
    for (size_t i = 0; i < UI_OB_DEBUFFS.size(); ++i) {
        eh::GameObject* icon = UI_OB_DEBUFFS[i].get();
        if (!boss.BOOL_CONDITION[i]) {
            Show(icon, false);
            continue;
        }
        Show(icon, true);
        if (icon) icon->transform().set_local_position(
                      {Pos_Buff.x + kConditionStep * static_cast<float>(Numb_Buff), Pos_Buff.y, Pos_Buff.z});
        // The fill is the share not yet run: 2 of 5 seconds gives 0.6. A condition with no length
        // gets an empty fill instead of a division by zero.
        const float max_time = boss.Max_Time_Debuff[i];
        if (eh::Sprite* fill = Sprite_Alpha_DeBuffs[i].get())
            fill->set_fill_amount(max_time > 0 ? 1 - boss.Stream_DEBuff[i] / max_time : 0.0f);
        ++Numb_Buff;
    }
}

// ---------------------------------------------------------------- drops

void Lobby_Enemey_Manager::Drop_Lobby_Equipment(bool Bool_Boss, float x, float y, float z) {
    // The equipment type comes from the loaded row and the chapter from the current position;
    // without the rules nothing drops.
    if (const DataBaseScript* rules = DataBaseScript::instance.get())
        rules->Drop_Lobby_Equipment_with_Chapter(Bool_Boss, x, y, z, now_drop_eq_type, Now_Chapter);
}

void Lobby_Enemey_Manager::Drop_Lobby_Materials(bool /*Bool_Boss*/, float x, float y, float z) {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (!rules) return;
    // Two separate rolls, so a death can drop both materials, one or neither. The row's percentage
    // first passes through the rules: if that gives 25, a roll of 25 or less drops. The boss flag
    // plays no part here.
    const float r1 = eh::Random::Range(0.0f, 100.0f);
    const float r2 = eh::Random::Range(0.0f, 100.0f);
    ItemManager* items = ItemManager::instance.get();
    if (!items) return;
    if (r1 <= rules->Get_Plus_Value_Drop_Item_Total(now_drop_mat1_persent)) items->Drop_Material(now_drop_mat1_index, {x, y, z});
    if (r2 <= rules->Get_Plus_Value_Drop_Item_Total(now_drop_mat2_persent)) items->Drop_Material(now_drop_mat2_index, {x, y, z});
}
