// The entry panels of the special dungeon modes, on the dungeon panel's pages 5-8: the
// boss-damage run (its best score), the artifact floors (a floor selector with the floor's
// certain artifact), the endless floors (always the next floor) and the adventurer grade
// trial (a grade selector, the grade list with its owned marks, "CLEARED" on a cleared
// grade). Each go button hands the floor or grade to the lobby's dungeon hand-off.
#pragma once
#include <array>
#include <string>

#include "lobby/panels/dungeon/stage_card_views.h"
#include "platform/core/math.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

// What the four panels share: the floor label, the go button (and its sprite) and the lock.
struct UI_Mode_Panel {
    int Mode = 0;
    int Now_Floor = 1;
    eh::Ref<eh::Label> Label_Floor;
    eh::Ref<eh::GameObject> BTN_GO, BTN_LOCK;
    eh::Ref<eh::Sprite> Sprite_Btn_Go;
    Mode_Panel_View View;

    // Binds the panel's parts under its object `root_name` of the dungeon panel's screen.
    void Bind(Screen& screen, const std::string& root_name, const char* floor_label);
    // The starting floor, before the first redraw.
    void Start();
    // The redraw of the mode.
    virtual void SetUI();
    // The arrows (modes 6 and 8): within 1 .. the mode's last floor.
    void toright();
    void toleft();
    virtual ~UI_Mode_Panel() = default;

protected:
    eh::GameObject* root_ = nullptr;
    eh::Ref<eh::GameObject> Part(const std::string& path) const;
};

struct UI_Mode_5 : UI_Mode_Panel {
    UI_Mode_5() { Mode = 5; }
};

struct UI_Mode_6 : UI_Mode_Panel {
    int Index_Drop_Artifact = 1, Rare_Drop_Artifact = 1;
    eh::Ref<eh::Label> Label_Drop_Item_No;
    eh::Ref<eh::Sprite> Sprite_Icon_Drop_Item;
    std::array<eh::Ref<eh::Sprite>, 2> Sprite_Frame_Drop_Item;
    UI_Mode_6() { Mode = 6; }
    void Bind_Drop();
    void SetUI() override;
};

struct UI_Mode_7 : UI_Mode_Panel {
    UI_Mode_7() { Mode = 7; }
};

struct UI_Mode_8 : UI_Mode_Panel {
    static constexpr int kGradesListed = 11;
    int Max_Clear_Floor = 1;
    eh::Ref<eh::Label> Label_Clear;
    eh::Ref<eh::Sprite> Sprite_Bg;
    eh::Color Bg_Colour{1, 1, 1, 1};
    // By grade 1-11 (element 0 is not drawn).
    std::array<eh::Ref<eh::Label>, kGradesListed + 1> Label_Grades_Name;
    std::array<eh::Ref<eh::Sprite>, kGradesListed + 1> Sprite_Grade_Clear;
    std::array<eh::Ref<eh::GameObject>, kGradesListed + 1> Ob_Grade_Clear;
    UI_Mode_8() { Mode = 8; }
    void Bind_Grades();
    void Start_Grades();
    void SetUI() override;
};
