// The shipped tables: they load, their columns match the row records, every id and key they
// name exists, the item tables keep their rarity layout, the caps in caps.json match the
// row counts, and nothing a rule divides by is negative.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/tables/DataTableManager.h"
#include "platform/engine/engine.h"

namespace {

// Reads in binary mode so that line ends arrive unchanged and the carriage return check below can
// see them. A file that can't be opened gives an empty string, not an error, so callers have to
// notice that themselves.
std::string read_file(const std::string& relative) {
    std::ifstream in(std::string(EH_SOURCE_ASSET_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Keeps empty pieces: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece. A
// separator at the very end adds an empty last piece, which is why a final line break would count
// as one more row.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (true) {
        const size_t end = text.find(sep, pos);
        out.push_back(text.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        if (end == std::string::npos) return out;
        pos = end + 1;
    }
}

// The shipped tables, loaded once for the whole suite.
class ShippedContent : public ::testing::Test {
protected:
    // The asset root has to be set before the settings are read, and the settings applied before
    // the tables are loaded; Initialize is skipped when applying them fails. The outcome is stored
    // rather than asserted, so the first test can report it together with the error text.
    static void SetUpTestSuite() {
        eh::Assets::set_root(EH_SOURCE_ASSET_DIR);
        settings_ = new nlohmann::json(eh::Assets::read_json(DataTableManager::kDefaultSettingsFile));
        caps_ = new nlohmann::json(nlohmann::json::parse(read_file("tables/caps.json")));
        tables_ = new DataTableManager();
        std::string error;
        settings_ok_ = tables_->Apply_Settings(*settings_, error);
        settings_error_ = new std::string(error);
        loaded_ = settings_ok_ && tables_->Initialize();
    }
    static void TearDownTestSuite() {
        delete tables_;
        delete settings_;
        delete caps_;
        delete settings_error_;
    }

    static const DataTableManager& T() { return *tables_; }
    // The arrays in caps.json are indexed directly by kind or mode, with no shift. Kinds start at
    // 1, while mode 0 of the stage caps stands for the chapters.
    static int eq_cap(int kind) { return (*caps_)["MAX_INDEX_EQ"][kind].get<int>(); }
    static int stage_cap(int mode) { return (*caps_)["MAX_DUNGEON_STAGE"][mode].get<int>(); }
    static int cap(const char* key) { return (*caps_)[key].get<int>(); }

    // The row count of an item kind's table.
    static size_t kind_rows(int kind) {
        const DataTableManager& t = T();
        switch (kind) {
            case 1: return t.refWeapon.size();
            case 2: return t.refShield.size();
            case 3: return t.refHelmet.size();
            case 4: return t.refArmor.size();
            case 5: return t.refRing.size();
            case 6: return t.refBelt.size();
            case 7: return t.refShoes.size();
            case 8: return t.refBook.size();
            case 9: return t.ref9Necklace.size();
            case 10: return t.refSkin.size();
            case 11: return t.ref11Artipact.size();
            case 12: return t.refTB.size();
            case 13: return t.refSwordsoul.size();
            case 14: return t.ref14Pet.size();
            case 15: return t.ref15Wing.size();
            case 16: return t.ref16Advanturer.size();
            case 17: return t.ref17SwordSoul.size();
            case 18: return t.ref18Rune.size();
            default: return 0;
        }
    }
    // Uses the same kind numbers as kind_rows, so a new kind has to be added to both. An unknown
    // kind answers false, which makes a row that names a bad kind fail its check like a row that
    // names a missing key.
    static bool kind_has(int kind, int key) {
        const DataTableManager& t = T();
        switch (kind) {
            case 1: return t.refWeapon.contains(key);
            case 2: return t.refShield.contains(key);
            case 3: return t.refHelmet.contains(key);
            case 4: return t.refArmor.contains(key);
            case 5: return t.refRing.contains(key);
            case 6: return t.refBelt.contains(key);
            case 7: return t.refShoes.contains(key);
            case 8: return t.refBook.contains(key);
            case 9: return t.ref9Necklace.contains(key);
            case 10: return t.refSkin.contains(key);
            case 11: return t.ref11Artipact.contains(key);
            case 12: return t.refTB.contains(key);
            case 13: return t.refSwordsoul.contains(key);
            case 14: return t.ref14Pet.contains(key);
            case 15: return t.ref15Wing.contains(key);
            case 16: return t.ref16Advanturer.contains(key);
            case 17: return t.ref17SwordSoul.contains(key);
            case 18: return t.ref18Rune.contains(key);
            default: return false;
        }
    }
    // The rarity of key `key` of a 36-row kind.
    static int worn_rarity(int kind, int key) {
        // The key must exist, because the result of find is used without a null check. Kinds
        // without a case here give 0, which is no valid rarity in the grouping test.
        const DataTableManager& t = T();
        switch (kind) {
            case 1: return t.refWeapon.find(key)->WP_RARE;
            case 2: return t.refShield.find(key)->E_RARE;
            case 3: return t.refHelmet.find(key)->E_RARE;
            case 4: return t.refArmor.find(key)->E_RARE;
            case 5: return t.refRing.find(key)->E_RARE;
            case 6: return t.refBelt.find(key)->E_RARE;
            case 7: return t.refShoes.find(key)->E_RARE;
            case 9: return t.ref9Necklace.find(key)->E_RARE;
            default: return 0;
        }
    }

    // The framework builds a new fixture object for every test, so the loaded data is static to
    // outlive them. SetUpTestSuite creates these objects and TearDownTestSuite deletes them; the
    // tests only read them.
    static nlohmann::json* settings_;
    static nlohmann::json* caps_;
    static DataTableManager* tables_;
    static std::string* settings_error_;
    static bool settings_ok_;
    static bool loaded_;
};

nlohmann::json* ShippedContent::settings_ = nullptr;
nlohmann::json* ShippedContent::caps_ = nullptr;
DataTableManager* ShippedContent::tables_ = nullptr;
std::string* ShippedContent::settings_error_ = nullptr;
bool ShippedContent::settings_ok_ = false;
bool ShippedContent::loaded_ = false;

// The file's format, and its header and every row against the record's columns.
template <class Record>
void expect_file_matches_record(const std::string& table, const std::string& file) {
    // Adds the table's name to each failure below, since one test runs this for all the tables.
    SCOPED_TRACE(table);
    const std::string text = read_file(file);
    ASSERT_FALSE(text.empty()) << file;
    // A mark here would stick to the first header cell, a carriage return to the last cell of its
    // line, and a final line break would look like an extra row with one empty cell. Reading the
    // last character is possible because the text was just asserted not to be empty.
    EXPECT_NE(text.compare(0, 3, "\xEF\xBB\xBF"), 0) << "byte-order mark";
    EXPECT_EQ(text.find('\r'), std::string::npos) << "carriage return";
    EXPECT_NE(text.back(), '\n') << "line break after the last row";

    // The expected header is KEY followed by the record's column names. The comparison is exact,
    // so a renamed, missing or reordered column fails.
    std::vector<std::string> header = {"KEY"};
    for (const auto& c : Record::columns()) header.emplace_back(c.name);
    const std::vector<std::string> lines = split(text, '\n');
    EXPECT_EQ(split(lines[0], ','), header);
    // Starts at 1 to pass over the header. The split knows no quoting, so a comma inside a cell
    // would show up as one column too many. The message adds 1 because lines in a file are counted
    // from 1.
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(split(lines[i], ',').size(), header.size()) << "line " << i + 1 << ": " << lines[i];
}

TEST_F(ShippedContent, EveryTableLoadsAndEveryRowHasItsRecordsColumns) {
    // Asserted, since comparing row counts makes no sense for tables that didn't load.
    ASSERT_TRUE(settings_ok_) << *settings_error_;
    ASSERT_TRUE(loaded_) << (T().load_error ? T().load_error->message() : "");
    EXPECT_FALSE(T().load_error.has_value());
// Expanded once for each table in EH_DATA_TABLES, so a table added to that list is checked without
// a change here. The settings give the file's path under the first argument's name. One line is
// taken off for the header: a file of 37 lines must load as 36 rows, and a row lost while loading
// shows as a difference.
#define EH_CHECK_FILE(text, map, record, suffix)                                          \
    EXPECT_EQ(T().map.size(), split(read_file((*settings_)[#text].get<std::string>()), '\n').size() - 1); \
    expect_file_matches_record<record>(#map, (*settings_)[#text].get<std::string>());
    EH_DATA_TABLES(EH_CHECK_FILE)
#undef EH_CHECK_FILE
}

// Every text row holds ten texts, and the Asian and Cyrillic columns are translations.
template <class Row>
void expect_translated(const tables::Table<Row>& table, int id) {
    const Row* row = table.find(id);
    ASSERT_NE(row, nullptr) << table.name() << " lacks id " << id;
    const std::string columns[] = {row->EN,    row->KO,    row->JP,    row->CN,    row->LANG5,
                                   row->LANG6, row->LANG7, row->LANG8, row->LANG9, row->LANG10};
    for (const std::string& c : columns) EXPECT_FALSE(c.empty()) << table.name() << " id " << id;
    // Only these five columns must differ from the English text. LANG6 to LANG9 just have to be
    // filled, so a word spelled as in English may stand there.
    for (const std::string& c : {row->KO, row->JP, row->CN, row->LANG5, row->LANG10})
        EXPECT_NE(c, row->EN) << table.name() << " id " << id << " is not translated";
}

TEST_F(ShippedContent, TextTablesHoldTenTranslatedColumnsAndEveryFixedIdExists) {
    for (int32_t id : T().refLanguage.keys()) expect_translated(T().refLanguage, id);
    for (int32_t id : T().refInforText.keys()) expect_translated(T().refInforText, id);

    // Each line is a table word, a space and an id: "language 12" asks for id 12 in refLanguage,
    // and "name 12" for the same id in refInforText.
    const std::vector<std::string> lines = split(read_file("tables/text_ids.txt"), '\n');
    size_t listed = 0;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        const size_t space = line.find(' ');
        ASSERT_NE(space, std::string::npos) << line;
        const std::string which = line.substr(0, space);
        // std::stoi throws when no number follows the space, which fails the test.
        const int id = std::stoi(line.substr(space + 1));
        ASSERT_TRUE(which == "language" || which == "name") << line;
        if (which == "language")
            EXPECT_TRUE(T().refLanguage.contains(id)) << line;
        else
            EXPECT_TRUE(T().refInforText.contains(id)) << line;
        ++listed;
    }
    // Without this, an empty or unreadable list would pass, as the loop would have checked
    // nothing.
    EXPECT_GT(listed, 100u);
}

TEST_F(ShippedContent, EveryNameIdOfATableRowResolves) {
    std::vector<std::pair<std::string, int>> ids;
    // Collects one id field from every row of a table, along with the table's name and the row's
    // key for the failure message. The keys come from the table itself, so find has a row for
    // each. Nothing is checked until all ids are gathered, and then one loop tests them against
    // refInforText.
    auto take = [&](const auto& table, auto member) {
        for (int32_t key : table.keys()) ids.emplace_back(std::string(table.name()) + " " + std::to_string(key),
                                                          table.find(key)->*member);
    };
    const DataTableManager& t = T();
    take(t.refWeapon, &RefWeapon::WP_NAME_INT);
    take(t.refShield, &Ref2Shield::E_NAME);
    take(t.refHelmet, &Ref3Helmet::E_NAME);
    take(t.refArmor, &Ref4Armor::E_NAME);
    take(t.refRing, &Ref5Ring::E_NAME);
    take(t.refBelt, &Ref6Belt::E_NAME);
    take(t.refShoes, &Ref7Shoes::E_NAME);
    take(t.refBook, &Ref8Book::E_NAME);
    take(t.ref9Necklace, &Ref9Necklace::E_NAME);
    take(t.refSkin, &RefSkin::S_NAME);
    take(t.ref11Artipact, &Ref11Artipact::ITEM_NAME_INT);
    take(t.refTB, &RefTB::ITEM_NAME_INT);
    take(t.refSwordsoul, &RefSwordsoul::ITEM_NAME_INT);
    take(t.ref14Pet, &Ref14Pet::S_NAME);
    take(t.ref15Wing, &Ref15Wing::E_NAME);
    take(t.ref16Advanturer, &Ref16Advanturer::S_NAME);
    take(t.ref17SwordSoul, &Ref17SwordSoul::S_NAME);
    take(t.ref18Rune, &Ref18Rune::S_NAME);
    take(t.refWeapon_sp, &RefWeapon_sp::S_TEXT_NAME);
    take(t.refWeapon_sp, &RefWeapon_sp::S_TEXT_INFOR);
    take(t.refEq_sp, &RefEq_sp::S_TEXT_NAME);
    take(t.refMonCollect, &RefMonCollect::S_SCO_NAME_INT);
    take(t.refEqCollect, &RefEqCollect::S_SCO_NAME_INT);
    take(t.refEq2Collect, &RefEq2Collect::S_SCO_NAME_INT);
    take(t.refMatCollect, &RefMatCollect::S_SCO_NAME_INT);
    take(t.refMaterial, &RefMaterial::ITEM_NAME_INT);
    take(t.refFastquest, &RefFastquest::Q_NAME);
    take(t.refStage, &RefStage::INT_NAME);
    // The suffix is the one optional name here: 0 means none and is passed over. In the fields
    // taken above, a 0 counts as an id and has to resolve.
    for (int32_t key : t.refWeapon_sp.keys())
        if (int back = t.refWeapon_sp.find(key)->S_TEXT_NAME_Back; back != 0)
            ids.emplace_back("Weapon_sp suffix " + std::to_string(key), back);
    for (const auto& [where, id] : ids) EXPECT_TRUE(t.refInforText.contains(id)) << where << " names " << id;
    // Guards against a pass in which the tables were empty and hardly any id was looked up.
    EXPECT_GT(ids.size(), 1000u);
}

TEST_F(ShippedContent, EveryMaterialAndItemKeyThatATableNamesExists) {
    const DataTableManager& t = T();
    // Gathers each material key with the place that names it; the single loop further down looks
    // them all up in refMaterial. Apart from the material collection's slots, 0 gets no exemption,
    // so a recipe, offer or stage has to name a real material.
    std::vector<std::pair<std::string, int>> mats;
    for (int32_t k : t.refSkin.keys()) {
        const RefSkin& r = *t.refSkin.find(k);
        mats.insert(mats.end(), {{"skin", r.S_CRAFT_MAT1_INDEX}, {"skin", r.S_CRAFT_MAT2_INDEX}});
    }
    for (int32_t k : t.ref17SwordSoul.keys()) {
        const Ref17SwordSoul& r = *t.ref17SwordSoul.find(k);
        mats.insert(mats.end(), {{"sword soul", r.MAT1_INDEX}, {"sword soul", r.MAT2_INDEX}});
    }
    for (int32_t k : t.ref18Rune.keys()) {
        const Ref18Rune& r = *t.ref18Rune.find(k);
        mats.insert(mats.end(), {{"rune", r.MAT1_INDEX}, {"rune", r.MAT2_INDEX}});
    }
    for (int32_t k : t.refMaterial.keys()) mats.emplace_back("material recipe", t.refMaterial.find(k)->ITEM_CRAFT_INDEX);
    for (int32_t k : t.refMonCollect.keys()) mats.emplace_back("monster collection", t.refMonCollect.find(k)->S_SCO_MAT_INDEX);
    for (int32_t k : t.refMatCollect.keys()) {
        const RefMatCollect& r = *t.refMatCollect.find(k);
        // A collection may use fewer than five materials, and an unused slot holds 0.
        for (int m : {r.S_SCO_M1_INDEX, r.S_SCO_M2_INDEX, r.S_SCO_M3_INDEX, r.S_SCO_M4_INDEX, r.S_SCO_M5_INDEX})
            if (m != 0) mats.emplace_back("material collection", m);
    }
    for (int32_t k : t.refMagicshop.keys()) {
        const RefMagicshop& r = *t.refMagicshop.find(k);
        EXPECT_TRUE(r.ITEM_TYPE == 0 || r.ITEM_TYPE == 9) << "offer " << k << " grants nothing";
        mats.emplace_back("magic shop", r.ITEM_INDEX);
        EXPECT_TRUE(std::set<int>({1, 2, 3, 4, 81}).count(r.ITEM_BUY_TYPE)) << "offer " << k;
    }
    for (int32_t k : t.refStage.keys()) {
        mats.emplace_back("chapter", t.refStage.find(k)->MATERIAL_INDEX);
        mats.emplace_back("chapter", t.refStage.find(k)->MATERIAL_2_INDEX);
        // A chapter names only a kind of equipment, not a key, so key 1 stands in to show that the
        // kind exists and has rows.
        EXPECT_TRUE(kind_has(t.refStage.find(k)->Drop_Eq_Type, 1)) << "chapter " << k;
    }
    // Mode 5 is left out here and in the other loops over modes in this file. Unlike a chapter, a
    // stage names both kind and key for its two drops, so the exact item must exist.
    for (int mode : {1, 2, 3, 4, 6, 7, 8}) {
        const auto& table = *t.Get_Stage_Mode_Table(mode);
        for (int32_t s : table.keys()) {
            const RefStage_Mode& r = *table.find(s);
            mats.emplace_back("mode " + std::to_string(mode), r.MATERIAL_INDEX);
            EXPECT_TRUE(kind_has(r.DROP_EQ_1_TYPE, r.DROP_EQ_1_INDEX)) << "mode " << mode << " stage " << s;
            EXPECT_TRUE(kind_has(r.DROP_EQ_2_TYPE, r.DROP_EQ_2_INDEX)) << "mode " << mode << " stage " << s;
        }
    }
    // The floor of the relic tower is the artifact it drops; the trial's grade the adventurer.
    for (int s = 1; s <= stage_cap(6); ++s) EXPECT_TRUE(t.ref11Artipact.contains(s)) << "floor " << s;
    for (int s = 1; s <= stage_cap(8); ++s) EXPECT_TRUE(t.ref16Advanturer.contains(s)) << "grade " << s;
    for (const auto& [where, m] : mats) EXPECT_TRUE(t.refMaterial.contains(m)) << where << " names material " << m;

    for (int32_t k : t.refEqCollect.keys()) {
        const RefEqCollect& r = *t.refEqCollect.find(k);
        // The four slots have fixed kinds: weapon, shield, ring and necklace. The second
        // collection below takes helmet, armour, belt and shoes, so a key moved between the two
        // tables would point at another kind of item.
        EXPECT_TRUE(kind_has(1, r.S_SCO_EQ1_INDEX) && kind_has(2, r.S_SCO_EQ2_INDEX) &&
                    kind_has(5, r.S_SCO_EQ3_INDEX) && kind_has(9, r.S_SCO_EQ4_INDEX))
            << "equipment collection " << k;
    }
    for (int32_t k : t.refEq2Collect.keys()) {
        const RefEq2Collect& r = *t.refEq2Collect.find(k);
        EXPECT_TRUE(kind_has(3, r.S_SCO_EQ1_INDEX) && kind_has(4, r.S_SCO_EQ2_INDEX) &&
                    kind_has(6, r.S_SCO_EQ3_INDEX) && kind_has(7, r.S_SCO_EQ4_INDEX))
            << "second equipment collection " << k;
    }
    // Monster collection entry n unlocks pet n.
    for (int32_t k : t.refMonCollect.keys()) EXPECT_TRUE(t.ref14Pet.contains(k)) << "pet " << k;
}

TEST_F(ShippedContent, CapsMatchTheRowCountsAndEveryKeyUpToACapExists) {
    // The count and the key check work together: n rows that include every key from 1 to n leave
    // no room for a gap or a stray key. Rows keyed 1, 2 and 4 under a cap of 3 have the right
    // count but fail at key 3.
    for (int kind = 1; kind <= 18; ++kind) {
        EXPECT_EQ(static_cast<size_t>(eq_cap(kind)), kind_rows(kind)) << "kind " << kind;
        for (int key = 1; key <= eq_cap(kind); ++key) EXPECT_TRUE(kind_has(kind, key)) << "kind " << kind << " key " << key;
    }
    const DataTableManager& t = T();
    // The same rule for tables outside the item kinds: exactly n rows, keyed 1 to n without gaps.
    auto keyed_1_to_n = [](const auto& table, int n) {
        EXPECT_EQ(table.size(), static_cast<size_t>(n)) << table.name();
        for (int k = 1; k <= n; ++k) EXPECT_TRUE(table.contains(k)) << table.name() << " key " << k;
    };
    keyed_1_to_n(t.refStage, stage_cap(0));
    for (int mode : {1, 2, 3, 4, 6, 7, 8}) keyed_1_to_n(*t.Get_Stage_Mode_Table(mode), stage_cap(mode));
    keyed_1_to_n(t.refMonCollect, cap("MAX_MONCL_INDEX"));
    keyed_1_to_n(t.refEqCollect, cap("MAX_EQCL_INDEX"));
    keyed_1_to_n(t.refEq2Collect, cap("MAX_EQCL2_INDEX"));
    keyed_1_to_n(t.refMatCollect, cap("MAX_MATCL_INDEX"));
    keyed_1_to_n(t.refWeapon_sp, cap("MAX_INDEX_WEAPON_SP"));
    keyed_1_to_n(t.refEq_sp, cap("MAX_INDEX_EQUIPMENT_SP"));
    keyed_1_to_n(t.refFastquest, cap("MAX_INDEX_QUEST"));
    // The material count is written here as a number rather than read from caps.json, so adding a
    // material means changing this line too.
    keyed_1_to_n(t.refMaterial, 95);

    // The minimums the rules rely on.
    EXPECT_EQ(cap("MAX_MONCL_INDEX"), 100);
    EXPECT_EQ(cap("MAX_EQCL_INDEX"), 25);
    EXPECT_EQ(cap("MAX_EQCL2_INDEX"), 25);
    EXPECT_EQ(cap("MAX_MATCL_INDEX"), 32);
    EXPECT_EQ(cap("MAX_INDEX_WEAPON_SP"), 28);
    EXPECT_EQ(cap("MAX_INDEX_EQUIPMENT_SP"), 28);
    EXPECT_EQ(cap("MAX_INDEX_QUEST"), 99);
    EXPECT_EQ(eq_cap(12), 19);
    EXPECT_EQ(eq_cap(13), 19);
    EXPECT_EQ(eq_cap(16), 33);
    // Each floor of mode 6 drops the artifact with the floor's own number, so there must be at
    // least as many artifacts as floors.
    EXPECT_GE(eq_cap(11), stage_cap(6));
    EXPECT_GE(eq_cap(8), 101);  // charms on both pages
    EXPECT_EQ(stage_cap(0), 100);
    // Each language has to be switched on in both files, the caps and the table settings; turning
    // one off in either fails.
    for (const char* lang : {"EN", "KR", "JP", "CN", "LANG_5", "LANG_6", "LANG_7", "LANG_8", "LANG_9", "LANG_10"}) {
        EXPECT_TRUE((*caps_)[lang].get<bool>()) << lang;
        EXPECT_TRUE((*settings_)[lang].get<bool>()) << lang;
    }
}

TEST_F(ShippedContent, ItemTablesAreGroupedInSixesByRarity) {
    const DataTableManager& t = T();
    for (int kind : {1, 2, 3, 4, 5, 6, 7, 9}) {
        // Asserted because worn_rarity needs a row for each key that the loop below asks for.
        ASSERT_EQ(kind_rows(kind), 36u) << "kind " << kind;
        // Integer division puts six keys in each group: key 6 gives 5 / 6 + 1 = 1, key 7 gives 6 /
        // 6 + 1 = 2, and key 36 gives 35 / 6 + 1 = 6.
        for (int key = 1; key <= 36; ++key)
            EXPECT_EQ(worn_rarity(kind, key), (key - 1) / 6 + 1) << "kind " << kind << " key " << key;
    }
    // The sword's grade label names the grade of every worn kind too: one distinct label per key.
    std::set<std::string> labels;
    // A set drops repeats, so 36 entries from 36 rows means that no two labels are equal. The
    // empty label is ruled out separately, since one empty label would still be distinct.
    for (int key = 1; key <= 36; ++key) labels.insert(t.refWeapon.find(key)->WP_ETC);
    EXPECT_EQ(labels.size(), 36u);
    EXPECT_EQ(labels.count(""), 0u);

    std::set<int> rune_rarities;
    // Comparing whole sets catches both a rarity without any rune and a rune with a rarity outside
    // 1 to 6.
    for (int32_t k : t.ref18Rune.keys()) rune_rarities.insert(t.ref18Rune.find(k)->S_STAR);
    EXPECT_EQ(rune_rarities, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(t.refSkin.contains(1));
    EXPECT_FALSE(t.ref14Pet.empty());
    EXPECT_FALSE(t.ref15Wing.empty());
    EXPECT_FALSE(t.ref17SwordSoul.empty());
}

TEST_F(ShippedContent, OptionDrawsFindEnoughKeysAtEveryRarity) {
    const DataTableManager& t = T();
    // Weapon options: a second slot draws an any-class key other than the first; three
    // passives of a weapon draw keys of its class or any class, all different.
    std::set<int> classes;
    for (int32_t k : t.refWeapon.keys()) {
        const int type = t.refWeapon.find(k)->WP_W_TYPE;
        // Folds the ten weapon types into two classes, 1 to 7 and 8 to 10. Any other type becomes
        // 0, which the check after the loop rejects, because 0 in an option's S_TYPE means any
        // class.
        classes.insert(type >= 1 && type <= 7 ? 1 : (type >= 8 && type <= 10 ? 2 : 0));
    }
    EXPECT_EQ(classes.count(0), 0u) << "a weapon type outside 1..10";
    for (int rarity = 1; rarity <= 5; ++rarity) {
        int any = 0;
        std::map<int, int> eligible;
        for (int32_t k : t.refWeapon_sp.keys()) {
            const RefWeapon_sp& r = *t.refWeapon_sp.find(k);
            // Stands before the rarity filter, so it also covers options whose rarity is outside 1
            // to 5. Such a row is then checked once in each of the five passes.
            EXPECT_GE(r.S_MAX, 1) << "weapon option " << k;
            if (r.S_RARE != rarity) continue;
            if (r.S_TYPE == 0) ++any;
            // An any-class option counts for both classes, one with a class only for its own. With
            // two any-class options and one of class 1, class 1 has 3 to draw from, but class 2
            // has 2 and fails below.
            for (int c : classes)
                if (r.S_TYPE == 0 || r.S_TYPE == c) ++eligible[c];
        }
        // Two are needed because the first slot may already hold one any-class key, and the second
        // must still find a different one.
        EXPECT_GE(any, 2) << "rarity " << rarity;
        for (int c : classes) EXPECT_GE(eligible[c], 3) << "class " << c << " rarity " << rarity;
    }
    // Armour options: keys 1..26 are the bonus indices the draws ask for; 27 and 28 stay out.
    for (int rarity = 1; rarity <= 5; ++rarity) {
        int drawable = 0;
        // Only options with S_TYPE 0 count as drawable, and two of them at a rarity allow two
        // different draws.
        for (int k = 1; k <= 26; ++k)
            if (t.refEq_sp.find(k)->S_TYPE == 0 && t.refEq_sp.find(k)->S_RARE == rarity) ++drawable;
        EXPECT_GE(drawable, 2) << "rarity " << rarity;
    }
    // A type other than 0 is what keeps these two keys out of the draws.
    for (int k : {27, 28}) EXPECT_NE(t.refEq_sp.find(k)->S_TYPE, 0) << "armour option " << k;
}

TEST_F(ShippedContent, NothingARuleDividesByIsNegative) {
    const DataTableManager& t = T();
    for (int32_t k : t.refShield.keys()) {
        const Ref2Shield& r = *t.refShield.find(k);
        // Zero is allowed for these stats; only a negative value fails. The counts and times
        // checked further down have to be above zero.
        EXPECT_TRUE(r.E_DEF >= 0 && r.E_DEF_by_Lv >= 0 && r.E_BLOCK >= 0) << "shield " << k;
    }
    for (int32_t k : t.refBook.keys()) EXPECT_GE(t.refBook.find(k)->E_DEF, 0) << "charm " << k;
    for (int32_t k : t.refTB.keys()) EXPECT_GE(t.refTB.find(k)->ITME_DEF, 0) << "totem " << k;
    for (int32_t k : t.refEq_sp.keys()) {
        const RefEq_sp& r = *t.refEq_sp.find(k);
        EXPECT_TRUE(r.S_VALUE >= 0 && r.S_VALUE_LVUP >= 0) << "armour option " << k;
    }
    for (int32_t k : t.refMonCollect.keys()) {
        const RefMonCollect& r = *t.refMonCollect.find(k);
        EXPECT_TRUE(r.S_SCO_MON_NUM > 0 && r.S_SCO_MAT_NUM > 0) << "monster collection " << k;
    }
    for (int32_t k : t.refMatCollect.keys()) {
        const RefMatCollect& r = *t.refMatCollect.find(k);
        const int idx[] = {r.S_SCO_M1_INDEX, r.S_SCO_M2_INDEX, r.S_SCO_M3_INDEX, r.S_SCO_M4_INDEX, r.S_SCO_M5_INDEX};
        const int num[] = {r.S_SCO_M1_NUM, r.S_SCO_M2_NUM, r.S_SCO_M3_NUM, r.S_SCO_M4_NUM, r.S_SCO_M5_NUM};
        // An unused slot must have both index and number at 0, and a used one a number above 0.
        // Index 7 with number 0 fails, and so does index 0 with number 5.
        for (int s = 0; s < 5; ++s) EXPECT_TRUE(idx[s] == 0 ? num[s] == 0 : num[s] > 0) << "material collection " << k;
        EXPECT_GT(r.S_SCO_MAX_LV, 0) << "material collection " << k;
    }
    for (int32_t k : t.ref17SwordSoul.keys()) EXPECT_GT(t.ref17SwordSoul.find(k)->S_COLDTIME, 0) << "sword soul " << k;
    for (int32_t k : t.refMaterial.keys()) {
        const RefMaterial& r = *t.refMaterial.find(k);
        // The amounts must be positive, but a recipe may cost no gold.
        EXPECT_TRUE(r.ITEM_CRAFT_NUMB > 0 && r.ITEM_CRAFT_NEXT_NUMB > 0 && r.ITEM_CRAFT_GOLD >= 0) << "material " << k;
    }
    for (int32_t k : t.refFastquest.keys()) {
        const RefFastquest& r = *t.refFastquest.find(k);
        EXPECT_GT(r.Q_QUEST_VALUE, 0) << "quick quest " << k;
        EXPECT_TRUE(r.Q_REWARD_TYPE_1 == 1 || r.Q_REWARD_TYPE_1 == 2) << "quick quest " << k;
    }
    for (int32_t k : t.refStage.keys()) {
        const RefStage& r = *t.refStage.find(k);
        EXPECT_GT(r.KILL_ENEMY, 0) << "chapter " << k;
        // The value stays below 100, and a negative one is refused as well.
        EXPECT_TRUE(r.AntiMagic >= 0 && r.AntiMagic <= 99) << "chapter " << k;
        // A chapter's boss is never below its normal monsters, and LV_UP may be 0 but can't lower
        // the level.
        EXPECT_TRUE(r.LV_UP >= 0 && r.NORMAL_LV >= 0 && r.BOSS_LV >= r.NORMAL_LV) << "chapter " << k;
    }
}

TEST_F(ShippedContent, MonsterLevelsStartLowAndRiseWithDepth) {
    const DataTableManager& t = T();
    // A new hero meets monsters near their template strength in chapter 1 and on stage 1.
    const RefStage& first = *t.refStage.find(1);
    // The first chapter's deepest boss level is taken as BOSS_LV plus ten steps of LV_UP: a base
    // of 8 with a step of 1 gives 18, which is within 20.
    EXPECT_LE(first.BOSS_LV + 10 * first.LV_UP, 20);
    EXPECT_LE(t.refStage_Mode_1.find(1)->STAGE_LV, first.NORMAL_LV + 10 * first.LV_UP);
    // Each chapter starts deeper than the one before; it may start a few levels below the
    // end of the last, since its monsters are of the next tier.
    for (int c = 2; c <= stage_cap(0); ++c) {
        // Chapter c is compared with c - 1, so the loop begins at 2. Both rows must exist, which
        // the caps test checks for every key up to the cap.
        const RefStage& before = *t.refStage.find(c - 1);
        const RefStage& now = *t.refStage.find(c);
        // With a chapter before at level 10 and a step of 2, this one must start above 10 + 4 x 2
        // = 18. It must also end no lower than 10 + 10 x 2 = 30: a start of 19 passes with a step
        // of 2 (39) but fails with a step of 1 (29).
        EXPECT_GT(now.NORMAL_LV, before.NORMAL_LV + 4 * before.LV_UP) << "chapter " << c;
        EXPECT_GE(now.NORMAL_LV + 10 * now.LV_UP, before.NORMAL_LV + 10 * before.LV_UP) << "chapter " << c;
    }
    for (int mode : {1, 2, 3, 4, 6, 7, 8}) {
        const auto& table = *t.Get_Stage_Mode_Table(mode);
        // The rise is strict, so two neighbouring stages with the same level fail. A mode with a
        // single stage has nothing to compare.
        for (int s = 2; s <= stage_cap(mode); ++s)
            EXPECT_GT(table.find(s)->STAGE_LV, table.find(s - 1)->STAGE_LV) << "mode " << mode << " stage " << s;
    }
}

}  // namespace
