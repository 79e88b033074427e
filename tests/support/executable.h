// Runs the game's executable as a player's shell would, and makes a private copy of the
// shipped assets for a run that needs them changed.
#pragma once
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "support/temp_dir.h"

namespace test_support {

struct RunResult {
    int code = -1;
    std::string out;  // stdout and stderr together
};

// The game binary with the given arguments, after an environment prefix such as
// "env -u DISPLAY" when one is given.
inline RunResult run_game(const std::string& args, const std::string& env = {}) {
    const std::string cmd = env + (env.empty() ? "" : " ") + std::string(EH_EXECUTABLE) + " " + args + " 2>&1";
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// A copy of the shipped assets in a temporary folder, with files a test edits.
class AssetCopy {
public:
    AssetCopy() {
        std::filesystem::copy(EH_SOURCE_ASSET_DIR, dir_.path() + "/assets", std::filesystem::copy_options::recursive);
    }
    std::string root() const { return dir_.path() + "/assets"; }
    // Reads a JSON file of the copy, lets `change` edit it, writes it back.
    void edit_json(const std::string& relative, const std::function<void(nlohmann::json&)>& change) const {
        const std::string path = root() + "/" + relative;
        nlohmann::json j = nlohmann::json::parse(std::ifstream(path));
        change(j);
        std::ofstream(path) << j.dump(2);
    }
    void write(const std::string& relative, const std::string& text) const {
        std::ofstream(root() + "/" + relative) << text;
    }

private:
    eh::test::TempDir dir_;
};

}  // namespace test_support
