/*
 * Holds two process-wide records: the first start-up failure, kept until it is cleared, and an
 * ordered list of named callbacks that are called when the summary text is built.
 */
#include "app/startup_status.h"

#include <utility>
#include <vector>

namespace emberhunt {

namespace {
std::string g_error;
bool g_failed = false;
// A function-local static is built on first use, so fields can be added even during another file's
// static initialisation.
std::vector<std::pair<std::string, std::function<std::string()>>>& fields() {
    static std::vector<std::pair<std::string, std::function<std::string()>>> f;
    return f;
}
}  // namespace

void report_startup_failure(const std::string& message) {
    if (g_failed) return;  // the first failure is the one to show
    g_failed = true;
    g_error = message;
}
bool startup_failed() { return g_failed; }
const std::string& startup_error() { return g_error; }
void clear_startup_failure() {
    g_failed = false;
    g_error.clear();
}

void add_summary_field(std::string key, std::function<std::string()> value) {
    // Adding a known key again replaces its callback in place, so it keeps its position and is not
    // printed twice.
    for (auto& f : fields())
        if (f.first == key) {
            f.second = std::move(value);
            return;
        }
    fields().emplace_back(std::move(key), std::move(value));
}

std::string summary_fields() {
    std::string out;
    for (auto& [k, v] : fields()) out += " " + k + "=" + v();
    return out;
}

}  // namespace emberhunt
