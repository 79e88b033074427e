/*
 * Writes a record as one JSON object and reads such an object back into a record. Writing walks
 * GameData::Fields in order and appends straight to a string. Reading first scans the text for
 * numbers written "-0", then lets the nlohmann parser call RecordReader for each token, which
 * stores values directly into the record without building a document tree. Unknown members are
 * skipped and ill-fitting ones take their default, while broken syntax or a top level that is not
 * an object ends the reading. A null or short array is left that way for CheckRecord to extend.
 */
#include "data/record/record_json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "data/store/json_text.h"
#include "platform/core/log.h"

// ---------------------------------------------------------------- writing

namespace {

// Works for the three array kinds; the element is taken by value so that the proxies of a vector
// of bool are accepted as well. An empty array gives [].
template <class V, class F>
void append_array(std::string& out, const V& values, F&& append) {
    out.push_back('[');
    bool first = true;
    for (auto v : values) {
        if (!first) out.push_back(',');
        first = false;
        append(out, v);
    }
    out.push_back(']');
}

// Has the (out, value) shape that append_array calls, so it serves both single flags and arrays of
// them.
void append_bool(std::string& out, bool v) { out += v ? "true" : "false"; }

}  // namespace

// Appends to out without clearing it, so the caller decides what stands before the object.
void WriteJson(const GameData& d, std::string& out) {
    out.push_back('{');
    bool first = true;
    for (const FieldInfo& f : GameData::Fields()) {
        if (!first) out.push_back(',');
        first = false;
        out.push_back('"');
        out.append(f.name);  // member names are plain ASCII identifiers
        out += "\":";
        switch (f.kind) {
            case FieldKind::Text: {
                // An absent text is written as null and an empty one as "", so the two stay
                // distinct when read back.
                const auto& t = f.of<FieldKind::Text>(d);
                if (t) json_text::append_string(out, *t);
                else out += "null";
                break;
            }
            case FieldKind::Int: json_text::append_int(out, f.of<FieldKind::Int>(d)); break;
            case FieldKind::Long: json_text::append_long(out, f.of<FieldKind::Long>(d)); break;
            case FieldKind::Float: json_text::append_float(out, f.of<FieldKind::Float>(d)); break;
            case FieldKind::Double: json_text::append_double(out, f.of<FieldKind::Double>(d)); break;
            case FieldKind::Bool: append_bool(out, f.of<FieldKind::Bool>(d)); break;
            case FieldKind::IntArray: append_array(out, f.of<FieldKind::IntArray>(d), json_text::append_int); break;
            case FieldKind::BoolArray: append_array(out, f.of<FieldKind::BoolArray>(d), append_bool); break;
            case FieldKind::FloatArray: append_array(out, f.of<FieldKind::FloatArray>(d), json_text::append_float); break;
        }
    }
    out.push_back('}');
}

std::string ToJson(const GameData& d) {
    std::string out;
    // Reserves 96 KiB up front to spare repeated reallocation; a longer record still grows the
    // string as usual.
    out.reserve(96 * 1024);
    WriteJson(d, out);
    return out;
}

// ---------------------------------------------------------------- reading

namespace {

using json = nlohmann::json;

// A number as the reader met it: an integer, or the source text of a non-integer.
struct Number {
    bool integral;
    // Kept apart from the magnitude so that -0 survives: it is negative with magnitude 0.
    bool negative;
    // Unsigned 64 bits are needed to hold 9223372036854775808, the magnitude of the lowest
    // int64_t.
    uint64_t magnitude;     // when integral
    std::string_view text;  // when not
};

// The places, counted among every number of the text from 0, of the numbers written "-0".
// The parser hands an integer -0 over as plain 0, but a float member written so is the
// negative zero (the writer writes it that way), so the reader needs to know which they are.
std::vector<size_t> negative_zeros(std::string_view text) {
    // Filled by a forward scan, so the places come out ascending, which next_is_negative_zero
    // depends on. In {"a":5,"b":-0,"c":0} the numbers have places 0, 1 and 2, and the result holds
    // just 1.
    std::vector<size_t> out;
    size_t number = 0;
    auto is_number_char = [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Digits inside names and texts must not count, or every later place would be off. A
        // backslash skips the character after it, so an escaped quote does not end the string.
        if (c == '"') {  // a string: skip to its closing quote
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            continue;
        }
        if (c != '-' && !(c >= '0' && c <= '9')) continue;
        size_t end = i;
        while (end < text.size() && is_number_char(text[end])) ++end;
        // Matches the bare form only. A "-0.0" reaches the reader with its source text, which
        // still carries the sign.
        if (text.substr(i, end - i) == "-0") out.push_back(number);
        ++number;
        // Steps back by one because the loop's own increment moves on to the character after the
        // number.
        i = end - 1;
    }
    return out;
}

// A small state machine over the parser's calls, where returning false stops the parse. A key
// selects member_, the next value fills it, and done_value lets it go; in_array_ keeps it selected
// while the elements arrive. Values to be dropped are tracked by skip_next_ before they start and
// by skip_depth_ once inside them, so each handler must look at the skip state before it looks at
// member_.
class RecordReader : public nlohmann::json_sax<json> {
public:
    RecordReader(GameData& d, std::vector<size_t> negative_zeros)
        : d_(d), negative_zeros_(std::move(negative_zeros)) {}
    // Holds the first reason for stopping and stays empty while the reading can go on.
    std::string error;
    std::vector<std::string> repaired;  // "gem held a number out of range", one per member

    // A null scalar becomes 0, not its constructed value: a null Equiped_Sword reads as 0 and it
    // is CheckRecord that turns it into 1. A null array becomes empty.
    bool null() override {
        if (skipping()) return skipped_scalar();
        if (!member_) return top_level_scalar();
        // A null element still takes up a place, so the elements after it keep their indexes.
        if (in_array_) return push_default();
        switch (member_->kind) {
            case FieldKind::Text: member_->of<FieldKind::Text>(d_).reset(); break;
            case FieldKind::Int: member_->of<FieldKind::Int>(d_) = 0; break;
            case FieldKind::Long: member_->of<FieldKind::Long>(d_) = 0; break;
            case FieldKind::Float: member_->of<FieldKind::Float>(d_) = 0; break;
            case FieldKind::Double: member_->of<FieldKind::Double>(d_) = 0; break;
            case FieldKind::Bool: member_->of<FieldKind::Bool>(d_) = false; break;
            case FieldKind::IntArray: member_->of<FieldKind::IntArray>(d_).clear(); break;
            case FieldKind::BoolArray: member_->of<FieldKind::BoolArray>(d_).clear(); break;
            case FieldKind::FloatArray: member_->of<FieldKind::FloatArray>(d_).clear(); break;
        }
        return done_value();
    }

    bool boolean(bool v) override {
        if (skipping()) return skipped_scalar();
        if (!member_) return top_level_scalar();
        if (in_array_ && member_->kind == FieldKind::BoolArray) {
            member_->of<FieldKind::BoolArray>(d_).push_back(v);
            return true;
        }
        if (!in_array_ && member_->kind == FieldKind::Bool) {
            member_->of<FieldKind::Bool>(d_) = v;
            return done_value();
        }
        return wrong_kind("a bool");
    }

    // Every number is counted, even inside a skipped value, because negative_zeros counted them
    // all.
    bool number_integer(number_integer_t v) override {
        const bool negative = v < 0 || (v == 0 && next_is_negative_zero());
        // next_is_negative_zero counts the zero itself, so the line below counts only the other
        // values; counting a zero twice would shift all later places.
        if (v != 0) ++numbers_;
        // The sign is removed in unsigned arithmetic because negating the lowest int64_t would
        // overflow.
        return number({true, negative, v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v), {}});
    }
    bool number_unsigned(number_unsigned_t v) override {
        const bool negative = v == 0 && next_is_negative_zero();
        if (v != 0) ++numbers_;
        return number({true, negative, v, {}});
    }
    // The parser's double is ignored and the source text is passed on, so a float member is
    // rounded once from its digits. Integers too large for 64 bits also arrive here. The view is
    // valid only during this call.
    bool number_float(number_float_t, const string_t& text) override {
        ++numbers_;
        return number({false, false, 0, text});
    }

    bool string(string_t& s) override {
        if (skipping()) return skipped_scalar();
        if (!member_) return top_level_scalar();
        if (!in_array_ && member_->kind == FieldKind::Text) {
            member_->of<FieldKind::Text>(d_) = std::move(s);
            return done_value();
        }
        // A Long member may also be stored as a quoted number.
        if (!in_array_ && member_->kind == FieldKind::Long) {
            int64_t v = 0;
            // The whole text must be consumed: "638" is accepted, while "638x", "6.38" and an
            // empty text send the member to its default.
            auto r = std::from_chars(s.data(), s.data() + s.size(), v);
            if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size())
                return bad("held a text that is not a whole number", false);
            member_->of<FieldKind::Long>(d_) = v;
            return done_value();
        }
        return wrong_kind("a text");
    }

    // JSON text has no binary values; the override exists because the interface demands one.
    bool binary(binary_t&) override { return wrong_kind("binary data"); }

    bool start_object(std::size_t) override {
        if (skip_depth_ > 0 || skip_next_) return enter_skipped();
        // Only the outermost object is entered. An object in the place of a member's value is a
        // misfit and is skipped up to its closing brace.
        if (depth_ == 0) {
            depth_ = 1;
            return true;
        }
        return wrong_kind("an object", true);
    }

    bool key(string_t& name) override {
        // Names inside a skipped object must not select a member, even when they match one of the
        // record.
        if (skip_depth_ > 0) return true;
        member_ = GameData::FindField(name);
        skip_next_ = member_ == nullptr;  // an unknown member is read and dropped
        return true;
    }

    bool end_object() override {
        if (skip_depth_ > 0) return leave_skipped();
        depth_ = 0;
        return true;
    }

    bool start_array(std::size_t) override {
        if (skip_depth_ > 0 || skip_next_) return enter_skipped();
        if (!member_) return fail("the text is not a JSON object");
        if (in_array_) return wrong_kind("a nested array", true);
        // Clearing first makes the stored elements replace the constructed ones instead of
        // following them, and lets a repeated name start afresh so that its last array counts.
        switch (member_->kind) {
            case FieldKind::IntArray: member_->of<FieldKind::IntArray>(d_).clear(); break;
            case FieldKind::BoolArray: member_->of<FieldKind::BoolArray>(d_).clear(); break;
            case FieldKind::FloatArray: member_->of<FieldKind::FloatArray>(d_).clear(); break;
            default: return wrong_kind("an array", true);
        }
        in_array_ = true;
        return true;
    }

    bool end_array() override {
        if (skip_depth_ > 0) return leave_skipped();
        // Must come before done_value, which keeps member_ selected while in_array_ is set.
        in_array_ = false;
        return done_value();
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        // The library's message quotes the text near the fault; the text may be a decrypted
        // save, so only the position is kept.
        if (error.empty()) error = "JSON syntax error at byte " + std::to_string(position);
        return false;
    }

private:
    // Counts the zero just met and says whether it was written "-0".
    bool next_is_negative_zero() {
        while (zero_at_ < negative_zeros_.size() && negative_zeros_[zero_at_] < numbers_) ++zero_at_;
        // numbers_ is the place of the zero being read. With negative_zeros_ holding 1 and the
        // numbers 5, -0, 0, the second matches place 1; at the third, place 2, the loop above has
        // moved past the entry and the answer is false.
        const bool negative = zero_at_ < negative_zeros_.size() && negative_zeros_[zero_at_] == numbers_;
        ++numbers_;
        return negative;
    }

    bool skipping() const { return skip_depth_ > 0 || skip_next_; }
    bool skipped_scalar() {
        // At depth 0 the scalar was the entire unwanted value, so skipping ends with it. Deeper
        // down it is one item of a container whose closing bracket ends the skip.
        if (skip_depth_ == 0) skip_next_ = false;
        return true;
    }
    bool enter_skipped() {
        // From here the depth says that a value is being dropped, so the one-shot flag is cleared;
        // otherwise the member after the container would be dropped too.
        skip_next_ = false;
        ++skip_depth_;
        return true;
    }
    bool leave_skipped() {
        // Back at 0, the next key selects a member as usual.
        --skip_depth_;
        return true;
    }
    bool top_level_scalar() { return fail("the text is not a JSON object"); }
    bool done_value() {
        // An array's member stays selected until its closing bracket.
        if (!in_array_) member_ = nullptr;
        return true;
    }
    bool fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }
    // A member whose value does not fit it takes the new record's value and the reading goes
    // on past the rest of that value: one edited member costs that member, not the record.
    // `opening` tells that the value met opens an object or array of its own.
    bool bad(const std::string& why, bool opening) {
        // With no member selected the misfit is the top level itself, so there is nothing to
        // repair and the reading ends.
        if (!member_) return fail("the text is not a JSON object");
        repaired.push_back(std::string(member_->name) + " " + why);
        Reset_To_Default(*member_);
        // Counts the containers still to be closed. A text in place of an int gives 0, a text
        // inside an int array 1 for the rest of that array, and an object inside it 2.
        skip_depth_ = (in_array_ ? 1 : 0) + (opening ? 1 : 0);
        skip_next_ = false;
        in_array_ = false;
        member_ = nullptr;
        return true;
    }
    // Copies the member from a constructed record made once, not from the seeds of SeedNewRecord:
    // Have_Sword goes back to 100 zeros and Equiped_Sword to 1. Elements already read from a bad
    // array are replaced as well.
    void Reset_To_Default(const FieldInfo& f) {
        static const GameData defaults;
        switch (f.kind) {
            case FieldKind::Text: f.of<FieldKind::Text>(d_) = f.of<FieldKind::Text>(defaults); break;
            case FieldKind::Int: f.of<FieldKind::Int>(d_) = f.of<FieldKind::Int>(defaults); break;
            case FieldKind::Long: f.of<FieldKind::Long>(d_) = f.of<FieldKind::Long>(defaults); break;
            case FieldKind::Float: f.of<FieldKind::Float>(d_) = f.of<FieldKind::Float>(defaults); break;
            case FieldKind::Double: f.of<FieldKind::Double>(d_) = f.of<FieldKind::Double>(defaults); break;
            case FieldKind::Bool: f.of<FieldKind::Bool>(d_) = f.of<FieldKind::Bool>(defaults); break;
            case FieldKind::IntArray: f.of<FieldKind::IntArray>(d_) = f.of<FieldKind::IntArray>(defaults); break;
            case FieldKind::BoolArray: f.of<FieldKind::BoolArray>(d_) = f.of<FieldKind::BoolArray>(defaults); break;
            case FieldKind::FloatArray: f.of<FieldKind::FloatArray>(d_) = f.of<FieldKind::FloatArray>(defaults); break;
        }
    }
    // The word passed in completes the report, as in "gem held a text". Pass opening as true when
    // the value brings a closing bracket of its own, or the skip would end too early.
    bool wrong_kind(const char* what, bool opening = false) {
        if (!member_) return fail("the text is not a JSON object");
        return bad(std::string("held ") + what, opening);
    }
    // Whether the reading goes on after a number that did not fit (its member repaired).
    bool went_on() const { return error.empty(); }
    // Returns false whatever bad returns, to tell the converter's caller that there is no value to
    // store; went_on then decides whether the parse continues.
    bool out_of_range() {
        bad("held a number out of range", false);
        return false;
    }

    bool push_default() {
        switch (member_->kind) {
            case FieldKind::IntArray: member_->of<FieldKind::IntArray>(d_).push_back(0); return true;
            case FieldKind::BoolArray: member_->of<FieldKind::BoolArray>(d_).push_back(false); return true;
            case FieldKind::FloatArray: member_->of<FieldKind::FloatArray>(d_).push_back(0); return true;
            default: return wrong_kind("an array");
        }
    }


    template <class T>
    bool real_from(const Number& n, T& out) {
        // The sign is applied after the conversion, so a negative magnitude 0 becomes -0.
        if (n.integral) {
            // Integer to binary floating point rounds once, as reading its digits would.
            out = n.negative ? -static_cast<T>(n.magnitude) : static_cast<T>(n.magnitude);
            return true;
        }
        T v{};
        // Parses straight into T, so the range is that of the member: "1e300" fits a double but
        // sends a float member to its default.
        auto r = std::from_chars(n.text.data(), n.text.data() + n.text.size(), v);
        if (r.ec != std::errc() || r.ptr != n.text.data() + n.text.size()) return out_of_range();
        out = v;
        return true;
    }

    // Stores a number in an int32_t or int64_t only when it fits without loss. Otherwise the
    // member is repaired through bad, out is not assigned here, and the result is false.
    template <class T>
    bool whole_from(const Number& n, T& out) {
        using L = std::numeric_limits<T>;
        if (n.integral) {
            if (n.negative) {
                // The negative side reaches one further than the positive: for int32_t, 2147483648
                // is accepted here and refused below.
                if (n.magnitude > static_cast<uint64_t>(L::max()) + 1) return out_of_range();
                // Taking 1 off before the cast and again after it reaches the lowest int64_t
                // without overflow, since its magnitude does not fit the signed type. For -0 the
                // subtraction wraps to -1 in the cast and the result is 0.
                out = static_cast<T>(0 - static_cast<int64_t>(n.magnitude - 1) - 1);
            } else {
                if (n.magnitude > static_cast<uint64_t>(L::max())) return out_of_range();
                out = static_cast<T>(n.magnitude);
            }
            return true;
        }
        // A whole number written in a decimal or exponent form ("3.0", "6.38E+17").
        double v = 0;
        auto r = std::from_chars(n.text.data(), n.text.data() + n.text.size(), v);
        // The upper limit is the negated minimum, a power of two that a double holds exactly,
        // while the largest int64_t would be rounded up. For an Int, "2147483647.0" passes and
        // "2147483648.0" does not; "3.5" fails the whole-number test.
        if (r.ec != std::errc() || v != std::trunc(v) || v < static_cast<double>(L::min()) ||
            v >= -static_cast<double>(L::min())) {
            bad("held a number that is not a whole number in range", false);
            return false;
        }
        out = static_cast<T>(v);
        return true;
    }

    // Common end of the three number callbacks, which have already counted the number by the time
    // it may be skipped here.
    bool number(const Number& n) {
        if (skipping()) return skipped_scalar();
        if (!member_) return top_level_scalar();
        if (in_array_) {
            switch (member_->kind) {
                case FieldKind::IntArray: {
                    int32_t v = 0;
                    // After a failed conversion bad has already put back the default array and
                    // left it, so nothing may be pushed; the remaining elements are skipped.
                    if (!whole_from(n, v)) return went_on();
                    member_->of<FieldKind::IntArray>(d_).push_back(v);
                    return true;
                }
                case FieldKind::FloatArray: {
                    float v = 0;
                    if (!real_from(n, v)) return went_on();
                    member_->of<FieldKind::FloatArray>(d_).push_back(v);
                    return true;
                }
                default: return wrong_kind("a number");
            }
        }
        bool ok = true;
        switch (member_->kind) {
            case FieldKind::Int: ok = whole_from(n, member_->of<FieldKind::Int>(d_)); break;
            case FieldKind::Long: ok = whole_from(n, member_->of<FieldKind::Long>(d_)); break;
            case FieldKind::Float: ok = real_from(n, member_->of<FieldKind::Float>(d_)); break;
            case FieldKind::Double: ok = real_from(n, member_->of<FieldKind::Double>(d_)); break;
            default: return wrong_kind("a number");
        }
        // After a repair member_ is already null and the skip state is set, so only the decision
        // to continue is left.
        return ok ? done_value() : went_on();
    }

    // Filled in place as the tokens arrive, so members read before a syntax error keep their new
    // values.
    GameData& d_;
    std::vector<size_t> negative_zeros_;
    size_t zero_at_ = 0;   // the first of negative_zeros_ not yet passed
    size_t numbers_ = 0;   // numbers met so far
    // Null between members and while a value is being dropped.
    const FieldInfo* member_ = nullptr;
    int depth_ = 0;
    bool in_array_ = false;
    // Set by key for an unknown name, and cleared by the value that follows it.
    bool skip_next_ = false;
    int skip_depth_ = 0;
};

}  // namespace

// Members missing from the text keep what record held before, so pass a freshly constructed one to
// get the defaults. On false, error gives the reason and record may be partly filled.
bool ReadJson(std::string_view text, GameData& record, std::string& error, std::vector<std::string>* repaired) {
    RecordReader reader(record, negative_zeros(text));
    // The last argument makes the parse strict, so text after the closing brace is an error.
    bool ok = json::sax_parse(text.begin(), text.end(), &reader, nlohmann::detail::input_format_t::json, true);
    if (!ok) {
        error = reader.error.empty() ? "the text could not be read as JSON" : reader.error;
        return false;
    }
    // The warnings are logged before the list is moved out to the caller, which would leave
    // nothing to log. The caller's list is replaced on success and not touched on failure.
    for (const std::string& r : reader.repaired) eh::log::warn("save record: member " + r + ": it takes its default");
    if (repaired) *repaired = std::move(reader.repaired);
    return true;
}

// For callers that do not need the list of repaired members; the repairs are still made and
// logged.
bool ReadJson(std::string_view text, GameData& record, std::string& error) {
    return ReadJson(text, record, error, nullptr);
}
