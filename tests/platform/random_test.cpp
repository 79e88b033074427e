/*
 * Checks the static random facade from the raw 64-bit generator up to the float, integer and index
 * distributions built on it. Generator state and the installed source are shared by the whole
 * process, so tests seed before they draw from the generator, and the one that installs a source
 * removes it again. Fixed seeds make even the statistical checks repeatable.
 */
#include "platform/random/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <climits>
#include <string>
#include <vector>

#include "platform/random/closed_range.h"

namespace eh {
namespace {

// xoshiro256** seeded through splitmix64: the first outputs for two seeds.
TEST(Random, GeneratorGivesTheReferenceSequence) {
    Random::seed(0);
    EXPECT_EQ(Random::next_u64(), 0x99ec5f36cb75f2b4ull);
    EXPECT_EQ(Random::next_u64(), 0xbf6e1f784956452aull);
    EXPECT_EQ(Random::next_u64(), 0x1a5f849d4933e6e0ull);
    // Seeding again must replace the whole state; nothing of the three draws above may carry over.
    Random::seed(12345);
    EXPECT_EQ(Random::next_u64(), 0xbe6a36374160d49bull);
    EXPECT_EQ(Random::next_u64(), 0x214aaa0637a688c6ull);
    EXPECT_EQ(Random::next_u64(), 0xf69d16de9954d388ull);
}

// Interleaves the distributions so that a change in how much of the sequence one of them consumes
// shifts the draws after it. A double holds each of these floats and small integers exactly, so ==
// on the vectors is a true comparison.
std::vector<double> mixed_draws() {
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(Random::Range(0.0f, 100.0f));
        out.push_back(Random::Range(-5, 5));
        out.push_back(Random::RangeInclusive(1, 6));
        out.push_back(static_cast<double>(Random::Index(7)));
    }
    return out;
}

TEST(Random, SameSeedSameDraws) {
    Random::seed(77);
    const auto first = mixed_draws();
    Random::seed(77);
    EXPECT_EQ(mixed_draws(), first);
    Random::seed(78);
    EXPECT_NE(mixed_draws(), first);
}

// Both ends of the closed float range come out of the mapping exactly, the steps between
// rise monotonically and never leave the range.
TEST(Random, ClosedFloatRangeReachesBothEnds) {
    // Among these are a descending range, one whose width overflows float (FLT_MAX minus -FLT_MAX
    // is infinite), and one between two neighbouring floats, where each step must round to one end
    // or the other.
    const std::array<std::array<float, 2>, 7> ranges{{{0.0f, 100.0f},
                                                      {1.0f, 100.0f},
                                                      {-3.5f, 2.25f},
                                                      {0.1f, 0.3f},
                                                      {10.0f, 0.0f},
                                                      {-FLT_MAX, FLT_MAX},
                                                      {1.0f, 1.0000001f}}};
    for (const auto& [lo, hi] : ranges) {
        SCOPED_TRACE(std::to_string(lo) + " " + std::to_string(hi));
        EXPECT_EQ(closed_range_at_step(lo, hi, 0), lo);
        EXPECT_EQ(closed_range_at_step(lo, hi, kClosedRangeSteps), hi);
        float prev = lo;
        // The stride samples the steps instead of visiting each one; the exact ends are checked
        // separately above.
        for (uint32_t step = 0; step <= kClosedRangeSteps; step += 4099) {
            float v = closed_range_at_step(lo, hi, step);
            ASSERT_TRUE(lo < hi ? (v >= prev && v <= hi) : (v <= prev && v >= hi)) << step << " " << v;
            prev = v;
        }
    }
    EXPECT_EQ(closed_range_at_step(2.0f, 2.0f, 123), 2.0f);
    EXPECT_EQ(closed_range_at_step(0.0f, 100.0f, kClosedRangeSteps / 2), 50.0f);
}

TEST(Random, FloatDrawsStayInTheClosedRangeAndCoverIt) {
    Random::seed(5);
    float lowest = 100.0f, highest = 0.0f;
    for (int i = 0; i < 20'000; ++i) {
        float v = Random::Range(0.0f, 100.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 100.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // A draw falls below 0.05 with chance 0.0005, so about 10 of the 20,000 should; the same goes
    // for the top end.
    EXPECT_LT(lowest, 0.05f);
    EXPECT_GT(highest, 99.95f);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, IntRangesReachTheirEndsAndNoFurther) {
    Random::seed(9);
    struct Seen {
        // Starting at the opposite extremes lets the first value added set both bounds.
        int lo = INT_MAX, hi = INT_MIN;
        void add(int v) { lo = std::min(lo, v), hi = std::max(hi, v); }
    } half_open, closed, index;
    for (int i = 0; i < 2000; ++i) {
        half_open.add(Random::Range(-3, 4));
        closed.add(Random::RangeInclusive(-3, 4));
        index.add(static_cast<int>(Random::Index(5)));
    }
    EXPECT_EQ(half_open.lo, -3);
    EXPECT_EQ(half_open.hi, 3);
    EXPECT_EQ(closed.lo, -3);
    EXPECT_EQ(closed.hi, 4);
    EXPECT_EQ(index.lo, 0);
    EXPECT_EQ(index.hi, 4);

    EXPECT_EQ(Random::Range(5, 5), 5);
    // With its bounds reversed, the half-open range returns its first argument.
    EXPECT_EQ(Random::Range(7, 3), 7);
    EXPECT_EQ(Random::RangeInclusive(5, 5), 5);
    EXPECT_EQ(Random::Index(1), 0u);
    for (int i = 0; i < 200; ++i) {
        EXPECT_LT(Random::Range(INT_MAX - 1, INT_MAX), INT_MAX);
        EXPECT_EQ(Random::Range(INT_MIN, INT_MIN + 1), INT_MIN);
        // This range holds 2^32 values, one more than a 32-bit unsigned count can express.
        int wide = Random::RangeInclusive(INT_MIN, INT_MAX);
        (void)wide;  // the whole int range must not overflow (checked under the sanitizers)
        EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
    }
}

TEST(Random, IndexIsEvenlySpread) {
    Random::seed(11);
    std::array<int, 3> counts{};
    const int draws = 60'000;
    for (int i = 0; i < draws; ++i) counts[Random::Index(3)]++;
    // The expected count is 20,000 with a tolerance of 1,000, while the standard deviation is only
    // about 115.
    for (int c : counts) EXPECT_NEAR(c, draws / 3, draws / 3 / 20);
    // A count near 2^64 is where a modulo would favour the low results most.
    const size_t huge = (SIZE_MAX / 3) * 2;
    int low_half = 0;
    for (int i = 0; i < 4000; ++i) low_half += Random::Index(huge) < huge / 2;
    EXPECT_NEAR(low_half, 2000, 200);
}

// A source handing out chosen values stands in for the generator while it is installed.
class Scripted : public RandomSource {
public:
    float range_float(float lo, float) override { return lo; }
    // Stays within the half-open contract: the largest allowed value is hi - 1, while
    // range_inclusive may return hi itself.
    int range_int(int, int hi) override { return hi - 1; }
    int range_inclusive(int, int hi) override { return hi; }
    size_t index(size_t n) override { return n - 1; }
};

TEST(Random, InstalledSourceServesEveryDistribution) {
    Scripted scripted;
    EXPECT_EQ(Random::install(&scripted), nullptr);
    EXPECT_EQ(Random::Range(2.0f, 9.0f), 2.0f);
    EXPECT_EQ(Random::Range(0, 10), 9);
    EXPECT_EQ(Random::RangeInclusive(0, 10), 10);
    const std::vector<std::string> names{"a", "b", "c"};
    // Pick goes through index: index(3) returns 2, which selects "c".
    EXPECT_EQ(Random::Pick(names), "c");
    // Installing returns the previous source. Passing null brings the generator back, and must
    // happen before the local object goes out of scope.
    EXPECT_EQ(Random::install(nullptr), &scripted);
    Random::seed(1);
    for (int i = 0; i < 50; ++i) EXPECT_LT(Random::Range(0, 10), 10);
}

}  // namespace
}  // namespace eh
