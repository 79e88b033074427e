// A world card: one chapter of the hunting ground with its monster and level, its drops, a
// stage selector 1-10 and the go button, or the lock of a stage not reached, or the "now"
// mark of the stage the hunt is on; a chapter not reached shows only its name, drops and lock.
#pragma once
#include <array>
#include <string>

#include "lobby/panels/dungeon/stage_card_views.h"
#include "platform/engine/ref.h"

namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class Btn_togo_World {
public:
    int Numb = 1, plus_chpater = 0;  // the card's chapter is Numb + plus_chpater
    int chapter_num = 1, stage_num = 1;
    eh::Ref<eh::GameObject> Card;
    eh::Ref<eh::Label> Label_Name, Label_Lv, Label_Mon_No;
    std::array<eh::Ref<eh::Sprite>, 2> Sprite_Drop_Mat, Sprite_Drop_Mat_Frame_bg, Sprite_Drop_Mat_Frame_round, Sprite_Drop_Eq_Frames;
    eh::Ref<eh::Sprite> Sprite_Drop_Eq_Type, Sprite_Mon, Sprite_Mon_Bg;
    eh::Ref<eh::GameObject> Btns_All, Btn_Go, Btn_Lock, Btn_Now, Btn_Right, Btn_Left, Ob_Lock_Chapter;
    World_Card_View View;

    void Bind(eh::GameObject* card, const std::string& who);
    // Redraws the card for chapter_num and stage_num against the hunt's chapter and stage.
    void SetUI(int now_chapter, int now_stage);
};
