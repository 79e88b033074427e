// The seeded generator (xoshiro256**, seeded through splitmix64) and the Random facade.
#include "platform/random/random.h"

#include <sys/random.h>

#include <algorithm>
#include <ctime>

#include "platform/random/closed_range.h"

namespace eh {

namespace {

uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

class Generator final : public RandomSource {
public:
    Generator() {
        // Without a seed from the runner every run differs.
        uint64_t s = 0;
        if (getrandom(&s, sizeof s, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof s)) {
            timespec ts{};
            clock_gettime(CLOCK_REALTIME, &ts);
            s = static_cast<uint64_t>(ts.tv_sec) * 1'000'000'000ull + static_cast<uint64_t>(ts.tv_nsec);
        }
        seed(s);
    }

    void seed(uint64_t s) {
        for (uint64_t& word : state_) word = splitmix64(s);
    }

    uint64_t next() {
        const uint64_t result = rotl(state_[1] * 5, 7) * 9;
        const uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotl(state_[3], 45);
        return result;
    }

    // Uniform in [0, n) without modulo bias: the high word of a 64x64 product, with the few
    // low words that would favour some results rejected.
    uint64_t below(uint64_t n) {
        if (n <= 1) return 0;
        unsigned __int128 m = static_cast<unsigned __int128>(next()) * n;
        uint64_t low = static_cast<uint64_t>(m);
        if (low < n) {
            const uint64_t threshold = (0 - n) % n;
            while (low < threshold) {
                m = static_cast<unsigned __int128>(next()) * n;
                low = static_cast<uint64_t>(m);
            }
        }
        return static_cast<uint64_t>(m >> 64);
    }

    float range_float(float lo, float hi) override {
        return closed_range_at_step(lo, hi, static_cast<uint32_t>(below(uint64_t{kClosedRangeSteps} + 1)));
    }

    int range_int(int lo, int hi) override {
        if (hi <= lo) return lo;
        int64_t span = static_cast<int64_t>(hi) - lo;
        return static_cast<int>(lo + static_cast<int64_t>(below(static_cast<uint64_t>(span))));
    }

    int range_inclusive(int lo, int hi) override {
        if (hi <= lo) return lo;
        int64_t span = static_cast<int64_t>(hi) - lo + 1;
        return static_cast<int>(lo + static_cast<int64_t>(below(static_cast<uint64_t>(span))));
    }

    size_t index(size_t n) override { return static_cast<size_t>(below(n)); }

private:
    uint64_t state_[4];
};

Generator& generator() {
    static Generator g;
    return g;
}

RandomSource* g_installed = nullptr;

RandomSource& source() { return g_installed ? *g_installed : generator(); }

}  // namespace

float closed_range_at_step(float lo, float hi, uint32_t step) {
    if (step == 0 || !(lo < hi || lo > hi)) return lo;  // equal ends, or NaN
    if (step >= kClosedRangeSteps) return hi;
    // In double the step fraction is exact and hi - lo cannot overflow.
    double t = static_cast<double>(step) / kClosedRangeSteps;
    float value = static_cast<float>(static_cast<double>(lo) + (static_cast<double>(hi) - lo) * t);
    return std::clamp(value, std::min(lo, hi), std::max(lo, hi));
}

RandomSource* Random::install(RandomSource* source) {
    RandomSource* previous = g_installed;
    g_installed = source;
    return previous;
}

void Random::seed(uint64_t seed) { generator().seed(seed); }

float Random::Range(float lo, float hi) { return source().range_float(lo, hi); }

int Random::Range(int lo, int hi) { return source().range_int(lo, hi); }

int Random::RangeInclusive(int lo, int hi) { return source().range_inclusive(lo, hi); }

size_t Random::Index(size_t n) { return source().index(n); }

uint64_t Random::next_u64() { return generator().next(); }

}  // namespace eh
