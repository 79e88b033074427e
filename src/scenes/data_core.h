// The data singletons of a scene: the boot scene carries the persistent ones.
#pragma once
#include "platform/engine/engine.h"

namespace emberhunt {

// Adds the data core's objects to the scene being assembled. The flag holder and the
// save-record owner are made once and kept across scene loads; the others are per scene.
void assemble_data_core(eh::Engine& engine);

// Orders the data singletons' wake and start as the start-up needs, and the battle's
// components within the frame.
void register_script_order(eh::Engine& engine);

}  // namespace emberhunt
