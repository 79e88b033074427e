#include "platform/render/font_library.h"

#include <SDL2/SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/theme/theme.h"

namespace eh {

namespace fs = std::filesystem;

namespace {
constexpr Script kScripts[] = {Script::Latin, Script::Japanese, Script::Korean, Script::SimplifiedChinese,
                               Script::TraditionalChinese};
constexpr int kLanguageSlot = -1;  // a slot drawn with the chosen language's face

bool ttf_ready() {
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        log::error(std::string("fonts: ") + TTF_GetError());
        return false;
    }();
    return ok;
}

// Every file of the directories (recursively) whose name is one of `names`, in the order of
// the names.
std::vector<std::string> find_files(const std::vector<std::string>& dirs, const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const auto& name : names)
        for (const auto& dir : dirs) {
            std::error_code ec;
            if (!fs::is_directory(dir, ec)) continue;
            for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
                 !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
                if (it->path().filename() == name) {
                    out.push_back(it->path().string());
                    break;
                }
        }
    return out;
}

std::vector<std::string> strings_of(const nlohmann::json& j) {
    std::vector<std::string> out;
    if (j.is_array())
        for (const auto& s : j)
            if (s.is_string()) out.push_back(s.get<std::string>());
    return out;
}

class TtfFont final : public Font {
public:
    explicit TtfFont(TTF_Font* f) : font_(f) {}
    ~TtfFont() override {
        if (TTF_WasInit()) TTF_CloseFont(font_);
    }
    std::string family() const override {
        const char* f = TTF_FontFaceFamilyName(font_);
        return f ? f : "";
    }
    bool has_glyph(uint32_t cp) const override { return TTF_GlyphIsProvided32(font_, cp) != 0; }
    int measure(const std::string& s) const override {
        int w = 0, h = 0;
        if (!s.empty()) TTF_SizeUTF8(font_, s.c_str(), &w, &h);
        return w;
    }
    int line_skip() const override { return TTF_FontLineSkip(font_); }
    Bitmap render(const std::string& s, Pixel c) const override {
        if (s.empty()) return {};
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font_, s.c_str(), SDL_Color{c.r, c.g, c.b, 255});
        if (!glyphs) return {};
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(glyphs);
        if (!argb) return {};
        SDL_LockSurface(argb);
        Bitmap b = Bitmap::from_words(argb->w, argb->h, argb->pixels, argb->pitch);
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
        if (c.a != 255)
            for (int y = 0; y < b.height(); ++y)
                for (int x = 0; x < b.width(); ++x) {
                    Pixel p = b.at(x, y);
                    p.a = static_cast<uint8_t>(p.a * c.a / 255);
                    b.set(x, y, p);
                }
        return b;
    }

private:
    TTF_Font* font_;
};
}  // namespace

const char* script_name(Script s) {
    switch (s) {
        case Script::Latin: return "Latin";
        case Script::Japanese: return "Japanese";
        case Script::Korean: return "Korean";
        case Script::SimplifiedChinese: return "SimplifiedChinese";
        case Script::TraditionalChinese: return "TraditionalChinese";
    }
    return "Latin";
}

bool script_from_name(const std::string& name, Script& out) {
    for (Script k : kScripts)
        if (name == script_name(k)) {
            out = k;
            return true;
        }
    return false;
}

FontLibrary& FontLibrary::get() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    const Theme& theme = Theme::get();
    for (const auto& name : strings_of(theme.at("text/font_slots"))) {
        Script s = Script::Latin;
        if (name == "Language")
            slots_.push_back(kLanguageSlot);
        else
            slots_.push_back(script_from_name(name, s) ? static_cast<int>(s) : static_cast<int>(Script::Latin));
    }
    if (slots_.empty()) slots_.push_back(kLanguageSlot);
    for (const auto& name : strings_of(theme.at("text/language_faces"))) {
        Script s = Script::Latin;
        language_scripts_.push_back(script_from_name(name, s) ? s : Script::Latin);
    }
    const auto& fallback = theme.at("text/fallback_face");
    if (fallback.is_string()) script_from_name(fallback.get<std::string>(), fallback_);
}

FontLibrary::~FontLibrary() { open_.clear(); }

std::vector<std::string> FontLibrary::search_dirs() {
    std::vector<std::string> dirs;
    if (const char* d = std::getenv("EH_FONT_DIR")) dirs.emplace_back(d);
    for (const auto& d : strings_of(Theme::get().at("text/font_dirs"))) dirs.push_back(Assets::path(d));
    const char* home = std::getenv("HOME");
    if (const char* x = std::getenv("XDG_DATA_HOME")) dirs.push_back(std::string(x) + "/fonts");
    if (home) {
        dirs.push_back(std::string(home) + "/.local/share/fonts");
        dirs.push_back(std::string(home) + "/.fonts");
    }
    std::string data_dirs = std::getenv("XDG_DATA_DIRS") ? std::getenv("XDG_DATA_DIRS") : "/usr/local/share:/usr/share";
    size_t start = 0;
    while (start <= data_dirs.size()) {
        size_t colon = data_dirs.find(':', start);
        std::string d = data_dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (!d.empty()) dirs.push_back(d + "/fonts");
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    dirs.emplace_back("/usr/share/fonts");
    dirs.emplace_back("/usr/local/share/fonts");
    return dirs;
}

void FontLibrary::locate() {
    if (located_) return;
    located_ = true;
    if (!ttf_ready()) return;
    const std::vector<std::string> dirs = search_dirs();
    const auto& faces = Theme::get().at("text/faces");
    for (Script script : kScripts) {
        FaceFile& face = faces_[static_cast<int>(script)];
        const auto& j = faces.is_object() ? faces.value(script_name(script), nlohmann::json()) : nlohmann::json();
        if (!j.is_object()) continue;
        // A collection holds one face per script, told apart by the end of the family name
        // ("Noto Sans CJK KR"); the first proportional one wins (collections also hold
        // monospaced variants). A single-face file is the face itself.
        std::string suffix = j.value("family_suffix", std::string());
        for (const auto& file : find_files(dirs, strings_of(j.value("files", nlohmann::json())))) {
            for (long index = 0; index < 16 && !face.found; ++index) {
                TTF_Font* f = TTF_OpenFontIndex(file.c_str(), 12, index);
                if (!f) break;
                const char* family = TTF_FontFaceFamilyName(f);
                std::string_view fam = family ? family : "";
                if (fam.find("Mono") == std::string_view::npos &&
                    (suffix.empty() ||
                     (fam.size() >= suffix.size() && fam.substr(fam.size() - suffix.size()) == suffix)))
                    face = {file, index, true};
                TTF_CloseFont(f);
            }
            if (face.found) break;
        }
    }
    int found = 0;
    for (const auto& f : faces_) found += f.found ? 1 : 0;
    if (found == 0) {
        log::warn("fonts: no font found; text is not drawn");
        return;
    }
    // A script without its own face borrows the fallback's, else any face found.
    for (Script script : kScripts) {
        FaceFile& face = faces_[static_cast<int>(script)];
        if (face.found) continue;
        log::warn(std::string("fonts: no face for ") + script_name(script));
        const FaceFile& fb = faces_[static_cast<int>(fallback_)];
        if (fb.found) {
            face = {fb.file, fb.index, false};
        } else {
            for (const auto& other : faces_)
                if (other.found) {
                    face = {other.file, other.index, false};
                    break;
                }
        }
    }
}

bool FontLibrary::available() {
    locate();
    for (const auto& f : faces_)
        if (!f.file.empty()) return true;
    return false;
}

bool FontLibrary::has_face(Script script) {
    locate();
    return faces_[static_cast<int>(script)].found;
}

std::string FontLibrary::file(Script script) {
    locate();
    return faces_[static_cast<int>(script)].file;
}

Script FontLibrary::script_of_language(int language) const {
    if (language < 0 || static_cast<size_t>(language) >= language_scripts_.size()) return Script::Latin;
    return language_scripts_[static_cast<size_t>(language)];
}

void FontLibrary::set_language(int language) {
    if (language == language_) return;
    language_ = language;
    ++generation_;
}

Script FontLibrary::script_of_slot(int font_slot) const {
    int s = font_slot < 0 || static_cast<size_t>(font_slot) >= slots_.size() ? slots_[0]
                                                                               : slots_[static_cast<size_t>(font_slot)];
    return s == kLanguageSlot ? script_of_language(language_) : static_cast<Script>(s);
}

Font* FontLibrary::face(Script script, int pixel_size) {
    if (!available()) return nullptr;
    if (pixel_size < 1) pixel_size = 1;
    auto key = std::make_pair(static_cast<int>(script), pixel_size);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second.get();
    const FaceFile& ff = faces_[static_cast<int>(script)];
    TTF_Font* f = ff.file.empty() ? nullptr : TTF_OpenFontIndex(ff.file.c_str(), pixel_size, ff.index);
    if (!f) log::error(std::string("fonts: ") + TTF_GetError());
    auto& slot = open_[key];
    if (f) slot = std::make_unique<TtfFont>(f);
    return slot.get();
}

FontFaces FontLibrary::slot(int font_slot, int pixel_size) {
    Script s = script_of_slot(font_slot);
    FontFaces faces{face(s, pixel_size), nullptr};
    if (s != fallback_) faces.fallback = face(fallback_, pixel_size);
    if (faces.fallback == faces.primary) faces.fallback = nullptr;
    return faces;
}

}  // namespace eh
