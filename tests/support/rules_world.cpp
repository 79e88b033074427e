#include "support/rules_world.h"

#include "platform/engine/engine.h"

namespace test_support {

namespace {
struct Shipped {
    DataTableManager tables;
    nlohmann::json caps;
    Shipped() {
        const std::string old_root = eh::Assets::root();
        eh::Assets::set_root(EH_SOURCE_ASSET_DIR);
        std::string error;
        EXPECT_TRUE(tables.Apply_Settings(eh::Assets::read_json(DataTableManager::kDefaultSettingsFile), error))
            << error;
        EXPECT_TRUE(tables.Initialize()) << (tables.load_error ? tables.load_error->message() : "");
        caps = eh::Assets::read_json(DataBaseScript::kCapsFile);
        eh::Assets::set_root(old_root);
    }
};
Shipped& shipped() {
    static Shipped* s = new Shipped();  // kept to the end of the run
    return *s;
}
}  // namespace

DataTableManager& shipped_tables() { return shipped().tables; }
const nlohmann::json& shipped_caps() { return shipped().caps; }

void RulesOnTablesInCode::SetUp() {
    world_.script_random();
    eh::Prefs::SetInt("Language", 0);
    // The save-record owner appears on first use, as in a scene without one.
    ASSERT_NE(DataManager::Instance(), nullptr);
    old_tables_ = DataTableManager::Instance.get();
    DataTableManager::Instance = &t;
    DataBaseScript::instance = &db;
    Event_Main::instance = &events;
    rec() = GameData{};
    // Texts read "L<id>" and names "N<id>", so a test sees which id a rule used.
    for (int id = 1; id <= 1100; ++id) {
        t.refLanguage.add(id, {.EN = "L" + std::to_string(id)});
        t.refInforText.add(id, {.EN = "N" + std::to_string(id)});
    }
    // The worn key 1 of every kind a new record wears must have a row.
    t.refWeapon.add(1, {});
    t.refShield.add(1, {});
    t.refHelmet.add(1, {});
    t.refArmor.add(1, {});
    t.refRing.add(1, {});
    t.refBelt.add(1, {});
    t.refShoes.add(1, {});
    t.ref9Necklace.add(1, {});
    t.refSkin.add(1, {});
}

void RulesOnTablesInCode::TearDown() {
    Event_Main::instance = nullptr;
    DataBaseScript::instance = nullptr;
    DataTableManager::Instance = old_tables_;
}

}  // namespace test_support
