// The developer overlay of a debug build (EH_DEV_TOOLS): a small interface root above every
// screen, kept across scene loads, with the tools the boot scene's settings switch on.
//
//   "DataManager": {"TestMode": true}     the "Delete" button at the top of the screen (its
//                                         left edge at half the width): the developer reset
//   "GetCountryCode": {"TestMode": true}  a label at the top left showing the network
//                                         country code; it does nothing when pressed
//
// The layout is assets/ui/developer_overlay.json. Other builds have no overlay and read
// neither setting.
#pragma once
#include "platform/engine/engine.h"

namespace emberhunt {

// Adds the overlay, once per run, when the data core just assembled asks for a tool.
void assemble_developer_overlay(eh::Engine& engine);

}  // namespace emberhunt
