// The economy's part of the rules object that the data layer calls on: the daily shop's
// offers the new-day reset rolls. Installed when a scene's data core is built.
#pragma once

// Fills the economy's hooks of DataBaseScript::upper_rules.
void Install_Economy_Rules();
