// Fonts of the interface, one face per script: a Latin-and-Cyrillic face and the four faces
// of the CJK collection (Korean, Japanese, simplified and traditional Chinese), found at run
// time in the standard font directories and opened per size. A label names a font slot; the
// theme maps each slot to a face, or to the face of the chosen language. A glyph that a face
// lacks is drawn with the theme's fallback face.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/bitmap.h"

namespace eh {

enum class Script { Latin, Japanese, Korean, SimplifiedChinese, TraditionalChinese };
inline constexpr int kScriptCount = 5;
const char* script_name(Script s);
// The script of a name as the theme writes it ("Korean"); false when it names none.
bool script_from_name(const std::string& name, Script& out);

// One face at one pixel size.
class Font {
public:
    virtual ~Font() = default;
    virtual std::string family() const = 0;
    virtual bool has_glyph(uint32_t code_point) const = 0;
    // The width of the text drawn as one string, in pixels.
    virtual int measure(const std::string& utf8) const = 0;
    // The distance from one line to the next, in pixels.
    virtual int line_skip() const = 0;
    // The text drawn as one string in the colour (its alpha kept), on a clear picture as
    // wide as measure() says; empty for empty text.
    virtual Bitmap render(const std::string& utf8, Pixel color) const = 0;
};

// The face a text is drawn with, and the face of what it lacks.
struct FontFaces {
    Font* primary = nullptr;
    Font* fallback = nullptr;  // null: none, or the same face
    explicit operator bool() const { return primary != nullptr; }
};

class FontLibrary {
public:
    static FontLibrary& get();
    ~FontLibrary();

    // Whether any face was found (without one, text is measured as empty).
    bool available();
    // Whether the script's own face was found (else it borrows another's).
    bool has_face(Script script);
    // The file of the script's face ("" when none).
    std::string file(Script script);

    // The face of the script at a pixel size; null when no font was found.
    Font* face(Script script, int pixel_size);
    // The faces of a font slot (0..9 by default; an unknown slot takes slot 0's face).
    FontFaces slot(int font_slot, int pixel_size);
    Script script_of_slot(int font_slot) const;

    // The chosen language (0..9): slots that the theme gives to "Language" draw with this
    // language's face. Changing it bumps generation(), so cached texts are drawn again.
    void set_language(int language);
    int language() const { return language_; }
    Script script_of_language(int language) const;
    uint64_t generation() const { return generation_; }

    // The directories searched, in order: $EH_FONT_DIR, the asset root's font folders, the
    // user's and the system's font directories.
    static std::vector<std::string> search_dirs();

private:
    FontLibrary();
    void locate();
    struct FaceFile {
        std::string file;
        long index = 0;
        bool found = false;
    };
    bool located_ = false;
    FaceFile faces_[kScriptCount];
    // A slot's script, or nullopt-like -1 for "the chosen language's".
    std::vector<int> slots_;
    std::vector<Script> language_scripts_;
    Script fallback_ = Script::Japanese;
    int language_ = 0;
    uint64_t generation_ = 1;
    std::map<std::pair<int, int>, std::unique_ptr<Font>> open_;  // (script, size)
};

}  // namespace eh
