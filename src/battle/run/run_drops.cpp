/*
 * Rolls a run's drops from its set-up; draws and bonus are passed in as functions, so a fixed
 * sequence of draws gives a repeatable result under the same bonus.
 */
#include "battle/run/run_drops.h"

#include <algorithm>

namespace run_drops {

int32_t Get_Drop_Lower_Item(int32_t n, float percent, const Draw& draw) {
    if (n < 2) return 1;
    int32_t result = 1;
    for (int32_t i = 0; i <= n - 2; ++i) {
        const float r = draw();
        // With n 5 and percent 10, draws of 50 and 8 fail at 0 and succeed at 10, giving key 4;
        // the last try gives 2, and 1 is left for when all fail.
        if (static_cast<float>(i) * percent >= r) {
            result = n - i;
            break;
        }
    }
    return std::max(result, int32_t{1});
}

Rolled Roll(const Stage_Setup& setup, bool owned_2, const Bonus& bonus, const Draw& draw) {
    const float r1 = draw();
    const float r2 = draw();
    const float r3 = draw();
    Rolled out;
    out.sp_material = r1 <= bonus(setup.sp_material.percent);
    // Drop 1 always gives an item of its kind: the stage's, or a lower key.
    out.drop_1.type = setup.drop_1.type;
    // The fallback gets the plain percent, without the bonus.
    out.drop_1.index = r2 <= bonus(setup.drop_1.percent)
                           ? setup.drop_1.index
                           : Get_Drop_Lower_Item(setup.drop_1.index, setup.drop_1.percent, draw);
    if (r3 <= bonus(setup.drop_2.percent)) {
        out.drop_2.type = setup.drop_2.type;
        out.drop_2.index = setup.drop_2.type == EqType::Charm && owned_2 ? 0 : setup.drop_2.index;
    }
    return out;
}

}  // namespace run_drops
