// The one seedable random source. Every rule draws from it, never from the C library.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace eh {

// Where the numbers come from. The default is a seeded generator; tests may install a
// scripted source that hands out chosen values.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float range_float(float lo, float hi) = 0;  // closed [lo, hi]
    virtual int range_int(int lo, int hi) = 0;          // half-open [lo, hi)
    virtual int range_inclusive(int lo, int hi) = 0;    // closed [lo, hi]
    virtual size_t index(size_t n) = 0;                 // [0, n)
};

class Random {
public:
    // Installs a source (nullptr restores the seeded generator); returns the previous one.
    static RandomSource* install(RandomSource* source);
    static void seed(uint64_t seed);
    // Uniform float on the closed range [lo, hi]: both ends can come out.
    static float Range(float lo, float hi);
    // Uniform int on the half-open range [lo, hi); returns lo when hi <= lo.
    static int Range(int lo, int hi);
    // Uniform int on the closed range [lo, hi].
    static int RangeInclusive(int lo, int hi);
    // Uniform index into a list of n items (n > 0).
    static size_t Index(size_t n);
    template <class T>
    static const T& Pick(std::span<const T> items) { return items[Index(items.size())]; }
    template <class T>
    static const T& Pick(const std::vector<T>& items) { return items[Index(items.size())]; }

    // Raw 64-bit output, for tests of the generator itself.
    static uint64_t next_u64();
};

}  // namespace eh
