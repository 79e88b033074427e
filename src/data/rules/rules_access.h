// How the rules reach the live save record and the tables, and safe reads and writes of
// the record's per-key arrays.
//
// The record's arrays are vectors whose stored length may differ from the constructed
// one, so every rule reads an entry through these helpers: an index outside the array
// reads 0 / false and a write there changes nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct GameData;
class DataTableManager;

namespace rules {

// The live save record of the save-record owner.
GameData& Record();
// The live table manager (an empty one when none is live: every lookup then misses).
const DataTableManager& Tables();

inline int32_t Entry(const std::vector<int32_t>& a, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < a.size() ? a[static_cast<std::size_t>(i)] : 0;
}
inline bool Entry(const std::vector<bool>& a, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < a.size() && a[static_cast<std::size_t>(i)];
}
inline float Entry(const std::vector<float>& a, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < a.size() ? a[static_cast<std::size_t>(i)] : 0.0f;
}
template <class T, class V>
void Set_Entry(std::vector<T>& a, int i, V value) {
    if (i >= 0 && static_cast<std::size_t>(i) < a.size()) a[static_cast<std::size_t>(i)] = static_cast<T>(value);
}

}  // namespace rules
