/*
 * Keeps the registered payouts in one process-wide list, in order of registration, and ties each
 * entry to its Registration by a number. Register appends, Reset removes by that number, and Grant
 * searches from the back so that the newest entry of a type wins.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "data/services/reward_ads.h"

namespace {

struct Entry {
    uint64_t id;
    int type;
    std::function<void()> grant;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

// Raised before use, so the first id is 1 and 0 stays free to mark a registration that holds
// nothing.
uint64_t g_next_id = 0;

}  // namespace

Reward_Grants::Registration& Reward_Grants::Registration::operator=(Registration&& other) noexcept {
    if (this != &other) {
        Reset();
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void Reward_Grants::Registration::Reset() {
    if (id_ == 0) return;
    auto& entries = Entries();
    std::erase_if(entries, [id = id_](const Entry& e) { return e.id == id; });
    id_ = 0;
}

Reward_Grants::Registration Reward_Grants::Register(RewardAdType type, std::function<void()> grant) {
    const uint64_t id = ++g_next_id;
    Entries().push_back({id, static_cast<int>(type), std::move(grant)});
    return Registration(id);
}

bool Reward_Grants::Grant(int type) {
    auto& entries = Entries();
    auto it = std::find_if(entries.rbegin(), entries.rend(), [type](const Entry& e) { return e.type == type; });
    // An empty function in the newest entry also gives false; older entries of the type are not
    // tried.
    if (it == entries.rend() || !it->grant) return false;
    // A copy: the grant may register or let go of grants while it runs.
    std::function<void()> grant = it->grant;
    grant();
    return true;
}

bool Reward_Grants::Registered(int type) {
    const auto& entries = Entries();
    return std::any_of(entries.begin(), entries.end(), [type](const Entry& e) { return e.type == type; });
}
