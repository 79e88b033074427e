// Colour tags of label text.
#include <gtest/gtest.h>

#include "platform/render/color_tags.h"

namespace eh {
namespace {

// Checks how label text with bracketed colour codes is split into runs, starting from a base
// colour whose alpha of 200 is unlike full opacity, so that a kept alpha can be told from a
// default one. Each table row gives a text and the exact runs expected from it, and the strip test
// covers removing the codes instead.
const Color kBase = Color::rgba8(10, 20, 30, 200);

// The flag in each run is true where the colour comes from a tag and false on the base colour.
struct TagCase {
    const char* name;
    const char* text;
    std::vector<TextRun> runs;
};

class ColorTags : public testing::TestWithParam<TagCase> {};

TEST_P(ColorTags, SplitsTextIntoColouredRuns) {
    const TagCase& c = GetParam();
    EXPECT_EQ(parse_color_tags(c.text, kBase), c.runs) << c.text;
}

const Color kRed = Color::rgba8(255, 0, 0, 200);  // six digits keep the current alpha
// Eight digits replace the alpha as well, here 200 by 128.
const Color kMagentaHalf = Color::rgba8(255, 0, 255, 0x80);

INSTANTIATE_TEST_SUITE_P(
    Cases, ColorTags,
    testing::Values(
        TagCase{"Plain", "hello", {{"hello", kBase, false}}},
        TagCase{"SixDigitsThenPop", "a[FF0000]b[-]c", {{"a", kBase, false}, {"b", kRed, true}, {"c", kBase, false}}},
        TagCase{"LowerCaseHex", "[ff0000]b", {{"b", kRed, true}}},
        TagCase{"MixedCaseHex", "[fF0000]b", {{"b", kRed, true}}},
        TagCase{"EightDigitsSetAlpha", "[FF00FF80]x", {{"x", kMagentaHalf, true}}},
        TagCase{"NestedPopsToOuter",
                "[FF0000]a[FF00FF80]b[-]c[-]d",
                {{"a", kRed, true}, {"b", kMagentaHalf, true}, {"c", kRed, true}, {"d", kBase, false}}},
        TagCase{"PopWithoutPushStaysOnBase", "[-]x[-]", {{"x", kBase, false}}},
        TagCase{"NotHexIsText", "[GG0000]x", {{"[GG0000]x", kBase, false}}},
        TagCase{"WrongLengthIsText", "[12345]x[1234567]", {{"[12345]x[1234567]", kBase, false}}},
        TagCase{"UnclosedIsText", "[FF0000", {{"[FF0000", kBase, false}}},
        TagCase{"SameColourRunsMerge", "a[-]b", {{"ab", kBase, false}}},
        TagCase{"EmptyBetweenTags", "[FF0000][-]", {}},
        TagCase{"Utf8Untouched", "[00FF00]체력[-]", {{"체력", Color::rgba8(0, 255, 0, 200), true}}}),
    [](const testing::TestParamInfo<TagCase>& i) { return std::string(i.param.name); });

// Both tags that parse disappear, while [zz] is not hex and stays as text.
TEST(ColorTagsStrip, RemovesValidTagsOnly) {
    EXPECT_EQ(strip_color_tags("[FFCC00]Lv.[-] 12 [zz]"), "Lv. 12 [zz]");
}

}  // namespace
}  // namespace eh
