// The game's log: one line per event, to stderr, with an optional capture for tests.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace eh::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view text);
inline void info(std::string_view text) { write(Level::Info, text); }
inline void warn(std::string_view text) { write(Level::Warning, text); }
inline void error(std::string_view text) { write(Level::Error, text); }

// Lines below this level are dropped (the headless runner keeps the console quiet).
void set_min_level(Level level);

// A sink sees every line that passes the level filter; returns the previous sink.
using Sink = std::function<void(Level, std::string_view)>;
Sink set_sink(Sink sink);

// Counts of lines written at each level since start (tests read the error count).
int count(Level level);

}  // namespace eh::log
