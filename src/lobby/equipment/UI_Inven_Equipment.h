// The equipment screens of the worn kinds, one per kind on its page of the equipment panel:
// a grid of item cells and the selected item's details, with six actions on that item
// (upgrade with copies, merge into the next item, re-roll both option slots, lock, unlock,
// equip). The screens are thin views: what they show is `Describe_Eq`, what their buttons do
// is `eq_actions` on the record, and after an action the lobby saves and refreshes, the
// screen redraws, the effect and sound play and, where the hero's numbers change, the hero
// derives them again.
//
// One class serves every kind, driven by the kind's entry (`Eq_Screen_Of`: its action set and
// how its merge counts); the layout is assets/ui/screens/UI_Inven_Equipment.json, whose
// buttons send "toselect_eq", "toupgrade_eq", "tomerge_eq", "toreset_eq", "toequip_eq",
// "tolock_eq" and "tounlock_eq" (the sword screen's design names "toupgrade_weapon" ... are
// taken too).
//
// The same class serves the pages of the kinds that level in their own way on the artifact
// panel (artifacts, Tb, souls, wings, sword souls, runes), driven by the kind's page entry
// (`Eq_Kind_Page_Of`: its screen file, grid, view and buttons). Their layouts are
// assets/ui/screens/UI_Inven_Equipment_NN_*.json, whose buttons send "toselect_eq",
// "tobuy_eq" (craft an artifact, buy a soul or wing), "tocraft" (craft a rune),
// "toupgrade_eq", "tomerge_eq", "toequip_eq", "tounequip_eq" and "tocraft_inven" (the sword
// soul's craft page).
//
// Keys, while the screen's page shows and the input gate is open: the arrow keys move the
// selection through the grid (left and right by one, up and down by a row), U upgrades,
// M merges, E equips; on the kinds' pages C crafts or buys and T takes the item off.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "character/equipment/Eq_Actions.h"
#include "character/equipment/Eq_Detail.h"
#include "character/equipment/Eq_Kind_Pages.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class BTN_Weapon;
class Screen;
class UI_MOVE;
namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class SkinCL_Infor;
struct Eq_Screen_Kind;
struct Eq_Kind_Page;

class UI_Inven_Equipment : public eh::Component {
public:
    int32_t EQ_TYPE = 1;
    std::vector<eh::Ref<BTN_Weapon>> Btns_Equipment;
    // The working copy of the selected item, as the last redraw showed it.
    Eq_Detail Shown;

    eh::Ref<eh::Label> Label_Rare, Label_Grade, Label_Level, Label_Have, Label_Eq_Name, Label_Sp1, Label_Sp2,
        Label_Total_Data, Label_Upgrade_Price, Label_Merge_Price, Label_Reset_Price, Label_Data, Label_Value_Passive,
        Label_Data_Block;
    eh::Ref<eh::Sprite> Sprite_Equipment, Sprite_Upgrade, Sprite_Merge, Sprite_Reset_Btn, OB_SP1_Sprite, OB_SP2_Sprite,
        OB_PASSIVE_Sprite;
    std::vector<eh::Ref<eh::Sprite>> Sprite_Frame;
    eh::Ref<eh::GameObject> OB_PASSIVE_EFFECT, BTNS_ALL, BTN_EQUIP, BTN_EQUIPPED, BTN_UPGRADE, BTN_UPGRADE_MAX, BTN_MERGE,
        BTN_RESET_SP, BTN_RESET_SP_LOCK, BTN_TOLOCK, BTN_TOUNLOCK;
    // The information buttons of the two option slots: shown on a weapon whose slot holds an option.
    std::array<eh::Ref<eh::GameObject>, 2> Btn_Sp_Info;
    // The widget that pulses after an action (the effects' anchor of this kind).
    eh::Ref<UI_MOVE> Pulse;

    // Takes the screen's parts for the kind of `entry` and makes an item cell of every cell of
    // the layout (those beyond the kind's last item are hidden when it draws). The cells send
    // "toselect_eq" here.
    void Bind(Screen& screen, const Eq_Screen_Kind& entry);
    // The same for the page of a kind that levels in its own way: every widget its views
    // name is taken from the screen.
    void Bind(Screen& screen, const Eq_Kind_Page& page);
    // What a kind's page showed at its last redraw.
    Eq_Page_View Page_Shown;
    // The page's bonus summary (the Tb's totals), redrawn with the page; may be empty.
    eh::Ref<SkinCL_Infor> Summary;

    void start() override;
    // Shown again (its page or panel opened): drawn from the record as it is now.
    void on_enable() override;
    void update() override;
    const eh::MessageTable* messages() const override;

    void SetUI();
    void toselect_eq(int index);
    // Only the hero's numbers derived again.
    void Change_Player_Data();

    // The buttons' handlers (on the record through the kind's action set).
    void toupgrade_eq();
    void tomerge_eq();
    void toreset_eq();
    void toequip_eq();
    void tolock_eq() { Lock(true); }
    void tounlock_eq() { Lock(false); }
    // The kinds' pages: craft or buy, take off, the sword soul's craft page.
    void tobuy_eq();
    void tocraft();
    void tounequip_eq();
    void tocraft_inven();
    // The option of slot 1 or 2 of the shown weapon explained in the option popup.
    void toinfor_sp(int slot);

private:
    void Lock(bool locked);
    const eq_actions::Action_Set& Actions() const;
    // The toast of a refused upgrade or merge (why: short of copies, at the cap, the last item),
    // and of a merge done (the next item and how many copies it gained).
    void Tell_Refused(bool merge) const;
    void Tell_Merged(int copies_before) const;
    // After an action: save and refresh, redraw, the effect (`spawn`) and pulse, the sound.
    void After(bool spawn, bool upgrade_sound, bool hero);
    int32_t Selected() const;
    void Show_Grid(int last_index);
    void Bind_Grid(Screen& screen, int kind);
    void Page_SetUI();
    void Obtain();
    // After a page's action: save and refresh, redraw, the effect (`spawn`), the pulse, the
    // sound and, when `hero`, the hero's numbers derived again.
    enum class Sound { Upgrade, Equip, Buy };
    void Page_After(bool spawn, Sound sound, bool hero);
    const Eq_Kind_Page* page_ = nullptr;
    std::vector<std::pair<std::string_view, eh::Ref<eh::GameObject>>> page_widgets_;
    int columns_ = 6, rows_ = 6;
    std::vector<eh::Ref<eh::GameObject>> Grid_Rows;
    const Eq_Screen_Kind* entry_ = nullptr;
    int last_index_ = -1;
    bool started_ = false;
};
