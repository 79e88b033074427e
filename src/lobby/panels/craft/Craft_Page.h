// The four pages of the craft panel (bottom panel 15: equipment, materials, skins, sword
// souls), each a screen of six craft rows built on its page of the panel (the controller's
// tab group shows the page) with arrows through the recipes: equipment one kind a page (its
// six rarities), the others six recipes a page in key order. The rows' buttons send their
// keys here and the page hands them to the craft handlers of `Shop_Draw_Manager`, then
// redraws its rows.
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
    int32_t Page = 0;
    // What each page walks: the craftable kinds (equipment) or the recipe keys, in order.
    std::vector<int32_t> Keys;
    std::array<Craft_Row*, kRows> Rows{};
    std::array<eh::Ref<eh::GameObject>, kRows> Row_Objects;
    eh::Ref<eh::Label> Label_Page;
    eh::Ref<eh::Sprite> Sprite_Page_Icon;

    void Bind(Screen& screen, Kind kind);
    void start() override;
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

    // The keys each kind walks, from the tables.
    static std::vector<int32_t> Recipe_Keys(Kind kind);

private:
    void Redraw_Rows();
};

// Builds the four pages on the pages "UI_INVEN_15_Craft_0..3" of the lobby screen.
void Mount_Craft_Pages(eh::Engine& engine, Screen& lobby_screen);
