// Drawing a random key of a table that must meet a condition.
//
// Up to 10000 uniform draws of a key 1..n; the first key that meets the condition wins.
// When every try misses, the key is picked uniformly among all keys 1..n that do meet it,
// which gives the same distribution as the tries would. Only when no key meets it at all
// is "Unlimit Bug" logged and key 1 returned.
#pragma once
#include <vector>

#include "platform/core/log.h"
#include "platform/random/random.h"

namespace rules {

constexpr int kKeyDrawTries = 10000;

template <class Condition>
int Draw_Key(int n, Condition&& meets) {
    if (n >= 1) {
        for (int i = 0; i < kKeyDrawTries; ++i) {
            const int key = eh::Random::RangeInclusive(1, n);
            if (meets(key)) return key;
        }
        std::vector<int> eligible;
        for (int key = 1; key <= n; ++key)
            if (meets(key)) eligible.push_back(key);
        if (!eligible.empty()) return eligible[eh::Random::Index(eligible.size())];
    }
    eh::log::warn("Unlimit Bug");
    return 1;
}

}  // namespace rules
