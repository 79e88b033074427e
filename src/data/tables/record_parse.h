// Reading one CSV row into a row record, driven by the record's column table.
//
// Field 0 is the key; field k fills column k. Fewer fields than columns is an error, more
// are ignored. Text columns take the field as it stands.
#pragma once
#include <string>
#include <string_view>

#include "data/tables/MADUtils.h"
#include "data/tables/csv_numbers.h"
#include "data/tables/record_columns.h"

namespace tables {

// The field as it appears in an error message: quoted, shortened, control bytes escaped.
std::string quote_field(std::string_view field);

template <class R>
bool parse_record(CsvFields fields, int32_t& key, R& row, std::string& reason) {
    static constexpr auto kColumns = R::columns();
    if (fields.size() < kColumns.size() + 1) {
        reason = "has " + std::to_string(fields.size()) + " fields, needs " + std::to_string(kColumns.size() + 1);
        return false;
    }
    if (!read_int32(fields[0], key)) {
        reason = "key " + quote_field(fields[0]) + " is not an integer";
        return false;
    }
    for (size_t k = 0; k < kColumns.size(); ++k) {
        const Column<R>& c = kColumns[k];
        const std::string_view field = fields[k + 1];
        switch (c.type) {
            case ColumnType::Text:
                row.*c.text_field = std::string(field);
                break;
            case ColumnType::Int:
                if (!read_int32(field, row.*c.int_field)) {
                    reason = "column " + std::string(c.name) + ": " + quote_field(field) + " is not an integer";
                    return false;
                }
                break;
            case ColumnType::Float:
                if (!read_float(field, row.*c.float_field)) {
                    reason = "column " + std::string(c.name) + ": " + quote_field(field) + " is not a number";
                    return false;
                }
                break;
        }
    }
    return true;
}

// One line "NAME=value" per column, for logs and debugging.
template <class R>
std::string dump_record(const R& row) {
    std::string out;
    for (const Column<R>& c : R::columns()) {
        if (!out.empty()) out += ' ';
        out += c.name;
        out += '=';
        switch (c.type) {
            case ColumnType::Text: out += quote_field(row.*c.text_field); break;
            case ColumnType::Int: out += std::to_string(row.*c.int_field); break;
            case ColumnType::Float: out += std::to_string(row.*c.float_field); break;
        }
    }
    return out;
}

}  // namespace tables
