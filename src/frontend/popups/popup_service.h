// The popup service of a scene as the scene assembles it: an interface root above every
// screen of the scene, which the copies of the popup templates hang under, the templates of
// ui/popups.json registered with the engine, and the "EffectManager" object with the popup
// service and the interface sounds.
//
//     Register_Frontend_Popup_Receivers();   // then the receivers of the layers above
//     Assemble_Popup_Service(engine);
#pragma once

namespace eh {
class Engine;
class GameObject;
}  // namespace eh

// The interface root of the popups draws above the scene's screens (and takes touches first).
inline constexpr int kPopup_Root_Sort_Order = 100;

// The receivers of this layer's popups: the toasts and floats, the reward and item popups,
// the tutorials, and the stand-ins for the screens of later features.
void Register_Frontend_Popup_Receivers();
eh::GameObject& Assemble_Popup_Service(eh::Engine& engine);
