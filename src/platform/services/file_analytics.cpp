/*
 * Turns an event into one line of JSON and appends it to the file at path_, which is opened and
 * closed anew for each event.
 */
#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/services/analytics.h"

namespace eh {

void FileAnalytics::send(const std::string& name, const std::map<std::string, int32_t>& params) {
    nlohmann::json line = {
        {"time", std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count()},
        {"event", name},
        {"params", nlohmann::json::object()}};
    for (const auto& [key, value] : params) line["params"][key] = value;
    // Indent -1 keeps the object on one line; `replace` swaps invalid UTF-8 for U+FFFD where dump
    // would otherwise throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::FILE* f = std::fopen(path_.c_str(), "ab");
    bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Buffered bytes may reach the file only at fclose, so its failure counts too.
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok && !warned_) {
        warned_ = true;
        log::warn("analytics: the events file cannot be written; events are dropped");
    }
}

}  // namespace eh
