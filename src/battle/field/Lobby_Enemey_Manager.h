// The hunting ground of the lobby scene: chapters of ten stages, each stage one monster kind
// of the chapter's row of the stage table (`RefStage`), its levels, kill quota and drops.
// The field arms its spawners for a stage, counts the kills toward the quota, spawns the
// stage's boss at the hero's boss point when the lobby starts the fight (60 s to beat it),
// drops the chapter's equipment and the stage's materials where a monster dies, and keeps
// the stage label, the stage arrows, the boss button's fill and the boss bars.
//
// What the lobby controller owns around it (the boss button, the fight flag, the stage and
// chapter advance, the wallet, the saving of the position) is `GameScript_UI_Lobby`; the
// field asks it through `LobbyServices` (the fight flag, the automatic boss) and serves the
// monsters' drops through `HuntingFieldServices`, installed while it lives. Its widgets are
// the lobby screen's, bound by name (`Bind`); its spawners are the scene's `EnemySpawner`s.
//
// Decisions of this game beside the design:
// - The stage arrows refuse a stage outside 1 .. min(10, the chapter's best stage).
// - Stopping the field (before the next stage or chapter) clears the kill count too, so the
//   boss button cannot call a boss again during the banner or the restart wait.
// - The boss point is kept inside the field's walls (`Field_Bounds`): a boss placed beyond
//   a wall could never reach the hero and every fight would run out of time.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/field_services.h"
#include "data/scene_singleton.h"
#include "platform/core/math.h"
#include "platform/engine/ref.h"

class EnemySpawner;
class Enemy_Control;
class Screen;
namespace eh {
class Button;
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class Lobby_Enemey_Manager : public SceneSingleton<Lobby_Enemey_Manager> {
public:
    static constexpr const char* kName = "Lobby_Enemey_Manager";
    static constexpr int kStages = 10;
    static constexpr float kBossSeconds = 60;
    static constexpr float kBossDelay = 3;

    // ---- widgets (the lobby screen's)
    eh::Ref<eh::Label> Label_Now_Dungeon, Label_Now_Dungeon_Sleep;
    std::array<eh::Ref<eh::Sprite>, 2> Sprite_Right_Left{};   // 0 the next stage, 1 the previous
    std::array<eh::Ref<eh::Button>, 2> Collider_Right_Left{};
    std::vector<eh::Ref<EnemySpawner>> Spawners;
    eh::Vec3 Pos_Boss{};
    eh::Ref<eh::GameObject> INS_BOSS_NOW;
    eh::Ref<Enemy_Control> INS_BOSS_SCRIPT;
    eh::Ref<eh::Label> Label_Kill_Number, Label_Boss_Hp, Label_Boss_Time;
    eh::Ref<eh::Sprite> Bar_Boss_Btn;
    eh::Ref<eh::GameObject> ACTIVE_BOSS_BAR, ACTIVE_BOSS_ON_GLOW;
    eh::Ref<eh::Sprite> Bar_Boss_Hp, Bar_Boss_Hp_white, Bar_Boss_Time;
    std::string String_Sec;

    // ---- position and stage
    int32_t Now_Chapter = 1, Now_Stage = 1;
    std::array<eh::Ref<eh::GameObject>, 10> UI_OB_DEBUFFS{};
    std::array<eh::Ref<eh::Sprite>, 10> Sprite_Alpha_DeBuffs{};
    eh::Vec3 Pos_Buff{};
    int32_t Numb_Buff = 0;
    float Float_Buff_Value = 1;
    int32_t Max_Cleared_Stage = 1;
    std::array<int32_t, kStages + 1> enemy_indexs{};  // by stage 1..10
    int32_t now_enemy_lv = 1, now_boss_lv = 1;
    int32_t now_drop_mat1_index = 1;
    float now_drop_mat1_persent = 0;
    int32_t now_drop_mat2_index = 1;
    float now_drop_mat2_persent = 0;
    int32_t now_drop_eq_type = 1;
    int32_t Now_Kill_Enemy = 0;  // never saved
    int32_t Max_Kill_Enemy = 10;

    // ++++ added by this project beside the named fields
    // The walls' inside on the ground (x, z, width, depth), where the boss may stand.
    eh::Rect Field_Bounds{-1e6f, -1e6f, 2e6f, 2e6f};

    // Takes the field's widgets from the lobby screen by name.
    void Bind(Screen& screen);

    void on_awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;
    const eh::MessageTable* messages() const override;

    // Whether a jump to the chapter and stage stays where the hero has been: a chapter from 1
    // to the best reached (within the table), a stage from 1 to 10, and in the best chapter
    // no further than the best stage reached there.
    bool Reachable(int chapter, int stage) const;
    void Move_Stage(int stage);
    void Move_Stage_Reset() { Move_Stage(Now_Stage); }
    void Set_Enemys_Indexs(int chapter, int stage);
    void Set_Map(int stage);
    void SetUI_Dungeon();
    void SetUI_Boss_Btn();
    void SetUI_Stream();
    void Death_Enemy();
    void Make_Boss();
    void Set_Map_All_Stop();
    void Drop_Lobby_Equipment(bool Bool_Boss, float x, float y, float z);
    void Drop_Lobby_Materials(bool Bool_Boss, float x, float y, float z);
    void toright_stage();
    void toleft_stage();

    // ++++ added by this project beside the named operations
    // "Hunting Ground C - S" in the chosen language.
    std::string Stage_Name() const;

private:
    eh::Routine Wait_Make_Boss();
    void Stream_Buff_Debuff(const Enemy_Control& boss);
    bool Can_Move_To(int stage) const;

    struct Drops final : HuntingFieldServices {
        Lobby_Enemey_Manager* field = nullptr;
        void Drop_Lobby_Equipment(bool boss, float x, float y, float z) override {
            field->Drop_Lobby_Equipment(boss, x, y, z);
        }
        void Drop_Lobby_Materials(bool boss, float x, float y, float z) override {
            field->Drop_Lobby_Materials(boss, x, y, z);
        }
    } drops_;
};
