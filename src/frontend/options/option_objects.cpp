/*
 * Switches objects on or off by a stored setting, read anew at each call, and skips references
 * that hold no object.
 */
#include "frontend/options/option_objects.h"

#include "platform/engine/object.h"
#include "platform/store/prefs.h"

void Option_Korean_On::Check_Language_OB_Active() {
    const bool korean = eh::Prefs::GetInt("Language") == 1;
    for (const auto& o : OB_KOREA)
        if (eh::GameObject* g = o.get()) g->set_active(korean);
}

void Shadow_Active::Set_Quality() {
    if (eh::GameObject* g = Shadow_Ob.get()) g->set_active(eh::Prefs::GetInt("ShadowOn") != 0);
}
