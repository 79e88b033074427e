// Pictures by name. A name resolves to assets/sprites/NAME.png when that file exists, else to
// a generated placeholder (a rounded box in a colour derived from the name; plain white for
// the theme's panel names; the text after a text prefix such as "digit_"), so real art
// replaces placeholders by adding files, without touching game code.
#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/render_device.h"

namespace eh {

class SpriteLibrary {
public:
    static SpriteLibrary& get();
    ~SpriteLibrary();

    // The picture of the name (never null; owned by the library).
    SDL_Surface* surface(std::string_view name);
    // Whether the name has no picture file and shows a placeholder.
    bool is_placeholder(std::string_view name);
    // The border in pixels that keeps its size when the picture is stretched (nine-slice):
    // the rounded frame of a placeholder, or "border" in assets/sprites/NAME.json; 0 for none.
    int border(std::string_view name);
    // The picture uploaded to the device (cached while the same device asks); null headless.
    std::shared_ptr<Texture> texture(RenderDevice& device, std::string_view name);
    // Registers a picture under a name, replacing any (the library takes the surface).
    void add(std::string_view name, SDL_Surface* surface);
    // Forgets every picture and texture (tests that change the asset root).
    void clear();

    // The placeholder of a name: deterministic, size x size pixels.
    static SDL_Surface* make_placeholder(std::string_view name, int size);
    static Color placeholder_color(std::string_view name);

private:
    struct Entry {
        SDL_Surface* surface = nullptr;
        bool placeholder = false;
        int border = 0;
        std::shared_ptr<Texture> texture;
    };
    Entry& entry(std::string_view name);
    std::unordered_map<std::string, Entry> entries_;
    uint64_t device_id_ = 0;
};

}  // namespace eh
