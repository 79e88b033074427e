#include "platform/engine/message.h"

#include <deque>
#include <unordered_map>

namespace eh {

namespace {
// Looked up by string_view without building a string on every send.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
struct Names {
    std::unordered_map<std::string, MsgId, NameHash, std::equal_to<>> ids;
    std::deque<std::string> names{""};  // id 0 means "no name"
};
Names& names() {
    static Names n;
    return n;
}
}  // namespace

MsgId intern_message(std::string_view name) {
    Names& n = names();
    auto it = n.ids.find(name);
    if (it != n.ids.end()) return it->second;
    MsgId id = static_cast<MsgId>(n.names.size());
    n.names.emplace_back(name);
    n.ids.emplace(std::string(name), id);
    return id;
}

const std::string& message_name(MsgId id) {
    Names& n = names();
    return id < n.names.size() ? n.names[id] : n.names[0];
}

}  // namespace eh
