/*
 * Keeps an ally's turret on the nearest living monster and fires the ally on a timer. An update
 * either searches and fires, or only turns toward the target kept from the last search.
 */
#include "battle/allies/Ally_Aim.h"

#include "battle/allies/ally_search.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"

template <class Ally>
void Ally_Aim<Ally>::Turn_To(const eh::GameObject& monster) {
    if (eh::GameObject* turret = Rotation_Turret.get())
        allies::Level_Look(turret->transform(), monster.transform().position());
}

template <class Ally>
void Ally_Aim<Ally>::Check_Near_Monster() {
    target = allies::Nearest_Living_Monster(engine(), transform().position(), TARGETTING_RANGE);
    if (eh::GameObject* t = target.get()) {
        Turn_To(*t);
        // Checked again after the turn, so that update does not fire at a dead monster.
        if (allies::Is_Dead(*t)) target = nullptr;
    }
}

template <class Ally>
void Ally_Aim<Ally>::update() {
    if (allies::Frozen()) return;
    Stream_Time += eh::Time::delta();
    if (Stream_Time >= Time_Repeat) {
        Stream_Time = 0;
        Check_Near_Monster();
        if (Ally* ally = Drone_Script.get())
            if (target) ally->Shot();
    } else if (eh::GameObject* t = target.get()) {
        Turn_To(*t);
    }
}

// The member bodies are in this file, so the types declared extern in the header are instantiated
// here.
template class Ally_Aim<Parts_Drone>;
template class Ally_Aim<Parts_SwordSoul>;
