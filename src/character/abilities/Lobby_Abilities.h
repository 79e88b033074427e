// The ability page of the upgrade panel: six tabs of level rows (0 the stats, 1 gold, 2 ruby,
// 3 B-coin, 4 stat points, 5 passive upgrades), with its own tab state, and the seven upgrade
// operations its rows' buttons call with their `AbilityRow`. Every operation checks the row,
// its cap and the purse at the tap and does nothing, silently, when one fails; a purchase
// counts for the quests, saves through the purse, redraws the tab and the stat sheet, makes
// the hero re-read its stats, sounds and plays the upgrade effects.
//
// The screen is data (assets/ui/screens/Lobby_Abilities.json), built on the panel's page.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "character/abilities/Ability_Upgrades.h"
#include "character/build_view.h"
#include "data/scene_singleton.h"
#include "platform/engine/ref.h"

class Btn_0_Ability;
class Btn_Stat_Ability;
class Screen;

class Lobby_Abilities : public SceneSingleton<Lobby_Abilities> {
public:
    static constexpr const char* kName = "Lobby_Abilities";
    static constexpr int kTabs = 6;

    // The selected tab (State_Inven_0_Upgrade).
    build_view::Tabs Tabs_Upgrade;
    // The rows of each tab: the stat rows of tab 0, the level rows of tabs 1-5.
    std::vector<eh::Ref<Btn_Stat_Ability>> Inven_0_Stat;
    std::array<std::vector<eh::Ref<Btn_0_Ability>>, kTabs> Inven_Rows;
    eh::Ref<eh::Label> Label_Held;
    eh::Ref<eh::Sprite> Sprite_Held;

    // Takes the screen's tabs and rows (their components are added here).
    void Bind(Screen& screen);
    void start() override;
    void update() override;
    const eh::MessageTable* messages() const override;

    // The tab buttons.
    void totap_0(int numb_);
    // The upgrade operations, each with the row its button carries.
    void upgrade_ability(int numb) { Upgrade(ability_upgrade::Op::Stat, numb); }
    void upgrade_ability_Gold(int numb) { Upgrade(ability_upgrade::Op::Gold, numb); }
    void upgrade_ability_Ruby(int numb) { Upgrade(ability_upgrade::Op::Ruby, numb); }
    void upgrade_ability_BCoin(int numb) { Upgrade(ability_upgrade::Op::BCoin, numb); }
    void upgrade_ability_Blackgem(int numb) { Upgrade(ability_upgrade::Op::Blackgem, numb); }
    void upgrade_ability_m63(int numb) { Upgrade(ability_upgrade::Op::M63, numb); }
    void upgrade_ability_get_sp(int numb) { Upgrade(ability_upgrade::Op::Get_Sp, numb); }

    // Redraws: the tabs, and one tab's rows (0: with STR II in STR's place at STR's cap).
    void SetUI();
    void SetUI_Inven_Stat(int tap_numb);
    // The balance the shown tab's rows are bought with.
    void SetUI_Held();

private:
    void Upgrade(ability_upgrade::Op op, int numb);
};
