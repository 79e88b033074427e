/*
 * Gives rows their timed redraw; subclasses set Time_Repeat and supply SetUI.
 */
#include "character/build_row.h"

#include "platform/engine/engine.h"

void Build_Row::update() {
    if (Time_Repeat <= 0) return;
    Time_Stream += eh::Time::delta();
    if (Time_Stream <= Time_Repeat) return;
    Time_Stream = 0;
    SetUI();
}
