// The game's language for the device's system language, by its English name: "English" 0,
// "Korean" 1, "Japanese" 2, "Chinese" and "ChineseSimplified" 3, "ChineseTraditional" 4,
// "French" 5, "Spanish" 6, "German" 7, "Portuguese" 8, "Russian" 9, any other 0.
#pragma once
#include <string_view>

#include "data/game_types.h"

LanguageIndex Language_Of_System(std::string_view name);
