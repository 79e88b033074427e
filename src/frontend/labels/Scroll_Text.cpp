/*
 * Fills a label with one of several inline texts and fits it into a scroll view. The text and font
 * are applied first, because the label's measured height depends on them.
 */
#include "frontend/labels/Scroll_Text.h"

#include <algorithm>

#include "platform/engine/object.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

void Scroll_Text::start() {
    const int lang = Language();
    const bool known = lang >= 0 && lang < language_index::kCount;
    // An unknown language or an empty translation falls back to English; the range test must come
    // first, as it guards the array index.
    const std::string& text = known && !Texts[static_cast<size_t>(lang)].empty() ? Texts[static_cast<size_t>(lang)]
                                                                                 : Texts[language_index::English];
    // A known language with an empty text keeps its own font entry for the English text.
    Apply(known ? lang : language_index::English, text);
    eh::Label* label = Target();
    eh::ScrollView* view = View.get();
    if (!label || !view) return;
    // Hung from its top edge at the view's top: a taller label grows downwards.
    label->set_pivot({0.5f, 1.0f});
    // Keeps a text shorter than the view at the top of its box instead of lower down.
    label->set_vertical_align(eh::VAlign::Top);
    // Never lower than the view: with a view 400 high, a text of 250 gives 400 and one of 900
    // gives 900.
    label->set_size({label->size().x, std::max(label->measure().y, view->size().y)});
    label->transform().set_local_position({0, view->size().y * 0.5f, 0});
    view->set_content(&label->game_object());
    view->restrict_within_bounds();
}
