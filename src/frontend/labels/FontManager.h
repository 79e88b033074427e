// The font list of a scene: one font slot per entry, indexed by language for the labels that
// pick their font by the chosen language.
#pragma once
#include <array>

#include "data/scene_singleton.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class FontManager : public SceneSingleton<FontManager> {
public:
    // The live one (SceneSingleton::instance) under the name callers use.
    static inline eh::Ref<FontManager>& Instance = instance;
    // The widget toolkit's font slot of each entry; by default entry i is slot i.
    std::array<int, 10> Font_UI{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    // At wake: the language faces follow the chosen language.
    void on_awake() override;

    // The slot of entry i, or entry 0's when i is outside the list.
    static int Slot(int i);
    // The toolkit's language faces follow the chosen language ("Language"): the theme
    // gives each language its face.
    static void Use_Language_Face();
};
