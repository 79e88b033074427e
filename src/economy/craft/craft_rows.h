// The rows of the craft panel, one a recipe shown: what the recipe needs beside what the purse
// holds (green when it is met, red when short), the price, the rarity of the result, and the
// craft buttons dimmed to 0.35 while they cannot be paid. A row draws itself when it starts,
// when it is shown again and once a second while shown; its buttons carry the row's key to
// the craft handlers of `Shop_Draw_Manager`.
//
// The row's widgets are its screen's objects named NAME + "_" + the row's slot (Screen
// `Bind`); a row whose key names no recipe hides itself.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class Screen;
class BTN_MSG_ARRAY;
class Int_Message_Button;
namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class Craft_Row : public eh::Component {
public:
    float Stream_Time = 0;
    float Time_Repeat = 1;
    bool StartBool = false;
    std::array<int32_t, 2> Need_Mat_Index{}, Value_Need{}, Value_Now{};
    double Value_Need_Gold = 0, Value_Now_Gold = 0;

    std::array<eh::Ref<eh::Sprite>, 2> Sprite_Need_Mat;
    std::array<eh::Ref<eh::Label>, 2> Label_Craft_Need_Mat;
    eh::Ref<eh::Label> Label_Craft_Price, Label_Rare_Next_Item;
    std::array<eh::Ref<eh::Sprite>, 2> Sprite_Color_Next_Item;
    eh::Ref<eh::Sprite> Sprite_Btn_Craft;
    eh::Ref<eh::GameObject> Btn_Craft;

    // Binds the widgets of slot `slot` (names ending in "_" + slot).
    virtual void Bind(Screen& screen, int slot);
    void start() override;
    void on_enable() override;
    void update() override;

    virtual void SetUI() = 0;
    virtual void CheckBtn() = 0;

protected:
    // The row's common widgets with its first `materials` needed materials.
    void Bind_Materials(Screen& screen, int slot, int materials);
    static std::string Slot(const char* name, int slot) { return std::string(name) + "_" + std::to_string(slot); }
    // Steps 3 to 6 of every row with two materials: held counts, prices, labels, rarity.
    void Draw_Two_Materials(int rarity);
    bool Can_Pay_Times(int times) const;
};

// Equipment of `Craft_Type` at `Craft_Rare`: one or eleven items rolled within the rarity.
class Btn_eq_Craft : public Craft_Row {
public:
    int32_t Craft_Type = 1, Craft_Rare = 1;
    std::array<int32_t, 2> senddata_{};
    eh::Ref<eh::Label> Label_Grade;
    eh::Ref<eh::Sprite> Sprite_Btn_Craft_11x, Sprite_Next_Icon;
    eh::Ref<eh::GameObject> Btn_Craft_11x;
    void Bind(Screen& screen, int slot) override;
    void SetUI() override;
    void CheckBtn() override;
};

// The material `Numb` from its lower one.
class Btn_Material_Craft : public Craft_Row {
public:
    int32_t Numb = 0;
    int32_t End_Mat_Index = 0, Value_Need_11x = 0, Value_End_Now = 0, Next_Mat_Numb = 1;
    double Value_Need_Gold_11x = 0;
    eh::Ref<eh::Sprite> Sprite_End_Mat, Sprite_Btn_Craft_11x;
    eh::Ref<eh::Label> Label_Craft_End_Mat;
    std::array<eh::Ref<eh::Sprite>, 2> Sprite_Color_Next;
    eh::Ref<eh::GameObject> Btn_Craft_11x;
    void Bind(Screen& screen, int slot) override;
    void SetUI() override;
    void CheckBtn() override;
};

// A skin or a sword soul (kind 10 or 17) by index: crafted once, then shown as owned.
class Btn_Owned_Craft : public Craft_Row {
public:
    int32_t Craft_Rare = 1;
    bool Bool_This = false;
    eh::Ref<eh::Sprite> Sprite_Next_Icon;
    eh::Ref<eh::GameObject> Btn_Have;
    void Bind(Screen& screen, int slot) override;
    void CheckBtn() override;

protected:
    void Draw_Owned(int kind, int index, const std::array<int, 5>& recipe, int star, bool owned);
};

class Btn_skin_Craft : public Btn_Owned_Craft {
public:
    int32_t Skin_Index = 1;
    void SetUI() override;
};

class Btn_egosword_Craft : public Btn_Owned_Craft {
public:
    int32_t Eq_Index = 1;
    eh::Ref<eh::Label> Label_no;
    void Bind(Screen& screen, int slot) override;
    void SetUI() override;
};
