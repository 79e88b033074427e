// The "TIME_SAVE" preference: the moment of the last save or pause.
#pragma once
#include <cstdint>
#include <optional>

namespace save_time {

inline constexpr const char* kKey = "TIME_SAVE";

// "TIME_SAVE" = now, in the culture-independent form.
void StampNow();
void Clear();
bool IsEmpty();
// The stamped moment; none when empty or unreadable.
std::optional<int64_t> Read();

}  // namespace save_time
