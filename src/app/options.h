// The command line of the executable.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace emberhunt {

struct Options {
    bool headless = false;
    long frames = -1;              // -1: until the player quits
    std::string scene;             // empty: the boot scene
    std::string data_dir;          // empty: the per-user preference path
    std::string cloud_dir;         // --cloud-dir: the saved-game slot's folder (empty: cloud/ in the data folder)
    std::string assets_dir;        // empty: looked for beside the executable (see asset_dir.h)
    std::optional<uint64_t> seed;  // absent: seeded from the clock
    std::string language;          // overrides the system language
    std::string country;           // overrides the network country code
    std::string screenshot;        // PNG written after the last frame
    std::string server;            // --server URL: the online screens' server (emberhunt-server)
    bool verbose = false;          // print scene changes and game log lines
    // --play MODE STAGE: dungeon runs in the automatic mode, one JSON line each.
    bool play = false;
    int32_t play_mode = 0, play_stage = 0;
    int32_t repeat = 1;            // --repeat N: runs one after the other
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // non-empty: the command line is wrong
};

ParseResult parse_options(const std::vector<std::string>& args);
std::string usage();

}  // namespace emberhunt
