// A picture in memory: width x height pixels of 8-bit red, green, blue and alpha (straight
// alpha), rows from the top. Pictures are loaded from files or bytes, made by the text
// renderer and the placeholders, read back from a drawing device, and uploaded as textures.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace eh {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
    static Pixel of(Color c);
};

class Bitmap {
public:
    Bitmap() = default;
    // A picture of the size, every pixel `fill` (clear by default).
    Bitmap(int width, int height, Pixel fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    // The pixel at column x, row y (from the top); clear outside the picture.
    Pixel at(int x, int y) const;
    void set(int x, int y, Pixel p);
    void fill(Pixel p);
    // Copies `source` with its top-left corner at (x, y), cut to this picture. Where `blend` is
    // false the source's pixels replace these; otherwise they are laid over them by alpha.
    void paste(const Bitmap& source, int x, int y, bool blend = false);
    // How many pixels of the rectangle (cut to the picture) have an alpha above `min_alpha`.
    int count_opaque(int x, int y, int w, int h, uint8_t min_alpha = 0) const;

    // The pixels as packed 32-bit words, 0xAARRGGBB, row after row (what the drawing back
    // end uploads).
    const uint32_t* words() const { return words_.data(); }
    uint32_t* words() { return words_.data(); }
    // A copy of rows of packed 0xAARRGGBB words, `pitch` bytes apart.
    static Bitmap from_words(int width, int height, const void* rows, int pitch);

private:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> words_;
};

// A picture file (PNG, JPEG and the other formats of the image library), or the same from
// bytes in memory; nullopt, with the reason in `error` when given, when it is no picture.
std::optional<Bitmap> load_picture_file(const std::string& path, std::string* error = nullptr);
std::optional<Bitmap> load_picture_bytes(const std::vector<unsigned char>& bytes, std::string* error = nullptr);
// A vector picture (SVG text) fitted into size x size, keeping its proportions; nullopt when
// it is no picture.
std::optional<Bitmap> load_svg_picture(const std::string& svg, int size, std::string* error = nullptr);
// Writes the picture as PNG; false (and a log line) when it cannot.
bool save_png(const Bitmap& picture, const std::string& path);

}  // namespace eh
