#include "data/globals/event_main.h"

eh::Ref<Event_Main> Event_Main::instance;

void Event_Main::awake() {
    instance = this;
    ON_Event_Drop2x = false;
    ON_Event_Gold2x = false;
    ON_Event_Exp2x = false;
    ON_Event_Drop_Material = false;
}

void Event_Main::on_destroy() {
    if (instance == this) instance = nullptr;
}
