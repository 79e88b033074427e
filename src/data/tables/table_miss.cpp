/*
 * Routes a failed table lookup: the first miss of a key is logged, then every miss is counted by
 * the innermost live ExpectTableMiss or, without one, passed to the installed handler.
 */
#include "data/tables/table_miss.h"

#include <string>

#include "platform/core/log.h"

namespace tables {

namespace {
MissHandler g_handler;
ExpectTableMiss* g_expect = nullptr;
}  // namespace

MissHandler set_miss_handler(MissHandler handler) {
    MissHandler old = std::move(g_handler);
    g_handler = std::move(handler);
    return old;
}

void report_miss(std::string_view table, int32_t key, bool first_for_key) {
    if (first_for_key)
        eh::log::warn("table " + std::string(table) + " has no row " + std::to_string(key));
    if (g_expect) {
        ++g_expect->count_;
        return;
    }
    if (g_handler) g_handler(table, key);
}

// Scopes form a stack through outer_, so they must end in reverse order of their construction.
ExpectTableMiss::ExpectTableMiss() : outer_(g_expect) { g_expect = this; }
ExpectTableMiss::~ExpectTableMiss() { g_expect = outer_; }

}  // namespace tables
