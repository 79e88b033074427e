// The notice document of the file store: {"entities": [{"UUID_IMG_1": ID, "URL_1": LINK,
// ... "UUID_IMG_6", "URL_6"}, ...]}; only the first entity is read. Pure, so hostile
// documents are tested as a table.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace notice_document {

// The largest document read; a longer answer is a failed request.
inline constexpr size_t kMaxBytes = 64u << 10;
inline constexpr size_t kMaxLinkBytes = 2048;

struct Pick {
    std::string uuid_img;  // the picture's id on the file store
    std::string url_game;  // the link its tap opens (checked when tapped)
};

// An image id may only be 1 to 64 of A-Z, a-z, 0-9 and -: nothing else goes into an address.
bool Valid_Image_Id(std::string_view id);

// Pair k (1..6) of the document's first entity; none, with the reason in `why`, when the
// text is no JSON object, holds no "entities" array whose first element is an object, or the
// pair is absent, not texts, its id not a valid image id or its link too long.
std::optional<Pick> Pair(std::string_view document, int k, std::string& why);

}  // namespace notice_document
