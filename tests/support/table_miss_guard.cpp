// Fails the running test on any table lookup of a missing key, unless the test holds a
// tables::ExpectTableMiss scope.
#include <gtest/gtest.h>

#include <string>

#include "data/tables/table_miss.h"

namespace {

const bool kInstalled = [] {
    tables::set_miss_handler([](std::string_view table, int32_t key) {
        ADD_FAILURE() << "unexpected lookup of row " << key << " in table " << std::string(table);
    });
    return true;
}();

}  // namespace
