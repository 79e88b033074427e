// The player's whole progress: one plain record with public fields, stored whole as JSON.
//
// The members come from game_data_fields.h, in stored order; the owner (`DataManager`) keeps
// the live one and names it `DataManager::GameData`.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/record/game_data_fields.h"

enum class FieldKind : uint8_t { Text, Int, Long, Float, Double, Bool, IntArray, BoolArray, FloatArray };
enum class FieldCheck : uint8_t { Keep, Worn, NonNegative };

template <FieldKind K>
struct FieldStorage;
template <> struct FieldStorage<FieldKind::Text> { using type = std::optional<std::string>; };
template <> struct FieldStorage<FieldKind::Int> { using type = int32_t; };
template <> struct FieldStorage<FieldKind::Long> { using type = int64_t; };
template <> struct FieldStorage<FieldKind::Float> { using type = float; };
template <> struct FieldStorage<FieldKind::Double> { using type = double; };
template <> struct FieldStorage<FieldKind::Bool> { using type = bool; };
template <> struct FieldStorage<FieldKind::IntArray> { using type = std::vector<int32_t>; };
template <> struct FieldStorage<FieldKind::BoolArray> { using type = std::vector<bool>; };
template <> struct FieldStorage<FieldKind::FloatArray> { using type = std::vector<float>; };

// The constructor's value of a member: arrays of their length filled with 0 / false, text
// null, scalars the listed value.
template <FieldKind K>
typename FieldStorage<K>::type constructed_field(int32_t length, int64_t value) {
    using T = typename FieldStorage<K>::type;
    if constexpr (K == FieldKind::Text) return std::nullopt;
    else if constexpr (K == FieldKind::IntArray || K == FieldKind::BoolArray || K == FieldKind::FloatArray)
        return T(static_cast<size_t>(length));
    else return static_cast<T>(value);
}

struct GameData;

// One member of the record: its name, kind, constructed length, load check and where it is.
struct FieldInfo {
    std::string_view name;
    FieldKind kind;
    int32_t length;
    FieldCheck check;
    void* (*address)(GameData&);

    template <FieldKind K>
    typename FieldStorage<K>::type& of(GameData& d) const {
        return *static_cast<typename FieldStorage<K>::type*>(address(d));
    }
    template <FieldKind K>
    const typename FieldStorage<K>::type& of(const GameData& d) const {
        return *static_cast<const typename FieldStorage<K>::type*>(address(const_cast<GameData&>(d)));
    }
};

struct GameData {
#define EH_DECLARE_FIELD(kind, name, length, value, check) \
    FieldStorage<FieldKind::kind>::type name = constructed_field<FieldKind::kind>(length, value);
    EH_GAME_DATA_FIELDS(EH_DECLARE_FIELD)
#undef EH_DECLARE_FIELD

    // Every member in stored order.
    static std::span<const FieldInfo> Fields();
    static const FieldInfo* FindField(std::string_view name);
    // The member names in stored order (the layout of the stored JSON).
    static std::vector<std::string_view> FieldNames();

    // Member by member; floats and doubles compare by their bits, so -0 differs from 0 and a
    // NaN equals the same NaN.
    bool operator==(const GameData& other) const;
    // The first member that differs, or empty; for test messages.
    std::string_view FirstDifference(const GameData& other) const;
};
