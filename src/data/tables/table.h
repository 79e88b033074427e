// One game table: rows keyed by int, filled once at load and read-only afterwards.
//
// Most tables are keyed 1..N, so rows sit in a vector indexed by key with a presence flag;
// a key far beyond the rows loaded so far (or a negative one) goes to a hash map instead,
// so a few large ids do not blow the vector up.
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
    explicit Table(std::string_view name = {}) : name_(name) {}

    std::string_view name() const { return name_; }
    size_t size() const { return keys_.size(); }
    bool empty() const { return keys_.empty(); }
    // Keys in load order.
    const std::vector<int32_t>& keys() const { return keys_; }

    bool contains(int32_t key) const { return find(key) != nullptr; }
    size_t count(int32_t key) const { return contains(key) ? 1 : 0; }

    const Row* find(int32_t key) const {
        if (key >= 0 && static_cast<size_t>(key) < present_.size() && present_[key]) return &dense_[key];
        if (sparse_.empty()) return nullptr;
        auto it = sparse_.find(key);
        return it == sparse_.end() ? nullptr : &it->second;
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
        if (key >= 0 && fits_dense(key)) {
            if (static_cast<size_t>(key) >= dense_.size()) {
                dense_.resize(static_cast<size_t>(key) + 1);
                present_.resize(static_cast<size_t>(key) + 1, 0);
            }
            dense_[key] = std::move(row);
            present_[key] = 1;
        } else {
            sparse_.emplace(key, std::move(row));
        }
        keys_.push_back(key);
        return true;
    }

    void clear() {
        dense_.clear();
        present_.clear();
        sparse_.clear();
        keys_.clear();
        logged_misses_.clear();
    }

    // Swaps the rows; each table keeps its name.
    void swap(Table& other) noexcept {
        dense_.swap(other.dense_);
        present_.swap(other.present_);
        sparse_.swap(other.sparse_);
        keys_.swap(other.keys_);
        logged_misses_.swap(other.logged_misses_);
    }

private:
    // Dense while the vector stays within a few times the row count (and small in any case).
    bool fits_dense(int32_t key) const {
        const size_t k = static_cast<size_t>(key);
        return k < present_.size() || k < 1024 || k < 4 * (keys_.size() + 1);
    }

    std::string_view name_;
    std::vector<Row> dense_;
    std::vector<uint8_t> present_;
    std::unordered_map<int32_t, Row> sparse_;
    std::vector<int32_t> keys_;
    mutable std::unordered_set<int32_t> logged_misses_;
};

}  // namespace tables
