// The popup service of a scene as the scene assembles it: an interface root above every
// screen of the scene, which the copies of the popup templates hang under, the templates of
// ui/popups.json registered with the engine, and the "EffectManager" object with the popup
// service and the interface sounds. The receivers the templates name are registered first
// (the scene's assembler registers those of every layer).
#pragma once

namespace eh {
class Engine;
class GameObject;
}  // namespace eh

// The interface root of the popups draws above the scene's screens (and takes touches first).
inline constexpr int kPopup_Root_Sort_Order = 100;

eh::GameObject& Assemble_Popup_Service(eh::Engine& engine);
