// Craft recipes, display names, sprite names, frame colours and stars, and the damage
// spread of a hit.
#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rule_math.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"
#include "platform/random/random.h"

namespace {

// The engine's named colours.
constexpr eh::Color kWhite{1, 1, 1, 1};
// Alpha stays 1 in these colours, so the tint never makes a frame see-through.
constexpr eh::Color kRed{1, 0, 0, 1};
constexpr eh::Color kCyan{0, 1, 1, 1};
constexpr eh::Color kMagenta{1, 0, 1, 1};
constexpr eh::Color kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};

// A name-table text whose absence gives "".
std::string Name_Or_Empty(int id) {
    // A table row can carry a name id that has no text. Checking the id first makes such a row
    // show blank instead of what Get_Name_Data gives for an unknown id.
    const DataTableManager& t = rules::Tables();
    return t.refInforText.contains(id) ? t.Get_Name_Data(id) : std::string();
}

}  // namespace

// ---------------------------------------------------------------- craft recipes

std::array<int, 4> DataBaseScript::GetData_Craft_Material(int material) const {
    // The four values are read by position, so their order is part of the contract: material
    // index, its count, the gold, then the next-number column.
    const RefMaterial& m = rules::Tables().refMaterial[material];
    return {m.ITEM_CRAFT_INDEX, m.ITEM_CRAFT_NUMB, m.ITEM_CRAFT_GOLD, m.ITEM_CRAFT_NEXT_NUMB};
}

// Returns two material and count pairs followed by the gold price. Material A comes from the
// kind's own row below, while its count and the gold depend on rarity alone. Material B is chosen
// by rarity, and one piece of it is always asked. Each row holds six entries, one per rarity, and
// a new row must keep that length because it is indexed by rarity - 1.
std::array<int, 5> DataBaseScript::GetData_Craft_Equipment(int kind, int rarity) const {
    // Material A by kind, for rarities 1..6.
    static constexpr int kSword[] = {1, 6, 11, 11, 11, 11};
    static constexpr int kShieldHelmet[] = {2, 7, 12, 12, 12, 12};
    static constexpr int kArmor[] = {5, 10, 15, 15, 15, 15};
    static constexpr int kBeltShoes[] = {3, 8, 13, 13, 13, 13};
    static constexpr int kRing[] = {26, 27, 28, 29, 30, 30};
    static constexpr int kNecklace[] = {36, 37, 38, 39, 40, 40};
    static constexpr int kOther[] = {3, 3, 3, 3, 3, 3};
    // Starting from the plain row keeps the pointer valid for kinds the switch doesn't name; they
    // use material 3 at every rarity.
    const int* a = kOther;
    bool fallback_by_rarity = true;  // the sword, shield, helmet, armour, belt and shoes
    switch (kind) {
        case EqType::Sword: a = kSword; break;
        case EqType::Shield: case EqType::Helmet: a = kShieldHelmet; break;
        case EqType::Armor: a = kArmor; break;
        case EqType::Belt: case EqType::Shoes: a = kBeltShoes; break;
        case EqType::Ring: a = kRing; fallback_by_rarity = false; break;
        case EqType::Necklace: a = kNecklace; fallback_by_rarity = false; break;
        default: fallback_by_rarity = false; break;
    }
    // Out-of-range rarities must leave here, before rarity - 1 is used as an index. The same
    // material then fills both pairs, ten of each, for 1000 gold. A sword of rarity 0 asks for
    // material 1 and one of rarity 7 for material 11, the third entry of its row; rings, necklaces
    // and unnamed kinds ask for material 3.
    if (rarity < 1 || rarity > 6) {
        const int material = !fallback_by_rarity ? 3 : rarity <= 0 ? a[0] : a[2];
        return {material, 10, 11, 10, 1000};
    }
    static constexpr int kCountA[] = {10, 10, 10, 100, 1000, 10000};
    static constexpr int kGold[] = {500, 10000, 100000, 1000000, 10000000, 50000000};
    // For armour of rarity 4, i is 3: 100 of material 15, one of the rarity's craft material and
    // 1000000 gold.
    const int i = rarity - 1;
    return {a[i], kCountA[i], material::Craft_Material(rarity), 1, kGold[i]};
}

// Uses the same five-value layout as the equipment recipe, with both pairs and the price taken
// from the skin's own row. The soul sword and rune recipes below do likewise.
std::array<int, 5> DataBaseScript::GetData_Craft_Skin(int key) const {
    const RefSkin& s = rules::Tables().refSkin[key];
    return {s.S_CRAFT_MAT1_INDEX, s.S_CRAFT_MAT1_NUMB, s.S_CRAFT_MAT2_INDEX, s.S_CRAFT_MAT2_NUMB, s.S_CRAFT_GOLD_PRICE};
}

std::array<int, 5> DataBaseScript::GetData_Craft_Egosword(int key) const {
    const Ref17SwordSoul& s = rules::Tables().ref17SwordSoul[key];
    return {s.MAT1_INDEX, s.MAT1_NUMB, s.MAT2_INDEX, s.MAT2_NUMB, s.NEED_GOLD};
}

std::array<int, 5> DataBaseScript::GetData_Craft_Rune(int key) const {
    const Ref18Rune& r = rules::Tables().ref18Rune[key];
    return {r.MAT1_INDEX, r.MAT1_NUMB, r.MAT2_INDEX, r.MAT2_NUMB, r.NEED_GOLD};
}

// ---------------------------------------------------------------- names

std::string DataBaseScript::Get_Name_Equipment(int kind, int key) const {
    const DataTableManager& t = rules::Tables();
    // Kinds without individual names are shown by key, so key 7 reads "no.7 " followed by the
    // kind's word.
    auto numbered = [&](int word) { return "no." + std::to_string(key) + " " + t.GetLanguageData(word); };
    switch (kind) {
        case EqType::Sword: return Name_Or_Empty(t.refWeapon[key].WP_NAME_INT);
        case EqType::Shield: return Name_Or_Empty(t.refShield[key].E_NAME);
        case EqType::Helmet: return Name_Or_Empty(t.refHelmet[key].E_NAME);
        case EqType::Armor: return Name_Or_Empty(t.refArmor[key].E_NAME);
        case EqType::Ring: return Name_Or_Empty(t.refRing[key].E_NAME);
        case EqType::Belt: return Name_Or_Empty(t.refBelt[key].E_NAME);
        case EqType::Shoes: return Name_Or_Empty(t.refShoes[key].E_NAME);
        case EqType::Necklace: return Name_Or_Empty(t.ref9Necklace[key].E_NAME);
        case EqType::Skin: return Name_Or_Empty(t.refSkin[key].S_NAME);
        case EqType::Wing: return Name_Or_Empty(t.ref15Wing[key].E_NAME);
        case EqType::Soul: {
            // The rarity suffix follows from the key, not from the row: key 12 gives (12 - 9) / 2
            // + 1 = 2, and key 18 gives 5. Keys outside 9..18 keep the bare name.
            std::string name = t.Get_Name_Data(t.refSwordsoul[key].ITEM_NAME_INT);
            // Souls 9..18 come in pairs of one rarity each, 1 to 5.
            if (key >= 9 && key <= 18) name += " (" + Get_String_Rare_Name((key - 9) / 2 + 1) + ")";
            return name;
        }
        case EqType::Charm: return numbered(876);
        case EqType::Artifact: return numbered(642);
        case EqType::Pet: return numbered(464);
        case EqType::SwordSoul: return numbered(675);
        case EqType::Rune: return numbered(488);
        case EqType::Tb: return Get_Name_TB(key);
        case EqType::Adventurer: return Get_String_Advanturer_Grade(key);
        // An unknown kind still gets a text, the one with id 1.
        default: return t.Get_Name_Data(1);
    }
}

std::string DataBaseScript::Get_Name_TB(int key) const {
    return rules::Tables().GetLanguageData(857) + " " + std::to_string(key);
}

// Folds a key onto the grades 1..11, which repeat every eleven keys. Key 12 gives 1 and key 13
// gives 2. Keys below 12, including 0 and negatives, come back unchanged, so callers must still
// check the lower end.
int DataBaseScript::Advanturer_Base_Grade(int key) {
    if (key < 12) return key;
    const int g = key % 11;
    // Multiples of 11 leave remainder 0 but belong to the last grade: 22 and 33 both give 11.
    return g == 0 ? 11 : g;
}

std::string DataBaseScript::Get_String_Advanturer_Grade(int key) const {
    static constexpr int kText[] = {1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 424, 710, 709};
    const DataTableManager& t = rules::Tables();
    const int g = Advanturer_Base_Grade(key);
    // The range check keeps the index inside kText; a key of 0 or less falls to text 41.
    std::string text = t.GetLanguageData(g >= 1 && g <= 11 ? kText[g - 1] : 41);
    // The suffix tells apart keys that fold onto the same grade: 1 has none, 12 adds text 99 and
    // 23 adds text 116. From key 34 on the grade still repeats, without a suffix.
    if (key >= 12 && key <= 22) text += "(" + t.GetLanguageData(99) + ")";
    else if (key >= 23 && key <= 33) text += "(" + t.GetLanguageData(116) + ")";
    return text;
}

// ---------------------------------------------------------------- sprites, frames and stars

std::string DataBaseScript::Get_Sprite_Name_Eq(int kind, int key) const {
    const DataTableManager& t = rules::Tables();
    // Tested before the key, so a material gets its "m" name even for key 0.
    if (kind == EqType::None) return "m" + std::to_string(key);  // a material
    // Keys of 0 or less skip the special icons, and with them the table lookups, and take the
    // general kind and key name at the end.
    if (key > 0) {
        // Charms share one icon per rarity, with a second set for the second page.
        if (kind == EqType::Charm) return "e_8_" + std::to_string(t.refBook[key].E_RARE) + (key > 100 ? "_2" : "");
        if (kind == EqType::Tb) return "e_12_" + std::to_string(t.refTB[key].ITEM_RARE);
        if (kind == EqType::Pet) return "z" + std::to_string(key);
    }
    return "e_" + std::to_string(kind) + "_" + std::to_string(key);
}

// The second argument has no effect on the name.
std::string DataBaseScript::Get_Sprite_Name_Potion(int potion, int) const { return "Icon_p_" + std::to_string(potion); }

std::string DataBaseScript::Get_Sprite_Name_by_Buy_Type(int buy_type, int index) const {
    switch (buy_type) {
        case BuyType::Material_Icon: case BuyType::Material: return "m" + std::to_string(index);
        case BuyType::Gold: return "Icon_gold";
        case BuyType::Gem: return "Icon_gem";
        case BuyType::Ruby: return "Icon_ruby";
        case BuyType::BCoin: return "Icon_bcoin";
        case BuyType::Black_Gem: return "Icon_blackgem";
        case BuyType::Green_Gem: return "Icon_greengem";
        case BuyType::Egg: return "Icon_egg";
        case BuyType::Soul: return "Icon_soul";
        case BuyType::Skin_Material: return Get_Sprite_Name_Eq(EqType::Skin, index);
        // Shares its picture with material 81, whatever index is passed.
        case BuyType::Magic_Coin: return "m81";
        case BuyType::Potion: return Get_Sprite_Name_Potion(index, 0);
        default: return "";
    }
}

// The index matters only for materials, whose colour follows their rarity; other types have a
// fixed colour. Types with a sprite but no case here, such as potions, get white.
eh::Color DataBaseScript::Get_Rare_Color_by_Buy_Type(int buy_type, int index) const {
    switch (buy_type) {
        case BuyType::Material_Icon: case BuyType::Material: return Get_Color_Star(Get_Rare_Material(index));
        case BuyType::Gold: return kYellow;
        case BuyType::Gem: case BuyType::Soul: return kCyan;
        case BuyType::Ruby: return kRed;
        case BuyType::BCoin: case BuyType::Black_Gem: case BuyType::Green_Gem: case BuyType::Egg: return kMagenta;
        default: return kWhite;
    }
}

// Groups the types as the colour lookup does, except that gold has its own colour but falls to the
// default single star.
int DataBaseScript::Get_Star_by_Buy_Type(int buy_type, int index) const {
    switch (buy_type) {
        case BuyType::Material_Icon: case BuyType::Material: return Get_Rare_Material(index);
        case BuyType::Gem: case BuyType::Soul: return 3;
        case BuyType::Ruby: return 4;
        case BuyType::BCoin: case BuyType::Black_Gem: case BuyType::Green_Gem: case BuyType::Egg: return 5;
        default: return 1;
    }
}

int DataBaseScript::Get_Rare_Material(int material) const {
    // Keys below 2 all read row 1, so 0 or a negative key gives that row's rarity.
    return rules::Tables().refMaterial[material < 2 ? 1 : material].ITEM_RARE;
}

eh::Color DataBaseScript::Get_Color_Material(int material) const { return Get_Color_Star(Get_Rare_Material(material)); }

// ---------------------------------------------------------------- damage spread

int DataBaseScript::Damage_Random(int damage) const {
    // The spread holds for hits of every size; both ends are single-precision products,
    // truncated and held within the int range.
    const int lo = rules::Float_To_Int(0.8f * static_cast<float>(damage));
    // A hit of 100 spreads over 80 to 110. Near the top of the int range the upper end stops at
    // the int maximum instead of overflowing.
    const int hi = rules::Float_To_Int(1.1f * static_cast<float>(damage));
    // Negative damage turns the ends round: -10 gives -8 and -11. Swapping them hands the roll its
    // lower end first.
    const int result = lo <= hi ? eh::Random::RangeInclusive(lo, hi) : eh::Random::RangeInclusive(hi, lo);
    // A hit never drops below 1: damage 1 spreads over 0 to 1, and a roll of 0 is raised.
    return result < 2 ? 1 : result;
}
