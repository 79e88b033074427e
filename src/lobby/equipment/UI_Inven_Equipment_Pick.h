// The select-and-equip panels: the adventurer and pet pages and the skin page of the hero
// panel, and the charm page of the artifact panel. Each shows one kind: a grid of item cells
// (`BTN_Weapon`, sending "toselect_eq"), the selected item's header and bonuses
// (`eq_pick::Describe`) and its equip button ("toequip_eq"); none levels, merges or sells.
//
// One base class serves the four, each a thin class of its kind with its static `instance`.
// The adventurer, charm and pet grids turn pages ("toleft_page", "toright_page"); the skin
// grid lays out the owned skins, or the skins of one star, by the hero panel's skin tab
// (`eq_pick::Skin_Grid`), and its craft button ("tocraft_skin_inven") opens the skin's craft
// page. Layouts: assets/ui/screens/UI_Inven_Equipment_Advanturer.json, _Charm, _Pet, _Skin.
//
// Keys, while the page shows and the input gate is open: the arrow keys move the selection
// (left and right by one, up and down by a row; the page follows), E equips.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "character/equipment/Eq_Pick.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class BTN_Weapon;
class SkinCL_Infor;
class Screen;
class UI_MOVE;
namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class UI_Inven_Equipment_Pick : public eh::Component {
public:
    int32_t EQ_TYPE = 0;
    // The working copy of the selected item, as the last redraw showed it.
    Eq_Pick_View Shown;
    std::vector<eh::Ref<BTN_Weapon>> Btns_Equipment;
    eh::Ref<eh::Label> Label_Rare, Label_Grade, Label_Level, Label_Have, Label_Eq_Name, Label_Color_Passive,
        Label_Total_Data, Label_Page;
    eh::Ref<eh::Sprite> Sprite_Equipment;
    std::vector<eh::Ref<eh::Sprite>> Sprite_Frame;
    eh::Ref<eh::GameObject> OB_LOCK, BTN_EQUIP, BTN_EQUIPPED, BTN_LOCKED, Pager;
    eh::Ref<UI_MOVE> Pulse;
    // The grid's page (from 0) and how many cells a page holds.
    int32_t Page = 0, Cells_Per_Page = 0, Columns = 6;

    // Takes the screen's parts for `kind`; the cells send "toselect_eq" here.
    void Bind(Screen& screen, int kind);

    void start() override;
    void on_enable() override;
    void update() override;
    const eh::MessageTable* messages() const override;

    virtual void SetUI();
    void toselect_eq(int index);
    void toequip_eq();
    void toleft_page();
    void toright_page();
    // Only the hero's numbers derived again.
    void Change_Player_Data();

    int32_t Selected() const;
    int32_t Last_Index() const;

protected:
    virtual void Bind_Own(Screen&) {}
    virtual void Draw_Own() {}
    virtual void Move_Selection(int to);
    void Show_Page();
    struct Value_Label {
        const char* widget;
        eh::Ref<eh::Label> label;
    };
    std::vector<Value_Label> values_;
    bool started_ = false;
};

class UI_Inven_Equipment_Advanturer : public UI_Inven_Equipment_Pick {
public:
    static inline eh::Ref<UI_Inven_Equipment_Advanturer> instance;
    void awake() override { instance = this; }
};

class UI_Inven_Equipment_Pet : public UI_Inven_Equipment_Pick {
public:
    static inline eh::Ref<UI_Inven_Equipment_Pet> instance;
    void awake() override { instance = this; }
};

class UI_Inven_Equipment_Charm : public UI_Inven_Equipment_Pick {
public:
    static inline eh::Ref<UI_Inven_Equipment_Charm> instance;
    eh::Ref<eh::Label> Label_Sp1_name, Label_Sp2_name, Label_Sp1, Label_Sp2;
    eh::Ref<eh::GameObject> OB_SP1_Sprite, OB_SP2_Sprite;
    // The worn charms' summed options and the share of charms owned.
    eh::Ref<SkinCL_Infor> Summary;
    // How many summed options its place shows at once; the rest come page by page.
    static constexpr int kSummaryRowsPerPage = 4;
    void awake() override { instance = this; }
    void update() override;
    const eh::MessageTable* messages() const override;
    // The summary's page arrows (and the Tab key, forward).
    void toleft_summary();
    void toright_summary();

protected:
    void Bind_Own(Screen& screen) override;
    void Draw_Own() override;
};

class UI_Inven_Equipment_Skin : public UI_Inven_Equipment_Pick {
public:
    static inline eh::Ref<UI_Inven_Equipment_Skin> instance;
    // One cell per skin number (cell 0 stands for none and is left as the screen has it).
    std::vector<eh::Ref<BTN_Weapon>> Btns_Equipment_Have;
    eh::Ref<eh::GameObject> Grid_Have;
    // The grid's tab (0: owned skins; else a star), read from the hero panel's skin tab.
    std::function<int()> Tab_State;
    int32_t tap_num = 0, numb_index = 0;
    void awake() override { instance = this; }
    const eh::MessageTable* messages() const override;

    void SetUI() override;
    // Lays out the grid for tab `star`.
    void SetUI_Have_Inven(int star);
    // Opens the craft panel's skin page at the selected skin's craft rarity.
    void tocraft_skin_inven();

protected:
    void Bind_Own(Screen& screen) override;
    void Move_Selection(int to) override;
};

// The reveal selector of the skin craft's result: opens the delayed-reveal cards at once and
// shows a marker. Its cards and markers are the scene's; the cards take "toAutoPass".
class UI_Skin_Merge : public eh::Component {
public:
    std::vector<eh::Ref<eh::GameObject>> OB_SONS, OB_ELECTS;
    void Open_All_Merge();
    void Open_One_Merge(int numb);
    // Shows marker `index` (never hides one).
    void Set_Elect(int index);
    const eh::MessageTable* messages() const override;
};
