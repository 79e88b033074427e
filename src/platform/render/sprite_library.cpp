/*
 * Resolves names to pictures and uploads them as textures, keeping the results in one table of
 * entries. Lookups go through entry(), which on a name's first use tries a PNG, then an SVG, then
 * generates a picture, and stores the outcome so the disk is not asked again. An SVG entry also
 * keeps its source text, from which raster() draws further sizes on demand. An empty svg string
 * marks an entry with a single size. Cached textures belong to one device at a time, and a drawing
 * device with another id makes the library drop them.
 */
#include "platform/render/sprite_library.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/settings/settings.h"
#include "platform/render/font_library.h"
#include "platform/theme/theme.h"

namespace eh {

namespace {
// Fixed constants and wrapping 32-bit arithmetic give a name the same hash, and so the same
// colour, in every run; std::hash promises no such thing.
uint32_t fnv1a(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// Takes h in degrees from 0 to below 360, s and v from 0 to 1. For h 90, s 0.5, v 0.8: c is 0.4, x
// is 0.2 and m is 0.4, which gives (0.6, 0.8, 0.4).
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

// Only plain names reach the disk: a name that could climb out of the sprite folder is none.
bool file_name_ok(std::string_view name) { return Assets::plain_name(name); }

bool is_file(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

SpriteLibrary& SpriteLibrary::get() {
    static SpriteLibrary library;
    return library;
}

SpriteLibrary::~SpriteLibrary() { clear(); }

// Emptying the steps makes the next size_step() read the theme again. References handed out by
// picture() dangle after this, while textures still held by callers live on.
void SpriteLibrary::clear() {
    entries_.clear();
    steps_.clear();
    default_size_ = 0;
    rasterisations_ = 0;
}

// Picks the smallest step that is not below pixels, or the largest step when none reaches it. With
// the built-in steps, 40 gives 64 and 600 gives 512.
int SpriteLibrary::size_step(float pixels) {
    if (steps_.empty()) {
        const auto& sizes = Theme::get().at("sprites/sizes");
        if (sizes.is_array())
            for (const auto& v : sizes)
                if (v.is_number_integer() && v.get<int>() > 0) steps_.push_back(v.get<int>());
        // Keeps the list from staying empty, which back() below relies on.
        if (steps_.empty()) steps_ = {16, 32, 64, 128, 256, 512};
        std::sort(steps_.begin(), steps_.end());
        default_size_ = static_cast<int>(Theme::get().number("sprites/default_size", 64));
    }
    for (int step : steps_)
        if (pixels <= static_cast<float>(step)) return step;
    return steps_.back();
}

// Separate parts of the hash give a hue of 0 to 359, a saturation of 0.45 to 0.74 and a value of
// 0.70 to 0.94, so no name comes out grey or very dark.
Color SpriteLibrary::placeholder_color(std::string_view name) {
    uint32_t h = fnv1a(name);
    return hsv(static_cast<float>(h % 360), 0.45f + (h >> 9) % 30 / 100.0f, 0.70f + (h >> 17) % 25 / 100.0f);
}

namespace {
// The theme's names drawn as plain white fills (bars, backgrounds that screens tint).
bool plain_name(std::string_view name) {
    const auto& white = Theme::get().at("placeholder/plain_white");
    return white.is_array() && std::any_of(white.begin(), white.end(), [&](const auto& j) {
               return j.is_string() && j.template get<std::string>() == name;
           });
}

// The length of the theme's text prefix that the name starts with ("digit_" of "digit_7"), 0 for none.
size_t text_prefix(std::string_view name) {
    const auto& prefixes = Theme::get().at("placeholder/text_prefixes");
    if (prefixes.is_array())
        for (const auto& p : prefixes) {
            if (!p.is_string()) continue;
            const std::string& prefix = p.get_ref<const std::string&>();
            // The name must be longer than the prefix: "digit_" alone leaves no text to draw and
            // does not match.
            if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix) return prefix.size();
        }
    return 0;
}

bool is_generated(std::string_view name) { return plain_name(name) || text_prefix(name) > 0; }
}  // namespace

Bitmap SpriteLibrary::make_placeholder(std::string_view name, int size) {
    const Theme& theme = Theme::get();
    if (plain_name(name)) return Bitmap(size, size, Pixel::of(Color::white()));
    // "digit_7" and the like: the text after the prefix, white on clear, for digit sprites.
    if (size_t prefix = text_prefix(name)) {
        Font* font = FontLibrary::get().face(Script::Latin, static_cast<int>(theme.number("placeholder/text_size", 48)));
        Bitmap glyph = font ? font->render(std::string(name.substr(prefix)), Pixel::of(Color::white())) : Bitmap();
        // Without a font or a drawn glyph, control falls through to the coloured box.
        if (!glyph.empty()) return glyph;
    }
    Color fill = placeholder_color(name);
    Color border{fill.r * 0.45f, fill.g * 0.45f, fill.b * 0.45f, 1};
    Color light{std::min(1.0f, fill.r * 1.2f), std::min(1.0f, fill.g * 1.2f), std::min(1.0f, fill.b * 1.2f), 1};
    int b = static_cast<int>(theme.number("placeholder/border", 3));
    // The corner radius grows with the picture, 8 at size 64 and 16 at size 128, while the border
    // width stays in plain pixels.
    float r = theme.number("placeholder/corner", 8) * size / 64.0f;
    Bitmap s(size, size);
    const Pixel edge = Pixel::of(border), top = Pixel::of(light), body = Pixel::of(fill);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance outside the rounded rectangle's inner corner square.
            float cx = x < r ? r - x : (x >= size - r ? x - (size - 1 - r) : 0);
            float cy = y < r ? r - y : (y >= size - r ? y - (size - 1 - r) : 0);
            // With size 64, radius 8 and border 3, pixel (0,0) has d 11.3 and stays clear; pixel
            // (3,3) has d 7.1, which is over 8 - 3, and takes the edge colour.
            float d = std::sqrt(cx * cx + cy * cy);
            if (d > r) continue;  // clear
            if (d > r - b || x < b || y < b || x >= size - b || y >= size - b)
                s.set(x, y, edge);
            else
                s.set(x, y, y < size / 3 ? top : body);
        }
    }
    return s;
}

// The reference stays valid while other names are added, because unordered_map does not move its
// elements; add() for the same name or clear() ends it.
SpriteLibrary::Entry& SpriteLibrary::entry(std::string_view name) {
    auto it = entries_.find(std::string(name));
    if (it != entries_.end()) return it->second;
    Entry e;
    const std::string n(name);
    if (file_name_ok(name)) {
        std::string png = Assets::path("sprites/" + n + ".png");
        std::string svg = Assets::path("sprites/" + n + ".svg");
        // A PNG hides an SVG of the same name even when it cannot be decoded; the name then gets a
        // generated picture.
        if (is_file(png)) {
            if (auto loaded = load_picture_file(png)) e.picture = std::move(*loaded);
            if (e.picture.empty()) log::warn("sprite '" + n + "': " + png + " is no picture");
        } else if (is_file(svg) && !load_svg(e, n)) {
            log::warn("sprite '" + n + "': " + svg + " is no picture");
        }
    }
    if (!e.picture.empty()) {
        // A nine-slice border in pixels, from the picture's own settings beside it.
        if (e.svg.empty()) e.border = picture_settings(n).border;
    } else {
        int size = static_cast<int>(Theme::get().number("placeholder/sprite_size", 64));
        e.picture = make_placeholder(name, size);
        e.placeholder = true;
        // Corner plus outline, so that stretching leaves the rounded part alone: 8 + 3 = 11 at
        // size 64.
        e.border = static_cast<int>(Theme::get().number("placeholder/corner", 8) * size / 64.0f +
                                    Theme::get().number("placeholder/border", 3));
        // Plain and text pictures are made on purpose; the box stands in for a missing one.
        e.missing = !is_generated(name);
        if (e.missing) log::warn("sprite '" + n + "' has no picture: drawing a placeholder");
    }
    return entries_.emplace(n, std::move(e)).first->second;
}

SpriteLibrary::PictureSettings SpriteLibrary::picture_settings(std::string_view name, bool* ok) {
    const Settings file = Settings::file("sprites/" + std::string(name) + ".json");
    PictureSettings p;
    // Read before the border, whose limit is half of it: a size of 64 allows a border up to 32,
    // and no size allows 512.
    p.size = file.whole("size", 0, kMinFramedSize, kMaxFramedSize);
    // The border is counted in the picture's own pixels: both sides of it fit the picture.
    const int limit = (p.size > 0 ? p.size : kMaxFramedSize) / 2;
    p.border = file.whole("border", 0, 0, limit);
    if (ok) *ok = file.ok();
    // An error in either key resets both values.
    if (!file.ok()) p = {};
    return p;
}

bool SpriteLibrary::check_picture_settings() {
    std::error_code ec;
    const std::filesystem::path folder = Assets::path("sprites");
    if (!std::filesystem::is_directory(folder, ec)) return true;
    std::vector<std::string> names;
    for (const auto& f : std::filesystem::directory_iterator(folder, ec))
        if (f.path().extension() == ".json") names.push_back(f.path().stem().string());
    // Directory order is unspecified; sorting makes the same file fail first on every run.
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) {
        bool ok = true;
        picture_settings(n, &ok);
        if (!ok) return false;
    }
    return true;
}

bool SpriteLibrary::load_svg(Entry& e, const std::string& name) {
    std::string text;
    if (!Assets::read_text("sprites/" + name + ".svg", text)) return false;
    size_step(0);  // reads the steps and the default size
    // A framed picture (nine slices) keeps one raster size: its border is counted in its pixels.
    const PictureSettings frame = picture_settings(name);
    const int border = frame.border;
    // The size setting counts only together with a border. A framed picture without one uses the
    // default size exactly, not rounded to a step.
    const int fixed = border > 0 ? (frame.size > 0 ? frame.size : default_size_) : 0;
    e.svg = std::move(text);
    Raster* r = raster(e, fixed > 0 ? fixed : size_step(static_cast<float>(default_size_)));
    if (!r) {
        // A leftover source would make the placeholder that entry() puts here pass for a vector
        // picture.
        e.svg.clear();
        return false;
    }
    e.picture = r->picture;
    e.border = border;
    e.fixed_size = fixed;
    return true;
}

// Draws at exactly the given size, so callers round to a step first. The pointer survives later
// insertions, since map nodes stay put. A failed drawing is not remembered and is tried again on
// the next call.
SpriteLibrary::Raster* SpriteLibrary::raster(Entry& e, int size) {
    auto it = e.rasters.find(size);
    if (it != e.rasters.end()) return &it->second;
    auto drawn = load_svg_picture(e.svg, size);
    if (!drawn) return nullptr;
    ++rasterisations_;
    return &e.rasters.emplace(size, Raster{std::move(*drawn), nullptr}).first->second;
}

const Bitmap& SpriteLibrary::picture(std::string_view name) { return entry(name).picture; }

const Bitmap& SpriteLibrary::picture(std::string_view name, float pixels) {
    Entry& e = entry(name);
    // When the raster fails, the default-size picture serves instead, whereas texture() returns
    // null.
    Raster* r = e.svg.empty() ? nullptr : raster(e, e.fixed_size ? e.fixed_size : size_step(pixels));
    return r ? r->picture : e.picture;
}

bool SpriteLibrary::is_placeholder(std::string_view name) { return entry(name).placeholder; }

bool SpriteLibrary::is_missing(std::string_view name) { return entry(name).missing; }

int SpriteLibrary::border(std::string_view name) { return entry(name).border; }

void SpriteLibrary::forget_textures(RenderDevice& device) {
    if (device.id() == device_id_) return;
    for (auto& [n, e] : entries_) {
        e.texture.reset();
        for (auto& [size, r] : e.rasters) r.texture.reset();
    }
    device_id_ = device.id();
}

std::shared_ptr<Texture> SpriteLibrary::texture(RenderDevice& device, std::string_view name) {
    // A negative size asks for the default size.
    return texture(device, name, -1);
}

std::shared_ptr<Texture> SpriteLibrary::texture(RenderDevice& device, std::string_view name, float pixels) {
    // Leaves before forget_textures(), so a device that does not draw costs the drawing device
    // none of its cached textures.
    if (!device.draws()) return nullptr;
    forget_textures(device);
    Entry& e = entry(name);
    if (e.svg.empty()) {
        if (!e.texture) e.texture = device.create_texture(e.picture);
        return e.texture;
    }
    // default_size_ is already set here, because an entry gains its svg only through load_svg(),
    // which calls size_step() first.
    int size = e.fixed_size ? e.fixed_size : size_step(pixels < 0 ? static_cast<float>(default_size_) : pixels);
    Raster* r = raster(e, size);
    if (!r) return nullptr;
    if (!r->texture) r->texture = device.create_texture(r->picture);
    return r->texture;
}

void SpriteLibrary::add(std::string_view name, Bitmap picture) {
    // emplace() keeps an existing entry, so the old one must go first, and its rasters and
    // textures go with it.
    entries_.erase(std::string(name));
    Entry e;
    e.picture = std::move(picture);
    entries_.emplace(std::string(name), std::move(e));
}

}  // namespace eh
