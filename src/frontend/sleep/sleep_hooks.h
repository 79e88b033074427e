// What sleep mode asks of the screens above the front end when it starts and ends: the
// lobby redraws (its sleep layout in place of the normal one), and the battle's automatic
// mode turns to full auto for the sleep. The lobby controller installs its implementation
// when it wakes and removes it when it goes.
#pragma once
#include "data/services/service.h"

class SleepModeHooks : public Service<SleepModeHooks> {
public:
    static constexpr const char* kServiceName = "sleep mode hooks";
    // `GameScript_UI_Lobby::SetUI`.
    virtual void Redraw_Lobby() { Skipped("Redraw_Lobby"); }
    // `Player_UI_Hud::AUTOBATTLE_SLEEPMODE`: manual play becomes full auto.
    virtual void AUTOBATTLE_SLEEPMODE() { Skipped("AUTOBATTLE_SLEEPMODE"); }
};
