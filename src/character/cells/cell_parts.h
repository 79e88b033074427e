// Finding the parts of a cell among the children of its object, as the screens' data names
// them; a part the data lacks is a setting error of the screen, naming the cell and part.
#pragma once
#include <string_view>

#include "frontend/screens/Screen.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"

namespace cell_parts {

// The child `part` of `cell` (a direct child or a path), or null with the error.
eh::GameObject* Part(Screen& screen, eh::GameObject& cell, std::string_view part, std::string_view who,
                     bool optional = false);

template <class W>
eh::Ref<W> Widget(Screen& screen, eh::GameObject& cell, std::string_view part, std::string_view who,
                  bool optional = false) {
    eh::GameObject* o = Part(screen, cell, part, who, optional);
    W* w = o ? o->get_component<W>() : nullptr;
    if (o && !w) Part(screen, cell, std::string(part) + " (of its widget kind)", who);
    return w;
}

// Makes `row` a star row told "SetStar" / "SetStar_deactive": its children "Star_1" ..
// (as many as stand) are the stars by grade.
void Bind_Star_Row(eh::GameObject& row);

}  // namespace cell_parts
