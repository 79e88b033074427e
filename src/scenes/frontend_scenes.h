// The scenes of the way in: logo, consent, start and notice, and the loading scenes.
#pragma once
#include "platform/engine/engine.h"

namespace emberhunt {

void assemble_logo(eh::Engine& engine);
void assemble_consent(eh::Engine& engine);
// A loading scene: which loader and its values come from the scene's settings.
void assemble_loader(eh::Engine& engine);

}  // namespace emberhunt
