// What screen code does most to the parts it bound, each doing nothing for a part its screen
// lacks (an empty reference): show or hide an object, write a label's text. An object that
// already is as asked stays untouched (setting it as it is changes nothing).
#pragma once
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"

namespace part {

inline void Show(eh::GameObject* o, bool on) {
    if (o) o->set_active(on);
}
inline void Show(const eh::Ref<eh::GameObject>& o, bool on) { Show(o.get(), on); }

inline void Text(const eh::Ref<eh::Label>& l, const std::string& s) {
    if (eh::Label* label = l.get()) label->set_text(s);
}

}  // namespace part
