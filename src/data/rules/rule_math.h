// Arithmetic helpers shared by every rule family.
//
// The rules compute in 32-bit ints and single-precision floats. Where a float or a wider
// product has to become an int, it goes through these helpers: the conversion truncates
// toward zero like a cast, but a value beyond the int range gives the nearest end of the
// range (and NaN gives 0) instead of undefined behaviour.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace rules {

constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

// A 64-bit result back to an int, clamped to the int range.
constexpr int32_t Saturate_Int(int64_t v) {
    return v < kIntMin ? kIntMin : v > kIntMax ? kIntMax : static_cast<int32_t>(v);
}

// Truncation toward zero of a float, clamped to the int range; NaN gives 0.
inline int32_t Float_To_Int(float v) {
    if (std::isnan(v)) return 0;
    // 2^31 is exactly representable; every float below it truncates into range.
    if (v >= 2147483648.0f) return kIntMax;
    if (v <= -2147483648.0f) return kIntMin;
    return static_cast<int32_t>(v);
}

inline int32_t Double_To_Int(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0) return kIntMax;
    if (v <= -2147483649.0) return kIntMin;
    return static_cast<int32_t>(v);
}

// Sums and products of ints, widened and clamped.
constexpr int32_t Add_Sat(int32_t a, int32_t b) { return Saturate_Int(int64_t{a} + b); }
constexpr int32_t Sub_Sat(int32_t a, int32_t b) { return Saturate_Int(int64_t{a} - b); }
constexpr int32_t Mul_Sat(int32_t a, int32_t b) { return Saturate_Int(int64_t{a} * b); }

}  // namespace rules
