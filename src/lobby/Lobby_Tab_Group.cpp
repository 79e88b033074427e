/*
 * Switches tabs by turning the group off and then turning on what sits at the selected index. Bind
 * resolves the objects and keeps a pointer to the state field, so Apply sees its current value and
 * the field must outlive the group.
 */
#include "lobby/Lobby_Tab_Group.h"

#include "frontend/screens/Screen.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {
// Keeps order and length, so an index means the same tab in both vectors.
template <class T>
std::vector<eh::Ref<T>> Refs(const std::vector<T*>& raw) {
    return {raw.begin(), raw.end()};
}
// Null for an index outside the array, including -1.
template <class T>
T* At(const std::vector<eh::Ref<T>>& a, int i) {
    return i >= 0 && static_cast<size_t>(i) < a.size() ? a[static_cast<size_t>(i)].get() : nullptr;
}
}  // namespace

void Lobby_Tab_Group::Apply() const {
    // Without a state field the index is -1, and the second half finds nothing to turn on.
    const int selected = state ? *state : -1;
    for (size_t i = keep_first ? 1 : 0; i < pages.size(); ++i)
        if (eh::GameObject* p = pages[i].get()) p->set_active(false);
    for (const auto& m : marks)
        if (eh::GameObject* o = m.get()) o->set_active(false);
    for (const auto& l : labels)
        if (eh::Label* label = l.get()) label->set_color(lobby_colors::kTabOff);
    for (const auto& row : sprites)
        for (const auto& s : row)
            if (eh::Sprite* sprite = s.get()) sprite->set_color(lobby_colors::kTabOff);

    // The first loop left page 0 alone, so this step must too.
    if (!(keep_first && selected == 0))
        if (eh::GameObject* p = At(pages, selected)) p->set_active(true);
    if (eh::GameObject* m = At(marks, selected)) m->set_active(true);
    if (eh::Label* l = At(labels, selected)) l->set_color(lobby_colors::kTabOn);
    for (const auto& row : sprites)
        if (eh::Sprite* s = At(row, selected)) s->set_color(lobby_colors::kTabOn);
}

Lobby_Tab_Group Lobby_Tab_Group::Bind(Screen& screen, const char* state_name, int32_t* state, bool keep_first,
                                      const char* who) {
    const Screen::TabGroupObjects g = screen.tab_group(state_name, who);
    Lobby_Tab_Group t;
    t.state_name = state_name;
    t.state = state;
    t.keep_first = keep_first;
    t.pages = Refs(g.pages);
    t.marks = Refs(g.marks);
    t.labels = Refs(g.labels);
    for (const auto& row : g.sprites) t.sprites.push_back(Refs(row));
    return t;
}
