/*
 * Keeps the tallies of one battle, decides how it ends, pays it into the save and leads to the
 * next scene. Monsters and the hero report kills, gold, materials and damage; the first call to
 * Clear_Dungeon or GameOver_Dungeon sets GAME_END and fixes the outcome. A clear shows its banner,
 * pays once through Save_Data_Batte and opens the result panel, while a defeat pays nothing.
 * GAME_STATE chooses the visible panel, so a change of it is followed by SetUI. A chain of
 * repeated runs survives the scene loads only through the REPEAT_NUM key, which start reads and
 * the ways out write.
 */
#include "battle/run/GameScript_Battle.h"

#include <algorithm>

#include "battle/effects/ItemManager.h"
#include "battle/hero/Player_Control.h"
#include "battle/run/Battle_Enemey_Manager.h"
#include "battle/run/dungeon_modes.h"
#include "character/cells/UI_Item_Mat.h"
#include "data/data_manager.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/services/item_feed.h"
#include "data/state_main.h"
#include "data/tables/DataTableManager.h"
#include "economy/quests/TrackingManager.h"
#include "frontend/loaders/Scene_Manager.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/screens/Screen.h"
#include "frontend/sounds/music.h"
#include "frontend/widgets/part_setters.h"
#include "online/social/SocialManager.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

constexpr const char* kToLobby = "11_Loading_tolobby";
constexpr const char* kToDungeon = "10_Loading_toDungeon";
// The toasts of a run that cannot be entered: no such stage, no ticket left.
constexpr int kText_No_Stage = 2140;
constexpr int kText_No_Ticket = 2141;

using part::Show;

std::string Text(int id) {
    const DataTableManager* tables = DataTableManager::Instance.get();
    return tables ? tables->GetLanguageData(id) : std::string();
}

// Without a popup service the message is dropped silently; callers carry on either way.
void Toast(int text_id, int style) {
    if (EffectManager* fx = EffectManager::instance.get()) fx->SystemMessage(Text(text_id), style);
}

// Whether the interface takes input now. With no State_Main in the scene it counts as open, so the
// buttons still work there. The keys, pausing, resuming and giving up ask this; the exits of the
// finished panels do not.
bool Gate_Open() {
    const State_Main* s = State_Main::instance.get();
    return !s || static_cast<bool>(s->UI_ACTIVE);
}

TrackingManager* Tracking() { return TrackingManager::instance.get(); }

void Music_Off() {
    if (InGameBgm* bgm = InGameBgm::instance.get()) bgm->OFFBGM();
}

}  // namespace

// ---------------------------------------------------------------- binding

void GameScript_Battle::Bind(Screen& screen) {
    UI_BATTLES.clear();
    // The position in this list is the panel's GAME_STATE number, because SetUI shows the panel
    // whose index equals the state. Reordering the screen's list would show the wrong panels.
    for (eh::GameObject* panel : screen.list("UI_BATTLES", kName, kPanels)) UI_BATTLES.emplace_back(panel);
    BTN_MODE_1 = screen.object("BTN_MODE_1", kName);
    BTN_MODE_7_NextBtn = screen.object("BTN_MODE_7_NextBtn", kName);
    UI_REPEATS.clear();
    for (eh::GameObject* o : screen.list("UI_REPEATS", kName)) UI_REPEATS.emplace_back(o);
    Label_Repeats.clear();
    for (eh::GameObject* o : screen.list("Label_Repeats", kName)) {
        eh::Label* l = o ? o->get_component<eh::Label>() : nullptr;
        // An object without a label is logged but keeps its place in the list as an empty
        // reference, which SetUI_Btns_Start skips when it writes the counter.
        if (o && !l) eh::log::error("GameScript_Battle: " + o->name() + " of Label_Repeats has no label");
        Label_Repeats.emplace_back(l);
    }
    Label_Max_Repeat_Btn = screen.widget<eh::Label>("Label_Max_Repeat_Btn", kName);
    UI_BTNS_CLEAR = screen.object("UI_BTNS_CLEAR", kName);
    for (int i = 0; i < kItem_Cells; ++i)
        UI_OB_GET_ITEMS[i] = UI_Item_Mat::Bind(screen, "Cell_Item_" + std::to_string(i), kName);
    for (int i = 0; i < kMaterial_Cells; ++i)
        UI_OB_GET_MATERIALS[i] = UI_Item_Mat::Bind(screen, "Cell_Mat_" + std::to_string(i), kName);
    Label_Result_Level_Exp = screen.widget<eh::Label>("Label_Result_Level_Exp", kName);
    Bar_Result_Exp = screen.widget<eh::Sprite>("Bar_Result_Exp", kName);
    Sprite_Bar_Result_Exp_Glow = screen.widget<eh::Sprite>("Sprite_Bar_Result_Exp_Glow", kName);
    OB_EQ_1_NEW = screen.object("OB_EQ_1_NEW", kName);
    OB_EQ_2_NEW = screen.object("OB_EQ_2_NEW", kName);
    // The first cell's place is the origin from which SetUI_Reward packs the cells it shows. It is
    // taken once here, before that method moves the cell.
    if (eh::GameObject* first = UI_OB_GET_ITEMS[0].get() ? &UI_OB_GET_ITEMS[0]->game_object() : nullptr)
        cells_from_ = first->transform().local_position();
}

// ---------------------------------------------------------------- life

void GameScript_Battle::on_awake() {
    GAME_END = false;
    MAX_M5_TOTAL_DAMAGE = 0;
    // This object serves both interfaces for as long as the battle lasts. The former holders are
    // kept so that on_destroy can put them back.
    replaced_lobby_ = LobbyServices::Install(this);
    replaced_run_ = BattleRunServices::Install(this);
    // The music's own start stands down: the run starts its mode's track (the music woke
    // before, made earlier in the scene).
    if (InGameBgm* bgm = InGameBgm::instance.get()) bgm->Play_Mode_On_Start = false;
}

void GameScript_Battle::on_destroy() {
    // Puts back what it replaced (a test's stand-in), or empties the slots.
    if (LobbyServices::Installed() && &LobbyServices::Get() == this) LobbyServices::Install(replaced_lobby_);
    if (BattleRunServices::Installed() && &BattleRunServices::Get() == this) BattleRunServices::Install(replaced_run_);
}

void GameScript_Battle::start() {
    started_at_ = eh::Time::time();
    // The state is set before SetUI, which would otherwise show the panel of an older state.
    GAME_STATE = Play;
    SetUI();
    SetUI_Btns_Start();
    // The mode's battle music, started once, by the run.
    if (InGameBgm* bgm = InGameBgm::instance.get()) bgm->Bgm_Setting(Mode());
}

void GameScript_Battle::update() { Keys(); }

const eh::MessageTable* GameScript_Battle::messages() const {
    // Built at the first call and shared by all instances. The strings are the message names that
    // the sender must use, so renaming a method here does not change what a button has to send.
    static const eh::MessageTable table = eh::MessageTable::of<GameScript_Battle>()
                                              .on("topause", &GameScript_Battle::topause)
                                              .on("toresume", &GameScript_Battle::toresume)
                                              .on("togiveup", &GameScript_Battle::togiveup)
                                              .on("toexit", &GameScript_Battle::toexit)
                                              .on("toexit_over", &GameScript_Battle::toexit_over)
                                              .on("tonext", &GameScript_Battle::tonext)
                                              .on("torestart", &GameScript_Battle::torestart)
                                              .on("torestart_10x", &GameScript_Battle::torestart_10x);
    return &table;
}

// The keyboard beside the buttons: Escape pauses and resumes a run, and leaves a finished one
// (the defeat panel by its exit, the result panel unless a chain goes on by itself); Return
// also leaves a finished one.
void GameScript_Battle::Keys() {
    const eh::Input& in = eh::Input::get();
    const bool back = in.back_pressed();
    const bool enter = in.key_pressed(eh::Key::Return);
    if (!back && !enter) return;
    if (!Gate_Open()) return;
    // One switch on the state at the time of the press, so an Escape that pauses cannot also
    // resume in the same frame. The two banners fall to the default and take no keys, because the
    // run is not paid until the clear banner is over.
    switch (GAME_STATE) {
        case Play: if (back) topause(); break;
        case Pause: if (back) toresume(); break;
        case Defeat_Panel: toexit_over(); break;
        case Result_Panel: if (Repeat_Num <= 0) toexit(); break;
        default: break;
    }
}

int32_t GameScript_Battle::Mode() const {
    const Battle_Enemey_Manager* run = Battle_Enemey_Manager::instance.get();
    return run ? run->Now_Mode : eh::Prefs::GetInt("GAME_MODE");
}

// The manager's copy comes first because tonext writes the next stage into GAME_STAGE while this
// scene is still loaded; the key alone would then name a stage that was not played.
int32_t GameScript_Battle::Stage() const {
    const Battle_Enemey_Manager* run = Battle_Enemey_Manager::instance.get();
    return run ? run->Now_Stage : eh::Prefs::GetInt("GAME_STAGE");
}

float GameScript_Battle::Run_Seconds() const {
    // ended_at_ is negative while the run goes on, so the time keeps counting; once the run ends
    // it stays at that moment, banners and panels excluded.
    const float end = ended_at_ >= 0 ? ended_at_ : eh::Time::time();
    return end - started_at_;
}

// ---------------------------------------------------------------- reports

void GameScript_Battle::Get_Gold(int amount) { GET_GOLD += amount; }

void GameScript_Battle::Get_Exp(int base) {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    // The rules adjust the base experience for the hero's level; without them the base is added as
    // it is.
    GET_EXP += rules ? rules->Get_Exp_by_PlayerLv(base) : base;
}

void GameScript_Battle::Get_Materials(int index, int count, int feed) {
    if (index < 0 || index >= kMaterials) {
        eh::log::warn("GameScript_Battle: material " + std::to_string(index) + " is outside the run's tally; ignored");
        return;
    }
    // Only the run's tally grows here. The save is touched in Save_Data_Batte, so materials
    // collected in a lost run are not kept. A feed of 0 counts the material without showing it in
    // the item feed.
    GET_MATERIAL[static_cast<size_t>(index)] += count;
    if (feed) Item_Feed::Get().Get_Item(index, count, buy_type::Material);
}

void GameScript_Battle::Plus_Kill_Mon(int monster, int n) {
    if (monster < 0 || monster >= kSouls) {
        eh::log::warn("GameScript_Battle: soul of monster " + std::to_string(monster) +
                         " is outside the run's tally; ignored");
        return;
    }
    // Added to the saved KILL_MON counts when the run is paid, in the same way as the materials.
    P_KillMonster[static_cast<size_t>(monster)] += n;
    Item_Feed::Get().Get_Item(monster, n, buy_type::Soul);
}

void GameScript_Battle::Get_Dam_M5(int damage) { MAX_M5_TOTAL_DAMAGE += damage; }

void GameScript_Battle::tokill_enemy(int /*monster*/) {
    ++kills_;
    if (TrackingManager* t = Tracking()) t->TRK_KILL_ENEMY(1);
}

void GameScript_Battle::tokill_boss(int /*monster*/) {
    // Counted even when the run is already over; only what follows is held back by GAME_END.
    ++kills_;
    if (GAME_END) return;  // the run has ended already: this kill clears nothing
    if (TrackingManager* t = Tracking()) t->TRK_KILL_ENEMY_BOSS(1);
    // Opens Drop_Equipment_Items, which does nothing for a kill that did not clear the run.
    boss_cleared_ = true;
    // The companions die before the run is closed. Payment waits for the end of the banner, so
    // whatever their deaths add to the tallies before then is still paid.
    if (Battle_Enemey_Manager* run = Battle_Enemey_Manager::instance.get()) run->All_Death_Enemy();
    Clear_Dungeon();
}

void GameScript_Battle::Drop_Equipment_Items(eh::Vec3 p) {
    // Only for the kill that cleared the run, once.
    if (!boss_cleared_ || dropped_) return;
    dropped_ = true;
    ItemManager* items = ItemManager::instance.get();
    if (!items) return;
    // These calls only place the drops in the scene. The equipment is credited by Save_Data_Batte
    // from the same fields, whether or not anything was dropped here.
    if (GET_EQ_1_INDEX > 0) items->Drop_Equipment(GET_EQ_1_TYPE, GET_EQ_1_INDEX, p);
    if (GET_EQ_2_INDEX > 0) items->Drop_Equipment(GET_EQ_2_TYPE, GET_EQ_2_INDEX, p);
    const Battle_Enemey_Manager* run = Battle_Enemey_Manager::instance.get();
    if (run && run->Bool_Drop_Sp_Material) items->Drop_Material(DROP_SP_MAT_INDEX, p);
}

void GameScript_Battle::toclear_boss_chestking() {
    if (GAME_END) return;
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (rules) {
        // Replaces the tally instead of adding to it: in this mode gold and coins depend on the
        // total damage alone, and the preset amounts are overwritten. If the rules are absent, the
        // presets stand. boss_cleared_ stays false on this path, so no equipment is dropped in the
        // scene.
        GET_GOLD = rules->Get_Chest_Gold_by_Dam(MAX_M5_TOTAL_DAMAGE);
        GET_BCOIN = rules->Get_Chest_Coin_by_Dam(MAX_M5_TOTAL_DAMAGE);
    }
    Clear_Dungeon();
}

void GameScript_Battle::tofail_boss() { GameOver_Dungeon(); }

void GameScript_Battle::Death_Player() { GameOver_Dungeon(); }

// ---------------------------------------------------------------- the end of the run

void GameScript_Battle::Clear_Dungeon() {
    if (GAME_END) return;
    // Set before the routine starts, so whichever end comes first wins. A hero who dies during the
    // clear banner cannot turn the clear into a defeat, and a second clear cannot start a second
    // payment.
    GAME_END = true;
    outcome_ = Outcome::Clear;
    ended_at_ = eh::Time::time();
    start_routine(Wait_Clear_Dungeon());
}

void GameScript_Battle::GameOver_Dungeon() {
    if (GAME_END) return;
    GAME_END = true;
    outcome_ = Outcome::Defeat;
    ended_at_ = eh::Time::time();
    start_routine(Wait_Over_Dungeon());
}

eh::Routine GameScript_Battle::Wait_Clear_Dungeon() {
    GAME_STATE = Clear_Banner;
    SetUI();
    Music_Off();
    co_await eh::WaitSeconds{kClear_Banner_Seconds};
    // Comes before the panel is shown because it also fills the reward cells and the experience
    // bars that the panel displays.
    Save_Data_Batte();
    GAME_STATE = Result_Panel;
    SetUI();
    if (Repeat_Num > 0) {
        // Asked after the payment, which has already raised the day's ticket use, so the answer is
        // about the next run and not the one just finished.
        if (Can_Reenter()) {
            start_routine(Wait_Check_Repeat());
        } else {
            Toast(kText_No_Ticket, system_message_style::Warning);
            // Brings the buttons back. They are hidden during a chain and the keys are ignored
            // too, so without this the player would be stuck on the result panel.
            End_Chain();
        }
    }
}

// Nothing is saved here; the defeat is recorded when the player leaves the panel through
// toexit_over.
eh::Routine GameScript_Battle::Wait_Over_Dungeon() {
    GAME_STATE = Defeat_Banner;
    SetUI();
    Music_Off();
    co_await eh::WaitSeconds{kDefeat_Banner_Seconds};
    GAME_STATE = Defeat_Panel;
    SetUI();
}

eh::Routine GameScript_Battle::Wait_Check_Repeat() {
    // Leaves the result panel visible for a while before the next run of the chain loads.
    co_await eh::WaitSeconds{kRepeat_Wait_Seconds};
    torepeat_auto();
}

void GameScript_Battle::Save_Data_Batte() {
    // The run is paid at most once. The flag is set only after the save record and the rules were
    // found, so a call that fails on them does not use up the payment.
    if (paid_) return;
    DataManager* owner = DataManager::Instance();
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (!owner || !rules) {
        eh::log::error("GameScript_Battle: no save record to pay the run into");
        return;
    }
    paid_ = true;
    GameData& R = owner->gameData;
    R.gold += GET_GOLD;
    R.ruby += GET_RUBY;
    R.bcoin += GET_BCOIN;
    R.black_gem += GET_BLACKGEM;
    // The sum is made in 64 bits, so a large stock plus the run's gain cannot overflow before
    // Set_Entry receives it.
    for (int i = 0; i < kMaterials; ++i)
        rules::Set_Entry(R.Material_Have, i, int64_t{rules::Entry(R.Material_Have, i)} + GET_MATERIAL[static_cast<size_t>(i)]);
    for (int i = 0; i < kSouls; ++i)
        rules::Set_Entry(R.KILL_MON, i, int64_t{rules::Entry(R.KILL_MON, i)} + P_KillMonster[static_cast<size_t>(i)]);
    // Pays one equipment drop; an index of 0 or less means the roll gave nothing. An item already
    // owned gains a copy, while a first one is unlocked and marked for the NEW badge.
    auto grant = [&](int type, int index, bool& is_new) {
        if (index <= 0) return;
        if (rules->Get_Now_Eq_Bool(type, index)) {
            rules->Plus_Eq_Have(type, index, 1);
        } else {
            rules->Plus_Eq_Bool(type, index);
            is_new = true;
        }
        if (TrackingManager* t = Tracking()) t->TRK_GET_EQUIPMENT_ALL(1);
    };
    grant(GET_EQ_1_TYPE, GET_EQ_1_INDEX, EQ_1_NEW);
    grant(GET_EQ_2_TYPE, GET_EQ_2_INDEX, EQ_2_NEW);
    R.playerExp += static_cast<float>(GET_EXP);

    // The mode's record, red dot, ticket and leaderboard.
    const int mode = Mode();
    const int stage = Stage();
    if (const Dungeon_Mode* m = Find_Dungeon_Mode(mode)) {
        const int value = m->record == Dungeon_Mode::Record_Kind::Damage ? MAX_M5_TOTAL_DAMAGE : stage;
        // Compared before the record is written, since the red dot depends on it as well. With a
        // record of 4, clearing stage 5 stores 5 and can light the dot; clearing 3 or 4 again
        // changes neither.
        const bool rose = value > rules::Entry(R.Max_Dungeon_Clear, mode);
        if (rose) rules::Set_Entry(R.Max_Dungeon_Clear, mode, value);
        if (m->red_dot && rose) rules::Set_Entry(R.Bool_RedOn_Dungeon, mode, true);
        if (m->adventurer) rules::Set_Entry(R.Bool_Advanturer, stage, true);
        // Tickets are spent here, on a clear, and not on entering; a lost or abandoned run does
        // not reach this line.
        if (m->ticketed) rules::Set_Entry(R.Now_Use_Ticket_Daily, mode, int64_t{rules::Entry(R.Now_Use_Ticket_Daily, mode)} + 1);
        // Gets this run's value even when it is below the record.
        SocialManager::Get().RankEnd(m->leaderboard_slot, value);
    }
    // The hero's remaining potions replace the saved counts, which is how potions used in the
    // fight are charged. If the hero is gone, the saved counts stay as they were.
    if (const Player_Control* hero = Player_Control::instance.get())
        for (size_t i = 0; i < 4 && i < hero->Potion_Have.size(); ++i)
            rules::Set_Entry(R.Potion_Have, static_cast<int>(i), hero->Potion_Have[i]);
    if (TrackingManager* t = Tracking()) t->TRK_Clear_Dungeon();
    // One save after all the changes, so the rewards, the record and the spent ticket are written
    // together.
    owner->SaveData();
    SetUI_Reward();
    // With false only the glow bar moves to the new experience. The plain bar keeps the value from
    // the start of the run, so the difference between the two shows the gain.
    Set_Result_Level_Exp(false);
}

void GameScript_Battle::Save_Data_Fail() {
    DataManager* owner = DataManager::Instance();
    if (!owner) return;
    const Dungeon_Mode* m = Find_Dungeon_Mode(Mode());
    // Losing puts out the mode's red dot, which a new record lights. The run's tallies are left
    // out of the save.
    if (m && m->red_dot) rules::Set_Entry(owner->gameData.Bool_RedOn_Dungeon, m->mode, false);
    owner->SaveData();
}

// ---------------------------------------------------------------- refused runs

void GameScript_Battle::Leave_Bad_Stage(const std::string& why) {
    if (leaving_) return;
    eh::log::warn("GameScript_Battle: " + why + "; back to the lobby");
    // Set directly instead of through Clear_Dungeon or GameOver_Dungeon: it blocks both of them,
    // and pausing, without a banner or a payment.
    GAME_END = true;
    outcome_ = Outcome::Refused;
    ended_at_ = eh::Time::time();
    bad_stage_ = why;
    Toast(kText_No_Stage, system_message_style::Error);
    start_routine(Wait_Bad_Stage());
}

eh::Routine GameScript_Battle::Wait_Bad_Stage() {
    co_await eh::WaitRealtime{kBad_Stage_Wait_Seconds};
    // A refused stage also ends its chain, or the next battle would start in the middle of it.
    eh::Prefs::SetInt("REPEAT_NUM", 0);
    Load(kToLobby, true);
}

bool GameScript_Battle::Can_Reenter() const {
    const Dungeon_Mode* m = Find_Dungeon_Mode(Mode());
    // Modes without tickets, and modes not in the table, can be entered again freely. A ticketed
    // mode without rules counts as having no ticket left.
    if (!m || !m->ticketed) return true;
    const DataBaseScript* rules = DataBaseScript::instance.get();
    return rules && rules->Now_Dungeon_Ticket(m->mode) > 0;
}

// ---------------------------------------------------------------- buttons

void GameScript_Battle::topause() {
    if (!Gate_Open() || GAME_END) return;
    GAME_STATE = Pause;
    SetUI();
    // The scale is global and outlives the panel, so the ways on from a pause have to set it back
    // to 1; see toresume and togiveup.
    eh::Time::set_scale(0);
}

void GameScript_Battle::toresume() {
    if (!Gate_Open() || GAME_STATE != Pause) return;
    eh::Time::set_scale(1);
    GAME_STATE = Play;
    SetUI();
}

void GameScript_Battle::togiveup() {
    if (!Gate_Open()) return;
    // Undoes the pause before leaving, because toexit does not touch the time scale.
    eh::Time::set_scale(1);
    toexit();
}

void GameScript_Battle::toexit() {
    // Every way to the lobby ends a chain.
    eh::Prefs::SetInt("REPEAT_NUM", 0);
    Load(kToLobby, false);
}

void GameScript_Battle::toexit_over() {
    // Has to come before the load, while the mode of the lost run can still be read. Otherwise
    // this is the same way out as toexit.
    Save_Data_Fail();
    eh::Prefs::SetInt("REPEAT_NUM", 0);
    Load(kToLobby, false);
}

void GameScript_Battle::tonext() {
    if (!Can_Reenter()) {
        Toast(kText_No_Ticket, system_message_style::Warning);
        return;
    }
    eh::Time::set_scale(1);
    // Only the stage key changes, so the mode carries over: after stage 4 the next scene reads 5.
    // Whether that stage exists was settled when the button was shown, and the new scene's manager
    // checks it again.
    eh::Prefs::SetInt("GAME_STAGE", Stage() + 1);
    eh::Prefs::SetInt("REPEAT_NUM", 0);
    Load(kToDungeon, false);
}

void GameScript_Battle::torestart() { Reload_Run(0, false); }

void GameScript_Battle::torestart_10x() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    // Asks the rules afresh for the chain's length and falls back on the one read at the start.
    // The new scene then finds a full chain in REPEAT_NUM.
    Reload_Run(rules ? rules->Dungeon_Repeat_Numb() : Max_Repeat_Num, false);
}

// Passes the chain on with one run less. At 1 this writes 0, which the next scene reads as no
// chain, so that run ends with its buttons showing.
void GameScript_Battle::torepeat_auto() { Reload_Run(Repeat_Num - 1, true); }

void GameScript_Battle::Reload_Run(int repeat_num, bool automatic) {
    // The restart buttons come here without an earlier ticket test, so it is made for them as well
    // as for the chain.
    if (!Can_Reenter()) {
        Toast(kText_No_Ticket, system_message_style::Warning);
        End_Chain();
        return;
    }
    eh::Time::set_scale(1);
    // The key never gets a negative count.
    eh::Prefs::SetInt("REPEAT_NUM", std::max(repeat_num, 0));
    Load(kToDungeon, automatic);
}

void GameScript_Battle::End_Chain() {
    // The member and the key are cleared together: the member lets the keys leave the result
    // panel, and the key stops the next scene from resuming the chain.
    Repeat_Num = 0;
    eh::Prefs::SetInt("REPEAT_NUM", 0);
    for (const auto& o : UI_REPEATS) Show(o.get(), false);
    Show(UI_BTNS_CLEAR.get(), true);
}

void GameScript_Battle::Load(const char* scene, bool automatic) {
    // Set before the load is asked for, so that a late Leave_Bad_Stage does not start a second
    // one.
    leaving_ = true;
    if (Scene_Manager* m = Scene_Manager::instance.get()) {
        // A load that the game starts by itself and one from a button use different entries of the
        // scene manager. Without a manager the engine loads the scene directly.
        if (automatic) m->LoadScene_Loading_String(scene);
        else m->LoadScene_Btn_String(scene);
    } else {
        engine().load_scene(scene);
    }
}

// ---------------------------------------------------------------- panels

void GameScript_Battle::SetUI() {
    // Hides the other panels in the same pass, so one panel at most is visible. A state without a
    // panel of its own hides them all.
    for (size_t i = 0; i < UI_BATTLES.size(); ++i) Show(UI_BATTLES[i].get(), static_cast<int32_t>(i) == GAME_STATE);
}

void GameScript_Battle::SetUI_Btns_Start() {
    for (const auto& o : UI_REPEATS) Show(o.get(), false);
    const DataBaseScript* rules = DataBaseScript::instance.get();
    Max_Repeat_Num = rules ? rules->Dungeon_Repeat_Numb() : 50;
    // Outside input: a value outside 0..the chain's length counts as no chain.
    Repeat_Num = eh::Prefs::GetInt("REPEAT_NUM");
    // Checked against the current length of the chain, so a key left from a longer chain also
    // counts as none.
    if (Repeat_Num < 0 || Repeat_Num > Max_Repeat_Num) {
        eh::log::warn("GameScript_Battle: REPEAT_NUM " + std::to_string(Repeat_Num) + " is no chain; ignored");
        Repeat_Num = 0;
    }
    if (eh::Label* l = Label_Max_Repeat_Btn.get()) l->set_text(Text(34) + " x" + std::to_string(Max_Repeat_Num));
    // The result buttons and the repeat display exclude each other: a chain goes on by itself and
    // needs no buttons.
    Show(UI_BTNS_CLEAR.get(), Repeat_Num <= 0);
    if (Repeat_Num > 0) {
        for (const auto& o : UI_REPEATS) Show(o.get(), true);
        // REPEAT_NUM counts down while the display counts up: with a length of 10, a value of 10
        // shows "1 / 10" and a value of 1 shows "10 / 10".
        const std::string counter = std::to_string(Max_Repeat_Num - Repeat_Num + 1) + " / " + std::to_string(Max_Repeat_Num);
        for (const auto& l : Label_Repeats)
            if (eh::Label* label = l.get()) label->set_text(counter);
    }
    const int mode = Mode();
    const Dungeon_Mode* m = Find_Dungeon_Mode(mode);
    // The two buttons use different limits: this one asks whether the tables can set up the next
    // stage, the floor button compares the stage with the highest one the rules give. An unknown
    // mode shows neither.
    Show(BTN_MODE_1.get(), m && m->next_stage_button && Next_Stage_Exists());
    Show(BTN_MODE_7_NextBtn.get(), m && m->next_floor_button && rules && Stage() < rules->Max_Dungeon_Stage(mode));
    // Sets both bars to the experience held before the run, the starting point for the later call
    // with false.
    Set_Result_Level_Exp(true);
}

bool GameScript_Battle::Next_Stage_Exists() const {
    const DataTableManager* tables = DataTableManager::Instance.get();
    // Tries the same set-up the next scene would make, so the button does not offer a stage
    // without a row in the tables.
    return tables && Dungeon_Stage_Setup(Mode(), Stage() + 1, *tables).has_value();
}

void GameScript_Battle::Set_Result_Level_Exp(bool start) {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    if (!rules || !owner) return;
    const float f = rules->Get_Now_Player_Exp_Float();
    if (eh::Label* l = Label_Result_Level_Exp.get())
        l->set_text("Lv." + std::to_string(owner->gameData.playerLevel) + " (" + rules->View_Persent_Exp_String(f) + "%)");
    if (start) {
        if (eh::Sprite* s = Bar_Result_Exp.get()) s->set_fill_amount(f);
        if (eh::Sprite* s = Sprite_Bar_Result_Exp_Glow.get()) s->set_fill_amount(f);
    } else if (eh::Sprite* s = Sprite_Bar_Result_Exp_Glow.get()) {
        s->set_fill_amount(f);
    }
}

void GameScript_Battle::SetUI_Reward() {
    // One entry for each cell, in the order the screen binds them: four plain amounts, then the
    // two equipment drops. For equipment the number is only 1 or 0, to show the cell or hide it.
    Get_Items_Numb = {GET_GOLD, GET_RUBY, GET_BCOIN, GET_BLACKGEM, GET_EQ_1_INDEX > 0 ? 1 : 0, GET_EQ_2_INDEX > 0 ? 1 : 0};
    Get_Items_Index = {0, 0, 0, 0, GET_EQ_1_INDEX, GET_EQ_2_INDEX};
    Get_Items_type = {0, 0, 0, 0, GET_EQ_1_TYPE, GET_EQ_2_TYPE};
    int shown = 0;
    for (int i = 0; i < kItem_Cells; ++i) {
        UI_Item_Mat* cell = UI_OB_GET_ITEMS[static_cast<size_t>(i)].get();
        if (!cell) continue;
        const size_t k = static_cast<size_t>(i);
        if (Get_Items_Numb[k] <= 0) {
            Show(&cell->game_object(), false);
            continue;
        }
        if (i < 4) cell->SetUI_Item_Just_Numb(Get_Items_Numb[k]);
        else cell->SetUI_Equipment_by(Get_Items_Index[k], Get_Items_type[k]);
        Show(&cell->game_object(), true);
        // Placed by the count of cells shown so far, not by its own number. With only gold and the
        // first equipment drop, cell 0 stands at the origin and cell 4 one step beside it.
        cell->transform().set_local_position({cells_from_.x + kCell_Step * static_cast<float>(shown), cells_from_.y, 0});
        ++shown;
    }
    Show(OB_EQ_1_NEW.get(), EQ_1_NEW);
    Show(OB_EQ_2_NEW.get(), EQ_2_NEW);

    // The materials, from the highest index down; index 0 never shows.
    Get_Material_Index.fill(0);
    Get_Material_Numb.fill(0);
    size_t slot = 0;
    // Stops when the slots are full, so with more kinds than cells the lowest indexes are left
    // out. Materials 2, 7 and 9 fill the slots as 9, 7, 2.
    for (int index = kMaterials - 1; index >= 1 && slot < Get_Material_Index.size(); --index) {
        if (GET_MATERIAL[static_cast<size_t>(index)] <= 0) continue;
        Get_Material_Index[slot] = index;
        Get_Material_Numb[slot] = GET_MATERIAL[static_cast<size_t>(index)];
        ++slot;
    }
    for (size_t i = 0; i < UI_OB_GET_MATERIALS.size(); ++i) {
        UI_Item_Mat* cell = UI_OB_GET_MATERIALS[i].get();
        if (!cell) continue;
        // Index 0 marks an empty slot, which is why the arrays are cleared first and why material
        // 0 cannot be listed.
        const bool on = Get_Material_Index[i] > 0;
        if (on) cell->SetUI_Mat_by(Get_Material_Index[i], Get_Material_Numb[i]);
        Show(&cell->game_object(), on);
    }
}
