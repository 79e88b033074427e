/*
 * Loads JSON and reads typed, checked values from it, turning a bad one into a reported error and
 * a fallback. `file` checks the nesting with a SAX pass before the real parse; the reader it
 * returns and the sections taken from it share one document and one first-error slot. Lookups by
 * key go through find, and errors through fail, which records and logs them and then calls the
 * handler. The handler and the last error belong to the whole process, not to a reader.
 */
#include "platform/settings/settings.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/core/log.h"
#include "platform/engine/engine.h"

namespace eh {

namespace {

Settings::FailureHandler& handler() {
    static Settings::FailureHandler h;
    return h;
}
std::optional<SettingError>& last() {
    static std::optional<SettingError> e;
    return e;
}

const nlohmann::json& empty_object() {
    static const nlohmann::json e = nlohmann::json::object();
    return e;
}
const nlohmann::json& null_json() {
    static const nlohmann::json n;
    return n;
}

// The first place where a JSON text opens more than kMaxNesting objects and lists inside one
// another, as a dotted key ("a.children.0"); empty when it nests no deeper (or does not parse,
// which the parse itself reports). Every reader of the settings walks them by recursion, so a
// file nested without end would overflow the stack long before it told anything.
class Nesting_Check : public nlohmann::json_sax<nlohmann::json> {
public:
    std::string too_deep;  // the dotted key of the first object or list past the limit

    // Returning false from an event stops the parse; a plain value only has to advance the index
    // of the list around it.
    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return open(false); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& k) override {
        levels_.back().key = k;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    struct Level {
        bool array = false;
        size_t index = 0;
        std::string key, at;  // the key being read; where this level sits in its parent
    };
    // The place of the value about to be read: its list index or the last key seen, and empty at
    // the top.
    std::string here() const {
        if (levels_.empty()) return {};
        const Level& p = levels_.back();
        return p.array ? std::to_string(p.index) : p.key;
    }
    bool value() {
        if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
        return true;
    }
    // With 100 levels open, the 101st is refused. The path joins the places of the open levels,
    // skipping the top one, which has none, and ends with the place of the refused one: a list `b`
    // in `a`, refused at its first element, gives "a.b.0".
    bool open(bool array) {
        if (levels_.size() >= Settings::kMaxNesting) {
            for (size_t i = 1; i < levels_.size(); ++i) too_deep += (too_deep.empty() ? "" : ".") + levels_[i].at;
            too_deep += (too_deep.empty() ? "" : ".") + here();
            return false;
        }
        Level l;
        l.array = array;
        l.at = here();
        levels_.push_back(std::move(l));
        return true;
    }
    // The closed object or list was itself one element of its parent, so a parent list's index
    // moves on.
    bool close() {
        levels_.pop_back();
        return value();
    }
    std::vector<Level> levels_;
};

// A short rendering of a bad value for the message, cut only between whole characters.
std::string shown(const nlohmann::json& v) {
    std::string s = v.is_number_float() ? [&] {
        char b[32];
        std::snprintf(b, sizeof b, "%g", v.get<double>());
        return std::string(b);
    }()
                                        : v.dump();
    // 37 bytes and the dots make at most 40. If a two-byte character sits at bytes 36 and 37, the
    // cut moves back to 36 and drops it whole.
    if (s.size() > 40) {
        size_t cut = 37;
        // A UTF-8 continuation byte (10xxxxxx) belongs to the character before it.
        while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
        s = s.substr(0, cut) + "...";
    }
    return s;
}

// Nine significant digits are enough to tell any two floats apart.
std::string bounds(double lo, double hi) {
    auto one = [](double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.9g", v);
        return std::string(b);
    };
    return one(lo) + " to " + one(hi);
}

}  // namespace

std::string SettingError::message() const {
    if (key.empty()) return file + ": " + reason;
    return file + ": " + key + " " + reason;
}

// owner_ must be declared before node_ in the class, since node_ is set from it. The document
// lives on the heap, so node_ stays valid when a reader is copied or moved. Null counts as absent
// and quietly gives an empty reader; a list or a plain value gives one with an error.
Settings::Settings(nlohmann::json object, std::string file, std::string path)
    : owner_(std::make_shared<const nlohmann::json>(std::move(object))),
      node_(owner_.get()),
      file_(std::move(file)),
      path_(std::move(path)),
      first_(std::make_shared<std::optional<SettingError>>()) {
    if (!node_->is_object()) {
        const bool absent = node_->is_null();
        node_ = &empty_object();
        if (!absent) fail("", "must be a JSON object");
    }
}

Settings::Settings(std::shared_ptr<const nlohmann::json> owner, const nlohmann::json* node, std::string file,
                   std::string path, std::shared_ptr<std::optional<SettingError>> first)
    : owner_(std::move(owner)), node_(node), file_(std::move(file)), path_(std::move(path)), first_(std::move(first)) {}

Settings Settings::file(std::string relative, bool required) {
    std::string text;
    if (!Assets::read_text(relative, text)) {
        Settings s(nlohmann::json::object(), relative);
        if (required) s.fail("", "is missing");
        return s;
    }
    Nesting_Check nesting;
    // This pass builds no tree, so a text nested too deep is refused before there is anything to
    // walk by recursion.
    nlohmann::json::sax_parse(text, &nesting, nlohmann::json::input_format_t::json, false);
    if (!nesting.too_deep.empty()) {
        Settings s(nlohmann::json::object(), relative);
        s.fail(nesting.too_deep, "nests objects and lists more than " + std::to_string(kMaxNesting) + " deep");
        return s;
    }
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        Settings s(nlohmann::json::object(), relative);
        s.fail("", "is not valid JSON");
        return s;
    }
    // The constructor would take null as absent; as a list it is reported.
    if (j.is_null()) j = nlohmann::json::array();  // a bare "null" is no object either
    return Settings(std::move(j), std::move(relative));
}

Settings Settings::of_scene(const Engine& engine) {
    return Settings(engine.scene_settings(), "scenes/" + engine.active_scene() + ".json");
}

// A key set to null is found, not absent, so a typed read reports it. The pointer is valid as long
// as the document is.
const nlohmann::json* Settings::find(std::string_view key) const {
    auto it = node_->find(key);
    return it == node_->end() ? nullptr : &*it;
}

bool Settings::has(std::string_view key) const { return find(key) != nullptr; }

std::string Settings::where(std::string_view key) const {
    if (path_.empty()) return std::string(key);
    if (key.empty()) return path_;
    return path_ + "." + std::string(key);
}

// Const, yet it writes through the shared first_, so a section's error shows in its parent's ok().
// The first error stays, while last() takes each new one. The handler runs at the end, when all is
// recorded, as it may not return.
void Settings::fail(std::string_view key, std::string reason) const {
    SettingError e{file_, where(key), std::move(reason)};
    if (!*first_) *first_ = e;
    log::error("settings " + e.message());
    last() = e;
    if (handler()) handler()(e);
}

// Sharing owner_ lets the section outlive the reader it came from. A value of the wrong kind is
// reported here and then reads as an empty object.
Settings Settings::section(std::string_view key) const {
    const nlohmann::json* v = find(key);
    if (v && !v->is_object()) {
        fail(key, "must be an object, not " + shown(*v));
        v = nullptr;
    }
    return Settings(owner_, v ? v : &empty_object(), file_, where(key), first_);
}

std::string Settings::text(std::string_view key, std::string fallback) const {
    const nlohmann::json* v = find(key);
    if (!v) return fallback;
    if (!v->is_string()) {
        fail(key, "must be text, not " + shown(*v));
        return fallback;
    }
    return v->get<std::string>();
}

std::string Settings::required_text(std::string_view key, bool non_empty) const {
    const nlohmann::json* v = find(key);
    if (!v) {
        fail(key, "is missing");
        return {};
    }
    // text reports a wrong type itself; the is_string test below spares such a value a second
    // error.
    std::string s = text(key);
    if (non_empty && v->is_string() && s.empty()) fail(key, "must not be empty");
    return s;
}

// Does not go through text, whose message would show the value.
std::string Settings::secret_text(std::string_view key) const {
    const nlohmann::json* v = find(key);
    if (!v) fail(key, "is missing");
    else if (!v->is_string()) fail(key, "must be text");
    else if (v->get_ref<const std::string&>().empty()) fail(key, "must not be empty");
    else return v->get<std::string>();
    return {};
}

bool Settings::flag(std::string_view key, bool fallback) const {
    const nlohmann::json* v = find(key);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        fail(key, "must be true or false, not " + shown(*v));
        return fallback;
    }
    return v->get<bool>();
}

// lo and hi must fit in 32 bits, as the result is narrowed with no further check.
int32_t Settings::whole(std::string_view key, int32_t fallback, int64_t lo, int64_t hi) const {
    const nlohmann::json* v = find(key);
    if (!v) return fallback;
    auto bad = [&] {
        fail(key, "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", not " +
                      shown(*v));
        return fallback;
    };
    // Unsigned comes first because is_number_integer is true for it too, and 2^63 read as int64_t
    // would turn negative. hi < 0 is tested before the cast, which would make -1 into 2^64 - 1 and
    // let any value pass.
    if (v->is_number_unsigned()) {
        const uint64_t u = v->get<uint64_t>();
        if (hi < 0 || u > static_cast<uint64_t>(hi)) return bad();
        if (static_cast<int64_t>(u) < lo) return bad();
        return static_cast<int32_t>(u);
    }
    if (v->is_number_integer()) {
        const int64_t i = v->get<int64_t>();
        if (i < lo || i > hi) return bad();
        return static_cast<int32_t>(i);
    }
    if (v->is_number_float()) {
        const double d = v->get<double>();
        // Compared as doubles before any conversion, so 1e300 never reaches an int.
        if (!std::isfinite(d) || std::trunc(d) != d || d < static_cast<double>(lo) || d > static_cast<double>(hi))
            return bad();
        return static_cast<int32_t>(d);
    }
    return bad();
}

float Settings::number(std::string_view key, float fallback, double lo, double hi) const {
    const nlohmann::json* v = find(key);
    if (!v) return fallback;
    if (!v->is_number()) {
        fail(key, "must be a number from " + bounds(lo, hi) + ", not " + shown(*v));
        return fallback;
    }
    const double d = v->get<double>();
    // NaN is neither below lo nor above hi, so the two comparisons alone would let it through.
    if (!std::isfinite(d) || d < lo || d > hi) {
        fail(key, "must be a number from " + bounds(lo, hi) + ", not " + shown(*v));
        return fallback;
    }
    return static_cast<float>(d);
}

// The reference points into the shared document, so keep a reader of it alive while using it. A
// null in the file and an absent key look the same here.
const nlohmann::json& Settings::raw(std::string_view key) const {
    const nlohmann::json* v = find(key);
    return v ? *v : null_json();
}

// The old handler is moved out before the new one goes in, so the caller can put it back later.
Settings::FailureHandler Settings::set_failure_handler(FailureHandler h) {
    FailureHandler old = std::move(handler());
    handler() = std::move(h);
    return old;
}

const std::optional<SettingError>& Settings::last_failure() { return last(); }
void Settings::clear_last_failure() { last().reset(); }

}  // namespace eh
