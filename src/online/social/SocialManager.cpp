/*
 * Converts a power to a score in the signed 32-bit range, cutting toward zero: -2.7 gives -2.
 */
#include "online/social/SocialManager.h"

#include <cmath>
#include <limits>

int64_t SocialManager::Power_Score(double power) {
    using Limits = std::numeric_limits<int32_t>;
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(power)) return 0;
    if (power >= Limits::max()) return Limits::max();
    if (power <= Limits::min()) return Limits::min();
    return static_cast<int64_t>(std::trunc(power));
}
