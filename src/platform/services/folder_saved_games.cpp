/*
 * Keeps each slot as a file in one folder and does the disk work inside the call, while the reply
 * waits in `ServiceReplies` for the next poll. Open makes the folder, not the slot's file, and
 * gives a handle stamped with the current epoch; write and read refuse a handle of another epoch,
 * then derive the file from its name. Each operation first takes an outcome from its script, so a
 * scripted failure touches no disk and NeverAnswer posts nothing.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/core/log.h"
#include "platform/services/saved_games.h"
#include "platform/services/service_replies.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace eh {
namespace fs = std::filesystem;

namespace {

// The first handle is (1 << 40) | 1 = 1099511627777. Numbers must stay below 2^40, or they would
// spill into the epoch.
constexpr uint64_t kEpochShift = 40;  // a handle's id: its epoch above, its number below

// Writes `bytes` to `path` through a temporary file in the same folder: written, flushed to
// the disk, then renamed over the old one. "" or the error.
std::string write_atomically(const fs::path& path, const std::string& bytes) {
    // The same folder means the same file system, which the rename needs to replace the slot in
    // one step.
    const fs::path tmp = path.string() + ".tmp";
#if defined(__unix__) || defined(__APPLE__)
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::string("cannot write the slot: ") + std::strerror(errno);
    size_t done = 0;
    // One write may take only a part: if it accepts 4096 of 10000 bytes, the next turn sends the
    // remaining 5904. EINTR means a signal came before anything was written, so it tries again.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Copied before close and remove, which can change errno.
            const std::string e = std::strerror(errno);
            ::close(fd);
            std::error_code ignored;
            fs::remove(tmp, ignored);
            return "cannot write the slot: " + e;
        }
        done += static_cast<size_t>(n);
    }
    // The bytes must be on the disk before the rename, or a crash could leave the slot's name on
    // an incomplete file.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        std::error_code ignored;
        fs::remove(tmp, ignored);
        return std::string("cannot write the slot: ") + std::strerror(errno);
    }
#else
    {
        // The scope closes the stream before the rename, since Windows normally refuses to rename
        // an open file.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) return "cannot write the slot";
    }
#endif
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(tmp, ignored);
        return "cannot write the slot: " + ec.message();
    }
    return {};
}

}  // namespace

FolderSavedGames::FolderSavedGames(std::string folder) : folder_(std::move(folder)) {}

// Each byte outside the kept set becomes '_', so "my save/1" gives my_save_1.slot and no separator
// from the name reaches the path.
std::string FolderSavedGames::file_of(const std::string& name) const {
    std::string safe;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        safe += ok ? c : '_';
    }
    if (safe.empty()) safe = "_";
    return (fs::path(folder_) / (safe + ".slot")).string();
}

FolderSavedGames::Outcome FolderSavedGames::next(std::deque<Outcome>& script) {
    if (script.empty()) return Outcome::Answer;
    Outcome o = script.front();
    script.pop_front();
    return o;
}

void FolderSavedGames::open(const std::string& name, OpenReply reply) {
    const Outcome o = next(scripted_opens);
    if (o == Outcome::NeverAnswer) return;
    std::optional<SavedGameHandle> handle;
    std::string error;
    if (o == Outcome::Fail) {
        error = "the slot could not be opened";
    } else {
        std::error_code ec;
        fs::create_directories(folder_, ec);
        if (ec || !fs::is_directory(folder_, ec)) error = "the slot folder cannot be made: " + (ec ? ec.message() : std::string("not a folder"));
        else handle = SavedGameHandle{(epoch_ << kEpochShift) | ++next_id_, name};
    }
    if (!error.empty()) log::warn("saved games: " + error);
    ServiceReplies::post([reply = std::move(reply), handle, error] {
        if (reply) reply(handle, error);
    });
}

// Once close_all raises the epoch from 1 to 2, an id made before still shifts down to 1 and no
// longer matches. A default handle, with id 0, is not open.
bool FolderSavedGames::is_open(const SavedGameHandle& handle) const {
    return handle.id != 0 && (handle.id >> kEpochShift) == epoch_;
}

void FolderSavedGames::write(const SavedGameHandle& handle, std::string bytes, WriteReply reply) {
    const Outcome o = next(scripted_writes);
    if (o == Outcome::NeverAnswer) return;
    std::string error;
    if (o == Outcome::Fail) error = "the slot could not be written";
    else if (!is_open(handle)) error = "the slot is not open";
    else error = write_atomically(file_of(handle.name), bytes);
    if (!error.empty()) log::warn("saved games: " + error);
    ServiceReplies::post([reply = std::move(reply), error] {
        if (reply) reply(error);
    });
}

void FolderSavedGames::read(const SavedGameHandle& handle, ReadReply reply) {
    const Outcome o = next(scripted_reads);
    if (o == Outcome::NeverAnswer) return;
    std::string error, bytes;
    if (o == Outcome::Fail) {
        error = "the slot could not be read";
    } else if (!is_open(handle)) {
        error = "the slot is not open";
    } else {
        const fs::path path = file_of(handle.name);
        std::error_code ec;
        if (fs::exists(path, ec)) {
            std::ifstream in(path, std::ios::binary);
            std::ostringstream all;
            all << in.rdbuf();
            // A file that exists but cannot be opened leaves `in` failed without eof. An empty
            // file sets failbit only on `all`, so it reads as "".
            if (!in && !in.eof()) error = "the slot could not be read";
            else bytes = all.str();
        }
    }
    if (!error.empty()) log::warn("saved games: " + error);
    ServiceReplies::post([reply = std::move(reply), bytes = std::move(bytes), error] {
        if (reply) reply(bytes, error);
    });
}

}  // namespace eh
