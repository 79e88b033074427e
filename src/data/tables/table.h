// One game table: rows keyed by int, filled once at load and read-only afterwards.
//
// Rows sit in one vector in load order. Keys 0..65535 (every shipped table's keys) find
// their row through a vector indexed by key that holds the row's place, or -1 where no
// row is; any other key goes through a hash map. Lookups are a bounds check and two reads.
#pragma once
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "data/tables/table_miss.h"

namespace tables {

template <class Row>
class Table {
public:
    static constexpr int32_t kDenseKeys = 1 << 16;

    explicit Table(std::string_view name = {}) : name_(name) {}

    std::string_view name() const { return name_; }
    size_t size() const { return keys_.size(); }
    bool empty() const { return keys_.empty(); }
    // Keys in load order; rows()[i] belongs to keys()[i].
    const std::vector<int32_t>& keys() const { return keys_; }
    const std::vector<Row>& rows() const { return rows_; }

    bool contains(int32_t key) const { return place(key) >= 0; }
    size_t count(int32_t key) const { return contains(key) ? 1 : 0; }

    const Row* find(int32_t key) const {
        const int32_t at = place(key);
        return at >= 0 ? &rows_[static_cast<size_t>(at)] : nullptr;
    }

    // The row at `key`, or a default row when the table lacks it (the miss is reported).
    const Row& operator[](int32_t key) const {
        if (const Row* row = find(key)) return *row;
        const bool first = logged_misses_.insert(key).second;
        report_miss(name_, key, first);
        static const Row kEmpty{};
        return kEmpty;
    }
    const Row& at(int32_t key) const { return (*this)[key]; }

    // False when the key is already there (the row is not added).
    bool add(int32_t key, Row row) {
        if (contains(key)) return false;
        const auto at = static_cast<int32_t>(rows_.size());
        if (key >= 0 && key < kDenseKeys) {
            if (static_cast<size_t>(key) >= slots_.size()) slots_.resize(static_cast<size_t>(key) + 1, -1);
            slots_[static_cast<size_t>(key)] = at;
        } else {
            sparse_.emplace(key, at);
        }
        rows_.push_back(std::move(row));
        keys_.push_back(key);
        return true;
    }

    // Room for `rows` rows, so a load does not move rows as it grows.
    void reserve(size_t rows) {
        rows_.reserve(rows);
        keys_.reserve(rows);
    }
    size_t capacity() const { return rows_.capacity(); }

    void clear() {
        rows_.clear();
        keys_.clear();
        slots_.clear();
        sparse_.clear();
        logged_misses_.clear();
    }

    // Swaps the rows; each table keeps its name.
    void swap(Table& other) noexcept {
        rows_.swap(other.rows_);
        keys_.swap(other.keys_);
        slots_.swap(other.slots_);
        sparse_.swap(other.sparse_);
        logged_misses_.swap(other.logged_misses_);
    }

private:
    int32_t place(int32_t key) const {
        if (key >= 0 && key < kDenseKeys)
            return static_cast<size_t>(key) < slots_.size() ? slots_[static_cast<size_t>(key)] : -1;
        if (sparse_.empty()) return -1;
        auto it = sparse_.find(key);
        return it == sparse_.end() ? -1 : it->second;
    }

    std::string_view name_;
    std::vector<Row> rows_;
    std::vector<int32_t> keys_;
    std::vector<int32_t> slots_;  // by key: the row's place, -1 for none
    std::unordered_map<int32_t, int32_t> sparse_;
    mutable std::unordered_set<int32_t> logged_misses_;
};

}  // namespace tables
