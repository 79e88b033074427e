// Reading POSIX locale names ("ko_KR.UTF-8", "fr_FR@euro", "C"): the parts and the number
// culture. The language and region mappings themselves are declared in device.h.
#pragma once
#include <string>

#include "platform/device/device.h"

namespace eh {

struct LocaleName {
    std::string language;  // lower case, "" for "C" and "POSIX"
    std::string region;    // upper case as written in locale names, "" when absent
};

LocaleName parse_locale(const std::string& locale);

// The separators of numbers for a locale; "C", "POSIX", an empty name and an unknown language
// give the English culture. The name is written "de-DE" (or "de" without a region).
NumberCulture culture_from_locale(const std::string& locale);

}  // namespace eh
