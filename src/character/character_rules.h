// The character build's part of the rules object that the data layer's rules read: the
// collection grants the bonus sums add. Installed when a scene's data core is built.
#pragma once

// Fills the character build's hooks of DataBaseScript::upper_rules.
void Install_Character_Rules();
