// The preference store kept in memory only: the same rules as the file store, no file.
#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "platform/store/prefs.h"

namespace eh {

namespace {

class MemoryStore final : public PrefStore {
public:
    bool set_int(std::string_view key, int32_t value) override {
        entries_[std::string(key)] = value;
        return true;
    }
    bool set_float(std::string_view key, float value) override {
        entries_[std::string(key)] = value;
        return true;
    }
    bool set_string(std::string_view key, std::string_view value) override {
        entries_[std::string(key)] = std::string(value);
        return true;
    }

    int32_t get_int(std::string_view key, int32_t fallback) const override { return read(key, fallback); }
    float get_float(std::string_view key, float fallback) const override { return read(key, fallback); }
    std::string get_string(std::string_view key, std::string_view fallback) const override {
        return read(key, std::string(fallback));
    }

    bool has_key(std::string_view key) const override { return entries_.find(key) != entries_.end(); }
    void delete_key(std::string_view key) override {
        auto it = entries_.find(key);
        if (it != entries_.end()) entries_.erase(it);
    }
    void delete_all() override { entries_.clear(); }
    bool copy_entry(std::string_view from, std::string_view to) override {
        auto it = entries_.find(from);
        if (it == entries_.end()) return false;
        Value copy = it->second;
        entries_[std::string(to)] = std::move(copy);
        return true;
    }
    bool same_entry(std::string_view a, std::string_view b) const override {
        auto x = entries_.find(a), y = entries_.find(b);
        if (x == entries_.end() || y == entries_.end() || x->second.index() != y->second.index()) return false;
        if (const float* f = std::get_if<float>(&x->second))  // by the stored bits: NaN and -0 too
            return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(y->second));
        return x->second == y->second;
    }

private:
    using Value = std::variant<int32_t, float, std::string>;

    // An absent key or a value of another type reads as the fallback.
    template <class T>
    T read(std::string_view key, T fallback) const {
        auto it = entries_.find(key);
        if (it == entries_.end()) return fallback;
        const T* value = std::get_if<T>(&it->second);
        return value ? *value : fallback;
    }

    // std::less<> compares the key bytes, NUL included, and allows lookups by string_view.
    std::map<std::string, Value, std::less<>> entries_;
};

}  // namespace

std::unique_ptr<PrefStore> make_memory_store() { return std::make_unique<MemoryStore>(); }

}  // namespace eh
