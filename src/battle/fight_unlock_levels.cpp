/*
 * Reads the shipped table before offering itself as the service; the two free functions ask
 * whichever provider is installed.
 */
#include "battle/fight_unlock_levels.h"

#include "platform/settings/settings.h"

void Fight_Unlock_Levels::awake() {
    Read_Unlock_Levels(eh::Settings::file(kUnlockLevelsFile, true), table_);
    Install(this);
}

void Fight_Unlock_Levels::on_destroy() {
    // A provider installed later stays in place.
    if (Installed() && &Get() == this) Install(nullptr);
}

int32_t Skill_Unlock_Level(int slot) { return Unlock_Level_Table::At(Unlock_Levels::Get().Levels().BTN_Skill_Use, slot); }

int32_t Potion_Unlock_Level() { return Unlock_Levels::Get().Levels().BTN_14_POTION; }
