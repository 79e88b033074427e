#include "platform/render/font_library.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/ui/theme.h"

namespace eh {

namespace fs = std::filesystem;

namespace {
constexpr Script kScripts[] = {Script::Japanese, Script::Korean, Script::SimplifiedChinese, Script::TraditionalChinese};

bool ttf_ready() {
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        log::error(std::string("fonts: ") + TTF_GetError());
        return false;
    }();
    return ok;
}

std::string find_file(const std::vector<std::string>& dirs, const std::vector<std::string>& names) {
    for (const auto& name : names)
        for (const auto& dir : dirs) {
            std::error_code ec;
            if (!fs::is_directory(dir, ec)) continue;
            for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
                 !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
                if (it->path().filename() == name) return it->path().string();
        }
    return {};
}
}  // namespace

const char* script_name(Script s) {
    switch (s) {
        case Script::Japanese: return "Japanese";
        case Script::Korean: return "Korean";
        case Script::SimplifiedChinese: return "SimplifiedChinese";
        case Script::TraditionalChinese: return "TraditionalChinese";
    }
    return "Japanese";
}

FontLibrary& FontLibrary::get() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    const auto& slots = Theme::get().at("text/font_slots");
    if (slots.is_array())
        for (const auto& s : slots) {
            Script script = Script::Japanese;
            for (Script k : kScripts)
                if (s.is_string() && s.get<std::string>() == script_name(k)) script = k;
            slots_.push_back(script);
        }
    if (slots_.empty()) slots_.push_back(Script::Japanese);
}

FontLibrary::~FontLibrary() {
    if (!TTF_WasInit()) return;
    for (auto& [key, font] : open_) TTF_CloseFont(font);
}

std::vector<std::string> FontLibrary::search_dirs() {
    std::vector<std::string> dirs;
    if (const char* d = std::getenv("EH_FONT_DIR")) dirs.emplace_back(d);
    const auto& extra = Theme::get().at("text/font_dirs");
    if (extra.is_array())
        for (const auto& d : extra)
            if (d.is_string()) dirs.push_back(Assets::path(d.get<std::string>()));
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
    std::vector<std::string> names;
    const auto& files = Theme::get().at("text/font_files");
    if (files.is_array())
        for (const auto& f : files)
            if (f.is_string()) names.push_back(f.get<std::string>());
    if (names.empty()) names.emplace_back("NotoSansCJK-Regular.ttc");
    file_ = find_file(search_dirs(), names);
    if (file_.empty()) {
        log::warn("fonts: no CJK font collection found; text is not drawn");
        return;
    }
    // Each script's face by the suffix of its family name ("... KR").
    const auto& suffixes = Theme::get().at("text/face_suffixes");
    bool found[4] = {false, false, false, false};
    for (long index = 0; index < 16; ++index) {
        TTF_Font* f = TTF_OpenFontIndex(file_.c_str(), 12, index);
        if (!f) break;
        const char* family = TTF_FontFaceFamilyName(f);
        std::string_view fam = family ? family : "";
        for (int k = 0; k < 4; ++k) {
            std::string suffix = suffixes.is_object() ? suffixes.value(script_name(kScripts[k]), std::string()) : "";
            // The first face of a script wins: collections also hold monospaced variants.
            if (!found[k] && !suffix.empty() && fam.size() >= suffix.size() &&
                fam.substr(fam.size() - suffix.size()) == suffix && fam.find("Mono") == std::string_view::npos) {
                face_index_[k] = static_cast<int>(index);
                found[k] = true;
            }
        }
        TTF_CloseFont(f);
    }
}

bool FontLibrary::available() {
    locate();
    return !file_.empty();
}

const std::string& FontLibrary::file() {
    locate();
    return file_;
}

Script FontLibrary::script_of_slot(int font_slot) const {
    if (font_slot < 0 || static_cast<size_t>(font_slot) >= slots_.size()) return slots_[0];
    return slots_[static_cast<size_t>(font_slot)];
}

TTF_Font* FontLibrary::face(Script script, int pixel_size) {
    if (!available()) return nullptr;
    if (pixel_size < 1) pixel_size = 1;
    auto key = std::make_pair(static_cast<int>(script), pixel_size);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(file_.c_str(), pixel_size, face_index_[static_cast<int>(script)]);
    if (!f) log::error(std::string("fonts: ") + TTF_GetError());
    open_[key] = f;
    return f;
}

TTF_Font* FontLibrary::slot(int font_slot, int pixel_size) { return face(script_of_slot(font_slot), pixel_size); }

}  // namespace eh
