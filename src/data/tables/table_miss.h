// What happens when a caller looks up a key that a table lacks.
//
// The lookup yields the neutral default (an empty row or empty text) and the miss is logged
// once per table and key. Tests install a handler that fails the running test on any miss
// that happens outside an `ExpectTableMiss` scope.
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

namespace tables {

using MissHandler = std::function<void(std::string_view table, int32_t key)>;

// Installs the handler of unexpected misses; returns the previous one.
MissHandler set_miss_handler(MissHandler handler);

// Called by every table on a miss.
void report_miss(std::string_view table, int32_t key, bool first_for_key);

// While one lives, misses are counted here and do not reach the handler.
class ExpectTableMiss {
public:
    ExpectTableMiss();
    ~ExpectTableMiss();
    ExpectTableMiss(const ExpectTableMiss&) = delete;
    ExpectTableMiss& operator=(const ExpectTableMiss&) = delete;
    int count() const { return count_; }

private:
    friend void report_miss(std::string_view, int32_t, bool);
    ExpectTableMiss* outer_;
    int count_ = 0;
};

}  // namespace tables
