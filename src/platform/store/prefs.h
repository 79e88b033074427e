// The key-value preference store: 32-bit int, single float and text entries.
//
// Keys are byte strings compared byte for byte (a key may hold NUL). An absent key, or one
// stored with another type, reads as the caller's default. Every write is committed before
// the call returns, and says whether it was. The game reaches the open store through the static facade `Prefs`.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace eh {

class PrefStore {
public:
    virtual ~PrefStore() = default;
    // Each returns whether the value is now stored (a failed write is also logged).
    virtual bool set_int(std::string_view key, int32_t value) = 0;
    virtual bool set_float(std::string_view key, float value) = 0;
    virtual bool set_string(std::string_view key, std::string_view value) = 0;
    virtual int32_t get_int(std::string_view key, int32_t fallback = 0) const = 0;
    virtual float get_float(std::string_view key, float fallback = 0.0f) const = 0;
    virtual std::string get_string(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual bool has_key(std::string_view key) const = 0;
    virtual void delete_key(std::string_view key) = 0;
    virtual void delete_all() = 0;
    // Copies the entry under `from`, exactly as it is stored whatever its kind (also a value
    // the typed reads above cannot give back), to `to`; false when `from` is absent or the
    // write failed.
    virtual bool copy_entry(std::string_view from, std::string_view to) = 0;
    // Whether both entries exist and hold the same kind and the same stored value.
    virtual bool same_entry(std::string_view a, std::string_view b) const = 0;

    // Whether the store's journal has grown enough to be folded into its file.
    virtual bool checkpoint_due() const { return false; }
    // Folds the journal into the file. Runs on the background writer's thread, beside the
    // other calls on the game's thread; a store that needs it must allow that.
    virtual void checkpoint() {}
};

// Why a store file cannot be used.
class StoreError : public std::runtime_error {
public:
    enum class Kind {
        Open,       // cannot be opened or created (a missing or read-only folder ...)
        InUse,      // another process has the store open (a second copy of the game)
        ReadOnly,   // the file cannot be written
        NotOurs,    // not a database, or another program's database
    };
    StoreError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// Backed by an SQLite file (WAL journal, synchronous=NORMAL, the journal folded into the file
// by checkpoint() on a connection of its own instead of inside a write), held for this process alone
// while the store is open. Throws StoreError when the file cannot be opened or created, is
// in use by another process (or another open store of this one), cannot be written, or is
// not a preference store: a file that is not a database or whose tables are another
// program's is refused before anything in it is changed.
std::unique_ptr<PrefStore> open_sqlite_store(const std::string& path);
// A store in memory only, for tests that need no file.
std::unique_ptr<PrefStore> make_memory_store();

// The store the game uses; installed by the runner (or a test) for the life of a run.
//
// Long writes may run in the background: SetStringInBackground makes the text and stores it on
// a writer thread of its own, one write at a time in the order given; a write still waiting
// for its turn gives way to a newer one of the same entry. Every call of the facade sees the
// writes given before it: a read, copy or delete of an entry with a write on its way first
// waits for that write (DeleteAll for all of them). The writer also runs the store's
// checkpoints. The store must be uninstalled before it is destroyed: uninstalling waits for
// the writer and ends its thread.
class Prefs {
public:
    static void install(PrefStore* store);  // nullptr uninstalls
    static PrefStore* store();
    static bool SetInt(std::string_view key, int32_t value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);
    static int32_t GetInt(std::string_view key, int32_t fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool CopyEntry(std::string_view from, std::string_view to);
    static bool SameEntry(std::string_view a, std::string_view b);

    // `make` runs on the writer thread and gives the text to store under `key`; `done` gets
    // whether it was stored, later, on the thread that calls DeliverBackgroundWrites. A write
    // replaced by a newer one of the same entry is dropped with its `done`.
    static void SetStringInBackground(std::string key, std::function<std::string()> make,
                                      std::function<void(bool stored)> done);
    // Until every write given so far has run (and the checkpoint after it).
    static void WaitForBackgroundWrites();
    // Runs the `done` calls of the writes finished since the last call, in their order.
    static void DeliverBackgroundWrites();
    // Whether a background write is waiting or running (tests, benchmarks).
    static bool BackgroundWritesPending();
};

}  // namespace eh
