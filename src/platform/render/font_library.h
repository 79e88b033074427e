// Fonts of the interface: the CJK collections of the system (one face per script, each with
// Latin and Cyrillic), found at run time in the standard font directories, opened per size.
// A label names a font slot; the theme maps each slot to a script's face.
#pragma once
#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace eh {

enum class Script { Japanese, Korean, SimplifiedChinese, TraditionalChinese };
const char* script_name(Script s);

class FontLibrary {
public:
    static FontLibrary& get();
    ~FontLibrary();

    // Whether a font collection was found (without one, text is measured as empty).
    bool available();
    const std::string& file();

    // The face of the script at a pixel size; null when no font was found.
    TTF_Font* face(Script script, int pixel_size);
    // The face of a font slot (0..9 by default; an unknown slot takes slot 0's script).
    TTF_Font* slot(int font_slot, int pixel_size);
    Script script_of_slot(int font_slot) const;

    // The directories searched, in order: $EH_FONT_DIR, the asset root's font folders, the
    // user's and the system's font directories.
    static std::vector<std::string> search_dirs();

private:
    FontLibrary();
    void locate();
    bool located_ = false;
    std::string file_;
    int face_index_[4] = {0, 0, 0, 0};
    std::vector<Script> slots_;
    std::map<std::pair<int, int>, TTF_Font*> open_;  // (script, size)
};

}  // namespace eh
