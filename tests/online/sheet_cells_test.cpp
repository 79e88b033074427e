// The event sheet's cells, event switches and notice text, and hostile sheets.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "online/sheet/sheet_cells.h"

namespace {

using sheet_cells::Cell;

TEST(SheetCells, FieldsAreCountedFromOneWithEmptyFieldsAndCarriageReturnsDropped) {
    struct Case {
        std::string sheet;
        int column, row;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"x1\tAPP\t\tURL", 4, 1, "URL"},
        {"x1\tAPP\t\tURL", 3, 1, ""},
        {"7\tAPP", 2, 1, "APP"},
        {"7\tAPP", 1, 1, "7"},
        {"a\nb\tc\n", 2, 2, "c"},
        {"a\r\nb\tc\r\n", 2, 2, "c"},   // a CRLF sheet: the CR is no part of the last cell
        {"a\r\nb\tc\r\n", 1, 1, "a"},
        {"a\tb\r", 2, 1, "b"},
        {"a\nb\n", 1, 3, std::nullopt},  // past the last line
        {"a\tb", 3, 1, std::nullopt},    // past the last field
        {"a", 0, 1, std::nullopt},
        {"a", 1, 0, std::nullopt},
        {"a", 1, -5, std::nullopt},
        {"a", 1, 2147483647, std::nullopt},
        {"\n\n\t\t", 3, 3, ""},
        {std::string("a\0b\tc", 5), 1, 1, std::string("a\0b", 3)},
        {"\t\r\n", 2, 1, ""},
        {"only\rcarriage\rreturns", 1, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = Cell(c.sheet, c.column, c.row);
        ASSERT_EQ(got.has_value(), c.value.has_value()) << c.sheet << " " << c.column << "," << c.row;
        if (got) EXPECT_EQ(std::string(*got), *c.value) << c.sheet << " " << c.column << "," << c.row;
    }
}

TEST(SheetCells, AnEventTextIsOneCharacterAndAWholeNumberInItsRangeAndAnythingElseIsZero) {
    const std::pair<std::string, int> cases[] = {
        {"E2", 2},   {"E0", 0},     {"X3", 3},    {"E99", 99}, {"E007", 7}, {"\xC3\xA9" "3", 3},  // é3
        {"", 0},     {"E", 0},      {"2", 0},     {"E-1", 0},  {"E+1", 0},  {"E 2", 0},
        {"E2 ", 0},  {"E2x", 0},    {"EE2", 0},   {"E100", 0}, {"E99999999999999999999", 0},
        {"NULL", 0}, {"\xFF" "3", 0}, {"E\xD9\xA3", 0},  // an Arabic-Indic digit is no digit here
        {"E2\r", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(sheet_cells::Event_Value(text), value) << text;
}

TEST(SheetCells, DownloadedTextLosesControlsAndBrokenBytesAndIsCutAtACharacter) {
    EXPECT_EQ(sheet_cells::Clean_Text("Double gold!\tAll weekend\x01\x7F"), "Double gold! All weekend");
    EXPECT_EQ(sheet_cells::Clean_Text("a\xC0\xAF" "b\xED\xA0\x80" "c\xF4\x90\x80\x80" "d"), "abcd");  // overlong, surrogate, past U+10FFFF
    EXPECT_EQ(sheet_cells::Clean_Text("line\nnext"), "line\nnext");
    EXPECT_EQ(sheet_cells::Clean_Text("[FF0000]red[-]"), "[FF0000]red[-]");  // markup is escaped when shown
    // Cut at 5 bytes: the two-byte letter that would cross it goes whole.
    EXPECT_EQ(sheet_cells::Clean_Text("abcd\xC3\xA9", 5), "abcd");
    EXPECT_EQ(sheet_cells::Clean_Text(std::string(5000, 'x')).size(), sheet_cells::kMaxNoticeBytes);
}

// Random sheets of the bytes that matter: no cell ever holds a tab or a line feed, and every
// cell lies inside the sheet.
TEST(SheetCells, RandomSheetsGiveCellsInsideTheirLines) {
    uint64_t state = 0x9E3779B97F4A7C15ull;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    const char alphabet[] = {'\t', '\n', '\r', 'a', 'E', '7', '\0', '\xC3', '\xA9'};
    for (int n = 0; n < 3000; ++n) {
        std::string sheet;
        const size_t length = next() % 40;
        for (size_t i = 0; i < length; ++i) sheet += alphabet[next() % sizeof alphabet];
        for (int row = 1; row <= 6; ++row)
            for (int column = 1; column <= 6; ++column) {
                const auto cell = Cell(sheet, column, row);
                if (!cell) continue;
                EXPECT_EQ(cell->find_first_of("\t\n"), std::string_view::npos);
                EXPECT_GE(cell->data(), sheet.data());
                EXPECT_LE(cell->data() + cell->size(), sheet.data() + sheet.size());
            }
    }
}

}  // namespace
