#include "platform/core/log.h"

#include <array>
#include <cstdio>

namespace eh::log {

namespace {
Level g_min = Level::Info;
Sink g_sink;
std::array<int, 3> g_counts{};
}

void write(Level level, std::string_view text) {
    g_counts[static_cast<int>(level)]++;
    if (level < g_min) return;
    if (g_sink) {
        g_sink(level, text);
        return;
    }
    static const char* kTags[] = {"info", "warning", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", kTags[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
}

void set_min_level(Level level) { g_min = level; }

Sink set_sink(Sink sink) {
    Sink old = std::move(g_sink);
    g_sink = std::move(sink);
    return old;
}

int count(Level level) { return g_counts[static_cast<int>(level)]; }

}  // namespace eh::log
