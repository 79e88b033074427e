// One tab group of a lobby panel: the state field that holds the selected tab, and the
// pages, marks (the highlight of the selected tab), header labels and header sprite rows,
// each indexed by the tab. Bound from the lobby screen's data; every array may be of its
// own length (an index an array lacks is simply not there).
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class Label;
class Sprite;
}  // namespace eh

struct Lobby_Tab_Group {
    const char* state_name = "";
    int32_t* state = nullptr;
    // The skill-detail pages: entry 0 keeps whatever visibility the scene gave it.
    bool keep_first = false;
    std::vector<eh::Ref<eh::GameObject>> pages, marks;
    std::vector<eh::Ref<eh::Label>> labels;
    std::vector<std::vector<eh::Ref<eh::Sprite>>> sprites;

    // Hides every page and mark and greys every header, then shows the page and mark at the
    // selected tab and turns its header yellow. A selected tab outside the group shows none.
    void Apply() const;

    // The group of state field `state` (named `state_name`) from a screen's "tab_groups".
    static Lobby_Tab_Group Bind(Screen& screen, const char* state_name, int32_t* state, bool keep_first,
                                const char* who);
};

namespace lobby_colors {
// The header colours of a selected and an unselected tab.
inline constexpr eh::Color kTabOn{1.0f, 0.922f, 0.016f, 1.0f};
inline constexpr eh::Color kTabOff{0.5f, 0.5f, 0.5f, 1.0f};
}  // namespace lobby_colors
