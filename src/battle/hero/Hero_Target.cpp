/*
 * Finds the object's target component and passes the question on; finding none counts as no.
 */
#include "battle/hero/Hero_Target.h"

#include "platform/engine/object.h"

bool Hero_Target::Is_Live_Target(const eh::GameObject& object) {
    const Hero_Target* t = object.get_component<Hero_Target>();
    return t && t->Can_Be_Target();
}
