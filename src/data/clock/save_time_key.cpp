/*
 * Keeps one moment as preference text: stamping formats the device's local ticks, reading parses
 * them back, and an empty string stands for no stamp.
 */
#include "data/clock/save_time_key.h"

#include "data/clock/save_time_text.h"
#include "platform/device/device.h"
#include "platform/store/prefs.h"

namespace save_time {

void StampNow() { eh::Prefs::SetString(kKey, FormatSaveTime(eh::Device::get().local_ticks())); }
void Clear() { eh::Prefs::SetString(kKey, ""); }
bool IsEmpty() { return eh::Prefs::GetString(kKey).empty(); }
std::optional<int64_t> Read() {
    return ParseSaveTime(eh::Prefs::GetString(kKey), eh::Device::get().number_culture());
}

}  // namespace save_time
