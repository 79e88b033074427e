// The data core a scene assembler builds: it installs the rule families that the character
// build and the economy define before it makes the rules object.
#include <gtest/gtest.h>

#include <memory>

#include "data/rules/DataBaseScript.h"
#include "data/services/daily_shop_draw.h"
#include "platform/engine/engine.h"
#include "scenes/data_core.h"
#include "support/world.h"

namespace {

TEST(DataCore, InstallsTheCharacterBuildsAndTheEconomysRulesForTheRulesObject) {
    test_support::World w;
    DataBaseScript::upper_rules = {};
    {
        eh::Engine& engine = *w.engine;
        emberhunt::register_script_order(engine);
        emberhunt::assemble_data_core(engine);
        EXPECT_NE(DataBaseScript::upper_rules.Collection_Grant_At, nullptr);
        EXPECT_NE(DataBaseScript::upper_rules.Daily_Shop_Offers, nullptr);
        ASSERT_TRUE(DataBaseScript::instance);
        EXPECT_TRUE(DailyShopDraw::Installed());
    }
}

}  // namespace
