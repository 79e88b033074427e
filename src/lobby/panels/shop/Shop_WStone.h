// The shop's token exchanges: materials and boxes for stones (material 20), P-coins (40),
// S-coins (39) and lenses (37). Each row of the screen ("Ex_TOKEN_n") shows what one trade
// gives and costs, its price green or red from the live purse; its buy button carries the
// material bought and sends the trade of its list, which checks the purse again at the tap.
#pragma once
#include <cstdint>
#include <vector>

#include "economy/shop/shop_rules.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class Shop_WStone : public eh::Component {
public:
    static constexpr const char* kName = "Shop_WStone";

    struct Row {
        shop_rules::Token token = shop_rules::Token::Stone;
        bool box = false;  // the box list (Type_This 1) or the material list
        int32_t index_this = 1;
        eh::Ref<eh::Label> Label_Num, Label_Buy_Price;
        eh::Ref<eh::Sprite> Sprite_Btn_Buy;
    };
    std::vector<Row> Rows;
    std::vector<eh::Ref<eh::Label>> Label_Held;  // by token

    void Bind(Screen& screen);
    void start() override { SetUI(); }
    void update() override;
    const eh::MessageTable* messages() const override;

    void buy_material(int i);
    void buy_box(int i);
    void buy_material_pcoin(int i);
    void buy_box_pcoin(int i);
    void buy_material_scoin(int i);
    void buy_box_scoin(int i);
    void buy_box_lens(int i);
    void SetUI();

private:
    void Trade(shop_rules::Token token, bool box, int i);
    float redraw_clock_ = 0;
};
