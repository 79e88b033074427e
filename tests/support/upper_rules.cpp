// Every test binary holds the whole game: the rules object's families that the character
// build and the economy define are installed, as a scene's data core does.
#include "character/character_rules.h"
#include "economy/economy_rules.h"

namespace {

const bool kInstalled = [] {
    Install_Character_Rules();
    Install_Economy_Rules();
    return true;
}();

}  // namespace
