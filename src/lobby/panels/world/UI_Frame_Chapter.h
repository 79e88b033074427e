// The chapter frame of the world map: a chapter's ten stages by their running number
// (`Btn_Dg_0`, one look of four and a touch area each), every stage with its two drop
// previews (`UI_Dropitems`). A card's stages button opens it on the card's chapter; a stage
// that is reached moves the hunt there, as the card's go does.
#pragma once
#include <array>
#include <string>

#include "lobby/panels/world/chapter_frame_view.h"
#include "platform/engine/ref.h"

namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

// A drop preview cell.
class UI_Dropitems {
public:
    eh::Ref<eh::Label> Label_No;
    std::array<eh::Ref<eh::Sprite>, 2> Sprite_Color;  // the frame and its inner round
    eh::Ref<eh::Sprite> Sprite_Item;
    eh::Ref<eh::GameObject> OB_GETTED, OB_NULL;

    void Bind(eh::GameObject* cell, const std::string& who);
    void SetEquipment(const Dropitem_View& view);
};

// A stage button of the frame.
class Btn_Dg_0 {
public:
    int stage = 1;  // the running stage number
    std::string stage_string;
    eh::Ref<eh::GameObject> BTN_LOCKED, BTN_UNLOCKED, BTN_CLEARED, BTN_ON, Collider_EnterBtn;
    eh::Ref<eh::Label> Label_Stage, Label_Lv;
    Chapter_Stage_View View;

    void Bind(eh::GameObject* button, const std::string& who);
    void SetNum(const Chapter_Stage_View& view);
};

class UI_Frame_Chapter {
public:
    int Chapter_Num = 1;
    eh::Ref<eh::GameObject> Frame;
    eh::Ref<eh::Label> Label_Chapter_Name;
    std::array<Btn_Dg_0, kChapterStages> Btns_Stage;
    std::array<UI_Dropitems, kChapterStages> OB_DROP_EQ, OB_DROP_BOOK;

    void Bind(eh::GameObject* frame, const std::string& who);
    bool Open() const;
    void Show(bool on);
    // Redraws every part for Chapter_Num from the record.
    void SetUI();
};
