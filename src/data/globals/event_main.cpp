/*
 * Switches all four event flags off whenever the component wakes.
 */
#include "data/globals/event_main.h"

void Event_Main::on_awake() {
    ON_Event_Drop2x = false;
    ON_Event_Gold2x = false;
    ON_Event_Exp2x = false;
    ON_Event_Drop_Material = false;
}

