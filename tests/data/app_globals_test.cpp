// The app-start globals: user id, API level, model, events and the start resets.
#include <gtest/gtest.h>

#include "data/globals/get_country_code.h"
#include "support/data_world.h"

namespace {

using test_support::DataCoreWorld;

// Only three characters after the first dash are looked at, and text that is not a number gives 0.
// "x-1234" is cut to "123", and "a-b-30" gives 0 because the first dash is followed by "b-3".
// Spaces around the digit in "API- 7 " do no harm.
TEST(AppGlobals, ApiLevelReadsUpToThreeCharactersAfterTheFirstDash) {
    struct Case {
        const char* os;
        int level;
    } cases[] = {{"Android OS 10 / API-29 (QKQ1.190910.002)", 29}, {"Linux 6.1", 0}, {"API- 7 ", 7},
                 {"API-abc", 0}, {"x-1234", 123}, {"x-", 0}, {"a-b-30", 0}, {"API-33", 33}};
    for (const Case& c : cases) EXPECT_EQ(Global_GameData::Api_Level_Of(c.os), c.level) << c.os;
}

TEST(AppGlobals, EveryStartWritesTheVersionKeepsTheUserIdAndResetsTheRepeatCount) {
    DataCoreWorld h;
    h.device.id = "abcdef-0123456789ab";
    h.device.model = "sams SM-G991";
    h.device.os = "Android OS 13 / API-33";
    h.device.country = "kr";
    h.extra = [](eh::Engine& e) {
        auto& o = e.create("Globals");
        o.add_component<Global_GameData>();
        o.add_component<GetCountryCode>();
    };
    // A value left from an earlier run. Reading it back below with a default of -1 tells a key
    // reset to 0 from a key that was removed.
    eh::Prefs::SetInt("REPEAT_NUM", 4);
    h.start();
    EXPECT_EQ(eh::Prefs::GetString("USERID"), "0123456789AB");
    EXPECT_EQ(eh::Prefs::GetInt("REPEAT_NUM", -1), 0);
    EXPECT_FALSE(eh::Prefs::GetString("VERSION").empty());
    EXPECT_EQ(Global_GameData::instance->Now_Api, 33);
    EXPECT_TRUE(Global_GameData::Bool_Model_Samsung());
    EXPECT_EQ(GetCountryCode::instance->STRING_LANG, "kr");

    // The device now reports another id, but the one saved by the first start must win, both in
    // the preferences and in the live object.
    h.device.id = "another-device-entirely";
    h.restart();
    EXPECT_EQ(eh::Prefs::GetString("USERID"), "0123456789AB");
    EXPECT_EQ(Global_GameData::instance->UserID, "0123456789AB");

    // The model is changed without a restart; this three-character name gives an empty string.
    h.device.model = "abc";
    EXPECT_EQ(Global_GameData::Get_String_Model(), "");
}

TEST(AppGlobals, FlagsWakeInTheirStartStateAndTheCoreRaisesItsReadiness) {
    DataCoreWorld h;
    h.start();
    // The checks below go through this pointer, so a missing instance has to end the test here.
    ASSERT_TRUE(State_Main::instance);
    EXPECT_TRUE(State_Main::instance->ON_DataManager);
    EXPECT_TRUE(State_Main::instance->ON_DataStreamManager);
    EXPECT_EQ(State_Main::instance->State_Scene, State_Main::State_GameScene::Main);
    EXPECT_TRUE(State_Main::instance->UI_ACTIVE);
    EXPECT_FALSE(Event_Main::instance->ON_Event_Drop2x);
    EXPECT_EQ(Event_Main::instance->Index_Drop_Material, 1);
}

}  // namespace
