/*
 * Fetches SDL's per-user data directory and strips trailing slashes, so callers add their own
 * separator; a failure gives "".
 */
#include <SDL2/SDL.h>

#include "platform/device/device.h"

namespace eh {

std::string user_data_dir(const std::string& organisation, const std::string& application) {
    char* p = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    std::string dir = p ? p : "";
    SDL_free(p);
    while (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
}

}  // namespace eh
