// Declaring a row record's columns once.
//
// A record lists its columns in one macro, in CSV order after the key:
//
//     #define REFWEAPON_COLUMNS(C) C(text, WP_NAME) C(int, WP_NAME_INT) C(float, WP_SPEED)
//     struct RefWeapon { EH_TABLE_RECORD(RefWeapon, REFWEAPON_COLUMNS) };
//
// which declares the fields (int32_t, float, std::string, each starting empty) and a
// constexpr `columns()` table of member pointers. The row parser, the column count and any
// dump are driven by that table.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tables {

using column_type_int = int32_t;
using column_type_float = float;
using column_type_text = std::string;

enum class ColumnType : uint8_t { Int, Float, Text };

template <class R>
struct Column {
    std::string_view name;
    ColumnType type;
    int32_t R::*int_field = nullptr;
    float R::*float_field = nullptr;
    std::string R::*text_field = nullptr;
};

template <class R>
constexpr Column<R> make_column_int(std::string_view name, int32_t R::*m) {
    return {name, ColumnType::Int, m, nullptr, nullptr};
}
template <class R>
constexpr Column<R> make_column_float(std::string_view name, float R::*m) {
    return {name, ColumnType::Float, nullptr, m, nullptr};
}
template <class R>
constexpr Column<R> make_column_text(std::string_view name, std::string R::*m) {
    return {name, ColumnType::Text, nullptr, nullptr, m};
}

// Columns after the key.
template <class R>
constexpr size_t column_count() {
    return R::columns().size();
}

}  // namespace tables

#define EH_RECORD_FIELD(type, name) ::tables::column_type_##type name{};
#define EH_RECORD_COLUMN(type, name) ::tables::make_column_##type<Self>(#name, &Self::name),
#define EH_TABLE_RECORD(Record, COLUMNS)        \
    COLUMNS(EH_RECORD_FIELD)                    \
    static constexpr auto columns() {           \
        using Self = Record;                    \
        return std::array{COLUMNS(EH_RECORD_COLUMN)}; \
    }
