// The controller of the battle scene "GAME_M_1": the run's tallies (everything the hero earns
// in one dungeon stage run), the result states with their panels, the clear and defeat
// routines, the payout of the tallies into the save record at a clear, the result panel,
// the repeat chain, pause, and the ways back to the lobby. Nothing earned in a run reaches
// the record before the clear: the record changes once, at the end of the clear banner, and
// is saved once. The run's set-up is `Battle_Enemey_Manager`.
//
// In the battle scene it serves what the fighting objects ask of their host: the gains and
// the kill and death reports of `LobbyServices` (booked into the tallies) and the run's own
// reports of `BattleRunServices` (the boss's drops, the chest's time-out, the chest's damage).
// It installs both when it wakes and removes them when it goes.
//
// Result states (`GAME_STATE`, the index of the panel shown): 0 play, 1 pause, 3 the defeat
// banner, 4 the clear banner, 5 the defeat panel, 6 the result panel; 2 is not used.
//
// Decisions of this game beside the design:
// - `GAME_END` is a latch: the first of clear or defeat wins; the other, and later boss
//   kills, time-outs or deaths, are ignored; the payout happens at most once per scene.
// - A material or soul index outside its tally is ignored and logged.
// - A ticketed mode (3..6) is re-entered (next floor, restart, the repeat chain) only while
//   a ticket is left; the chain ends on the result panel when none is.
// - "REPEAT_NUM" is outside input: a value outside 0..50 counts as no chain.
// - Kept as designed: the potions drunk in a lost run come back (a defeat writes nothing),
//   the repeat order's chain is 51 runs, and the chest boss's time-out pays by its damage.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/lobby_services.h"
#include "battle/run_services.h"
#include "data/scene_singleton.h"
#include "platform/core/math.h"
#include "platform/engine/ref.h"

class Screen;
class UI_Item_Mat;
namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class GameScript_Battle : public SceneSingleton<GameScript_Battle>, public LobbyServices, public BattleRunServices {
public:
    static constexpr const char* kName = "GameScript_Battle";
    static constexpr int kPanels = 7;
    static constexpr int kItem_Cells = 6;
    static constexpr int kMaterial_Cells = 10;
    static constexpr int kMaterials = 100;
    static constexpr int kSouls = 500;
    static constexpr float kClear_Banner_Seconds = 4, kDefeat_Banner_Seconds = 3, kRepeat_Wait_Seconds = 5;
    // How long a toast of a refused run stands before the way back to the lobby.
    static constexpr float kBad_Stage_Wait_Seconds = 2.5f;
    static constexpr float kCell_Step = 110;

    enum State : int32_t {
        Play = 0,
        Pause = 1,
        Defeat_Banner = 3,
        Clear_Banner = 4,
        Defeat_Panel = 5,
        Result_Panel = 6,
    };

    // ---- panels and widgets (the battle screen)
    std::vector<eh::Ref<eh::GameObject>> UI_BATTLES;  // by state; none at 2
    int32_t GAME_STATE = Play;
    bool GAME_END = false;
    eh::Ref<eh::GameObject> BTN_MODE_1, BTN_MODE_7_NextBtn;
    std::vector<eh::Ref<eh::GameObject>> UI_REPEATS;
    std::vector<eh::Ref<eh::Label>> Label_Repeats;
    eh::Ref<eh::Label> Label_Max_Repeat_Btn;
    int32_t Repeat_Num = 0;
    int32_t Max_Repeat_Num = 50;
    eh::Ref<eh::GameObject> UI_BTNS_CLEAR;
    std::array<eh::Ref<UI_Item_Mat>, kItem_Cells> UI_OB_GET_ITEMS{};
    std::array<eh::Ref<UI_Item_Mat>, kMaterial_Cells> UI_OB_GET_MATERIALS{};
    eh::Ref<eh::Label> Label_Result_Level_Exp;
    eh::Ref<eh::Sprite> Bar_Result_Exp, Sprite_Bar_Result_Exp_Glow;
    std::array<int32_t, kItem_Cells> Get_Items_Index{}, Get_Items_type{}, Get_Items_Numb{};
    std::array<int32_t, kMaterial_Cells> Get_Material_Index{}, Get_Material_Numb{};
    bool EQ_1_NEW = false, EQ_2_NEW = false;
    eh::Ref<eh::GameObject> OB_EQ_1_NEW, OB_EQ_2_NEW;

    // ---- the run's tallies
    int32_t GET_GOLD = 0, GET_RUBY = 0, GET_BCOIN = 0, GET_BLACKGEM = 0;
    int32_t GET_EQ_1_TYPE = 0, GET_EQ_1_INDEX = 0, GET_EQ_2_TYPE = 0, GET_EQ_2_INDEX = 0;
    std::array<int32_t, kMaterials> GET_MATERIAL{};
    std::array<int32_t, kSouls> P_KillMonster{};
    int32_t DROP_SP_MAT_INDEX = 0;
    int32_t GET_EXP = 0;
    int32_t MAX_M5_TOTAL_DAMAGE = 0;

    // ---- life
    void on_awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;
    const eh::MessageTable* messages() const override;

    // ---- what the fighting objects report (LobbyServices, BattleRunServices)
    void Get_Gold(int amount) override;
    void Get_Exp(int base) override;
    void Get_Materials(int index, int count, int feed) override;
    void Plus_Kill_Mon(int monster, int n) override;
    void tokill_enemy(int monster) override;
    void tokill_boss(int monster) override;
    void tofail_boss() override;
    void Death_Player() override;
    void Drop_Equipment_Items(eh::Vec3 position) override;
    void toclear_boss_chestking() override;
    void Get_Dam_M5(int damage) override;
    // The lobby's questions have their neutral answers in a run, and its own reports go
    // nowhere.
    void Get_Potion_Popup(int, int) override {}
    void Get_Eq_UI_Popup(int, int) override {}
    void Check_Auto_Boss() override {}
    void Change_Player_Ability() override {}
    // A collected material: the tally and its line in the item feed (the three-argument form
    // shows the line only with its feed flag set).
    void Get_Materials(int index, int count) { Get_Materials(index, count, 1); }

    // ---- the end of the run
    void Clear_Dungeon();
    void GameOver_Dungeon();
    eh::Routine Wait_Clear_Dungeon();
    eh::Routine Wait_Over_Dungeon();
    eh::Routine Wait_Check_Repeat();
    void Save_Data_Batte();
    void Save_Data_Fail();

    // ---- buttons
    void topause();
    void toresume();
    void togiveup();
    void toexit();
    void toexit_over();
    void tonext();
    void torestart();
    void torestart_10x();
    void torepeat_auto();

    // ---- panels
    void SetUI();
    void SetUI_Btns_Start();
    void Set_Result_Level_Exp(bool start);
    void SetUI_Reward();

    // ++++ added by this project beside the named operations
    void Bind(Screen& screen);
    // The run could not be set up: a toast, then back to the lobby, nothing written.
    void Leave_Bad_Stage(const std::string& why);
    // Whether the run's mode may be entered again now (a ticket left for modes 3..6).
    bool Can_Reenter() const;
    // What the run came to, for the command line's automatic play.
    enum class Outcome : int32_t { Running, Clear, Defeat, Refused };
    Outcome Run_Outcome() const { return outcome_; }
    // Whether the payout has been made.
    bool Paid() const { return paid_; }
    // Game seconds from the scene's start to the end of the run (so far, while it runs).
    float Run_Seconds() const;
    // Why the run was refused (empty unless it was).
    const std::string& Refused_Reason() const { return bad_stage_; }
    // Kills reported in this run (companions and boss).
    int32_t Kills() const { return kills_; }

private:
    eh::Routine Wait_Bad_Stage();
    bool Next_Stage_Exists() const;
    void Load(const char* scene, bool automatic);
    void Reload_Run(int repeat_num, bool automatic);
    void End_Chain();
    void Keys();
    int32_t Mode() const;
    int32_t Stage() const;

    LobbyServices* replaced_lobby_ = nullptr;
    BattleRunServices* replaced_run_ = nullptr;
    eh::Vec3 cells_from_{};  // where the first reward cell stands; the shown ones pack from it
    bool boss_cleared_ = false, dropped_ = false;
    Outcome outcome_ = Outcome::Running;
    bool paid_ = false;
    bool leaving_ = false;
    int32_t kills_ = 0;
    float started_at_ = 0, ended_at_ = -1;
    std::string bad_stage_;
};
