/*
 * Picks one picture id and its link out of the notice document. Pair goes from the outside in,
 * from size and pair number to JSON shape, fields and values, and stops at the first check that
 * fails, with the reason in `why`. On success `why` is not written.
 */
#include "online/notice/notice_document.h"

#include <nlohmann/json.hpp>

namespace notice_document {

// Accepts 1 to 64 ASCII letters, digits and hyphens; a dot, slash or space makes the whole id
// invalid.
bool Valid_Image_Id(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::optional<Pick> Pair(std::string_view document, int k, std::string& why) {
    // Checked before parsing, so an overlong document costs no parse.
    if (document.size() > kMaxBytes) {
        why = "the document is too long";
        return std::nullopt;
    }
    if (k < 1 || k > 6) {
        why = "there is no pair " + std::to_string(k);
        return std::nullopt;
    }
    const nlohmann::json doc = nlohmann::json::parse(document, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        why = "the document is no JSON object";
        return std::nullopt;
    }
    const auto entities = doc.find("entities");
    // The order matters: the array must be known to be non-empty before its element 0 is looked
    // at.
    if (entities == doc.end() || !entities->is_array() || entities->empty() || !(*entities)[0].is_object()) {
        why = "the document has no entities";
        return std::nullopt;
    }
    const nlohmann::json& first = (*entities)[0];
    const std::string n = std::to_string(k);
    // Only the first entity is read; k = 2 looks for "UUID_IMG_2" and "URL_2" in it, and both must
    // be strings.
    const auto id = first.find("UUID_IMG_" + n), link = first.find("URL_" + n);
    if (id == first.end() || link == first.end() || !id->is_string() || !link->is_string()) {
        why = "the document has no picture " + n;
        return std::nullopt;
    }
    Pick p{id->get<std::string>(), link->get<std::string>()};
    if (!Valid_Image_Id(p.uuid_img)) {
        why = "picture " + n + " has no valid id";
        return std::nullopt;
    }
    if (p.url_game.size() > kMaxLinkBytes) {
        why = "the link of picture " + n + " is too long";
        return std::nullopt;
    }
    return p;
}

}  // namespace notice_document
