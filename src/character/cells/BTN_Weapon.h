// The item cell of every equipment grid, for all eighteen kinds: the item's icon, level,
// advance and copies, its rarity colours and the selected, worn and not-owned marks (what
// it shows is `Eq_Cell`); a tap sends its message with the cell's item index (for the
// grids, the screen's "toselect_eq").
//
// The parts are children of the cell's object, bound by name (`Bind`): "Icon", "Frame",
// "Frame_2", "Lv", "Plus", "Have", "Grade", "Selected", "Equipped", "Lock".
#pragma once
#include <array>
#include <cstdint>

#include "character/build_row.h"
#include "data/scene_singleton.h"
#include "frontend/widgets/Message_Trigger.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class Button;
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class BTN_Weapon : public Drawn_Row {
public:
    static constexpr const char* kName = "BTN_Weapon";

    int32_t Eq_Type = 1;
    int32_t Eq_Index = 1;
    int32_t Plus_Index = 0;  // added to Eq_Index once, when the cell wakes (a page's offset)
    eh::Ref<eh::Sprite> Sprite_Item;
    std::array<eh::Ref<eh::Sprite>, 2> Sprite_Color;
    eh::Ref<eh::Label> Label_Lv, Label_Plus, Label_Have, Label_Grade;
    eh::Ref<eh::GameObject> UIOB_SELECTED, UIOB_EQUIPED, UIOB_LOCK;
    Message_Trigger message;

    // What the last draw read.
    int32_t item_lv_ = 0, item_plus_ = 0, item_have_ = 0, item_rare = 1;
    bool item_bool_ = false;
    int32_t Equiped_Eq = 1, Selected_Eq = 1;
    bool mStarted = false;

    // Takes the parts under `cell` (a part the data lacks is a setting error of the screen).
    void Bind(Screen& screen, eh::GameObject& cell);

    void awake() override;
    void start() override;
    void on_enable() override;
    // Draws the cell from the record, the rules and the kind's selected index.
    void SETUI();
    void SetUI() override { SETUI(); }

private:
    eh::Ref<eh::Button> button_;
};
