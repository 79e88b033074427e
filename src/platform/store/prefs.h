// The key-value preference store: 32-bit int, single float and text entries.
//
// Keys are byte strings compared byte for byte (a key may hold NUL). An absent key, or one
// stored with another type, reads as the caller's default. Every write is committed before
// the call returns, and says whether it was. The game reaches the open store through the static facade `Prefs`.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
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
};

// Backed by an SQLite file (WAL journal, synchronous=NORMAL). Throws std::runtime_error when
// the file cannot be opened or created.
std::unique_ptr<PrefStore> open_sqlite_store(const std::string& path);
// A store in memory only, for tests that need no file.
std::unique_ptr<PrefStore> make_memory_store();

// The store the game uses; installed by the runner (or a test) for the life of a run.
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
};

}  // namespace eh
