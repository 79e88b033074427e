// The settings reader: typed reads with their fallbacks, and every bad value reported once
// with its file and dotted key.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/settings/settings.h"
#include "support/temp_dir.h"

namespace {

// Runs typed reads against JSON held in memory or written to a temporary folder, and compares both
// the value returned and the errors raised. The failure handler and the last failure are static
// state of Settings, shared by every test in the process. So the fixture puts in a handler that
// collects into errors, keeps the one it replaced, and on the way out restores that one and clears
// the last failure. Tests that provoke several failures empty errors between them, so that each
// count covers one read or one file.
class SettingsRead : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = eh::Settings::set_failure_handler([this](const eh::SettingError& e) { errors.push_back(e); });
    }
    void TearDown() override {
        eh::Settings::set_failure_handler(std::move(old_));
        eh::Settings::clear_last_failure();
    }
    std::vector<eh::SettingError> errors;

private:
    eh::Settings::FailureHandler old_;
};

// Most entries are there to fail at least one typed read: 1e300 overflows both int and float,
// 3000000000 fits a 64-bit integer but not an int, and list is an array where a section is asked
// for.
const nlohmann::json kFile = nlohmann::json::parse(R"({
    "wait": 3, "wait_float": 3.0, "half": 1.5, "huge": 1e300, "big_int": 3000000000, "negative": -4,
    "name": "2_Start", "empty": "", "on": true, "word": "soon",
    "inner": {"deeper": {"count": "x"}}, "list": [1, 2]
})");

TEST_F(SettingsRead, GoodValuesAndAbsentKeysReadWithoutErrors) {
    const eh::Settings s(kFile, "scenes/Test.json");
    EXPECT_EQ(s.whole("wait", 0, 0, 10), 3);
    EXPECT_EQ(s.whole("wait_float", 0, 0, 10), 3);  // 3.0 is a whole number
    // Without bounds the range is that of int, as the messages in the next test spell out.
    EXPECT_EQ(s.whole("negative", 0), -4);
    // An absent key gives the fallback and is no error, unlike a key holding a wrong value.
    EXPECT_EQ(s.whole("absent", 7, 0, 10), 7);
    EXPECT_FLOAT_EQ(s.number("half", 0, 0, 2), 1.5f);
    EXPECT_FLOAT_EQ(s.number("wait", 0, 3, 3), 3.0f);  // the bounds belong to the range
    EXPECT_EQ(s.text("name", "x"), "2_Start");
    EXPECT_EQ(s.text("absent", "fallback"), "fallback");
    EXPECT_TRUE(s.flag("on", false));
    // An absent section can still be read from: it acts as an empty object, so the key inside it
    // falls back to 5.
    EXPECT_EQ(s.section("absent").whole("count", 5), 5);
    // Passing false lets an empty string through; the key itself must still be there.
    EXPECT_EQ(s.required_text("empty", false), "");
    EXPECT_TRUE(s.ok());
    EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsRead, EveryBadValueIsReportedWithFileAndKeyAndGivesTheFallback) {
    struct Case {
        std::function<bool(const eh::Settings&)> read;  // true when the fallback came back
        const char* message;
    };
    // Each fallback differs from the stored value, so getting it back proves that the bad value
    // was dropped rather than converted or clamped. For example, -4 with the range 0 to 10 gives
    // 9, not 0.
    const std::vector<Case> cases = {
        {[](const eh::Settings& s) { return s.whole("word", 9, 0, 10) == 9; },
         "scenes/Test.json: word must be a whole number from 0 to 10, not \"soon\""},
        {[](const eh::Settings& s) { return s.whole("half", 9, 0, 10) == 9; },
         "scenes/Test.json: half must be a whole number from 0 to 10, not 1.5"},
        {[](const eh::Settings& s) { return s.whole("huge", 9) == 9; },
         "scenes/Test.json: huge must be a whole number from -2147483648 to 2147483647, not 1e+300"},
        {[](const eh::Settings& s) { return s.whole("big_int", 9) == 9; },
         "scenes/Test.json: big_int must be a whole number from -2147483648 to 2147483647, not 3000000000"},
        {[](const eh::Settings& s) { return s.whole("negative", 9, 0, 10) == 9; },
         "scenes/Test.json: negative must be a whole number from 0 to 10, not -4"},
        {[](const eh::Settings& s) { return s.number("huge", 2.5f) == 2.5f; },
         "scenes/Test.json: huge must be a number from -3.40282347e+38 to 3.40282347e+38, not 1e+300"},
        {[](const eh::Settings& s) { return s.number("name", 2.5f, 0, 60) == 2.5f; },
         "scenes/Test.json: name must be a number from 0 to 60, not \"2_Start\""},
        {[](const eh::Settings& s) { return s.text("wait", "fb") == "fb"; }, "scenes/Test.json: wait must be text, not 3"},
        {[](const eh::Settings& s) { return s.flag("word", true); },
         "scenes/Test.json: word must be true or false, not \"soon\""},
        {[](const eh::Settings& s) { return s.required_text("absent").empty(); }, "scenes/Test.json: absent is missing"},
        {[](const eh::Settings& s) { return s.required_text("empty").empty(); },
         "scenes/Test.json: empty must not be empty"},
        {[](const eh::Settings& s) { return s.section("inner").section("deeper").whole("count", 1) == 1; },
         "scenes/Test.json: inner.deeper.count must be a whole number from -2147483648 to 2147483647, not \"x\""},
        {[](const eh::Settings& s) { return s.section("list").whole("count", 1) == 1; },
         "scenes/Test.json: list must be an object, not [1,2]"},
    };
    for (const Case& c : cases) {
        // Clearing the list and building a new Settings for each case ties the count and
        // first_error() to this one read.
        errors.clear();
        const eh::Settings s(kFile, "scenes/Test.json");
        EXPECT_TRUE(c.read(s)) << c.message;
        // Stops here when nothing was reported, because errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u) << c.message;
        EXPECT_EQ(errors[0].message(), c.message);
        // Holds for the nested cases too: a failure at inner.deeper.count, read through temporary
        // sections, still marks the top Settings as failed.
        EXPECT_FALSE(s.ok()) << c.message;
        EXPECT_EQ(s.first_error()->message(), c.message);
        EXPECT_EQ(eh::Settings::last_failure()->message(), c.message);
    }
}

TEST_F(SettingsRead, ASecretIsNeverShownInTheMessage) {
    // A braced list whose elements are all pairs starting with a string becomes a JSON object, not
    // an array.
    const eh::Settings s(nlohmann::json{{"pass_phrase", 424242}, {"good", "phrase"}}, "settings/data.json");
    EXPECT_EQ(s.secret_text("good"), "phrase");
    EXPECT_EQ(s.secret_text("pass_phrase"), "");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message(), "settings/data.json: pass_phrase must be text");
    // Searches for a part of the number, so a shortened copy of the value in the message would
    // also fail.
    EXPECT_EQ(errors[0].message().find("4242"), std::string::npos);
}

TEST_F(SettingsRead, FilesThatAreMissingBrokenOrNoObject) {
    eh::test::TempDir dir;
    const std::string old_root = eh::Assets::root();
    eh::Assets::set_root(dir.path());
    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // before anything reads it.
    auto write = [&](const char* name, const char* text) { std::ofstream(dir.file(name)) << text; };
    write("broken.json", "{\"a\": ");
    write("list.json", "[1, 2]");
    write("good.json", "{\"a\": 4}");

    EXPECT_EQ(eh::Settings::file("good.json").whole("a", 0), 4);
    EXPECT_EQ(eh::Settings::file("absent.json").whole("a", 1), 1);  // an optional file may be absent
    EXPECT_TRUE(errors.empty());
    // The two false entries show that being optional excuses only an absent file; one that exists
    // with bad content is still reported.
    for (auto [name, required, message] : {std::tuple{"absent.json", true, "absent.json: is missing"},
                                           std::tuple{"broken.json", false, "broken.json: is not valid JSON"},
                                           std::tuple{"list.json", false, "list.json: must be a JSON object"}}) {
        errors.clear();
        const eh::Settings s = eh::Settings::file(name, required);
        // Reading on after the file has failed gives fallbacks and adds no second error, hence the
        // count of one below.
        EXPECT_EQ(s.whole("a", 1), 1) << name;
        ASSERT_EQ(errors.size(), 1u) << name;
        EXPECT_EQ(errors[0].message(), message);
        // Even a list at the top level leaves an object here, so callers need not check the type.
        EXPECT_TRUE(s.json().is_object()) << name;
    }
    eh::Assets::set_root(old_root);
}

TEST_F(SettingsRead, AShortenedValueKeepsWholeCharactersAndDeepNestingIsRefusedWithItsKey) {
    // 36 ASCII characters then Cyrillic letters of two bytes each: the cut falls inside one.
    const nlohmann::json file = {{"name", std::string(35, 'a') + "\u0416\u0416\u0416\u0416"}};
    // Asking for a whole number makes the read fail, which puts the long text into the message.
    eh::Settings(file, "t.json").whole("name", 0);
    ASSERT_EQ(errors.size(), 1u);
    const std::string m = errors[0].message();
    // The dots follow the last whole character directly, with no stray first byte of a two-byte
    // letter before them.
    EXPECT_NE(m.find("not \"" + std::string(35, 'a') + "..."), std::string::npos) << m;  // not half a letter

    eh::test::TempDir dir;
    const std::string old_root = eh::Assets::root();
    eh::Assets::set_root(dir.path());
    std::string deep = "{\"a\": [";
    // Each pass opens an object and a list, so the text nests about 60,000 levels, far over the
    // limit of 100, while the matching closers below keep it valid JSON.
    for (int i = 0; i < 30000; ++i) deep += "{\"b\": [";
    for (int i = 0; i < 30000; ++i) deep += "]}";
    deep += "]}";
    std::ofstream(dir.file("deep.json")) << deep;
    // Drops the error from the shortened value above.
    errors.clear();
    EXPECT_TRUE(eh::Settings::file("deep.json").json().empty());
    ASSERT_EQ(errors.size(), 1u);
    // rfind from position 0 tests for a prefix. List positions appear in the key as numbers, so
    // the first element of a is a.0.
    EXPECT_EQ(errors[0].message().rfind("deep.json: a.0.b.0.b.0.b.", 0), 0u) << errors[0].message().substr(0, 80);
    EXPECT_NE(errors[0].message().find("nests objects and lists more than 100 deep"), std::string::npos);
    eh::Assets::set_root(old_root);
}

}  // namespace
