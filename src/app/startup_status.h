// What start-up reports to the executable: a fatal data error, and the summary fields that
// subsystems add to the one-line run summary ("record=created" ...).
#pragma once
#include <functional>
#include <string>

namespace emberhunt {

// A subsystem that cannot run on (a broken table, a cap the tables do not match) says so here.
void report_startup_failure(const std::string& message);
bool startup_failed();
const std::string& startup_error();
void clear_startup_failure();

// A field " key=value" appended to the run summary; the provider is asked at the end.
void add_summary_field(std::string key, std::function<std::string()> value);
std::string summary_fields();

}  // namespace emberhunt
