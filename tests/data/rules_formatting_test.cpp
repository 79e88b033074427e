// Names of chapters, bosses, draws, rarities, grades and modes; amount, time and percent
// texts under an English and a German number culture; the colours.
#include <climits>

#include "data/rules/number_text.h"
#include "support/rules_world.h"

namespace rules_test {

using Rules = test_support::RulesOnShippedTables;
using test_support::ScriptedRandom;
namespace {

// Pins the texts and colours that the rules object hands to the screens. Where wording comes from
// the tables, the expected text is fetched by id, so a test fixes which id is chosen and not what
// it says; number texts and colours are written out. The number tests run one case table under the
// English device and again after German() has changed the culture, and nothing switches it back,
// so English checks have to come first. The float helpers are tested outside the fixture on a
// world of their own.
void German(eh::ScriptedDevice& device) { device.culture = {"de-DE", ".", ","}; }

TEST_F(Rules, ChapterBossDrawAndRarityNames) {
    EXPECT_EQ(db_.Get_String_Name_Chapter(1), name(201));
    EXPECT_EQ(db_.Get_String_Name_Chapter(6), name(206));
    // Past chapter 6 the names start over with text 116 in brackets: 7 takes name 201 again and 9
    // takes 203, which is 201 + (9 - 1) % 6.
    EXPECT_EQ(db_.Get_String_Name_Chapter(7), name(201) + "(" + lang(116) + ")");
    EXPECT_EQ(db_.Get_String_Name_Chapter(9), name(203) + "(" + lang(116) + ")");
    for (int c : {0, 10, -1}) EXPECT_EQ(db_.Get_String_Name_Chapter(c), "") << c;
    EXPECT_EQ(db_.Get_String_Name_Boss(1), name(420));
    EXPECT_EQ(db_.Get_String_Name_Boss(6), name(425));
    // A boss past the sixth falls back to name 1, unlike a chapter out of range, which gives an
    // empty text.
    EXPECT_EQ(db_.Get_String_Name_Boss(7), name(1));

    const int draws[][2] = {{0, 4}, {1, 80}, {2, 378}, {12, 857}};
    for (auto [type, id] : draws) EXPECT_EQ(db_.Get_String_Draw_Type(type), lang(id)) << type;
    EXPECT_EQ(db_.Get_String_Draw_Type(3), "");
    // Slot 0 is filler so that the index equals the rarity. The ids can't be computed from the
    // rarity: they run 420 to 424, then 710 before 709.
    const int rarities[] = {0, 420, 421, 422, 423, 424, 710, 709};
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(db_.Get_String_Rare_Name(r), lang(rarities[r])) << r;
    EXPECT_EQ(db_.Get_String_Rare_Name(0), "");
    EXPECT_EQ(db_.Get_String_Rare_Name(8), "");
}

TEST_F(Rules, GradeLabelsAndSpans) {
    EXPECT_EQ(db_.Get_String_Grade_Name(0, 5), "");
    EXPECT_EQ(db_.Get_String_Grade_Name(8, 5), "no.5");
    EXPECT_EQ(db_.Get_String_Grade_Name(18, 2), "no.2");
    // Kind 3 takes its label from the weapon row of the same key, while kinds 8 and 18 just number
    // the key.
    EXPECT_EQ(db_.Get_String_Grade_Name(3, 2), tables().refWeapon[2].WP_ETC);
    // A grade spans six weapon keys, from 6 * (g - 1) + 1 to 6 * g: grade 6 runs from 31 to 36.
    EXPECT_EQ(db_.Get_String_Grade_View(6), tables().refWeapon[31].WP_ETC + " ~ " + tables().refWeapon[36].WP_ETC);
    EXPECT_EQ(db_.Get_String_Grade_View(1), tables().refWeapon[1].WP_ETC + " ~ " + tables().refWeapon[6].WP_ETC);
    // Outside 1..6 both ends are empty but the separator stays, so a caller can't test for an
    // empty text here.
    EXPECT_EQ(db_.Get_String_Grade_View(0), " ~ ");
    EXPECT_EQ(db_.Get_String_Grade_View(7), " ~ ");
}

TEST_F(Rules, AttackSpeedClassesAndModeNames) {
    struct Case {
        float bonus;
        int cls;
    } speeds[] = {{-5, 1}, {19.9f, 1}, {20, 2}, {59.9f, 2}, {60, 3}, {99.9f, 3}, {100, 4}, {159.9f, 4}, {160, 5}, {1e9f, 5}};
    // Each class includes its lower bound: 19.9 is still class 1 and 20 is class 2. Negative
    // bonuses land in class 1, and class 5 has no upper end.
    for (const Case& c : speeds) EXPECT_EQ(db_.Get_Spd_Type_Attack_Speed(c.bonus), c.cls) << c.bonus;
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(db_.Get_String_Attack_Speed_Name(c), lang(729 + c)) << c;
    EXPECT_EQ(db_.Get_String_Attack_Speed_Name(0), "");
    EXPECT_EQ(db_.Get_String_Attack_Speed_Name(6), "");

    const int modes[] = {963, 863, 862, 974, 534, 922, 924, 537, 1019, 911};
    for (int m = 0; m <= 9; ++m) {
        EXPECT_EQ(db_.Get_String_Name_Dungeon(m, 12, false), lang(modes[m])) << m;
        // The flag appends the second argument after a space. Mode 5 is the exception and shows
        // its bare name either way.
        EXPECT_EQ(db_.Get_String_Name_Dungeon(m, 12, true), lang(modes[m]) + (m == 5 ? "" : " 12")) << m;
    }
    EXPECT_EQ(db_.Get_String_Name_Dungeon(10, 1, true), "");
    EXPECT_EQ(db_.Get_String_Name_Dungeon(-1, 1, false), "");
    EXPECT_EQ(db_.Get_String_Text_Sec(), lang(250));
    EXPECT_EQ(db_.Get_String_Coldtime(), lang(144));
    // These two are fixed strings, not texts looked up by language id.
    EXPECT_EQ(db_.Get_String_Tap_On(), "BTN_ON");
    EXPECT_EQ(db_.Get_String_Tap_Off(), "BTN_OFF");
}

TEST_F(Rules, AmountsGroupByThreesInTheDeviceCulture) {
    // Rounding comes before the sign and the grouping: -0.4 becomes a plain 0 without a minus, and
    // -1234567.5 becomes -1,234,568. The 1e15 row lies far past the int range, so the amount can't
    // pass through an int on the way.
    struct Case {
        double amount;
        const char* english;
        const char* german;
    } cases[] = {
        {0, "0", "0"},
        {0.4, "0", "0"},  // rounds to 0: still "0", never an empty text
        {-0.4, "0", "0"},
        {0.5, "1", "1"},  // halves away from zero
        {-0.5, "-1", "-1"},
        {2.5, "3", "3"},
        {999, "999", "999"},
        {1000, "1,000", "1.000"},
        {1234567, "1,234,567", "1.234.567"},
        {-1234567.5, "-1,234,568", "-1.234.568"},
        {1e15, "1,000,000,000,000,000", "1.000.000.000.000.000"},
    };
    for (const Case& c : cases) EXPECT_EQ(db_.Get_String_Number_Gold(c.amount), c.english) << c.amount;
    // The same db_ now has to answer in German, so the separators must be read from the device on
    // each call and not kept from an earlier one.
    German(device_);
    for (const Case& c : cases) EXPECT_EQ(db_.Get_String_Number_Gold(c.amount), c.german) << c.amount;
}

TEST_F(Rules, TimesOfCountdowns) {
    // One count of seconds in four layouts. The first drops the hours: 3725 is 1h 2m 5s and shows
    // 02:05, and a full 36000 shows 00:00. Hours grow past two digits when needed. Zero and below
    // take a separate path with unpadded or empty texts. INT_MAX is 596523 hours plus 847 seconds,
    // hence 14:07.
    struct Case {
        int seconds;
        const char *mm_ss, *hh_mm_ss, *left, *view;
    } cases[] = {
        {3661, "01:01", "01:01:01", "01h 01m left", "01h 01m"},
        {36000, "00:00", "10:00:00", "10h 00m left", "10h 00m"},
        {3725, "02:05", "01:02:05", "01h 02m left", "01h 02m"},
        {5400, "30:00", "01:30:00", "01h 30m left", "01h 30m"},
        {59, "00:59", "00:00:59", "00h 00m left", "00h 00m"},
        {360000, "00:00", "100:00:00", "100h 00m left", "100h 00m"},
        {0, "", "0:00", "", "0h 0m"},
        {-5, "", "0:00", "", "0h 0m"},
        {INT_MAX, "14:07", "596523:14:07", "596523h 14m left", "596523h 14m"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(db_.SecondToTime(c.seconds), c.mm_ss) << c.seconds;
        EXPECT_EQ(db_.SecondToTime_3(c.seconds), c.hh_mm_ss) << c.seconds;
        EXPECT_EQ(db_.SecondToTime_Min(c.seconds), c.left) << c.seconds;
        EXPECT_EQ(db_.SecondToTime_Min_View(c.seconds), c.view) << c.seconds;
    }
}

TEST_F(Rules, PercentFiguresAndTexts) {
    // The comparison is exact, so the expected value is spelled as the same float product; a
    // literal 12.34f could differ in the last bit.
    EXPECT_EQ(db_.Persent_10000_to_100(1234), 1234.0f * 0.01f);
    // The fraction is first cut to whole ten-thousandths, 0.12345 to 1234, and only then scaled to
    // a percent.
    EXPECT_EQ(db_.View_Persent_Exp(0.12345f), 1234.0f * 0.01f);
    EXPECT_EQ(db_.View_Persent_Exp(1e9f), static_cast<float>(INT_MAX) * 0.01f);  // held, not undefined

    // A whole percent prints without decimals, anything else with two: 0.5 gives 50, while 123.456
    // gives 12,345.60 with grouping.
    struct Case {
        float v;
        const char *exp_en, *exp_de;  // View_Persent_Exp_String of v (a fraction)
    } exps[] = {{0.5f, "50", "50"}, {0.1234f, "12.34", "12,34"}, {0.0f, "0", "0"},
                {1.0f, "100", "100"}, {123.456f, "12,345.60", "12.345,60"}, {-0.001f, "-0.10", "-0,10"}};
    for (const Case& c : exps) EXPECT_EQ(db_.View_Persent_Exp_String(c.v), c.exp_en) << c.v;

    // Unlike the texts above, this one takes a value that is already a percent. Whole values print
    // bare, others with five decimals, so that a chance of 0.00001 doesn't show as zero.
    EXPECT_EQ(db_.View_Persent_Draw_String(40), "40");
    EXPECT_EQ(db_.View_Persent_Draw_String(0.00001f), "0.00001");
    EXPECT_EQ(db_.View_Persent_Draw_String(2.5f), "2.50000");
    EXPECT_EQ(db_.View_N2(3), "3");
    EXPECT_EQ(db_.View_N2(0.125f), "0.13");  // an exact half goes away from zero
    EXPECT_EQ(db_.View_N2(2.675f), "2.67");  // 2.675 as a float is below the half
    // Whole values skip the grouping as well as the decimals; the 1.234,50 below shows that values
    // with a fraction are grouped.
    EXPECT_EQ(db_.View_N2(1e8f), "100000000");

    German(device_);
    for (const Case& c : exps) EXPECT_EQ(db_.View_Persent_Exp_String(c.v), c.exp_de) << c.v;
    EXPECT_EQ(db_.View_Persent_Draw_String(2.5f), "2,50000");
    EXPECT_EQ(db_.View_N2(1234.5f), "1.234,50");
}

TEST(NumberText, DefaultFloatTextIsShortestWithTheCultureSeparator) {
    test_support::World world;
    eh::ScriptedDevice& device = world.device;
    // The cases sit around the points where the notation changes: 1e8 and 0.0001 are still written
    // out, while 1e15 and 1.5e-5 use an exponent of at least two digits. Negative zero loses its
    // sign.
    struct Case {
        float v;
        const char* text;
    } cases[] = {{50, "50"},      {12.5f, "12.5"},   {0.1f, "0.1"},   {-2.25f, "-2.25"}, {1e8f, "100000000"},
                 {1e15f, "1E+15"}, {1.5e-5f, "1.5E-05"}, {0.0001f, "0.0001"}, {-0.0f, "0"}, {3e38f, "3E+38"}};
    for (const Case& c : cases) EXPECT_EQ(rules::Float_Text(c.v), c.text) << c.v;
    EXPECT_EQ(rules::Float_Text(std::numeric_limits<float>::quiet_NaN()), "NaN");
    device.culture = {"fr-FR", "\u00a0", ","};
    EXPECT_EQ(rules::Float_Text(12.5f), "12,5");
    EXPECT_EQ(rules::Number_Text(1234567.891, 2), "1\u00a0234\u00a0567,89");
    // Channels are scaled to 255 and written in hex: 0.6 gives 153, or 99, and 0.4 gives 102, or
    // 66. Alpha is left out of the tag.
    EXPECT_EQ(rules::Color_Tag(eh::Color{0.6f, 1, 0.4f, 1}), "[99FF66]");
}

TEST_F(Rules, ColoursByRarityAndGrade) {
    const eh::Color white{1, 1, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1},
        magenta{1, 0, 1, 1}, cyan{0, 1, 1, 1}, yellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    // Indexed by rarity. Rarity 11 repeats the colour of 7, while 8 to 10 and 12 are white, as is
    // a negative rarity.
    const eh::Color stars[] = {grey,    white, green, eh::Color::rgba8(0, 160, 255), red, magenta,
                               eh::Color::rgba8(253, 146, 71), eh::Color::rgba8(255, 164, 0), white, white, white,
                               eh::Color::rgba8(255, 164, 0), white};
    for (int r = 0; r <= 12; ++r) EXPECT_EQ(db_.Get_Color_Star(r), stars[r]) << r;
    EXPECT_EQ(db_.Get_Color_Star(-1), white);

    // Keys 12 to 22 are the second run of eleven grades, so g = key - 11. Grades 9, 10 and 11 then
    // borrow the star colours of rarities 5, 6 and 7.
    EXPECT_EQ(db_.Get_Color_Advanturer_Grade(20), magenta);           // g = 9: rarity 5
    EXPECT_EQ(db_.Get_Color_Advanturer_Grade(22), db_.Get_Color_Star(7));  // g = 11
    EXPECT_EQ(db_.Get_Color_Advanturer_Grade(10), db_.Get_Color_Star(6));
    EXPECT_EQ(db_.Get_Color_Advanturer_Grade(13), eh::Color::rgba8(115, 115, 115));  // g = 2
    EXPECT_EQ(db_.Get_Color_Advanturer_Grade(0), white);
    EXPECT_EQ(db_.Get_Color_Equipment(16, 20), magenta);
    // Shield 31 has rarity 6, weapon 36 rarity 6; a weapon key past the table reads 1.
    EXPECT_EQ(db_.Get_Color_Equipment(2, 31), db_.Get_Color_Star(6));
    EXPECT_EQ(db_.Get_Color_By_Index(2, 500), db_.Get_Color_Star(6));
    // Grade 36 is the last weapon key with a row; 37 ends up white, the colour of rarity 1.
    EXPECT_EQ(db_.Get_Color_By_Grade(36), db_.Get_Color_Star(6));
    EXPECT_EQ(db_.Get_Color_By_Grade(37), white);

    const eh::Color drops[] = {grey, red, eh::Color::rgba8(255, 114, 114), white, eh::Color::rgba8(114, 255, 114), green, white};
    for (int c = 0; c <= 6; ++c) EXPECT_EQ(db_.Get_Color_by_Drop_INT(c), drops[c]) << c;
    const eh::Color boxes[] = {white, cyan, magenta, cyan, magenta, white};
    for (int b = 0; b <= 5; ++b) EXPECT_EQ(db_.Get_Color_Box_Index(b), boxes[b]) << b;
    // This scale is separate from the star colours: rarity 2 is red here but green there, so the
    // two can't stand in for each other.
    const eh::Color tb[] = {white, cyan, red, magenta, red, magenta, yellow, white};
    for (int r = 0; r <= 7; ++r) EXPECT_EQ(db_.Get_Color_TB(r), tb[r]) << r;
    EXPECT_EQ(db_.Get_Color_Yello_Glow(), eh::Color::rgba8(255, 234, 128));
    EXPECT_EQ(db_.Get_Color_Gray_Dark(), eh::Color::rgba8(68, 68, 68));
}

}  // namespace
}  // namespace rules_test
