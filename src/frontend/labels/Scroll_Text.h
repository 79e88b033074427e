// A long text of the chosen language in a scroll view (a notice, the terms): the label on
// this object, the view's content, is made as tall as its wrapped text, with its top at the
// view's top, so the whole text scrolls into view.
#pragma once
#include <array>
#include <string>

#include "data/game_types.h"
#include "frontend/labels/label_components.h"
#include "platform/engine/ref.h"

namespace eh {
class ScrollView;
}

class Scroll_Text : public LanguageLabelBase {
public:
    // By `LanguageIndex`; an empty text shows the English one.
    std::array<std::string, language_index::kCount> Texts;
    eh::Ref<eh::ScrollView> View;
    void start() override;
};
