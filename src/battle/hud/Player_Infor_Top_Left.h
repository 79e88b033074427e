// The player's line at the top left of the fighting scenes: "Lv." + level + name ("Player"
// when the record has none), the combat power (text 714) with the rank when a scene sets one,
// and the user id at the bottom right. Drawn when the scene starts.
#pragma once
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class Label;
}

class Player_Infor_Top_Left : public eh::Component {
public:
    static constexpr const char* kName = "Player_Infor_Top_Left";
    eh::Ref<eh::Label> Label_Top_Left_ID, Label_Top_Left_Power_Rank, Label_Bot_Right_User_UUID;
    std::string string_rank_;
    std::string string_gpc_id_;

    void start() override { SetUI_ID_Rank(); }
    void Bind(Screen& screen);
    void SetUI_ID_Rank();
    // " (Rank " + rank + ")", then a redraw.
    void Set_Rank_String(const std::string& rank_numb);
};
