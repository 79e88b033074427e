#include "character/cells/cell_parts.h"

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

}  // namespace cell_parts
