// Seeds the game's random source at the start of every test from the test's own name, so a
// test draws the same numbers on every run: a fault that hangs on a roll shows every time
// or never, not one run in thirty, and different tests still see different rolls.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "platform/random/random.h"

namespace {

uint64_t Name_Seed(std::string_view suite, std::string_view name) {
    uint64_t h = 14695981039346656037ull;  // FNV-1a
    auto mix = [&](std::string_view s) {
        for (const char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    };
    mix(suite);
    mix(".");
    mix(name);
    return h;
}

class Seed_Each_Test : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& info) override {
        eh::Random::seed(Name_Seed(info.test_suite_name(), info.name()));
    }
};

const bool kInstalled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new Seed_Each_Test);
    return true;
}();

}  // namespace
