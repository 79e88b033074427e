/*
 * Maps a language or font entry to a font slot of the widget toolkit and sets the toolkit's
 * language face from the "Language" preference.
 */
#include "frontend/labels/FontManager.h"

#include "platform/render/font_library.h"
#include "platform/store/prefs.h"

void FontManager::on_awake() { Use_Language_Face(); }

void FontManager::Use_Language_Face() { eh::FontLibrary::get().set_language(eh::Prefs::GetInt("Language")); }

int FontManager::Slot(int i) {
    // Without a live manager entry i is slot i, as in the default list, and 12 or -1 gives 0.
    FontManager* f = Instance.get();
    if (!f) return i >= 0 && i < 10 ? i : 0;
    return i >= 0 && i < static_cast<int>(f->Font_UI.size()) ? f->Font_UI[i] : f->Font_UI[0];
}
