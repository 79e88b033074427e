// The popup service of the scenes that show popups (the lobby and the battle): the
// receivers of every layer registered, lowest first so a later feature's screen replaces the
// stand-in of the front end, then the service with its templates and sounds.
#pragma once

namespace eh {
class Engine;
}

namespace emberhunt {
void assemble_popups(eh::Engine& engine);
}
