// The two quest reward popups: three counts and a scroll (and, for the mission popup, a
// reward box in its colour). Each keeps the game modal and closes by its button or after
// `time_destory` seconds (5 unless the template gives another). They open only where a
// scene places their templates.
#pragma once
#include <array>

#include "frontend/popups/Gate_Popup.h"
#include "frontend/popups/popup_messages.h"
#include "platform/engine/ref.h"
#include "platform/settings/settings.h"

namespace eh {
class Label;
class Sprite;
}  // namespace eh
class Screen;

namespace popup_msg {
using Int4 = std::array<int32_t, 4>;
using Int5 = std::array<int32_t, 5>;
// {count 1, count 2, scroll, count 3}
inline constexpr PopupMessage<Int4> Get_Data_Reward_BR{"Get_Data_Reward"};
// {count 1, scroll, count 2, box, count 3}
inline constexpr PopupMessage<Int5> Get_Data_Reward_Mission{"Get_Data_Reward"};
}  // namespace popup_msg

// What both share: the counts, the scroll, the timed close.
class Quest_Reward_Popup : public Gate_Popup {
public:
    float time_destory = 5;
    std::array<eh::Ref<eh::Label>, 3> Label_Have;
    eh::Ref<eh::Sprite> Sprite_Scroll;

    void DesThis() { Close(); }
    void start() override;

protected:
    void Bind_Common(Screen& screen, const eh::Settings& entry, const char* who);
    // "x" and each count; the scroll "us_" and its number.
    void Show(int32_t count_1, int32_t count_2, int32_t count_3, int32_t scroll);
};

class UI_GET_QUEST_BR : public Quest_Reward_Popup {
public:
    void Get_Data_Reward(const popup_msg::Int4& data);

    void Bind(Screen& screen, const eh::Settings& entry);
    const eh::MessageTable* messages() const override;
};

class UI_GET_QUEST_MISSION : public Quest_Reward_Popup {
public:
    eh::Ref<eh::Sprite> Sprite_Box;
    std::array<eh::Ref<eh::Sprite>, 2> Sprite_Box_Frame;

    void Get_Data_Reward(const popup_msg::Int5& data);

    void Bind(Screen& screen, const eh::Settings& entry);
    const eh::MessageTable* messages() const override;
};
