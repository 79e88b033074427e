// Craft recipes, display names, sprite names, frames and stars by price kind, and the
// damage spread of a hit, over the shipped tables.
#include <climits>

#include "support/rules_world.h"

namespace rules_test {

using Rules = test_support::RulesOnShippedTables;
using test_support::ScriptedRandom;
namespace {

using R5 = std::array<int, 5>;

// Checks craft recipes, names, sprites, price displays and damage rolls against the shipped
// tables. Recipes and sprite names are written out, while display names are rebuilt from the same
// table rows and language ids, so those tests fix which row is used and not its wording. Where a
// literal depends on the contents of a row, an assertion on that row comes first. Only the damage
// test rolls, and it installs the scripted source before queuing a number.
TEST_F(Rules, EquipmentRecipesByKindAndRarity) {
    // For rarities 1 to 6 the kind affects only the first figure. The others follow the rarity:
    // the third is 70 + rarity, and the last climbs from 500 to 50000000. In the fallback the kind
    // still picks the first figure, followed by 10, 11, 10, 1000.
    struct Case {
        int kind, rarity;
        R5 recipe;
    } cases[] = {
        {1, 2, {6, 10, 72, 1, 10000}},      {9, 6, {40, 10000, 76, 1, 50000000}},
        {4, 1, {5, 10, 71, 1, 500}},        {5, 4, {29, 100, 74, 1, 1000000}},
        {7, 5, {13, 1000, 75, 1, 10000000}}, {3, 3, {12, 10, 73, 1, 100000}},
        {8, 2, {3, 10, 72, 1, 10000}},
        // Outside rarities 1..6: the fallback recipe.
        {5, 0, {3, 10, 11, 10, 1000}},      {1, 7, {11, 10, 11, 10, 1000}},
        {2, -1, {2, 10, 11, 10, 1000}},     {6, INT_MAX, {13, 10, 11, 10, 1000}},
        {9, 9, {3, 10, 11, 10, 1000}},      {12, 0, {3, 10, 11, 10, 1000}},
    };
    for (const Case& c : cases) EXPECT_EQ(db_.GetData_Craft_Equipment(c.kind, c.rarity), c.recipe) << c.kind << ", " << c.rarity;
}

TEST_F(Rules, RecipesReadFromTheirRows) {
    // A material recipe holds four figures, the others five, so callers can't treat them alike.
    EXPECT_EQ(db_.GetData_Craft_Material(40), (std::array<int, 4>{39, 5, 2500, 1}));
    EXPECT_EQ(db_.GetData_Craft_Skin(2), (R5{66, 5, 71, 1, 1000}));
    EXPECT_EQ(db_.GetData_Craft_Egosword(2), (R5{82, 10, 71, 1, 5000}));
    EXPECT_EQ(db_.GetData_Craft_Rune(2), (R5{77, 5, 71, 1, 2000}));
}

TEST_F(Rules, DisplayNamesByKind) {
    EXPECT_EQ(db_.Get_Name_Equipment(1, 3), name(tables().refWeapon[3].WP_NAME_INT));
    EXPECT_EQ(db_.Get_Name_Equipment(7, 36), name(tables().refShoes[36].E_NAME));
    EXPECT_EQ(db_.Get_Name_Equipment(15, 2), name(tables().ref15Wing[2].E_NAME));
    EXPECT_FALSE(db_.Get_Name_Equipment(10, 24).empty());
    // These kinds have no name per key; the text is the number followed by a word for the kind.
    EXPECT_EQ(db_.Get_Name_Equipment(8, 12), "no.12 " + lang(876));
    EXPECT_EQ(db_.Get_Name_Equipment(11, 3), "no.3 " + lang(642));
    EXPECT_EQ(db_.Get_Name_Equipment(14, 9), "no.9 " + lang(464));
    EXPECT_EQ(db_.Get_Name_Equipment(17, 1), "no.1 " + lang(675));
    EXPECT_EQ(db_.Get_Name_Equipment(18, 30), "no.30 " + lang(488));
    // Kind 12 turns the order round, with the word first and the bare number after it.
    EXPECT_EQ(db_.Get_Name_Equipment(12, 4), lang(857) + " 4");
    EXPECT_EQ(db_.Get_Name_Equipment(16, 23), db_.Get_String_Advanturer_Grade(23));
    // Kinds 0 and 19 lie outside the known ones and both give name 1.
    EXPECT_EQ(db_.Get_Name_Equipment(0, 1), name(1));
    EXPECT_EQ(db_.Get_Name_Equipment(19, 1), name(1));
    // Souls 9..18 carry the rarity word of their pair.
    const std::string soul = name(tables().refSwordsoul[9].ITEM_NAME_INT);
    // Ten souls share five words, two keys each: (key - 9) / 2 is 0 for soul 9, giving 420, and 4
    // for soul 18, giving 424. Souls 8 and 19, just outside, keep the plain name.
    EXPECT_EQ(db_.Get_Name_Equipment(13, 9), soul + " (" + lang(420) + ")");
    EXPECT_EQ(db_.Get_Name_Equipment(13, 18), name(tables().refSwordsoul[18].ITEM_NAME_INT) + " (" + lang(424) + ")");
    EXPECT_EQ(db_.Get_Name_Equipment(13, 19), name(tables().refSwordsoul[19].ITEM_NAME_INT));
    EXPECT_EQ(db_.Get_Name_Equipment(13, 8), name(tables().refSwordsoul[8].ITEM_NAME_INT));
}

TEST_F(Rules, AdventurerGradesInThreeTiers) {
    // Each tier holds eleven grades, and the suffix tells the tiers apart: none for 1 to 11, text
    // 99 for 12 to 22, text 116 for 23 to 33. Key 22 is grade 11 of the second tier, so it has the
    // text of key 11. Past 33 the first grade's text returns without a suffix; 0 and below give
    // text 41.
    struct Case {
        int key, text, suffix;  // suffix 0: none
    } cases[] = {{1, 1020, 0},  {8, 1027, 0},  {9, 424, 0},   {10, 710, 0},  {11, 709, 0},  {12, 1020, 99},
                 {22, 709, 99}, {23, 1020, 116}, {33, 709, 116}, {34, 1020, 0}, {0, 41, 0},    {-5, 41, 0}};
    for (const Case& c : cases) {
        const std::string suffix = c.suffix ? "(" + lang(c.suffix) + ")" : "";
        EXPECT_EQ(db_.Get_String_Advanturer_Grade(c.key), lang(c.text) + suffix) << c.key;
    }
}

TEST_F(Rules, SpriteNamesOfItemsPotionsAndPrices) {
    // The names e_8_2_2 and e_12_3 below hold only while these two rows keep their rarities.
    ASSERT_EQ(tables().refBook[150].E_RARE, 2);
    ASSERT_EQ(tables().refTB[7].ITEM_RARE, 3);
    // Most kinds join kind and key. Kind 0 uses m and the key, and kind 14 uses z and the key,
    // except that key 0 of kind 14 stays e_14_0.
    struct Case {
        int kind, key;
        const char* sprite;
    } items[] = {{3, 12, "e_3_12"}, {8, 150, "e_8_2_2"}, {8, 5, "e_8_1"}, {8, 0, "e_8_0"}, {14, 5, "z5"},
                 {14, 0, "e_14_0"}, {0, 7, "m7"},        {12, 0, "e_12_0"}, {12, 7, "e_12_3"}, {16, 4, "e_16_4"}};
    for (const Case& c : items) EXPECT_EQ(db_.Get_Sprite_Name_Eq(c.kind, c.key), c.sprite) << c.kind << ", " << c.key;
    // The potion's sprite follows the first argument alone; the 9 leaves no trace.
    EXPECT_EQ(db_.Get_Sprite_Name_Potion(3, 9), "Icon_p_3");

    const eh::Color white{1, 1, 1, 1}, yellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1}, cyan{0, 1, 1, 1},
        red{1, 0, 0, 1}, magenta{1, 0, 1, 1};
    // Material 40 has rarity 5.
    struct Price {
        // Three lookups have to agree on each price type. Types 0 and 9 take frame and stars from
        // the material's rarity, 1 to 8 have fixed looks whatever the index, and type 81 puts its
        // own number in the sprite name. Unknown types give an empty sprite, a white frame and one
        // star.
        int type, index;
        const char* sprite;
        eh::Color frame;
        int stars;
    } prices[] = {
        {9, 40, "m40", db_.Get_Color_Star(5), 5},  {0, 20, "m20", db_.Get_Color_Star(2), 2},
        {1, 0, "Icon_gold", yellow, 1},            {2, 0, "Icon_gem", cyan, 3},
        {3, 0, "Icon_ruby", red, 4},               {4, 0, "Icon_bcoin", magenta, 5},
        {5, 0, "Icon_blackgem", magenta, 5},       {6, 0, "Icon_greengem", magenta, 5},
        {7, 0, "Icon_egg", magenta, 5},            {8, 0, "Icon_soul", cyan, 3},
        {10, 6, "e_10_6", white, 1},               {81, 0, "m81", white, 1},
        {100, 2, "Icon_p_2", white, 1},            {11, 1, "", white, 1},
        {-1, 1, "", white, 1},
    };
    for (const Price& p : prices) {
        EXPECT_EQ(db_.Get_Sprite_Name_by_Buy_Type(p.type, p.index), p.sprite) << p.type;
        EXPECT_EQ(db_.Get_Rare_Color_by_Buy_Type(p.type, p.index), p.frame) << p.type;
        EXPECT_EQ(db_.Get_Star_by_Buy_Type(p.type, p.index), p.stars) << p.type;
    }
}

TEST_F(Rules, MaterialRarityReadsRowOneBelowTwo) {
    EXPECT_EQ(db_.Get_Rare_Material(40), 5);
    EXPECT_EQ(db_.Get_Rare_Material(1), tables().refMaterial[1].ITEM_RARE);
    // Keys below 1 are raised to row 1, so a zero or negative key never becomes an index.
    EXPECT_EQ(db_.Get_Rare_Material(0), tables().refMaterial[1].ITEM_RARE);
    EXPECT_EQ(db_.Get_Rare_Material(-7), tables().refMaterial[1].ITEM_RARE);
    EXPECT_EQ(db_.Get_Color_Material(40), db_.Get_Color_Star(5));
}

TEST_F(Rules, DamageSpreadRangeIsEightyToOneHundredTenPercent) {
    script();
    // The ends are 80 and 110 percent of the damage, cut to whole numbers: 1 gives 0 to 1. A
    // negative hit swaps them to keep the lower one first, so -10 gives -11 to -8. For INT_MAX the
    // lower end is 1717986944, the nearest float to 80 percent, not the exact product.
    struct Case {
        int damage, drawn_lo, drawn_hi;
    } cases[] = {
        {10, 8, 11},   {1, 0, 1},     {100, 80, 110},  {0, 0, 0},   {-10, -11, -8},
        // Large hits keep their spread; the ends are held within the int range.
        {5000000, 4000000, 5500000}, {INT_MAX, 1717986944, INT_MAX},
    };
    for (const Case& c : cases) {
        for (int drawn : {c.drawn_lo, c.drawn_hi}) {
            random_.ints = {drawn};
            // A hit deals at least 1, so a drawn 0 or -8 comes back as 1.
            const int expected = drawn < 2 ? 1 : drawn;
            EXPECT_EQ(db_.Damage_Random(c.damage), expected) << c.damage << " drawing " << drawn;
        }
    }
    EXPECT_TRUE(random_.ints.empty());
}

}  // namespace
}  // namespace rules_test
