/*
 * Turns the member list of the record into a constant table of descriptors and answers questions
 * about a record by walking that table. The JSON writer and the load check go through the same
 * table by way of Fields, and the JSON reader finds its entries by name through FindField.
 * Equality is built on FirstDifference, which compares one descriptor at a time in stored order.
 * The table and the name index live as long as the program, so the views and pointers handed out
 * stay valid.
 */
#include "data/record/game_data.h"

#include <array>
#include <bit>
#include <unordered_map>

namespace {

// The lambda captures nothing, so it converts to the plain function pointer FieldInfo::address.
// The value argument is dropped here because the member's initialiser in the struct already
// applies it.
#define EH_FIELD_INFO(kind, name, length, value, check) \
    FieldInfo{#name, FieldKind::kind, length, FieldCheck::check, [](GameData& d) -> void* { return &d.name; }},
// One entry per member, in the order of the list; for gem it holds the name "gem", kind Int,
// length 0, check NonNegative and a function giving &d.gem.
const FieldInfo kFields[] = {EH_GAME_DATA_FIELDS(EH_FIELD_INFO)};
#undef EH_FIELD_INFO

// Floating types go through their bit patterns and the rest through ==, the int and bool arrays
// included. A vector of floats needs its own branch because its == compares the elements as
// numbers, where a NaN differs from itself and -0 equals 0.
template <class T>
bool same_bits(const T& a, const T& b) {
    // For example -0.0f is 0x80000000 and 0.0f is 0, so they differ here although == calls them
    // equal.
    if constexpr (std::is_same_v<T, float>) return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
    else if constexpr (std::is_same_v<T, double>) return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
    else if constexpr (std::is_same_v<T, std::vector<float>>) {
        // The sizes must match first, since the loop below indexes b by the length of a.
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::bit_cast<uint32_t>(a[i]) != std::bit_cast<uint32_t>(b[i])) return false;
        return true;
    } else return a == b;
}

bool field_equal(const FieldInfo& f, const GameData& a, const GameData& b) {
    // The kind known at run time picks the template argument. FieldInfo::of casts an untyped
    // address, so each case must name the same kind it was chosen by, or the member would be read
    // as another type.
    switch (f.kind) {
        case FieldKind::Text: return same_bits(f.of<FieldKind::Text>(a), f.of<FieldKind::Text>(b));
        case FieldKind::Int: return same_bits(f.of<FieldKind::Int>(a), f.of<FieldKind::Int>(b));
        case FieldKind::Long: return same_bits(f.of<FieldKind::Long>(a), f.of<FieldKind::Long>(b));
        case FieldKind::Float: return same_bits(f.of<FieldKind::Float>(a), f.of<FieldKind::Float>(b));
        case FieldKind::Double: return same_bits(f.of<FieldKind::Double>(a), f.of<FieldKind::Double>(b));
        case FieldKind::Bool: return same_bits(f.of<FieldKind::Bool>(a), f.of<FieldKind::Bool>(b));
        case FieldKind::IntArray: return same_bits(f.of<FieldKind::IntArray>(a), f.of<FieldKind::IntArray>(b));
        case FieldKind::BoolArray: return same_bits(f.of<FieldKind::BoolArray>(a), f.of<FieldKind::BoolArray>(b));
        case FieldKind::FloatArray: return same_bits(f.of<FieldKind::FloatArray>(a), f.of<FieldKind::FloatArray>(b));
    }
    // Reached only for a kind outside the enumerators, which then counts as different.
    return false;
}

}  // namespace

std::span<const FieldInfo> GameData::Fields() { return kFields; }

const FieldInfo* GameData::FindField(std::string_view name) {
    // Built once, on the first call. The keys are views of the string literals in kFields, so no
    // name is copied and none can dangle.
    static const std::unordered_map<std::string_view, const FieldInfo*> by_name = [] {
        std::unordered_map<std::string_view, const FieldInfo*> m;
        for (const FieldInfo& f : kFields) m.emplace(f.name, &f);
        return m;
    }();
    auto it = by_name.find(name);
    // Null means the record has no such member; the JSON reader relies on it to drop unknown
    // names.
    return it == by_name.end() ? nullptr : it->second;
}

std::vector<std::string_view> GameData::FieldNames() {
    std::vector<std::string_view> names;
    names.reserve(std::size(kFields));
    for (const FieldInfo& f : kFields) names.push_back(f.name);
    return names;
}

// The empty view can stand for "no difference" because no member has an empty name.
bool GameData::operator==(const GameData& other) const { return FirstDifference(other).empty(); }

std::string_view GameData::FirstDifference(const GameData& other) const {
    for (const FieldInfo& f : kFields)
        if (!field_equal(f, *this, other)) return f.name;
    return {};
}
