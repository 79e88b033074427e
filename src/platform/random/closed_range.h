// The mapping behind the closed float range: an integer step in [0, kClosedRangeSteps] picked
// uniformly becomes a float in [lo, hi]; step 0 gives lo and the last step gives hi exactly.
#pragma once
#include <cstdint>

namespace eh {

inline constexpr uint32_t kClosedRangeSteps = 1u << 24;

float closed_range_at_step(float lo, float hi, uint32_t step);

}  // namespace eh
