/*
 * Finds the language index by running through a small table of names, comparing the whole text
 * with case, so "korean" does not match "Korean".
 */
#include "data/globals/system_language.h"

#include <utility>

LanguageIndex Language_Of_System(std::string_view name) {
    using namespace language_index;
    static constexpr std::pair<std::string_view, LanguageIndex> kNames[] = {
        {"English", English},        {"Korean", Korean},
        {"Japanese", Japanese},      {"Chinese", Chinese_Simplified},
        {"ChineseSimplified", Chinese_Simplified},
        {"ChineseTraditional", Chinese_Traditional},
        {"French", French},          {"Spanish", Spanish},
        {"German", German},          {"Portuguese", Portuguese},
        {"Russian", Russian},
    };
    for (const auto& [n, index] : kNames)
        if (n == name) return index;
    // Names without an entry fall back to English, so callers always get a usable index.
    return English;
}
