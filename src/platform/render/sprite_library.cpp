#include "platform/render/sprite_library.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/engine/engine.h"
#include "platform/render/font_library.h"
#include "platform/ui/theme.h"

namespace eh {

namespace {
uint32_t fnv1a(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

Color hsv(float h, float s, float v) {
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60) r = c, g = x;
    else if (h < 120) r = x, g = c;
    else if (h < 180) g = c, b = x;
    else if (h < 240) g = x, b = c;
    else if (h < 300) r = x, b = c;
    else r = c, b = x;
    return {r + m, g + m, b + m, 1};
}

Uint32 pack(const SDL_PixelFormat* f, Color c) {
    auto to8 = [](float v) { return static_cast<Uint8>((v < 0 ? 0 : v > 1 ? 1 : v) * 255 + 0.5f); };
    return SDL_MapRGBA(f, to8(c.r), to8(c.g), to8(c.b), to8(c.a));
}
}  // namespace

SpriteLibrary& SpriteLibrary::get() {
    static SpriteLibrary library;
    return library;
}

SpriteLibrary::~SpriteLibrary() { clear(); }

void SpriteLibrary::clear() {
    for (auto& [name, e] : entries_) SDL_FreeSurface(e.surface);
    entries_.clear();
}

Color SpriteLibrary::placeholder_color(std::string_view name) {
    uint32_t h = fnv1a(name);
    return hsv(static_cast<float>(h % 360), 0.45f + (h >> 9) % 30 / 100.0f, 0.70f + (h >> 17) % 25 / 100.0f);
}

SDL_Surface* SpriteLibrary::make_placeholder(std::string_view name, int size) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    const Theme& theme = Theme::get();
    const auto& white = theme.at("placeholder/plain_white");
    bool plain = white.is_array() && std::any_of(white.begin(), white.end(), [&](const auto& j) {
                     return j.is_string() && j.template get<std::string>() == name;
                 });
    if (plain) {
        SDL_FillRect(s, nullptr, pack(s->format, Color::white()));
        return s;
    }
    // "digit_7" and the like: the text after the prefix, white on clear, for digit sprites.
    const auto& prefixes = theme.at("placeholder/text_prefixes");
    if (prefixes.is_array())
        for (const auto& p : prefixes) {
            if (!p.is_string()) continue;
            std::string prefix = p.get<std::string>();
            if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
            TTF_Font* font = FontLibrary::get().slot(0, static_cast<int>(theme.number("placeholder/text_size", 48)));
            if (!font) break;
            std::string text(name.substr(prefix.size()));
            SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
            if (!glyph) break;
            SDL_FreeSurface(s);
            s = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(glyph);
            return s;
        }
    Color fill = placeholder_color(name);
    Color border{fill.r * 0.45f, fill.g * 0.45f, fill.b * 0.45f, 1};
    Color light{std::min(1.0f, fill.r * 1.2f), std::min(1.0f, fill.g * 1.2f), std::min(1.0f, fill.b * 1.2f), 1};
    int b = static_cast<int>(theme.number("placeholder/border", 3));
    float r = theme.number("placeholder/corner", 8) * size / 64.0f;
    Uint32 transparent = pack(s->format, {0, 0, 0, 0});
    SDL_LockSurface(s);
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < size; ++x) {
            // Distance outside the rounded rectangle's inner corner square.
            float cx = x < r ? r - x : (x >= size - r ? x - (size - 1 - r) : 0);
            float cy = y < r ? r - y : (y >= size - r ? y - (size - 1 - r) : 0);
            float d = std::sqrt(cx * cx + cy * cy);
            if (d > r) {
                row[x] = transparent;
            } else if (d > r - b || x < b || y < b || x >= size - b || y >= size - b) {
                row[x] = pack(s->format, border);
            } else {
                row[x] = pack(s->format, y < size / 3 ? light : fill);
            }
        }
    }
    SDL_UnlockSurface(s);
    return s;
}

SpriteLibrary::Entry& SpriteLibrary::entry(std::string_view name) {
    auto it = entries_.find(std::string(name));
    if (it != entries_.end()) return it->second;
    Entry e;
    std::string path = Assets::path("sprites/" + std::string(name) + ".png");
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded) {
            e.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    if (e.surface) {
        e.border = Assets::read_json("sprites/" + std::string(name) + ".json").value("border", 0);
    } else {
        int size = static_cast<int>(Theme::get().number("placeholder/sprite_size", 64));
        e.surface = make_placeholder(name, size);
        e.placeholder = true;
        e.border = static_cast<int>(Theme::get().number("placeholder/corner", 8) * size / 64.0f +
                                    Theme::get().number("placeholder/border", 3));
    }
    return entries_.emplace(std::string(name), std::move(e)).first->second;
}

SDL_Surface* SpriteLibrary::surface(std::string_view name) { return entry(name).surface; }

bool SpriteLibrary::is_placeholder(std::string_view name) { return entry(name).placeholder; }

int SpriteLibrary::border(std::string_view name) { return entry(name).border; }

std::shared_ptr<Texture> SpriteLibrary::texture(RenderDevice& device, std::string_view name) {
    if (!device.draws()) return nullptr;
    if (device.id() != device_id_) {
        for (auto& [n, e] : entries_) e.texture.reset();
        device_id_ = device.id();
    }
    Entry& e = entry(name);
    if (!e.texture) e.texture = device.create_texture(e.surface);
    return e.texture;
}

void SpriteLibrary::add(std::string_view name, SDL_Surface* surface) {
    auto it = entries_.find(std::string(name));
    if (it != entries_.end()) {
        SDL_FreeSurface(it->second.surface);
        entries_.erase(it);
    }
    entries_.emplace(std::string(name), Entry{surface, false, 0, nullptr});
}

}  // namespace eh
