// The skill and potion pages of the upgrade panel: the three skills' level rows and the four
// potions' rows, each with the way to its orb page; the orb page of the selected skill or
// potion (its figures, its five orbs, its rarity effects and its advance). The panel keeps
// its own selection (which page is open, which skill and potion are selected) and performs
// the orb, advance and level purchases its buttons call. Every purchase checks the skill or
// potion, the orb, the caps and the purse at the tap and does nothing, silently, when one
// fails; a purchase saves through the purse, makes the hero re-read its stats, redraws,
// sounds and plays its effect.
//
// The screens are data (assets/ui/screens/Lobby_Skills.json and Lobby_Potions.json), built on
// the panel's skill and potion pages, both sending to this panel.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "character/build_view.h"
#include "character/skills/Skill_Upgrades.h"
#include "data/scene_singleton.h"
#include "platform/engine/ref.h"

class Btn_2_Skill;
class Btn_Potion_Adv;
class Btn_Skill_Orbs;
class Screen;

class Lobby_Skill_Manager : public SceneSingleton<Lobby_Skill_Manager> {
public:
    static constexpr const char* kName = "Lobby_Skill_Manager";

    // The widgets of the selected skill's or potion's orb page.
    struct Detail {
        eh::Ref<eh::Label> Label_Lv, Label_Rare, Label_Name, Label_Value, Label_Coldtime, Label_Price;
        eh::Ref<eh::Sprite> Sprite_Icon, Sprite_Rare, Sprite_Price;
        std::vector<eh::Ref<eh::Sprite>> Sprite_Orbs;   // orbs 1..5 (entry 0 is orb 1)
        std::vector<eh::Ref<eh::Label>> Label_Unlcoked;  // rarities 2..5 (entry 0 is rarity 2)
        eh::Ref<eh::GameObject> BTN_ADVANCE, BTN_ADVANCE_LOCKED, Max_Rare, Icon;
        std::vector<eh::Ref<Btn_Skill_Orbs>> Orb_Rows;  // INVENS_SKILL_ORBS / INVENS_POTION_ORBS
    };

    // The open orb pages (State_Inven_0_1_0, State_Inven_0_2_0: 0 closed, 1 open) and the
    // selection (State_Inven_0_1_0_SKILL_INDEX 1..3, State_Inven_0_2_0_POTION_INDEX 0..3).
    build_view::Tabs Tabs_Skill, Tabs_Potion;
    int32_t State_Inven_0_1_0_SKILL_INDEX = 1;
    int32_t State_Inven_0_2_0_POTION_INDEX = 0;
    Detail Skill, Potion;
    std::vector<eh::Ref<Btn_2_Skill>> Skill_Rows;
    std::vector<eh::Ref<Btn_Potion_Adv>> Potion_Rows;
    eh::Ref<eh::Label> Label_Held;

    void Bind_Skills(Screen& screen);
    void Bind_Potions(Screen& screen);
    void start() override;
    void update() override;
    const eh::MessageTable* messages() const override;

    // The selection: a skill's orb page (0 closes it), a potion's, and its close.
    void totap_0_1_0_skill(int numb_);
    void totap_0_2_0_potion(int numb_);
    void totap_0_2_0_close();
    // The orb rows' buttons (orb 1..5), each with the skill or potion the row shows.
    void upgrade_skill_orbs_1(int s) { Buy_Orb(skill_upgrade::Kind::Skill, s, 1); }
    void upgrade_skill_orbs_2(int s) { Buy_Orb(skill_upgrade::Kind::Skill, s, 2); }
    void upgrade_skill_orbs_3(int s) { Buy_Orb(skill_upgrade::Kind::Skill, s, 3); }
    void upgrade_skill_orbs_4(int s) { Buy_Orb(skill_upgrade::Kind::Skill, s, 4); }
    void upgrade_skill_orbs_5(int s) { Buy_Orb(skill_upgrade::Kind::Skill, s, 5); }
    void upgrade_potion_orbs_1(int p) { Buy_Orb(skill_upgrade::Kind::Potion, p, 1); }
    void upgrade_potion_orbs_2(int p) { Buy_Orb(skill_upgrade::Kind::Potion, p, 2); }
    void upgrade_potion_orbs_3(int p) { Buy_Orb(skill_upgrade::Kind::Potion, p, 3); }
    void upgrade_potion_orbs_4(int p) { Buy_Orb(skill_upgrade::Kind::Potion, p, 4); }
    void upgrade_potion_orbs_5(int p) { Buy_Orb(skill_upgrade::Kind::Potion, p, 5); }
    // The advance of the selected skill or potion.
    void toadvance_skill();
    void toadvance_potion();
    // A skill level row's button.
    void upgrade_skill(int numb);

    // Redraws: the selected skill's page, the selected potion's, every orb row, the lists.
    void SetUI_Skill();
    void SetUI_Potion();
    void SetUI_Inven_OnOff();
    void SetUI_Lists();

private:
    void Bind_Detail(Screen& screen, Detail& d, const char* kind, const char* rows_list);
    void Draw_Detail(Detail& d, skill_upgrade::Kind kind, int index);
    void Buy_Orb(skill_upgrade::Kind kind, int index, int orb);
    void Click();
};
