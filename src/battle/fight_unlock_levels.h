// The unlock levels in a fighting scene that has no lobby: the battle scene serves the
// `Unlock_Levels` slot from the shipped file itself, so the hero's automatic skill and the
// HUD's locks read the same levels as in the lobby (where the lobby's `Unlock_Lv_Manager`
// serves them). Installed when its object wakes, removed when it goes.
#pragma once
#include "data/services/unlock_levels.h"
#include "platform/engine/component.h"

class Fight_Unlock_Levels : public eh::Component, public Unlock_Levels {
public:
    void awake() override;
    void on_destroy() override;
    const Unlock_Level_Table& Levels() override { return table_; }

private:
    Unlock_Level_Table table_;
};

// The unlock levels of a fighting scene: the level of skill slot `slot` (0 the roll) and of
// the potion buttons, whoever serves them.
int32_t Skill_Unlock_Level(int slot);
int32_t Potion_Unlock_Level();
