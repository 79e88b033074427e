// The information of the dungeon loading screen "10_Loading_toDungeon": where the run goes
// (the mode's name and stage) and up to three possible drops of that stage (its material and
// up to two equipment items), each with its icon, number, grade and a drop-rate word
// coloured by how likely it is. It reads the hand-off keys "GAME_MODE" and "GAME_STAGE" and
// fills the screen once, when the scene starts; the scene's loader waits and loads the run.
#pragma once
#include <array>
#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class Label;
class Sprite;
class GameObject;
}  // namespace eh

class Loading_to_Dungeon : public eh::Component {
public:
    static constexpr const char* kName = "Loading_to_Dungeon";
    static constexpr int kSlots = 3;  // 0 the material, 1 and 2 the equipment drops

    int32_t Now_Mode = 1;
    int32_t Now_Stage = 1;
    std::array<int32_t, kSlots> Eq_Type{}, Eq_Index{}, Eq_Rare{};
    std::array<float, kSlots> Drop_Persent{};
    std::array<bool, kSlots> Bool_Item{};
    float Persent_Ins_Total = 0;

    eh::Ref<eh::Label> Label_Dungeon_Name;
    eh::Ref<eh::GameObject> OB_DROP_ITEM_ALL, OB_ARTIFACT_SCROLL;
    std::array<eh::Ref<eh::GameObject>, kSlots> OB_DROP_ITEMS;
    std::array<eh::Ref<eh::Label>, kSlots> Label_No, Label_Grade, Label_Drop_Persent;
    std::array<eh::Ref<eh::Sprite>, kSlots> Sprite_Eq, Sprite_Bg, Sprite_Round;

    // Takes the named objects of the screen (each slot's objects are NAME_0 .. NAME_2).
    void Bind(Screen& screen);
    void start() override;
    void SetUI_Dungeon();
};
