// The popup templates of the scenes that show popups, declared as shipped data in
// assets/ui/popups.json:
//
//     {"templates": {"Toast_Error": {"screen": "Popup_Toast", "receiver": "Label_Message",
//                                    "seconds": 2.5, "colors": {"Back": "#8E2F2FE6"}}, ...},
//      "EffectManager": {"UI_CLEAR": "Banner_Clear", "SystemMessageOb": [...], ...}}
//
// A template is a screen (assets/ui/screens/NAME.json, laid out on the canvas) under one top
// object, with its receiver: the component that takes the popup service's messages, named
// by the design ("Label_Message", "UI_GET_ITEMS_3", "UI_LV_Up" ...) and bound to the screen
// by name. Beside the screen and the receiver an entry may give:
//   "seconds"  the copy removes itself after this long (fading out at the end), for the
//              popups that close by nothing else (toasts, floats, cards, banners);
//   "rise"     canvas pixels it rises over those seconds (the gain floats);
//   "depth"    its drawing depth above the screens (500 unless given);
//   "colors"   {"OBJECT": "#RRGGBB[AA]"}: widgets of the screen tinted for this template;
//   "texts"    {"OBJECT": text id}: labels of the screen showing another language text;
//   and the settings of its receiver ("Type_This" of a tutorial ...).
// The service makes each copy under its own interface root, above the scene's screens (a copy
// made without a parent hangs itself under the scene's main root).
//
// The receivers are looked up by name: each layer that owns popups registers its own
// (`Register_Popup_Receiver`); a later one of the same name replaces the earlier, so a screen
// of a later feature takes the place of the stand-in this layer registers for it.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/engine.h"
#include "platform/settings/settings.h"

class Screen;

namespace popups {

// The file of the templates under the asset root.
inline constexpr const char* kFile = "ui/popups.json";

// Adds the receiver to a copy's top object (the target of the screen's buttons) and binds
// it to the screen; `entry` is the template's own entry of the file.
using Receiver_Attach = std::function<void(eh::GameObject& top, Screen& screen, const eh::Settings& entry)>;
void Register_Popup_Receiver(const std::string& name, Receiver_Attach attach);
bool Has_Popup_Receiver(std::string_view name);

// The common case: a component T with `void Bind(Screen&, const eh::Settings& entry)`.
template <class T>
void Register_Popup_Receiver(const std::string& name) {
    Register_Popup_Receiver(name, [](eh::GameObject& top, Screen& screen, const eh::Settings& entry) {
        top.add_component<T>()->Bind(screen, entry);
    });
}

// Registers every template of the file with the engine, each built once now so that a
// screen or a receiver that does not fit is a setting error while the scene is assembled,
// not when the popup first shows.
void Register_Popup_Templates(eh::Engine& engine, const eh::Settings& file);

}  // namespace popups
