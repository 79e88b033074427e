// Splitting table text into rows and fields, and reading fields as numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/MADUtils.h"
#include "data/tables/csv_numbers.h"
#include "platform/engine/engine.h"

namespace {

// Every accepted row, fields joined by '|'.
std::vector<std::string> rows_of(std::string_view text, CsvLoadResult* result = nullptr) {
    // The joined text shows empty fields as neighbouring bars, so 1||b| stands for four fields,
    // the second and last of them empty.
    std::vector<std::string> rows;
    CsvLoadResult r = MADUtils::CSVLoad_Text(text, [&](CsvFields fields, std::string&) {
        std::string joined;
        // The bar goes before every field but the first, so a trailing bar can only come from an
        // empty last field.
        for (size_t i = 0; i < fields.size(); ++i) joined += (i ? "|" : "") + std::string(fields[i]);
        rows.push_back(joined);
        return true;
    });
    // The callback accepts every row, so a failed load here comes from the splitter itself.
    EXPECT_TRUE(r.ok);
    if (result) *result = r;
    return rows;
}

// Only the line feed ends a row, which is why a carriage return stays in the last field. The
// header never reaches the callback, and a line that is empty or holds just a carriage return
// yields no row.
TEST(CsvSplit, RowsAndFieldsFollowTheTextExactly) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"header only", "KEY,A", {}},
        {"empty text", "", {}},
        {"crlf keeps the carriage return on the last field", "K,A\r\n5,x\r\n7,y", {"5|x\r", "7|y"}},
        {"trailing line feed adds no row", "K,A\n1,a\n2,b\n", {"1|a", "2|b"}},
        {"blank and lone carriage-return lines are skipped", "K,A\r\n1,a\r\n\r\n\n2,b\r\n", {"1|a\r", "2|b\r"}},
        {"empty fields stay", "K,A,B,C\n1,,b,\n", {"1||b|"}},
        {"no quoting: a comma inside quotes still splits", "K,A\n1,\"a,b\"", {"1|\"a|b\""}},
        {"nothing is trimmed", "K,A\n 1 , a ", {" 1 | a "}},
    };
    for (const Case& c : cases) EXPECT_EQ(rows_of(c.text), c.rows) << c.name;
}

// A refusal ends the load at once: the callback sees the refused row but never the one after it.
TEST(CsvSplit, RefusedRowStopsTheLoadAtItsLine) {
    std::vector<std::string> seen;
    const CsvLoadResult r = MADUtils::CSVLoad_Text("K,A\r\n1,a\r\n\r\n2,b\r\n3,c\r\n", [&](CsvFields f, std::string& why) {
        seen.emplace_back(f[0]);
        if (f[0] == "2") {
            why = "bad";
            return false;
        }
        return true;
    });
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 4);  // the header is line 1 and the blank line 3 counts
    EXPECT_EQ(r.reason, "bad");
    // Accepted rows only; the refused row is not counted, though it does appear in the seen list
    // below.
    EXPECT_EQ(r.rows, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2"}));
}

TEST(CsvSplit, AssetsAreReadUnderTheAssetRoot) {
    // The asset root is shared by the whole process, so it is kept here and put back before the
    // checks.
    const std::string old_root = eh::Assets::root();
    eh::Assets::set_root(EH_TEST_FIXTURE_DIR "/tables");
    int rows = 0;
    // Accepts every row, since the count is above zero once incremented. Both loads share the
    // counter, so the 3 below also shows that the missing file delivered no row.
    const AddDictionary count = [&](CsvFields, std::string&) { return ++rows > 0; };
    const CsvLoadResult found = MADUtils::CSVLoad("tables/Weapon.csv", count);
    const CsvLoadResult missing = MADUtils::CSVLoad("tables/Nothing.csv", count);
    eh::Assets::set_root(old_root);
    EXPECT_TRUE(found.ok);
    EXPECT_EQ(rows, 3);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.reason, "the file cannot be read");
}

// After white space at either end is skipped, the whole field must be one optional sign and
// decimal digits. Values outside the 32-bit range are refused, not clamped: 2147483647 passes and
// 2147483648 does not.
TEST(CsvNumbers, IntegersTakeSignDigitsAndSurroundingWhiteSpace) {
    struct Case {
        const char* field;
        bool ok;
        int32_t value;
    };
    const Case cases[] = {
        {"42", true, 42},          {" \t7\r", true, 7},     {"+5", true, 5},
        {"-12", true, -12},        {"\v\f3\n", true, 3},    {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},  {"-2147483649", false, 0}, {"99999999999999999999", false, 0},
        {"", false, 0},            {" ", false, 0},         {"-", false, 0},
        {"12.5", false, 0},        {"1,000", false, 0},     {"1 2", false, 0},
        {"0x10", false, 0},        {"1e3", false, 0},       {"abc", false, 0},
        {"+-1", false, 0},
    };
    for (const Case& c : cases) {
        // No accepted case has the value -999, so a reader that reports success without storing a
        // number is caught.
        int32_t v = -999;
        EXPECT_EQ(tables::read_int32(c.field, v), c.ok) << '"' << c.field << '"';
        // A refused field is checked by its result alone; what the output variable then holds is
        // left open.
        if (c.ok) {
            EXPECT_EQ(v, c.value) << '"' << c.field << '"';
        }
    }
}

// Exponents and a missing digit on one side of the point are accepted, but a lone point, a decimal
// comma, hexadecimal and the words for infinity and not-a-number are refused. The two range ends
// differ: 1e-60 is too small for a float and reads as 0, while 1e60 is too large and fails.
TEST(CsvNumbers, FloatsTakeAPointDecimalOnly) {
    struct Case {
        const char* field;
        bool ok;
        float value;
    };
    const Case cases[] = {
        {"12.5", true, 12.5f}, {" 0.25\r", true, 0.25f}, {"-3", true, -3.0f}, {"+.5", true, 0.5f},
        {"5.", true, 5.0f},    {"1e2", true, 100.0f},    {"2.5E-1", true, 0.25f}, {"0.1", true, 0.1f},
        {"1e-60", true, 0.0f},
        {"12,5", false, 0},    {"", false, 0},           {".", false, 0},         {"1e", false, 0},
        {"inf", false, 0},     {"nan", false, 0},        {"Infinity", false, 0},  {"0x1p3", false, 0},
        {"1e60", false, 0},    {"1.2.3", false, 0},      {"5 %", false, 0},
    };
    for (const Case& c : cases) {
        float v = -999;
        EXPECT_EQ(tables::read_float(c.field, v), c.ok) << '"' << c.field << '"';
        if (c.ok) {
            // An exact comparison, so 0.1 must read as the very float the compiler makes of 0.1f.
            EXPECT_EQ(v, c.value) << '"' << c.field << '"';
        }
    }
}

}  // namespace
