#include "scenes/popups.h"

#include "frontend/popups/popup_service.h"

namespace emberhunt {

void assemble_popups(eh::Engine& engine) {
    Register_Frontend_Popup_Receivers();
    Assemble_Popup_Service(engine);
}

}  // namespace emberhunt
