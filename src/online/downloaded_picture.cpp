/*
 * Reads a picture's size from its leading bytes and hands the data to the image only if both sides
 * fit the limit. Picture_Header_Size recognises the format by its signature, then takes the size
 * from the PNG header or from the first JPEG frame segment. Show_Downloaded_Picture runs that test
 * before load_bytes and reports the reason for each refusal.
 */
#include "online/downloaded_picture.h"

#include <cstdint>
#include <vector>

#include "platform/ui/image.h"

namespace {
// Each byte goes through uint8_t first, since a signed char of 0xFF would otherwise widen to
// 0xFFFFFFFF and spoil the sum. Callers check that the bytes exist.
uint32_t be32(std::string_view b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) | (uint32_t(uint8_t(b[at + 2])) << 8) |
           uint32_t(uint8_t(b[at + 3]));
}
uint32_t be16(std::string_view b, size_t at) { return (uint32_t(uint8_t(b[at])) << 8) | uint32_t(uint8_t(b[at + 1])); }
}  // namespace

std::optional<std::pair<int, int>> Picture_Header_Size(std::string_view b) {
    static constexpr std::string_view kPng = "\x89PNG\r\n\x1a\n";
    // 24 bytes cover the signature (8), the chunk's length (4) and type (4), and the width and
    // height (4 each) read below.
    if (b.size() >= 24 && b.substr(0, 8) == kPng && b.substr(12, 4) == "IHDR") {
        const uint32_t w = be32(b, 16), h = be32(b, 20);
        // The upper bound keeps both casts to int in range.
        if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
        return std::pair<int, int>{static_cast<int>(w), static_cast<int>(h)};
    }
    if (b.size() >= 4 && uint8_t(b[0]) == 0xFF && uint8_t(b[1]) == 0xD8) {
        // Walk the segments to the first frame header (SOF0..SOF15 but DHT, JPG and DAC).
        size_t at = 2;
        while (at + 4 <= b.size()) {
            if (uint8_t(b[at]) != 0xFF) return std::nullopt;
            const uint8_t marker = uint8_t(b[at + 1]);
            // A marker may be preceded by extra 0xFF fill bytes, so step one byte and look again.
            if (marker == 0xFF) {
                ++at;
                continue;
            }
            // These markers stand alone with no length field; reading one would take the next
            // segment's bytes for a length.
            if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
                at += 2;
                continue;
            }
            if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame before the data
            const uint32_t length = be16(b, at + 2);
            // The length counts its own two bytes, so anything below 2 is broken.
            if (length < 2) return std::nullopt;
            const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame) {
                // Marker (2), length (2), precision (1), height (2) and width (2) make the nine
                // bytes needed here. Height comes before width.
                if (at + 9 > b.size() || length < 7) return std::nullopt;
                const uint32_t h = be16(b, at + 5), w = be16(b, at + 7);
                if (w == 0 || h == 0) return std::nullopt;
                return std::pair<int, int>{static_cast<int>(w), static_cast<int>(h)};
            }
            // The length leaves out the two marker bytes: a segment at 2 with length 16 is
            // followed by the next one at 20.
            at += 2 + length;
        }
    }
    return std::nullopt;
}

bool Show_Downloaded_Picture(eh::Image& image, std::string_view bytes, int max_side, std::string& why) {
    const std::optional<std::pair<int, int>> size = Picture_Header_Size(bytes);
    if (!size) {
        why = "the answer is no PNG or JPEG picture";
        return false;
    }
    if (size->first > max_side || size->second > max_side) {
        why = "the picture is " + std::to_string(size->first) + " x " + std::to_string(size->second) +
              ", larger than " + std::to_string(max_side) + " on a side";
        return false;
    }
    const std::vector<unsigned char> data(bytes.begin(), bytes.end());
    if (!image.load_bytes(data)) {
        why = "the picture could not be read";
        return false;
    }
    return true;
}
