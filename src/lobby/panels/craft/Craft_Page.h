// The four pages of the craft panel (bottom panel 15: equipment, materials, skins, sword
// souls), each a screen of six craft rows built on its page of the panel (`Craft_Panel`'s
// tab group shows the page) with arrows through its groups of recipes: equipment one kind a
// group (its six rarities), materials six recipes a group in key order, skins and sword souls
// one rarity a group. The group shown is the panel's sub-tab state of the page
// (`State_Inven_15_0` .. `_3`), which the shortcuts set too (a sword soul's shortcut opens its
// rarity). The rows' buttons send their keys here and the page hands them to the craft
// handlers of `Shop_Draw_Manager`, then redraws its rows.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class Craft_Row;
class Screen;
namespace eh {
class Engine;
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class Craft_Page : public eh::Component {
public:
    enum Kind : int32_t { Equipment = 0, Material = 1, Skin = 2, Sword_Soul = 3 };
    static constexpr int kRows = 6;

    int32_t Page_Kind = Equipment;
    // The group shown: the panel's sub-tab state (its own field when none is given).
    int32_t* Page = &own_page_;
    // The groups the arrows walk: for equipment the kind (one entry), else the recipe keys.
    std::vector<std::vector<int32_t>> Groups;
    std::array<Craft_Row*, kRows> Rows{};
    std::array<eh::Ref<eh::GameObject>, kRows> Row_Objects;
    eh::Ref<eh::Label> Label_Page;
    eh::Ref<eh::Sprite> Sprite_Page_Icon;

    void Bind(Screen& screen, Kind kind, int32_t* page_state);
    void start() override;
    // A shortcut that set the sub-tab state redraws the page at the next frame.
    void update() override;
    const eh::MessageTable* messages() const override;

    int Page_Count() const;
    // Sets every row's key for the page and redraws it; a row past the last key hides.
    void Show_Page();
    void toprev_craft();
    void tonext_craft();

    void tocraft_eq(const std::array<int32_t, 2>& key);
    void tocraft_eq_11x(const std::array<int32_t, 2>& key);
    void tocraft_mat(int material);
    void tocraft_mat_11x(int material);
    void tocraft_skin(int skin);
    void tocraft_egosword(int sword_soul);

    // The groups of each kind, from the tables.
    static std::vector<std::vector<int32_t>> Recipe_Groups(Kind kind);

private:
    void Redraw_Rows();
    int32_t own_page_ = 0;
    int32_t shown_page_ = -1;
};

// Builds the four pages on the pages "UI_INVEN_15_Craft_0..3" of the craft panel's screen,
// each on the sub-tab state of its page (`page_states`, four fields; null: their own).
void Mount_Craft_Pages(eh::Engine& engine, Screen& panel_screen, const std::array<int32_t*, 4>& page_states);
