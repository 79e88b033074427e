/*
 * Fills the two quest reward popups from the numbers they are sent. `Bind` must come first: it
 * looks up the labels and sprites by name, and `start` then arms the close timer with the time
 * read there. Each popup's `Get_Data_Reward` reorders its message's array into the one order
 * `Show` takes, and the message tables route that message and `DesThis` to the object.
 */
#include "frontend/popups/quest_reward_popups.h"

#include <string>
#include <vector>

#include "data/rules/DataBaseScript.h"
#include "frontend/screens/Screen.h"
#include "platform/engine/object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

// `who` is the name that binding errors give, so a missing object is reported against the popup
// that asked for it.
void Quest_Reward_Popup::Bind_Common(Screen& screen, const eh::Settings& entry, const char* who) {
    time_destory = entry.number("time_destory", 5, 0, 600);
    const std::vector<eh::GameObject*> labels = screen.list("Label_Have", who, 3);
    // `list` reports a wrong length but still returns what it found, so both bounds are checked
    // here. An entry can be null, for an empty or unknown name, and leaves its label unset; `Show`
    // skips such a label.
    for (size_t i = 0; i < labels.size() && i < 3; ++i)
        Label_Have[i] = labels[i] ? screen.widget<eh::Label>(labels[i]->name(), who) : nullptr;
    Sprite_Scroll = screen.widget<eh::Sprite>("Sprite_Scroll", who);
}

void Quest_Reward_Popup::start() {
    Start_Close_Timer(time_destory, [this] { DesThis(); });
}

void Quest_Reward_Popup::Show(int32_t count_1, int32_t count_2, int32_t count_3, int32_t scroll) {
    const int32_t counts[3] = {count_1, count_2, count_3};
    for (size_t i = 0; i < 3; ++i)
        if (eh::Label* l = Label_Have[i].get()) l->set_text("x" + std::to_string(counts[i]));
    if (eh::Sprite* s = Sprite_Scroll.get()) s->set_sprite_name("us_" + std::to_string(scroll));
}

// ---------------------------------------------------------------- the scroll quest

void UI_GET_QUEST_BR::Bind(Screen& screen, const eh::Settings& entry) { Bind_Common(screen, entry, "UI_GET_QUEST_BR"); }

// The scroll travels third but is passed last: {10, 20, 7, 30} shows x10, x20, x30 and the picture
// us_7.
void UI_GET_QUEST_BR::Get_Data_Reward(const popup_msg::Int4& data) { Show(data[0], data[1], data[3], data[2]); }

const eh::MessageTable* UI_GET_QUEST_BR::messages() const {
    static const eh::MessageTable table = [] {
        auto t = eh::MessageTable::of<UI_GET_QUEST_BR>();
        popup::On(t, popup_msg::Get_Data_Reward_BR, &UI_GET_QUEST_BR::Get_Data_Reward);
        // `DesThis` is inherited, so its address has the base class's member type; the cast turns
        // it into a member of this class, the type the table is made for.
        t.on("DesThis", static_cast<void (UI_GET_QUEST_BR::*)()>(&UI_GET_QUEST_BR::DesThis));
        return eh::MessageTable(t);
    }();
    return &table;
}

// ---------------------------------------------------------------- the mission

void UI_GET_QUEST_MISSION::Bind(Screen& screen, const eh::Settings& entry) {
    constexpr const char* who = "UI_GET_QUEST_MISSION";
    Bind_Common(screen, entry, who);
    Sprite_Box = screen.widget<eh::Sprite>("Sprite_Box", who);
    const std::vector<eh::GameObject*> frames = screen.list("Sprite_Box_Frame", who, 2);
    for (size_t i = 0; i < frames.size() && i < 2; ++i)
        Sprite_Box_Frame[i] = frames[i] ? screen.widget<eh::Sprite>(frames[i]->name(), who) : nullptr;
}

// The scroll and the box sit between the counts: {10, 7, 20, 2, 30} shows x10, x20, x30, us_7 and
// box_2.
void UI_GET_QUEST_MISSION::Get_Data_Reward(const popup_msg::Int5& data) {
    Show(data[0], data[2], data[4], data[1]);
    const int32_t box = data[3];
    if (eh::Sprite* s = Sprite_Box.get()) s->set_sprite_name("box_" + std::to_string(box));
    // Without the rules the frames keep the colour they have. With them the hue changes, but each
    // frame keeps its own alpha.
    if (const DataBaseScript* db = DataBaseScript::instance.get()) {
        const eh::Color c = db->Get_Color_Box_Index(box);
        for (const auto& frame : Sprite_Box_Frame)
            if (eh::Sprite* f = frame.get()) f->set_color({c.r, c.g, c.b, f->color().a});
    }
}

const eh::MessageTable* UI_GET_QUEST_MISSION::messages() const {
    static const eh::MessageTable table = [] {
        auto t = eh::MessageTable::of<UI_GET_QUEST_MISSION>();
        popup::On(t, popup_msg::Get_Data_Reward_Mission, &UI_GET_QUEST_MISSION::Get_Data_Reward);
        t.on("DesThis", static_cast<void (UI_GET_QUEST_MISSION::*)()>(&UI_GET_QUEST_MISSION::DesThis));
        return eh::MessageTable(t);
    }();
    return &table;
}
