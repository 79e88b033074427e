/*
 * Creates the check-in on an object of its own, binds it to this panel's screen and passes the
 * claim button on to it.
 */
#include "lobby/panels/checkin/Check_In_Panel.h"

#include "economy/checkin/Check_7.h"
#include "platform/engine/engine.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"

void Check_In_Panel::Bind(Screen& screen) {
    engine().create(Check_7::kName).add_component<Check_7>()->Bind(screen);
}

void Check_In_Panel::toGetReward() {
    // The check-in is reached through its instance, and without one the button does nothing.
    if (Check_7* check_in = Check_7::instance.get()) check_in->toGetReward();
}

const eh::MessageTable* Check_In_Panel::messages() const {
    static const eh::MessageTable table =
        eh::MessageTable::of<Check_In_Panel>().on("toGetReward", &Check_In_Panel::toGetReward);
    return &table;
}
