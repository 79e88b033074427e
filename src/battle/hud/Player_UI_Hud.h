// The battle HUD of both fighting scenes (the battle scene and the lobby's hunting ground):
// the hero's HP, SP and experience bars and labels, the cool-down fills and seconds of the
// roll, the three skills and the four potions, the potion counts, the row of icons of the
// running potions, buffs and conditions, and the auto-battle button with its three modes.
// It forwards the skill, roll, potion and attack buttons to the hero, only while the input
// gate is open. Everything it shows is read each frame from the hero (`Player_Control`);
// it keeps display state only, and owns the preference "AUTO_MODE" (0 manual, 1 AUTO,
// 2 FULL AUTO).
//
// The layout is the screen "Player_UI_Hud" (assets/ui/screens/Player_UI_Hud.json), bound by
// name (`Bind`); `Assemble_Player_UI_Hud` (hud_assembly.h) builds it into a fighting scene.
//
// Keys (desktop): 1, 2, 3 the skills, R the roll, Q the red potion, E the immune potion,
// F the green potion, G the purple potion (each like its button: the gate and the lock
// apply); Space holds the attack button.
//
// Decisions of this game beside the design:
// - A skill or potion whose cool-down is 0 or less is ready: its fill hidden, no division.
// - A stored "AUTO_MODE" outside 0..2 reads as 0 (manual), so the button advances it to 1.
#pragma once
#include <array>
#include <string>

#include "data/scene_singleton.h"
#include "platform/core/math.h"
#include "platform/engine/ref.h"

class Player_Control;
class Screen;
namespace eh {
class Button;
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class Player_UI_Hud : public SceneSingleton<Player_UI_Hud> {
public:
    static constexpr const char* kName = "Player_UI_Hud";
    static constexpr const char* kScreen = "Player_UI_Hud";
    static constexpr int kSlots = 4;       // `SkillIndex` / `PotionIndex`
    static constexpr int kIcons = 10;      // buffs and conditions in the icon row
    static constexpr float kIconStep = 45;  // the icon row's spacing

    eh::Ref<Player_Control> Player_Script;

    // ---- bars
    eh::Ref<eh::Label> Label_Player_Hp, Label_Player_Mp, Label_Player_Exp2, Label_Player_Lv;
    eh::Ref<eh::Sprite> Sprite_Bar_Player_Hp, Sprite_Bar_Player_Hp_White, Sprite_Bar_Player_Mp;
    eh::Ref<eh::Sprite> Bar_Exp;

    // ---- skill buttons (slot 0 the roll)
    std::array<eh::Ref<eh::GameObject>, kSlots> OB_LOCK_SKILL{};
    std::array<eh::Ref<eh::Label>, kSlots> Label_Lock_Skill{};
    std::array<eh::Ref<eh::Button>, kSlots> Collider_Skill{};
    std::array<eh::Ref<eh::GameObject>, kSlots> OB_GLOW_SKILL_ON{}, OB_AUTO_SKILL_ON{};
    eh::Ref<eh::GameObject> OB_AUTO_ATTACK_ON;
    std::array<eh::Ref<eh::Sprite>, kSlots> Sprite_Alpha_Skill{};
    std::array<eh::Ref<eh::Label>, kSlots> Label_Skill_Coldtime{};
    std::array<float, kSlots> Time_Skill_Stream{}, Float_Skill_Stream{};

    // ---- potion buttons
    std::array<eh::Ref<eh::GameObject>, kSlots> OB_LOCK_POTION{};
    std::array<eh::Ref<eh::Button>, kSlots> Collider_Potion{};
    std::array<eh::Ref<eh::Label>, kSlots> Label_Potion_Number{};
    std::array<eh::Ref<eh::Sprite>, kSlots> Sprite_Potion_Frame{};
    eh::Ref<eh::Sprite> Sprite_Potion_Immune_Frame;
    std::array<eh::Ref<eh::Sprite>, kSlots> Sprite_Alpha_Potion{};
    std::array<eh::Ref<eh::Label>, kSlots> Label_Potion_Coldtime{};
    std::array<float, kSlots> Time_Potion_Stream{}, Float_Potion_Stream{};
    std::array<eh::Ref<eh::GameObject>, kSlots> OB_AUTO_POTION_ON{};  // none for slot 1
    eh::Ref<eh::GameObject> OB_IMMUNE_POTION;
    eh::Ref<eh::Label> Label_Potion_Number_Immune;
    eh::Ref<eh::Sprite> Sprite_Alpha_Potion_Immune;

    // ---- the auto-battle button
    eh::Ref<eh::Sprite> Sprite_AUTO;
    eh::Ref<eh::Label> Label_AUTO;
    eh::Ref<eh::GameObject> BTN_AUTO_BATTLE_ON;
    eh::Ref<eh::Sprite> Sprite_Auto_Attack_btn;

    // ---- the icon row
    std::array<eh::Ref<eh::GameObject>, kSlots> UI_OB_Buff_Potion{};
    std::array<eh::Ref<eh::Sprite>, kSlots> Sprite_Alpha_Buff_Potion{};
    std::array<eh::Ref<eh::GameObject>, kIcons> UI_OB_BUFFS{}, UI_OB_DEBUFFS{};
    std::array<eh::Ref<eh::Sprite>, kIcons> Sprite_Alpha_Buffs{}, Sprite_Alpha_DeBuffs{};
    eh::Vec3 Pos_Buff{};
    int Numb_Buff = 0;
    float Float_Buff_Value = 0;

    std::array<bool, kSlots> Bool_Auto_Skill{};

    // ---- life
    void on_awake() override;
    void start() override;
    void update() override;
    const eh::MessageTable* messages() const override;

    // Takes the widgets of the screen by name (a name the screen lacks is its error).
    void Bind(Screen& screen);

    void SetUI_ONOFF();
    void SetUI_Unlock_Skill_Potion();
    void Set_AutoBattle(int mode);
    void BTN_AUTOBATTLE();
    void AUTOBATTLE_SLEEPMODE();
    void touse_skill(int skill_num);
    void touse_skill_roll();
    void touse_potion(int potion_index);
    void Stream_UI();
    void SetUI_Player_Infor();
    void Stream_Buff_Debuff();

    // ++++ added by this project beside the named operations
    // The attack button's press in manual play (holding it is the on-screen button
    // "Button_Attack" the hero reads).
    void touse_attack();
    // "AUTO_MODE" as the HUD reads it: 0..2, anything else 0.
    static int Auto_Mode();
    // The keys of the frame.
    void Keys();

private:
    Player_Control* hero();
    static bool Gate_Open();
};
