#include "app/shipped_files.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/effects/effect_templates.h"
#include "frontend/popups/popup_templates.h"
#include "frontend/screens/Screen.h"
#include "platform/engine/engine.h"
#include "platform/render/sprite_library.h"
#include "platform/settings/settings.h"

namespace emberhunt {

namespace {

// The JSON files of one asset folder, by name, as paths under the asset root.
std::vector<std::string> json_files(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(eh::Assets::path(folder), ec))
        if (f.path().extension() == ".json") out.push_back(folder + "/" + f.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

bool check_shipped_files() {
    // Every file reads as a JSON object no deeper than the readers go.
    for (const char* folder : {"scenes", "settings", "texts", "ui", "ui/screens", "battle", "sprites"})
        for (const std::string& file : json_files(folder))
            if (!eh::Settings::file(file).ok()) return false;
    // Screens: how deep their nodes stand and how many objects they build.
    for (const std::string& file : json_files("ui/screens"))
        if (!Screen::Check_Shape(eh::Settings::file(file))) return false;
    // Popups: each template's screen is a plain name of a shipped screen.
    const eh::Settings popups = eh::Settings::file(popups::kFile).section("templates");
    for (auto it = popups.json().begin(); it != popups.json().end(); ++it) {
        const eh::Settings entry = popups.section(it.key());
        const std::string screen = entry.text("screen");
        if (!entry.ok()) return false;
        if (screen.empty()) continue;
        if (!eh::Assets::plain_name(screen)) {
            entry.fail("screen", "must be a screen's plain name (letters, digits, _ and -)");
            return false;
        }
        if (!eh::Settings::file(Screen::File(screen), true).ok()) return false;
    }
    // The effect templates and the settings beside the pictures.
    if (!effect_templates::Check_Shipped()) return false;
    return eh::SpriteLibrary::check_picture_settings();
}

}  // namespace emberhunt
