// One dungeon stage run in the battle scene "GAME_M_1": from the hand-off keys "GAME_MODE"
// and "GAME_STAGE" it takes the stage's set-up (dungeon_modes.h): the monsters, their
// levels, the boss, the time limit and the run's fixed rewards, which it presets in the run
// controller (`GameScript_Battle`); it rolls the run's special material and two equipment
// drops once, announces the boss, makes the boss and its companions 3 s later at the scene's
// spawn points, and draws the boss's health, time and condition bars every frame.
//
// There is one wave: the boss and at most five companions. Killing the boss clears the
// stage; its time limit running out loses it (the boss-score mode wins instead).
//
// Decisions of this game beside the design:
// - The hand-off keys are outside input: a mode outside 1..8, a stage without its row or one
//   beyond an array it indexes sets nothing up; the run controller takes the player back to
//   the lobby with a toast (`Stage_Ok` false).
// - The name labels and the seconds' word are set when the scene starts, once the tables are
//   loaded (the table manager loads them at its start, after every object woke).
// - The tutorial holds the run back only where a popup service can show it.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/run/dungeon_modes.h"
#include "data/scene_singleton.h"
#include "frontend/popups/popup_hooks.h"
#include "platform/core/math.h"
#include "platform/engine/ref.h"

class Screen;
class Enemy_Control;
namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class Battle_Enemey_Manager : public SceneSingleton<Battle_Enemey_Manager> {
public:
    static constexpr const char* kName = "Battle_Enemey_Manager";
    static constexpr int kSpawn_Points = 5;
    static constexpr int kConditions = 10;
    // The boss's spawn effect and the companions' (the spawner's `FX_MAKE` list).
    static constexpr int kBoss_Spawn_Effect = 4, kEnemy_Spawn_Effect = 5;
    static constexpr float kBoss_Delay = 3;
    // The condition icons stand this far apart.
    static constexpr float kIcon_Step = 45;

    // ---- scene-set references
    eh::Ref<eh::Label> Label_Now_Dungeon, Label_Now_Dungeon_Clear;
    eh::Ref<eh::GameObject> Pos_Boss;
    std::vector<eh::Ref<eh::GameObject>> Pos_Enemy;  // at most five
    eh::Ref<eh::Label> Label_Boss_Hp, Label_Boss_Time, Label_Boss_Damage;
    eh::Ref<eh::GameObject> ACTIVE_BOSS_BAR, OB_BOSS_HP, OB_BOSS_DAMAGE;
    eh::Ref<eh::Sprite> Bar_Boss_Hp, Bar_Boss_Hp_white, Bar_Boss_Time;
    std::array<eh::Ref<eh::GameObject>, kConditions> UI_OB_DEBUFFS{};
    std::array<eh::Ref<eh::Sprite>, kConditions> Sprite_Alpha_DeBuffs{};

    // ---- the run's monsters
    eh::Ref<eh::GameObject> INS_BOSS_NOW;
    eh::Ref<Enemy_Control> INS_BOSS_SCRIPT;
    std::array<eh::Ref<eh::GameObject>, kSpawn_Points> INS_ENEMY_NOW{};

    std::string String_Sec;  // the seconds' word, language text 250
    int32_t Now_Mode = 1, Now_Stage = 1;
    bool With_Noraml_Enemy = true;
    eh::Vec3 Pos_Buff{};
    int32_t Numb_Buff = 0;
    float Float_Buff_Value = 1;
    std::array<int32_t, kSpawn_Points> enemy_indexs{};
    int32_t boss_index = 1;
    int32_t now_enemy_lv = 1, now_boss_lv = 1;
    float time_limit = 60;
    bool Bool_Drop_Sp_Material = false;
    float Persent_Sp_Material = 0, Persent_Eq_1 = 0;
    int32_t Drop_Index_Eq_1 = 0, Drop_Type_Eq_1 = 0;
    float Persent_Eq_2 = 0;
    int32_t Drop_Index_Eq_2 = 0, Drop_Type_Eq_2 = 0;
    bool Bool_Already_Have_Eq_1 = false, Bool_Already_Have_Eq_2 = false;

    // ---- life
    void on_awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

    void SetUI_Dungeon();
    void SETUI_Start_Mode();
    // True for the first stage of the first mode while the hero has no charm 1 yet: the
    // battle's tutorial opens and the run waits for it to close (`Start_Dungeon`).
    bool Check_Tutorial_Exist();
    void Start_Dungeon();
    void Set_Dungeon_Data(int game_mode, int stage);
    void Make_Boss();
    int Get_Drop_Lower_Item(int maxium_numb, float persent_drop);
    // The companions still there die at once, with their kill reports and drops.
    void All_Death_Enemy();
    // The run controller's tallies back to 0.
    void All_Reset_Default_Data();
    void Death_Enemy() {}
    void SetUI_Stream();
    void Stream_Buff_Debuff();

    // ++++ added by this project beside the named operations
    // Takes the named objects of the battle screen.
    void Bind(Screen& screen);
    // Whether the hand-off keys name a stage that exists; read after the object woke.
    bool Stage_Ok() const { return setup_.has_value(); }
    const std::optional<Stage_Setup>& Setup() const { return setup_; }
    // Why the hand-off keys name no stage (for the log).
    const std::string& Stage_Problem() const { return problem_; }
    // Whether the run has been set up (after the tutorial, when one showed).
    bool Started() const { return started_; }

private:
    // The battle's tutorial, when it closes, starts the run.
    struct Hooks : Popup_Hooks {
        explicit Hooks(Battle_Enemey_Manager* r) : run(r) {}
        Battle_Enemey_Manager* run;
        void Start_Dungeon() override { run->Start_Dungeon(); }
    };
    eh::Routine Wait_Make_Boss();
    eh::GameObject* Spawn(const std::string& template_name, eh::GameObject* at, int effect);

    std::optional<Stage_Setup> setup_;
    std::string problem_;
    bool started_ = false;
    Hooks hooks_{this};
    Popup_Hooks* replaced_hooks_ = nullptr;
};
