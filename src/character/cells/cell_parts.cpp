/*
 * Looks up a cell's named children and reports a missing required one through the screen's
 * settings, still returning null so that binding can go on.
 */
#include "character/cells/cell_parts.h"

#include <string>

#include "frontend/widgets/grade_widgets.h"
#include "platform/ui/sprite.h"

#include <string>

namespace cell_parts {

eh::GameObject* Part(Screen& screen, eh::GameObject& cell, std::string_view part, std::string_view who,
                     bool optional) {
    eh::GameObject* o = cell.transform().find(part);
    if (!o && !optional)
        screen.settings().fail("objects", "cell \"" + cell.name() + "\" has no part \"" + std::string(part) +
                                              "\", which " + std::string(who) + " binds");
    return o;
}

void Bind_Star_Row(eh::GameObject& row) {
    auto* stars = row.get_component<SetStar_Ob_Color>();
    if (!stars) stars = row.add_component<SetStar_Ob_Color>();
    // Slot 0 is an empty placeholder, so star n sits at index n; assigning also drops the stars of
    // an earlier binding.
    stars->Sprite_Star.assign(1, eh::Ref<eh::Sprite>{});
    for (int i = 1;; ++i) {
        eh::GameObject* star = row.transform().find("Star_" + std::to_string(i));
        eh::Sprite* s = star ? star->get_component<eh::Sprite>() : nullptr;
        // The first gap ends the row: with "Star_1", "Star_2" and "Star_4", only two stars are
        // bound.
        if (!s) break;
        stars->Sprite_Star.emplace_back(s);
    }
}

}  // namespace cell_parts
