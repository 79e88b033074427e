#include "scenes/data_core.h"

namespace emberhunt {

void assemble_data_core(eh::Engine&) {}

void register_script_order(eh::Engine&) {}

}  // namespace emberhunt
