// Pictures by name. A name resolves to assets/sprites/NAME.png or NAME.svg when that file
// exists, else to a generated picture: plain white for the theme's plain names, the text after
// a text prefix such as "digit_", and for any other name a placeholder (a rounded box in a
// colour derived from the name) that is logged once. Real art replaces placeholders by adding
// files, without touching game code. A vector picture is rasterised once per size step and
// kept; the shipped icons are white, so the colour they are drawn in tints them.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/render_device.h"

namespace eh {

class SpriteLibrary {
public:
    static SpriteLibrary& get();
    ~SpriteLibrary();

    // The picture of the name at the default size (never empty; owned by the library).
    const Bitmap& picture(std::string_view name);
    // The picture as drawn about `pixels` wide or high: a vector picture's raster at the size
    // step for `pixels`; other pictures have one size.
    const Bitmap& picture(std::string_view name, float pixels);
    // Whether the name has no picture file and shows a generated picture.
    bool is_placeholder(std::string_view name);
    // Whether the name shows the fallback box because no picture exists for it (logged once).
    bool is_missing(std::string_view name);
    // The border in pixels that keeps its size when the picture is stretched (nine-slice):
    // the rounded frame of a placeholder, or "border" in assets/sprites/NAME.json; 0 for none.
    int border(std::string_view name);
    // The picture uploaded to the device (cached while the same device asks); null headless.
    std::shared_ptr<Texture> texture(RenderDevice& device, std::string_view name);
    // The same for drawing about `pixels` on its longer side: a vector picture is rasterised
    // at the next size step up from `pixels`, once per step.
    std::shared_ptr<Texture> texture(RenderDevice& device, std::string_view name, float pixels);
    // The raster size a vector picture takes when drawn about `pixels` (the theme's steps).
    int size_step(float pixels);
    // Vector rasterisations made since the last clear (the size cache at work).
    long rasterisations() const { return rasterisations_; }
    // Registers a picture under a name, replacing any.
    void add(std::string_view name, Bitmap picture);
    // Forgets every picture and texture (tests that change the asset root).
    void clear();

    // The settings beside a picture (assets/sprites/NAME.json): "border", the nine-slice
    // border in pixels (0 to half the size), and "size", the one raster size of a framed
    // vector picture (kMinFramedSize to kMaxFramedSize; 0 when absent: the default size
    // serves). A value out of range is a setting error naming the file and key, and reads
    // as 0.
    struct PictureSettings {
        int border = 0;
        int size = 0;
    };
    static constexpr int kMinFramedSize = 8;
    static constexpr int kMaxFramedSize = 1024;
    static PictureSettings picture_settings(std::string_view name, bool* ok = nullptr);
    // Reads the settings beside every shipped picture (start-up, before anything is written);
    // false after the first setting error.
    static bool check_picture_settings();

    // The placeholder of a name: deterministic, size x size pixels.
    static Bitmap make_placeholder(std::string_view name, int size);
    static Color placeholder_color(std::string_view name);

private:
    struct Raster {
        Bitmap picture;
        std::shared_ptr<Texture> texture;
    };
    struct Entry {
        Bitmap picture;  // a vector picture's: its raster at the default size
        bool placeholder = false;
        bool missing = false;
        int border = 0;
        std::shared_ptr<Texture> texture;
        std::string svg;               // the file of a vector picture; empty for the others
        int fixed_size = 0;            // a framed vector picture keeps one raster size
        std::map<int, Raster> rasters;  // a vector picture's rasters by size step
    };
    Entry& entry(std::string_view name);
    bool load_svg(Entry& e, const std::string& name);
    Raster* raster(Entry& e, int size);
    void forget_textures(RenderDevice& device);
    std::unordered_map<std::string, Entry> entries_;
    uint64_t device_id_ = 0;
    std::vector<int> steps_;  // raster sizes of vector pictures, from the theme
    int default_size_ = 0;
    long rasterisations_ = 0;
};

}  // namespace eh
