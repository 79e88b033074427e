// A picture fetched from the web, checked before it is decoded: only PNG and JPEG, no more
// bytes than the cap (the request's own limit) and no side longer than the cap as the file's
// header tells it, so a small file claiming a huge picture is refused before any pixels are
// made.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace eh {
class Image;
}

// The width and height a PNG or JPEG header gives; none for anything else or a broken
// header.
std::optional<std::pair<int, int>> Picture_Header_Size(std::string_view bytes);

// Puts the picture into `image`; false (the image left as it was) with the reason in `why`
// when the bytes are no picture within `max_side`.
bool Show_Downloaded_Picture(eh::Image& image, std::string_view bytes, int max_side, std::string& why);
