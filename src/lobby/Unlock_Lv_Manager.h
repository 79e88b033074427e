// The lobby's unlock levels: the hero level at which each bottom button, tab and a few
// single buttons open (a feature is open when the hero's level is at least its level). It
// reads the shipped levels when it wakes and serves them in the `Unlock_Levels` slot for
// whatever reads them below the lobby (quests, the check-in, the skill buttons).
#pragma once
#include <array>
#include <string>

#include "data/scene_singleton.h"
#include "data/services/unlock_levels.h"

class Unlock_Lv_Manager : public SceneSingleton<Unlock_Lv_Manager>, public Unlock_Levels {
public:
    Unlock_Level_Table Levels_Table;

    const Unlock_Level_Table& Levels() override { return Levels_Table; }

    // The unlock notice of a level: "[" + text 542 + "]" and the texts of the feature opening
    // there ("" where none); three empty texts when no bottom button opens at that level.
    std::array<std::string, 3> Get_Unlock_String_By_Level(int level) const;

    void on_destroy() override;

protected:
    void on_awake() override;
};
