/*
 * Finds one slot's widgets under its row and fills them on each draw; Bind sets the refs that Draw
 * writes through, so it must come first.
 */
#include "character/collections/Collection_Slot.h"

#include "character/build_view.h"
#include "character/cells/cell_parts.h"

using namespace build_view;

void Collection_Slot::Bind(Screen& screen, eh::GameObject& row, const std::string& slot, const char* who) {
    using cell_parts::Part;
    using cell_parts::Widget;
    // The slot name prefixes the paths below, so several slots in one row can use the same part
    // names.
    Slot = Part(screen, row, slot, who);
    Frame_1 = Widget<eh::Sprite>(screen, row, slot + "/Frame_1", who);
    Frame_2 = Widget<eh::Sprite>(screen, row, slot + "/Frame_2", who);
    Icon = Widget<eh::Sprite>(screen, row, slot + "/Icon", who);
    Label_No = Widget<eh::Label>(screen, row, slot + "/Label_No", who);
    Label_Count = Widget<eh::Label>(screen, row, slot + "/Label_Count", who);
}

void Collection_Slot::Draw(const std::string& picture, const eh::Color& frame, int number, long long held,
                           long long need, bool show_count) {
    Picture(Icon, picture);
    Tint(Frame_1, frame);
    Tint(Frame_2, frame);
    Text(Label_No, "no." + std::to_string(number));
    Text(Label_Count, show_count ? std::to_string(held) + "/" + std::to_string(need) : "");
    // Holding exactly the need is enough: 5/5 takes kAffordable, 4/5 takes kShort.
    Tint(Label_Count, held >= need ? kAffordable : kShort);
}
