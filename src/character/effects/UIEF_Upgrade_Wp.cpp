/*
 * Drives the popup by a stage number: the two routines set State_This, and SETUI shows the object
 * that belongs to it. The opener fills in the weapon, the plus value and the outcome through
 * separate setters. toplus and tosuccess must both have run before tocheck_btn, which builds the
 * result labels from the numbers they stored and then starts the closing stages.
 */
#include "character/effects/UIEF_Upgrade_Wp.h"

#include <string>

#include "data/rules/DataBaseScript.h"
#include "data/tables/DataTableManager.h"
#include "frontend/widgets/part_setters.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {
using part::Text;
std::string Plus(int v) { return "+" + std::to_string(v); }
}  // namespace

void UIEF_Upgrade_Wp::on_enable() { start_routine(Opening()); }

eh::Routine UIEF_Upgrade_Wp::Opening() {
    // Nothing watches State_This, so a stage change shows only once SETUI is called after it.
    State_This = 0;
    SETUI();
    co_await eh::WaitSeconds{WaitTime_Start};
    State_This = 1;
    SETUI();
    co_await eh::WaitSeconds{WaitTime};
    State_This = 2;
    SETUI();
    co_await eh::WaitSeconds{WaitTime_2};
    State_This = 3;
    SETUI();
}

eh::Routine UIEF_Upgrade_Wp::Closing() {
    State_This = 4;
    SETUI();
    co_await eh::WaitSeconds{WaitTime_3};
    State_This = 5;
    SETUI();
}

void UIEF_Upgrade_Wp::toplus(int plus) {
    PLUS_NOW = plus;
    Text(Label_Plus, Plus(plus));
}

// Switches on the objects of the outcome and leaves the other list as it stands, so both lists
// have to start hidden.
void UIEF_Upgrade_Wp::tosuccess(bool success_bool) {
    for (const auto& o : success_bool ? OB_SUCCESS : OB_FAIL)
        if (eh::GameObject* g = o.get()) g->set_active(true);
    // tocheck_btn adds this to PLUS_NOW: from 7, a success reads "+8" and a failure "+7".
    PLUS_PLUS = success_bool ? 1 : 0;
}

void UIEF_Upgrade_Wp::toweapon(int index) {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    const DataTableManager* tables = DataTableManager::instance.get();
    if (!rules || !tables) return;
    const eh::Color c = rules->Get_Color_Star(tables->refWeapon[index].WP_RARE);
    for (const auto& f : Sprite_Frame)
        if (eh::Sprite* s = f.get()) s->set_color(c);
    if (eh::Sprite* icon = Sprite_Icon_WP.get()) {
        icon->set_enabled(true);
        icon->set_sprite_name("G" + std::to_string(index));
    }
}

void UIEF_Upgrade_Wp::tocheck_btn() {
    if (eh::Label* l = Label_Plus.get()) l->game_object().set_active(false);
    Text(Label_Plus_Next, Plus(PLUS_NOW + PLUS_PLUS));
    Text(Label_Plus_SUCCESS, Plus(PLUS_NOW));
    Text(Label_Plus_Next_SUCCESS, Plus(PLUS_NOW + PLUS_PLUS));
    start_routine(Closing());
}

void UIEF_Upgrade_Wp::toend() {
    gate_.Release();
    engine().destroy(&game_object());
}

// All stages are hidden before one is shown, so no two overlap. A stage outside the list, or one
// with an empty entry, leaves everything hidden.
void UIEF_Upgrade_Wp::SETUI() {
    for (const auto& o : UI_STATE_OB)
        if (eh::GameObject* g = o.get()) g->set_active(false);
    if (State_This >= 0 && static_cast<size_t>(State_This) < UI_STATE_OB.size())
        if (eh::GameObject* g = UI_STATE_OB[static_cast<size_t>(State_This)].get()) g->set_active(true);
}
