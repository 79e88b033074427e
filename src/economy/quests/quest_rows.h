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

// What the daily, normal and summon rows share: a quest numbered `Numb` with a name, its
// progress over its target on a bar and in figures, the claim button while it is open and
// the clear mark once it is done.
class Quest_Bar_Row : public Quest_Row {
public:
    int32_t Numb = 1;
    eh::Ref<eh::Label> Label_Name, Label_Value;
    eh::Ref<eh::Sprite> Bar_Value, Sprite_Btn_Reward;
    eh::Ref<eh::GameObject> Btn_Reward, Btn_AllClear;
    int32_t Value_Need = 0, Value_Now = 0;
    float Float_Value = 0;

protected:
    // Binds "KIND_Name_N", "KIND_Value_N", "KIND_Bar_N", "KIND_Btn_N" (the claim button and
    // its sprite) and "KIND_Clear_N" of the screen, N being `numb`.
    void Bind_Bar(Screen& screen, const std::string& kind, int numb);
    // The bar filled to Value_Now over Value_Need.
    void Show_Progress();
    // The claim button while it is not done; once done, the clear mark, a full bar and
    // `done_text` in place of the figures.
    void Show_Done(bool done, const std::string& done_text);
};

// A daily quest (1..10) and a normal quest (1..9): bar, progress / target, reward, claim.
class Btn_Quest_Daily : public Quest_Bar_Row {
public:
    eh::Ref<eh::Label> Label_GetGem;
    int32_t Value_GetGem = 0;
    bool Quest_End = false;

    void Bind(Screen& screen, int numb);
    void SetUI() override;
};

class Btn_Quest_Normal : public Quest_Bar_Row {
public:
    eh::Ref<eh::Label> Label_GetGem;
    int32_t Value_GetGem = 0, Quest_Lv = 0, Max_Quest_Lv = 10;

    void Bind(Screen& screen, int numb);
    void SetUI() override;
};

// A summon quest (1..8): the draw machine's level against the quest's, and the item it pays.
class Btn_Quest_Summon : public Quest_Bar_Row {
public:
    eh::Ref<eh::Label> Label_Lv, Label_Grade;
    eh::Ref<eh::Sprite> Sprite_Reward_Eq;
    std::array<eh::Ref<eh::Sprite>, 2> Sprite_Reward_Frame;
    int32_t Quest_Lv = 0, Max_Quest_Lv = 10, Reward_Type = 1, Reward_Index = 1, Reward_Rare = 1;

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
