// The save record's JSON: member order, the number and text dialect, and what the reader
// does with old, foreign or damaged text.
#include <gtest/gtest.h>

#include <functional>

#include <bit>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

#include "data/record/new_record.h"
#include "data/record/record_check.h"
#include "data/record/record_json.h"
#include "data/store/json_text.h"
#include "platform/random/random.h"

namespace {

// Uses EXPECT because a fatal assertion can't leave a function that returns a value. After a
// failed read the caller still gets a record, so later checks may fail as well.
GameData Read(const std::string& json) {
    GameData d;
    std::string error;
    EXPECT_TRUE(ReadJson(json, d, error)) << error;
    return d;
}

// The text between `"name":` and the next member.
std::string MemberText(const std::string& json, const std::string& name) {
    size_t at = json.find("\"" + name + "\":");
    if (at == std::string::npos) return "<absent>";
    // Skips the name, its two quotes and the colon: for gem that is 3 + 3 = 6 characters.
    at += name.size() + 3;
    size_t end = at;
    // Commas inside an array or a text must not end the member, so bracket depth and quoting are
    // tracked. Curly braces are not counted; this suits members that are numbers, texts or arrays,
    // not nested objects.
    int depth = 0;
    bool in_text = false;
    for (; end < json.size(); ++end) {
        char c = json[end];
        if (in_text) {
            // Steps over the escaped character, so that an escaped quote does not close the text.
            if (c == '\\') ++end;
            else if (c == '"') in_text = false;
            continue;
        }
        if (c == '"') in_text = true;
        else if (c == '[') ++depth;
        else if (c == ']') --depth;
        else if ((c == ',' || c == '}') && depth == 0) break;
    }
    return json.substr(at, end - at);
}

TEST(RecordJson, ANewRecordRoundTripsEqual) {
    // A fixed seed makes whatever the seeding draws the same on each run.
    eh::Random::seed(7);
    GameData d;
    SeedNewRecord(d);
    GameData back = Read(ToJson(d));
    // An empty answer means no member differs; otherwise the failure message shows what
    // FirstDifference returned.
    EXPECT_EQ(back.FirstDifference(d), "");
    // Equality alone would also hold if seeding had done nothing, so a few seeded values are
    // checked by number.
    EXPECT_EQ(back.Have_Sword[1], 5);
    EXPECT_TRUE(back.Bool_Sd[1]);
    EXPECT_EQ(back.Have_Sd[1], 0);
    EXPECT_EQ(back.LastTime_Buff[1], 300);
    EXPECT_EQ(back.LastTime_Buff[2], 3600);
    EXPECT_EQ(back.LastTime_Buff[3], 300);
    EXPECT_EQ(back.LastTime_Buff[4], 3600);
    EXPECT_EQ(back.LastTime_Buff[19], 300);
    EXPECT_EQ(back.Upgrade_Lv.size(), 50u);
}

// Compares the field list with the fixture in both content and order, so adding, renaming or
// moving a member needs the same change in member_order.txt. Blank lines there are ignored.
TEST(RecordJson, MembersComeInTheGoldenOrder) {
    std::ifstream in(std::string(EH_TEST_FIXTURE_DIR) + "/record/member_order.txt");
    ASSERT_TRUE(in) << "missing fixture";
    std::vector<std::string> golden;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) golden.push_back(line);
    std::vector<std::string> names;
    for (auto n : GameData::FieldNames()) names.emplace_back(n);
    EXPECT_EQ(names, golden);

    // The written text follows the same order, one member each.
    std::string json = ToJson(GameData{});
    // Each search starts where the previous name was found. A member written too early lies behind
    // that point and is reported as absent.
    size_t at = 0;
    for (const auto& name : golden) {
        size_t found = json.find("\"" + name + "\":", at);
        ASSERT_NE(found, std::string::npos) << name;
        at = found;
    }
}

TEST(RecordJson, ConstructorValuesAndDefaultText) {
    GameData d;
    std::string json = ToJson(d);
    // 46 is the length of the expected prefix, up to and including the 0 of playerLevel. Texts
    // that were never set are written as null, not as empty strings.
    EXPECT_EQ(json.substr(0, 46), "{\"UserID\":null,\"UserName\":null,\"playerLevel\":0");
    EXPECT_EQ(MemberText(json, "Equiped_Sword"), "1");
    EXPECT_EQ(MemberText(json, "GOALPACK_END"), "[false,false,false,false,false]");
    EXPECT_EQ(MemberText(json, "Saved_Time_Offline"), "0");
    // Holds because the writer puts no blanks between tokens and the constructor sets no text
    // containing one.
    EXPECT_EQ(json.find(' '), std::string::npos);
    EXPECT_EQ(json.back(), '}');
}

// A long is written bare if rounding it to fifteen significant digits leaves it unchanged, and
// quoted otherwise. 638712345678901234 would round to 638712345678901000, so it needs quotes;
// 638712345678901000 itself loses nothing and stays bare despite its 18 digits.
TEST(RecordJson, LongsAreBareOnlyWhenFifteenDigitsHoldThem) {
    struct Case {
        int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999999999999999, "999999999999999"},
        {-123456789012345, "-123456789012345"},
        {638712345678901234, "\"638712345678901234\""},  // an 18-digit tick count
        {638712345678901000, "638712345678901000"},      // a multiple of 1000
        {INT64_MAX, "\"9223372036854775807\""},
        {INT64_MIN, "\"-9223372036854775808\""},
    };
    for (const Case& c : cases) {
        GameData d;
        d.Saved_Time_Offline = c.value;
        std::string json = ToJson(d);
        EXPECT_EQ(MemberText(json, "Saved_Time_Offline"), c.text);
        // The reader has to take both forms for the same member, the bare number and the quoted
        // one.
        EXPECT_EQ(Read(json).Saved_Time_Offline, c.value) << c.text;
    }
}

// Plain digits are used from 0.0001 up to 100000000000000; 1E-05 and 1E+15 are the first values on
// either side to take an exponent. The exponent has a capital E, a sign and at least two digits.
TEST(RecordJson, RealNumbersUseTheShortestTextAndTheExponentRule) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0"},        {-0.0f, "-0"},          {300.0f, "300"},          {0.1f, "0.1"},
        {-2.5f, "-2.5"},    {1e-5f, "1E-05"},       {0.0001f, "0.0001"},      {1.5e20f, "1.5E+20"},
        {1e14f, "100000000000000"},                 {1e15f, "1E+15"},         {3.4028235e38f, "3.4028235E+38"},
        {1e-45f, "1E-45"},  {16777216.0f, "16777216"}, {123456.79f, "123456.79"},
    };
    for (const Case& c : cases) {
        std::string s;
        json_text::append_float(s, c.value);
        EXPECT_EQ(s, c.text);
    }
    std::string d;
    json_text::append_double(d, 0.1);
    EXPECT_EQ(d, "0.1");
    // The append functions add to what the string already holds, so it is emptied between cases.
    d.clear();
    json_text::append_double(d, 1234567.0123456789);
    EXPECT_EQ(d, "1234567.0123456789");
    d.clear();
    json_text::append_double(d, 6.02214076e23);
    EXPECT_EQ(d, "6.02214076E+23");
}

// Random bit patterns reach tiny, huge and negative values that hand-picked cases would miss. The
// generator's seed is fixed, so a failing round can be repeated.
TEST(RecordJson, EveryFloatAndDoubleReadsBackBitForBit) {
    std::mt19937_64 gen(12345);
    GameData d;
    for (int round = 0; round < 40; ++round) {
        for (auto& f : d.Random_Numb) {
            // NaN and the infinities are drawn again because they are written as null and could
            // not read back equal.
            do f = std::bit_cast<float>(static_cast<uint32_t>(gen()));
            while (!std::isfinite(f));
        }
        do d.gold = std::bit_cast<double>(gen());
        while (!std::isfinite(d.gold));
        GameData back = Read(ToJson(d));
        ASSERT_EQ(back.FirstDifference(d), "") << "round " << round;
    }
    // Either form of the same value reads to the same bits.
    EXPECT_EQ(Read("{\"playerExp\":1.5E+20}").playerExp, Read("{\"playerExp\":150000000000000000000}").playerExp);
    // Foreign spelling is accepted too: a small e and a one-digit exponent, which the writer
    // itself does not produce.
    EXPECT_EQ(Read("{\"playerExp\":1e-5}").playerExp, 1e-5f);
    // A float member reads its digits as a float, not through a double.
    EXPECT_EQ(Read("{\"playerExp\":1.00000005960464477539062500001}").playerExp, 1.00000012f);
}

// The == operator treats -0 and 0 as equal, so the sign is asked for with signbit besides the
// comparison.
TEST(RecordJson, NegativeZeroReadsBackNegative) {
    GameData d;
    d.playerExp = -0.0f;
    d.gold = -0.0;
    d.Random_Numb[7] = -0.0f;
    d.UserName = "-0 \"-0\" 0";  // the same characters inside a text are no number
    const std::string json = ToJson(d);
    EXPECT_EQ(MemberText(json, "playerExp"), "-0");
    EXPECT_EQ(MemberText(json, "gold"), "-0");
    GameData back = Read(json);
    EXPECT_EQ(back.FirstDifference(d), "");
    EXPECT_TRUE(std::signbit(back.playerExp));
    EXPECT_TRUE(std::signbit(back.gold));
    EXPECT_TRUE(std::signbit(back.Random_Numb[7]));
    // The neighbouring entry shows that the sign goes to the right place in the array and does not
    // spread.
    EXPECT_FALSE(std::signbit(back.Random_Numb[6]));

    // Among other numbers, unknown members and whole-number members, each keeps its sign.
    GameData mixed = Read("{\"unknown\":[-0,0,\"-0\"],\"gem\":-0,\"playerExp\":0,\"gold\":-0,"
                          "\"Random_Numb\":[1,-0,0,-0.0,-0E+00]}");
    // An integer has no negative zero, so -0 simply reads as 0 here. It must not shift the signs
    // of the numbers after it.
    EXPECT_EQ(mixed.gem, 0);
    EXPECT_FALSE(std::signbit(mixed.playerExp));
    EXPECT_TRUE(std::signbit(mixed.gold));
    ASSERT_EQ(mixed.Random_Numb.size(), 5u);
    EXPECT_FALSE(std::signbit(mixed.Random_Numb[0]));
    EXPECT_TRUE(std::signbit(mixed.Random_Numb[1]));
    EXPECT_FALSE(std::signbit(mixed.Random_Numb[2]));
    // Other spellings of negative zero, -0.0 and -0E+00, keep the sign just as -0 does.
    EXPECT_TRUE(std::signbit(mixed.Random_Numb[3]));
    EXPECT_TRUE(std::signbit(mixed.Random_Numb[4]));
}

// JSON has no notation for these values, so they are written as null. The original value is lost:
// the reader gives 0, not NaN or infinity.
TEST(RecordJson, NanAndInfinitiesAreNullAndReadBackAsZero) {
    GameData d;
    d.playerExp = std::nanf("");
    d.gold = INFINITY;
    d.Random_Numb[3] = -INFINITY;
    std::string json = ToJson(d);
    EXPECT_EQ(MemberText(json, "playerExp"), "null");
    EXPECT_EQ(MemberText(json, "gold"), "null");
    GameData back = Read(json);
    EXPECT_EQ(back.playerExp, 0.0f);
    EXPECT_EQ(back.gold, 0.0);
    // A null inside an array costs that entry alone, unlike a null in place of the array, which
    // leaves it empty.
    EXPECT_EQ(back.Random_Numb[3], 0.0f);
}

// The less-than sign, control characters, 7F and anything beyond ASCII are escaped with four
// capital hex digits, while the greater-than sign stays as it is. The surrogate pair works out as
// 1F525 - 10000 = F525; its upper bits 3D give D83D and its lower ten bits 125 give DD25.
TEST(RecordJson, TextEscapes) {
    struct Case {
        std::string text;
        const char* json;
    } cases[] = {
        {"<b>", "\"\\u003Cb>\""},
        {"caf\xC3\xA9", "\"caf\\u00E9\""},
        {"q\"b\\", "\"q\\\"b\\\\\""},
        {"\b\t\n\f\r\x01\x7F", "\"\\b\\t\\n\\f\\r\\u0001\\u007F\""},
        {"\xF0\x9F\x94\xA5", "\"\\uD83D\\uDD25\""},  // outside the BMP: a surrogate pair
        {"\xE4\xB8\xAD", "\"\\u4E2D\""},
    };
    for (const Case& c : cases) {
        GameData d;
        d.UserName = c.text;
        std::string json = ToJson(d);
        EXPECT_EQ(MemberText(json, "UserName"), c.json);
        // Reading must undo the escapes, joining the surrogate pair back into one four-byte UTF-8
        // character.
        EXPECT_EQ(Read(json).UserName, c.text);
    }
}

TEST(RecordJson, OldAndForeignTextLoads) {
    // A member unknown to the record (of any shape) is dropped; a missing one keeps the
    // constructor's value; null arrays are empty until the load check rebuilds them.
    GameData d = Read(
        "{\"gem\":12,\"Future\":{\"a\":[1,{\"b\":null}],\"c\":\"x\"},\"Later\":[[1],[2]],"
        "\"Max_Stage_in_Chapter_Clear\":null,\"Skill_Rare\":[3,4],\"UserID\":\"ABC\","
        "\"Saved_Time_Clock_Check\":\"638712345678901234\",\"Equiped_Ring\":2.0}");
    EXPECT_EQ(d.gem, 12);
    EXPECT_EQ(d.UserID, "ABC");
    EXPECT_EQ(d.Saved_Time_Clock_Check, 638712345678901234);
    // 2.0 is accepted for a whole-number member because nothing is lost; 1.5 is not, as the
    // wrong-kind test below shows.
    EXPECT_EQ(d.Equiped_Ring, 2);
    // Names are matched whole: the null given for Max_Stage_in_Chapter_Clear must not touch this
    // longer name, which is missing from the text and keeps its 1000 zeros.
    EXPECT_EQ(d.Max_Stage_in_Chapter_Clear_New, std::vector<int32_t>(1000, 0));
    EXPECT_TRUE(d.Max_Stage_in_Chapter_Clear.empty());
    // A stored array replaces the constructor's one and keeps its own length. Padding is left to
    // CheckRecord.
    EXPECT_EQ(d.Skill_Rare, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(d.Equiped_Sword, 1);
    EXPECT_FALSE(d.Data_Update_20220323);
}

// Text that fails as a whole is refused, unlike a single bad member, which merely falls back to
// its default. 1e999 belongs here because no double can hold it, whereas 2147483648 is a valid
// number that just doesn't fit gem.
TEST(RecordJson, TextThatDoesNotParseIsRefusedWithoutQuotingIt) {
    const char* bad[] = {
        "",                                  // empty
        "[1,2]",                             // not an object
        "{\"gem\":1",                        // cut short
        "{\"UserID\":\"\xFF\"}",             // not UTF-8
        "{\"UserID\":\"\\uD800\"}",          // a lone surrogate
        "{\"gem\":1} SECRET",                // trailing text
        "{\"gold\":NaN}",                    // no JSON number
        "{\"playerExp\":1e999}",             // beyond every number the text can hold
    };
    for (const char* text : bad) {
        GameData d;
        std::string error;
        EXPECT_FALSE(ReadJson(text, d, error)) << text;
        EXPECT_FALSE(error.empty());
        // The trailing-text case is the one that puts this word in the input; the error must
        // describe the problem without copying it.
        EXPECT_EQ(error.find("SECRET"), std::string::npos) << error;
    }
}

// One edited member costs that member alone: it takes the new record's value, is named, and
// everything around it loads as stored.
TEST(RecordJson, AMemberOfTheWrongKindOrRangeTakesItsDefaultAndTheRestLoads) {
    // Supplies the constructor's values for comparison. The cases capture it by reference, so it
    // has to outlive them.
    const GameData fresh;
    struct Case {
        const char* member_json;  // the edited member
        const char* repaired;     // the member named
        std::function<bool(const GameData&)> defaulted;
    };
    // The cases cover a wrong type, one past the int32 maximum, a fraction, and a long whose text
    // has a letter after the digits. A single bad entry such as true costs the whole array, not
    // just that entry.
    const std::vector<Case> cases = {
        {"\"gem\":\"SECRET\"", "gem", [](const GameData& d) { return d.gem == 0; }},
        {"\"gem\":2147483648", "gem", [](const GameData& d) { return d.gem == 0; }},
        {"\"gem\":1.5", "gem", [](const GameData& d) { return d.gem == 0; }},
        {"\"playerLevel\":\"12\"", "playerLevel", [&](const GameData& d) { return d.playerLevel == fresh.playerLevel; }},
        {"\"gold\":\"NaN\"", "gold", [](const GameData& d) { return d.gold == 0; }},
        {"\"Have_Sword\":[1,true,3]", "Have_Sword", [&](const GameData& d) { return d.Have_Sword == fresh.Have_Sword; }},
        {"\"Have_Sword\":[[1],[2]]", "Have_Sword", [&](const GameData& d) { return d.Have_Sword == fresh.Have_Sword; }},
        {"\"Bool_Sword\":{\"x\":[1,{\"y\":2}]}", "Bool_Sword", [&](const GameData& d) { return d.Bool_Sword == fresh.Bool_Sword; }},
        {"\"Equiped_Sword\":[4]", "Equiped_Sword", [](const GameData& d) { return d.Equiped_Sword == 1; }},
        {"\"Saved_Time_Offline\":\"12x\"", "Saved_Time_Offline", [&](const GameData& d) { return d.Saved_Time_Offline == fresh.Saved_Time_Offline; }},
        {"\"UserID\":7", "UserID", [&](const GameData& d) { return d.UserID == fresh.UserID; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member_json);
        // Good members stand on both sides of the edited one. Those after it load only if the
        // reader steps over the bad value completely, nested objects and arrays included.
        const std::string text = std::string("{\"ruby\":41,") + c.member_json + ",\"Now_Lobby_Chapter\":7,\"Skill_Rare\":[3,4]}";
        GameData d;
        std::string error;
        std::vector<std::string> repaired;
        ASSERT_TRUE(ReadJson(text, d, error, &repaired)) << error;
        // Exactly one repair is expected, so the unknown-free members around the edited one must
        // not be reported.
        ASSERT_EQ(repaired.size(), 1u);
        // rfind with start position 0 is a starts-with test: for gem the message has to begin with
        // "gem held ".
        EXPECT_EQ(repaired[0].rfind(std::string(c.repaired) + " held ", 0), 0u) << repaired[0];
        EXPECT_EQ(repaired[0].find("SECRET"), std::string::npos) << repaired[0];
        EXPECT_TRUE(c.defaulted(d));
        EXPECT_EQ(d.ruby, 41);
        EXPECT_EQ(d.Now_Lobby_Chapter, 7);
        EXPECT_EQ(d.Skill_Rare, (std::vector<int32_t>{3, 4}));
    }
}

// CheckRecord repairs the record in place and returns the names of the members it changed. Reading
// and checking are separate steps: Read lets short arrays and negative counts through, and the
// check puts them right.
TEST(RecordCheck, ShortNullAndNegativeMembersAreRepairedKeepingWhatWasStored) {
    std::string long_array = "[";
    for (int i = 0; i < 120; ++i) long_array += (i ? ",9" : "9");
    long_array += "]";
    GameData r = Read("{\"Upgrade_Lv\":null,\"Have_Sword\":[0,7,-2],\"Max_Stage_in_Chapter_Clear_New\":[0,4],"
                      "\"Random_Numb\":[1.5],\"LV_Ability\":" + long_array +
                      ",\"Equiped_Helmet\":0,\"gem\":-5,\"gold\":-1,\"Random_Numb_Num\":250,\"Equiped_12_Tb\":0}");
    auto changed = CheckRecord(r);
    EXPECT_EQ(r.Upgrade_Lv, std::vector<int32_t>(50, 0));
    ASSERT_EQ(r.Have_Sword.size(), 100u);
    EXPECT_EQ(r.Have_Sword[1], 7);
    // The array grows to 100 entries: the stored 7 stays, the -2 is raised to 0, and neither
    // affects the other.
    EXPECT_EQ(r.Have_Sword[2], 0);
    EXPECT_EQ(r.Max_Stage_in_Chapter_Clear_New.size(), 1000u);
    EXPECT_EQ(r.Max_Stage_in_Chapter_Clear_New[1], 4);
    EXPECT_EQ(r.Random_Numb.size(), 100u);
    EXPECT_EQ(r.Random_Numb[0], 1.5f);
    EXPECT_EQ(r.LV_Ability.size(), 120u);  // longer: kept as stored
    // For a helmet 0 is not a valid choice, so it becomes 1, in contrast to the next member.
    EXPECT_EQ(r.Equiped_Helmet, 1);
    EXPECT_EQ(r.Equiped_12_Tb, 0);  // 0 means none for this kind
    EXPECT_EQ(r.gem, 0);
    EXPECT_EQ(r.gold, 0.0);
    // 250 is cut to 100, the length of the table, rather than set back to 0.
    EXPECT_EQ(r.Random_Numb_Num, 100);
    EXPECT_NE(std::find(changed.begin(), changed.end(), "Upgrade_Lv"), changed.end());

    GameData fresh;
    // A new record must pass untouched; otherwise the check would report repairs on records that
    // need none.
    EXPECT_TRUE(CheckRecord(fresh).empty());
}

}  // namespace
