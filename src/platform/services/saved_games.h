// The platform's saved games: named slots to open, write bytes into and read them back from.
// Every operation answers on the main loop (`ServiceReplies`), never inside the call; an
// error is a short text ("" is success).
//
// `FolderSavedGames` is the desktop one: one file per slot in a folder (a synchronised folder
// makes it a cloud), written whole and atomically (a temporary file beside it, flushed, then
// renamed over the slot), so a reader on another machine sees the old bytes or the new,
// never a mixture. Two copies of the game with their own data folders and one slot folder
// are two devices sharing the slot.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace eh {

struct SavedGameHandle {
    uint64_t id = 0;
    std::string name;
};

class SavedGames {
public:
    using OpenReply = std::function<void(std::optional<SavedGameHandle>, const std::string& error)>;
    using WriteReply = std::function<void(const std::string& error)>;
    using ReadReply = std::function<void(const std::string& bytes, const std::string& error)>;

    virtual ~SavedGames() = default;
    // Opens (or makes) the slot `name`; a newer copy elsewhere wins any conflict.
    virtual void open(const std::string& name, OpenReply reply) = 0;
    virtual bool is_open(const SavedGameHandle& handle) const = 0;
    virtual void write(const SavedGameHandle& handle, std::string bytes, WriteReply reply) = 0;
    // An empty slot reads as "" without an error.
    virtual void read(const SavedGameHandle& handle, ReadReply reply) = 0;
};

class FolderSavedGames : public SavedGames {
public:
    // What the next operation of a kind does, as a test scripts it (in order; then `Answer`).
    enum class Outcome { Answer, Fail, NeverAnswer };
    std::deque<Outcome> scripted_opens, scripted_writes, scripted_reads;

    explicit FolderSavedGames(std::string folder);
    const std::string& folder() const { return folder_; }
    // The file of a slot (its name kept to letters, digits, '-' and '_').
    std::string file_of(const std::string& name) const;

    void open(const std::string& name, OpenReply reply) override;
    bool is_open(const SavedGameHandle& handle) const override;
    void write(const SavedGameHandle& handle, std::string bytes, WriteReply reply) override;
    void read(const SavedGameHandle& handle, ReadReply reply) override;

    // Closes every handle (as a service may at any time).
    void close_all() { ++epoch_; }

private:
    Outcome next(std::deque<Outcome>& script);
    std::string folder_;
    uint64_t epoch_ = 1;       // a handle of an older epoch is closed
    uint64_t next_id_ = 0;
};

}  // namespace eh
