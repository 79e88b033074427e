#include "platform/core/log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace eh::log {

namespace {
// Lines may come from the store's background writer too: one line at a time. Recursive, so
// a sink that logs does not stop the game.
std::recursive_mutex g_mutex;
std::atomic<Level> g_min{Level::Info};
Sink g_sink;
std::array<std::atomic<int>, 3> g_counts{};
}

void write(Level level, std::string_view text) {
    g_counts[static_cast<int>(level)]++;
    if (level < g_min) return;
    std::lock_guard<std::recursive_mutex> l(g_mutex);
    if (g_sink) {
        g_sink(level, text);
        return;
    }
    static const char* kTags[] = {"info", "warning", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", kTags[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
}

void set_min_level(Level level) { g_min = level; }

Sink set_sink(Sink sink) {
    std::lock_guard<std::recursive_mutex> l(g_mutex);
    Sink old = std::move(g_sink);
    g_sink = std::move(sink);
    return old;
}

int count(Level level) { return g_counts[static_cast<int>(level)]; }

}  // namespace eh::log
