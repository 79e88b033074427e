/*
 * Lists the candidate folders in order, then takes the first that is a directory. The list is
 * returned even when none fits, so the caller can name the places tried.
 */
#include "app/asset_dir.h"

#include <filesystem>

namespace emberhunt {

AssetLookup find_assets(const AssetSearch& search) {
    namespace fs = std::filesystem;
    AssetLookup r;
    if (!search.given.empty()) {
        r.looked.push_back(search.given);
    } else {
        if (!search.executable_dir.empty()) {
            r.looked.push_back((fs::path(search.executable_dir) / "assets").lexically_normal().string());
            if (!search.installed_from_bin.empty())
                r.looked.push_back((fs::path(search.executable_dir) / search.installed_from_bin).lexically_normal().string());
        }
        if (!search.source_dir.empty()) r.looked.push_back(search.source_dir);
    }
    for (const std::string& dir : r.looked) {
        std::error_code ec;
        // The error_code overload makes a missing or unreadable candidate count as no directory
        // instead of throwing, so the next one is tried.
        if (fs::is_directory(dir, ec)) {
            r.dir = dir;
            break;
        }
    }
    return r;
}

std::string executable_dir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

}  // namespace emberhunt
