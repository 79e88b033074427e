// The skin-set cell of the collection panel (`BTN_SkinCollect`: up to six skins, its bonus
// and "(owned/size)", red until the set is complete), its icons (`SkinCollect_Icon`, told by
// named messages) and the bonus summary panel (`SkinCL_Infor`) in its seven modes. What they
// show is `skin_sets` (Skin_Sets.h); none changes the record, and a set's bonus is shown only.
//
// Parts by name: a set cell's "Label_Name", "Label_SP_INDEX_VALUE" and "Skin_1".."Skin_6";
// an icon's "Ob_Active" with "Sprite_Icon", "Sprite_Flame_1", "Sprite_Flame_2", "Label_No"
// and "Ob_STAR" (a `SetStar_Ob_Color` star row); a summary's "Row_0".."Row_N" labels (its
// `POS_VIEW` / `Label_Datas`), "Bar_Skincl" and "Label_Skincl_Persent", and with the group
// bars "Sprite_Bar_Moncl" ... and "Label_Bar_Moncl" ...; the Tb mode's rows 0-3.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "character/collections/Skin_Sets.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class SkinCollect_Icon : public eh::Component {
public:
    int32_t skin_num = 0, Grade_This = 0;
    eh::Ref<eh::Label> Label_No;
    eh::Ref<eh::GameObject> Ob_Active, Ob_STAR;
    eh::Ref<eh::Sprite> Sprite_Icon;
    std::array<eh::Ref<eh::Sprite>, 2> Sprite_Flame;

    void Bind(Screen& screen, eh::GameObject& icon);
    const eh::MessageTable* messages() const override;
    void SETUI_HAVE(int numb) { Draw(numb); }
    void SETUI_NOTHAVE(int numb) { Draw(numb); }
    void DeActive_This();

private:
    void Draw(int numb);
};

class BTN_SkinCollect : public eh::Component {
public:
    int32_t SCL_Numb = 1;
    eh::Ref<eh::Label> Label_Name, Label_SP_INDEX_VALUE;
    std::array<eh::Ref<eh::GameObject>, 6> Ob_Skin;
    std::array<int32_t, 6> in_skin_index{};
    int32_t MAX_SKIN_NEED = 0, NOW_SKIN_NEED = 0;
    bool FirstRun = false;
    skin_sets::Set_View Shown;

    void Bind(Screen& screen, eh::GameObject& cell);
    void start() override;
    void on_enable() override;
    void SETUI();
};

class SkinCL_Infor : public eh::Component {
public:
    bool Bool_Monster_Cl = false, Bool_Eq1_Cl = false, Bool_Eq2_Cl = false, Bool_Material_Cl = false,
         Bool_ALL_Cl = false, Bool_Charm = false, Bool_Tb = false, Bool_With_All = false;
    std::vector<eh::Ref<eh::GameObject>> POS_VIEW;
    std::vector<eh::Ref<eh::Label>> Label_Datas;
    eh::Ref<eh::Sprite> Bar_Skincl;
    float Float_Bar_Skincl = 0;
    eh::Ref<eh::Label> Label_Skincl_Persent;
    std::array<eh::Ref<eh::Sprite>, 4> Sprite_Bar_Group;  // monster, eq 1, eq 2, material
    std::array<eh::Ref<eh::Label>, 4> Label_Bar_Group;
    std::array<float, 4> float_bar_group{};
    int32_t TB_DAM_PER = 0, TB_ATK_PLUS = 0, TB_DEF_PLUS = 0, TB_HP_PLUS = 0;
    skin_sets::Summary_View Shown;
    // The rows a page at a time where the place holds only a few (0: every row at once): the
    // page shown (from 0), how many there are, and the page label and arrows ("Row_Pager",
    // "Row_Pager/Label_Row_Page"), shown only while there is more than one page.
    int32_t Rows_Per_Page = 0, Row_Page = 0, Row_Pages = 1;
    eh::Ref<eh::GameObject> Row_Pager;
    eh::Ref<eh::Label> Label_Row_Page;

    // Takes `rows` row labels "Row_0".. under `panel`, and the bars its mode needs (set
    // `Rows_Per_Page` first to take the pager too).
    void Bind(Screen& screen, eh::GameObject& panel, int rows);
    void on_enable() override;
    void SetUI_Set();
    // The next page (`step` 1) or the one before (-1), round; the rows redrawn.
    void Turn_Row_Page(int step);
};
