// The analytics service: named events with at most a few named 32-bit values, sent and
// forgotten. `FileAnalytics` is the desktop one: each event is appended as one JSON line
// ({"time": UTC seconds, "event": NAME, "params": {...}}) to a file of the data folder, and
// nothing leaves the machine. A write that fails is logged once and changes nothing else.
#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace eh {

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void send(const std::string& name, const std::map<std::string, int32_t>& params) = 0;
};

class FileAnalytics : public AnalyticsSink {
public:
    explicit FileAnalytics(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }
    void send(const std::string& name, const std::map<std::string, int32_t>& params) override;

private:
    std::string path_;
    bool warned_ = false;
};

}  // namespace eh
