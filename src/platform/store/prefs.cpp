// The static facade over the installed preference store. Without a store every read gives the
// caller's default and every write is dropped; the first such call logs one error.
#include "platform/store/prefs.h"

#include "platform/core/log.h"

namespace eh {

namespace {

PrefStore* g_store = nullptr;
bool g_reported_missing = false;

PrefStore* store_or_report() {
    if (!g_store && !g_reported_missing) {
        g_reported_missing = true;
        log::error("preference store: none installed; reads give defaults and writes are dropped");
    }
    return g_store;
}

}  // namespace

void Prefs::install(PrefStore* store) {
    g_store = store;
    g_reported_missing = false;
}

PrefStore* Prefs::store() { return g_store; }

bool Prefs::SetInt(std::string_view key, int32_t value) {
    PrefStore* s = store_or_report();
    return s && s->set_int(key, value);
}

bool Prefs::SetFloat(std::string_view key, float value) {
    PrefStore* s = store_or_report();
    return s && s->set_float(key, value);
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
    PrefStore* s = store_or_report();
    return s && s->set_string(key, value);
}

int32_t Prefs::GetInt(std::string_view key, int32_t fallback) {
    PrefStore* s = store_or_report();
    return s ? s->get_int(key, fallback) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    PrefStore* s = store_or_report();
    return s ? s->get_float(key, fallback) : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    PrefStore* s = store_or_report();
    return s ? s->get_string(key, fallback) : std::string(fallback);
}

bool Prefs::HasKey(std::string_view key) {
    PrefStore* s = store_or_report();
    return s && s->has_key(key);
}

void Prefs::DeleteKey(std::string_view key) {
    if (PrefStore* s = store_or_report()) s->delete_key(key);
}

void Prefs::DeleteAll() {
    if (PrefStore* s = store_or_report()) s->delete_all();
}

bool Prefs::CopyEntry(std::string_view from, std::string_view to) {
    PrefStore* s = store_or_report();
    return s && s->copy_entry(from, to);
}

bool Prefs::SameEntry(std::string_view a, std::string_view b) {
    PrefStore* s = store_or_report();
    return s && s->same_entry(a, b);
}

}  // namespace eh
