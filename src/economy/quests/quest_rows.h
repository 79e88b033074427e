// The rows of the quest panel: one component per quest, placed on its row of the panel's
// screen with its number. A row only reads: every figure comes from the quest rules and the
// record. It draws itself when it starts, each time it is enabled again and on the message
// "SetUI" that the panel sends after every claim; its claim button is a button of the screen
// that sends the panel's claim with the row's number.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class Button;
class GameObject;
class Label;
class Sprite;
}  // namespace eh

// What every row shares: its life and the "SetUI" message.
class Quest_Row : public eh::Component {
public:
    bool StartBool = false;
    void start() override;
    void on_enable() override;
    const eh::MessageTable* messages() const override;
    virtual void SetUI() = 0;
};

// A daily quest (1..10) and a normal quest (1..9): bar, progress / target, reward, claim.
class Btn_Quest_Daily : public Quest_Row {
public:
    int32_t Numb = 1;
    eh::Ref<eh::Label> Label_Name, Label_Value, Label_GetGem;
    eh::Ref<eh::Sprite> Bar_Value, Sprite_Btn_Reward;
    eh::Ref<eh::GameObject> Btn_Reward, Btn_AllClear;
    int32_t Value_Need = 0, Value_Now = 0, Value_GetGem = 0;
    float Float_Value = 0;
    bool Quest_End = false;

    void Bind(Screen& screen, int numb);
    void SetUI() override;
};

class Btn_Quest_Normal : public Quest_Row {
public:
    int32_t Numb = 1;
    eh::Ref<eh::Label> Label_Name, Label_Value, Label_GetGem;
    eh::Ref<eh::Sprite> Bar_Value, Sprite_Btn_Reward;
    eh::Ref<eh::GameObject> Btn_Reward, Btn_AllClear;
    int32_t Value_Need = 0, Value_Now = 0, Value_GetGem = 0, Quest_Lv = 0, Max_Quest_Lv = 10;
    float Float_Value = 0;

    void Bind(Screen& screen, int numb);
    void SetUI() override;
};

// A summon quest (1..8): the draw machine's level against the quest's, and the item it pays.
class Btn_Quest_Summon : public Quest_Row {
public:
    int32_t Numb = 1;
    eh::Ref<eh::Label> Label_Lv, Label_Name, Label_Value, Label_Grade;
    eh::Ref<eh::Sprite> Bar_Value, Sprite_Btn_Reward, Sprite_Reward_Eq;
    std::array<eh::Ref<eh::Sprite>, 2> Sprite_Reward_Frame;
    eh::Ref<eh::GameObject> Btn_Reward, Btn_AllClear;
    int32_t Value_Need = 0, Value_Now = 0, Quest_Lv = 0, Max_Quest_Lv = 10, Reward_Type = 1, Reward_Index = 1,
            Reward_Rare = 1;
    float Float_Value = 0;

    void Bind(Screen& screen, int numb);
    void SetUI() override;
};

// The material reward of one hero level (every fifth).
class Btn_Quest_Level : public Quest_Row {
public:
    int32_t Level_This = 5;
    eh::Ref<eh::GameObject> Reward_Yet, Reward_End, Reward_Getted;
    eh::Ref<eh::Button> Collider_Get_Btn;
    eh::Ref<eh::Sprite> Sprite_Get_Btn, Sprite_Reward, Bar_Value;
    eh::Ref<eh::Label> Label_Reward_numb, Label_Lv, Label_Name, Label_Value;
    bool UNLOCK_Item = false, End_Get_Item = false;
    int32_t Get_Item_Type = 1, Get_item_index = 1, Get_item_numb = 1, Now_Lv = 0, lv_inven_index = 1;
    float Float_Value = 0;

    // `cell` numbers the cell's objects in the screen; `level` is the level it rewards.
    void Bind(Screen& screen, int cell, int level);
    void SetUI() override;
};

// A gift (1, 2): its gems, once.
class Btn_Quest_Gift : public Quest_Row {
public:
    int32_t Numb = 1;
    eh::Ref<eh::Label> Label_GetGem;
    eh::Ref<eh::GameObject> Btn_Reward, Btn_Rewarded, UI_GETTED_REWARD;
    int32_t Value_GetGem = 0;

    void Bind(Screen& screen, int numb);
    void SetUI() override;
};
