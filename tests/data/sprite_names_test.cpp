// Every picture name the rules and the screens build from the shipped tables has a shipped
// picture: items of all eighteen kinds, materials, prices and rewards, potions, weapon options,
// monsters and pets, the codex pages, and the interface's buff, condition and button marks.
#include <set>
#include <string>
#include <vector>

#include "platform/render/sprite_library.h"
#include "platform/theme/theme.h"
#include "support/rules_world.h"

namespace rules_test {

using Rules = test_support::RulesOnShippedTables;
namespace {

class SpriteNames : public Rules {
protected:
    void SetUp() override {
        Rules::SetUp();
        old_root_ = eh::Assets::root();
        eh::Assets::set_root(EH_SOURCE_ASSET_DIR);
        eh::Theme::reload();
        eh::SpriteLibrary::get().clear();
    }
    void TearDown() override {
        eh::SpriteLibrary::get().clear();
        eh::Assets::set_root(old_root_);
        Rules::TearDown();
    }
    // The names without a shipped picture, each with where it came from.
    std::vector<std::string> missing_;
    void want(const std::string& name, const std::string& from) {
        if (eh::SpriteLibrary::get().is_placeholder(name)) missing_.push_back(name + " (" + from + ")");
    }
    template <class Table>
    static std::vector<int> keys(const Table& t) {
        return {t.keys().begin(), t.keys().end()};
    }
    std::string old_root_;
};

TEST_F(SpriteNames, EveryItemOfEveryKindHasAPicture) {
    const auto& caps = test_support::shipped_caps()["MAX_INDEX_EQ"];
    for (int kind = 1; kind <= 18; ++kind)
        for (int key = 1; key <= caps[kind].get<int>(); ++key)
            want(db_.Get_Sprite_Name_Eq(kind, key), "item " + std::to_string(kind) + "/" + std::to_string(key));
    // Skins as prices and rewards, and the potions.
    for (int key : keys(tables().refSkin)) want(db_.Get_Sprite_Name_by_Buy_Type(10, key), "skin reward");
    for (int potion = 0; potion < 4; ++potion) {
        want(db_.Get_Sprite_Name_Potion(potion, 1), "potion");
        want(db_.Get_Sprite_Name_by_Buy_Type(100, potion), "potion reward");
    }
    EXPECT_EQ(missing_, std::vector<std::string>{});
}

TEST_F(SpriteNames, EveryMaterialPriceAndCurrencyHasAPicture) {
    for (int m : keys(tables().refMaterial)) {
        want(db_.Get_Sprite_Name_Eq(0, m), "material");
        want(db_.Get_Sprite_Name_by_Buy_Type(9, m), "material price");
        want(db_.Get_Sprite_Name_by_Buy_Type(0, m), "material reward");
    }
    for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 81}) want(db_.Get_Sprite_Name_by_Buy_Type(type, 0), "price kind");
    want("Icon_Exp", "stage card experience");
    want(db_.Get_String_Tap_On(), "tab on");
    want(db_.Get_String_Tap_Off(), "tab off");
    EXPECT_EQ(missing_, std::vector<std::string>{});
}

TEST_F(SpriteNames, EveryMonsterTheStagesNameAndEveryOptionHasAPicture) {
    std::set<int> monsters{141, 142, 143};  // the fixed roster of the training mode
    auto add = [&](const auto& table) {
        for (const auto& row : table.rows())
            for (int k : {row.STAGE_M1, row.STAGE_M2, row.STAGE_M3, row.STAGE_M4, row.STAGE_M5}) monsters.insert(k);
    };
    for (const auto& row : tables().refStage.rows())
        for (int k : {row.STAGE_M1, row.STAGE_M2, row.STAGE_M3, row.STAGE_M4, row.STAGE_M5, row.STAGE_M6, row.STAGE_M7,
                      row.STAGE_M8, row.STAGE_M9, row.STAGE_M10})
            monsters.insert(k);
    add(tables().refStage_Mode_1);
    add(tables().refStage_Mode_2);
    add(tables().refStage_Mode_3);
    add(tables().refStage_Mode_4);
    add(tables().refStage_Mode_6);
    add(tables().refStage_Mode_7);
    add(tables().refStage_Mode_8);
    for (int k : monsters) want("z" + std::to_string(k), "monster");
    // Weapon options show "sk_" + the option; 0 stands for none.
    want("sk_0", "no option");
    for (int option : keys(tables().refWeapon_sp)) want("sk_" + std::to_string(option), "weapon option");
    EXPECT_EQ(missing_, std::vector<std::string>{});
}

TEST_F(SpriteNames, CodexPagesAndInterfaceMarksHaveAPicture) {
    for (int key : keys(tables().refWeapon)) want("G" + std::to_string(key), "weapon codex");
    for (int key : keys(tables().refSkin)) want("s" + std::to_string(key), "skin codex");
    for (int key = 1; key <= 36; ++key)
        for (const char* page : {"AM_", "GL_", "BB_"}) want(page + std::to_string(key), "codex page");
    // The battle view's icon row: buffs by buff index, conditions by condition index, the
    // skill buttons by slot.
    for (int i = 0; i <= 11; ++i) want("buff_" + std::to_string(i), "buff");
    for (int i = 0; i <= 9; ++i) want("condition_" + std::to_string(i), "condition");
    for (int i = 0; i <= 3; ++i) want("skill_" + std::to_string(i), "skill button");
    for (int i = 1; i <= 4; ++i) {
        want("box_" + std::to_string(i), "reward box");
        want("us_" + std::to_string(i), "reward scroll");
    }
    for (const char* name : {"logo", "panel", "button", "tick", "cell", "mark_lock", "mark_unlock", "mark_star",
                             "mark_new", "mark_alert", "btn_close", "btn_back", "btn_settings", "btn_info",
                             "btn_attack", "btn_auto", "joystick_base", "joystick_knob"})
        want(name, "interface");
    // What the world draws beside the monsters, pets and drops.
    for (const char* name : {"hero", "boss_mark", "ally_drone_fire", "ally_drone_ice", "ally_drone_elect",
                             "ally_tower", "ally_tower_enemy", "shot_hero", "shot_enemy", "bomb"})
        want(name, "world");
    EXPECT_EQ(missing_, std::vector<std::string>{});
}

}  // namespace
}  // namespace rules_test
