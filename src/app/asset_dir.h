// Where the game's assets are. In order: the folder given with --assets (then the only place
// looked at), an "assets" folder beside the executable, the installed data folder of an
// installed copy (share/emberhunt/assets beside its bin folder), and last the source tree's
// assets that a development build was compiled from.
#pragma once
#include <string>
#include <vector>

namespace emberhunt {

struct AssetSearch {
    std::string given;               // --assets DIR; empty when not given
    std::string executable_dir;      // the running executable's folder; empty when unknown
    std::string installed_from_bin;  // the installed assets, relative to the executable's folder
    std::string source_dir;          // the source tree's assets; empty for none
};

struct AssetLookup {
    std::string dir;                  // the assets folder; empty when none was found
    std::vector<std::string> looked;  // every place looked at, in order
};

AssetLookup find_assets(const AssetSearch& search);

// The folder of the running executable, or "" when the system does not say.
std::string executable_dir();

}  // namespace emberhunt
