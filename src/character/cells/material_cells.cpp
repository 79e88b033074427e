/*
 * Shows how many of a material or a monster soul the player holds, reading the count from `Purse`
 * on each draw. The grid cell also has a button that reports its number, and it first draws in
 * `start`; the display cell has no button and redraws whenever it is enabled. Both build picture
 * names from the index and fade one of their two frame sprites when nothing is held.
 */
#include "character/cells/material_cells.h"

#include <string>

#include "character/cells/cell_parts.h"
#include "character/equipment/Eq_Cell.h"
#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/services/purse.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {
constexpr eh::Color kGreen{0, 1, 0, 1};

void Alpha(const eh::Ref<eh::Sprite>& s, float a) {
    if (eh::Sprite* sprite = s.get()) sprite->set_alpha(a);
}
void Tint(const std::array<eh::Ref<eh::Sprite>, 2>& sprites, eh::Color c) {
    for (const auto& s : sprites)
        if (eh::Sprite* sprite = s.get()) sprite->set_color(c);
}
}  // namespace

// ---------------------------------------------------------------- Btn_Material

void Btn_Material::Bind(Screen& screen, eh::GameObject& cell) {
    using cell_parts::Widget;
    Label_Index = Widget<eh::Label>(screen, cell, "Index", kName);
    Sprite_Mat = Widget<eh::Sprite>(screen, cell, "Icon", kName);
    Label_Numb = Widget<eh::Label>(screen, cell, "Count", kName);
    Sprite_Round_Color = {Widget<eh::Sprite>(screen, cell, "Round", kName),
                          Widget<eh::Sprite>(screen, cell, "Round_2", kName)};
}

void Btn_Material::awake() {
    eh::Button* b = game_object().get_component<eh::Button>();
    if (!b) b = game_object().add_component<eh::Button>();
    button_ = b;
    // `num` is read when the lambda is called, so a grid can renumber the cell after it wakes.
    message.Attach(*b, *this, [this] { return static_cast<int>(num); });
}

void Btn_Material::start() {
    // Both flags are still false during an enable that precedes `start`, so that enable neither
    // touches the message nor draws; this call makes the first draw.
    mStarted = true;
    Start_Bool = true;
    SetData();
}

void Btn_Material::on_enable() {
    if (mStarted)
        if (eh::Button* b = button_.get()) message.Enabled_Again(*this, b->state() == eh::Button::State::Hover, num);
    // Redrawing on each later enable picks up counts that changed while the cell was hidden.
    if (Start_Bool) SetData();
}

void Btn_Material::SetData() {
    const int count = Purse::Get().Balance(BuyType::Material, num);
    if (eh::Label* l = Label_Index.get()) {
        l->set_text("No." + std::to_string(num));
        l->set_color(eq_cell::kGrey);
    }
    if (eh::Label* l = Label_Numb.get()) l->set_text("x" + std::to_string(count));
    if (eh::Sprite* s = Sprite_Mat.get()) s->set_sprite_name("m" + std::to_string(num));
    Tint(Sprite_Round_Color, eq_cell::kWhite);
    // Only the first frame fades, to 0.3 when the count is 0 or less. This follows the tint
    // because the tint's colour carries an alpha of its own.
    Alpha(Sprite_Round_Color[0], count <= 0 ? 0.3f : 1.0f);
}

// ---------------------------------------------------------------- btn_material_have

void btn_material_have::Bind(Screen& screen, eh::GameObject& cell) {
    using cell_parts::Widget;
    Mat_Have = Widget<eh::Label>(screen, cell, "Count", kName);
    // Marked optional, so a cell without "No" binds without an error; the stone draw checks for
    // null before writing it.
    Mat_No = Widget<eh::Label>(screen, cell, "No", kName, true);
    Sprite_Material = Widget<eh::Sprite>(screen, cell, "Icon", kName);
    Sprite_Color = {Widget<eh::Sprite>(screen, cell, "Color", kName), Widget<eh::Sprite>(screen, cell, "Color_2", kName)};
}

void btn_material_have::on_enable() {
    // Souls are drawn only when the material flag is off and the stone flag is on. Every other
    // combination, including both off, draws the material.
    if (!Bool_Material && Bool_Monster_Stone) SetUI_Monster_Stone();
    else SetUI_Mat();
}

void btn_material_have::SetUI_Mat() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    const int count = Purse::Get().Balance(BuyType::Material, Mat_Index);
    if (eh::Sprite* s = Sprite_Material.get()) s->set_sprite_name("m" + std::to_string(Mat_Index));
    // Without rules the frames keep their present colour, while the picture and count are still
    // updated.
    if (rules) Tint(Sprite_Color, rules->Get_Color_Material(Mat_Index));
    if (eh::Label* l = Mat_Have.get()) l->set_text(std::to_string(count));
    Alpha(Sprite_Color[0], count <= 0 ? 0.4f : 1.0f);
}

void btn_material_have::SetUI_Monster_Stone() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (eh::Label* l = Mat_No.get()) l->set_text("no." + std::to_string(Mat_Index));
    const int count = Purse::Get().Balance(BuyType::Soul, Mat_Index);
    if (eh::Sprite* s = Sprite_Material.get()) s->set_sprite_name("z" + std::to_string(Mat_Index));
    // Every stone uses the colour of star 3, whatever its index.
    if (rules) Tint(Sprite_Color, rules->Get_Color_By_Star(3));
    if (eh::Label* l = Mat_Have.get()) {
        l->set_text(std::to_string(count));
        // Green marks a stone that is held; the colour is set in both cases so it follows the
        // count back to white at 0.
        l->set_color(count <= 0 ? eq_cell::kWhite : kGreen);
    }
    Alpha(Sprite_Color[0], count <= 0 ? 0.4f : 1.0f);
}
