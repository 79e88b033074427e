// The record owner run headless against a real store: first start, reload, unreadable
// records, the load check, the upgrade, the new-day reset, the gates and the cloud copy.
#include <gtest/gtest.h>

#include "data/clock/save_time_text.h"
#include "data/record/new_record.h"
#include "support/data_world.h"
#include "support/fake_services.h"
#include "support/raw_sqlite.h"

namespace {

using test_support::DataCoreWorld;

// Each case builds its own world, because a start over a store filled by an earlier case would
// load a record and create none. The checks read the record back from the store, so one that was
// made but not written fails here.
TEST(DataManagerStart, FirstStartInTheBootSceneCreatesAndStoresASeededRecord) {
    struct Case {
        const char* language;
        int index;
    } cases[] = {{"Korean", 1}, {"Swedish", 0}, {"ChineseTraditional", 4}};
    for (const Case& c : cases) {
        DataCoreWorld h;
        h.device.language = c.language;
        h.device.id = "0123-4567-89ab-cdef";
        h.with_countdowns = false;  // they would take the stamp off at once
        h.start();
        EXPECT_STREQ(DataManager::LastLoadOutcome(), "created");
        // The default of -1 keeps a missing setting apart from the index 0 that Swedish expects.
        EXPECT_EQ(eh::Prefs::GetInt("Language", -1), c.index) << c.language;

        GameData stored = h.stored_record();
        // With its dashes the id has 19 characters: dropping the first seven, "0123-45", leaves
        // "67-89ab-cdef", which is stored in upper case.
        EXPECT_EQ(stored.UserID, "67-89AB-CDEF");  // no "USERID" yet: the device id's last 12
        EXPECT_EQ(stored.Have_Sword[1], 5);
        EXPECT_TRUE(stored.Bool_Necklace[1]);
        EXPECT_EQ(stored.Equiped_Skin, 1);
        EXPECT_EQ(stored.Skill_Rare, std::vector<int32_t>(6, 1));
        EXPECT_EQ(stored.Max_Dungeon_Clear[0], 1);
        // A new record already carries the upgrade flag, so the upgrade that runs after a wait
        // takes it as done.
        EXPECT_TRUE(stored.Data_Update_20220323);
        EXPECT_EQ(stored.Delay_Stream_Cloud, 300.0f);
        EXPECT_EQ(stored.Daily_Shop_Item_Index[0], 11);

        // The stamp is text in the device's culture, so it is parsed with that same culture. The
        // assert stops the test before an unparsable stamp is dereferenced.
        auto stamp = ParseSaveTime(eh::Prefs::GetString("TIME_SAVE"), h.device.culture);
        ASSERT_TRUE(stamp.has_value());
        EXPECT_EQ(*stamp, h.device.local_ticks());
        for (const char* key : {"SkillEffect", "AUTO_MODE", "AutoPotion", "AutoPotion_green", "AutoPotion_pupple",
                                "AutoSkill_0", "AutoSkill_1", "AutoSkill_2", "AutoSkill_3"})
            EXPECT_EQ(eh::Prefs::GetInt(key), 1) << key;
        EXPECT_EQ(eh::Prefs::GetFloat("Potion_float"), 0.5f);
    }
}

// Compares the whole record member by member through FirstDifference, which gives an empty text
// when nothing differs, so a member lost on its way through the JSON shows up here.
TEST(DataManagerStart, ASecondStartLoadsTheSameRecord) {
    DataCoreWorld h;
    h.start();
    h.record().gem = 77;
    // The brackets and the four-byte UTF-8 character must come back byte for byte. That character
    // lies above U+FFFF, so a JSON writer that escapes it needs a surrogate pair.
    h.record().UserName = "Ember <one> \xF0\x9F\x94\xA5";
    ASSERT_TRUE(h.owner().SaveData());
    // Copied after the save and before the restart: whatever the save itself may write into the
    // record is in the copy, and the restart replaces the record in play.
    GameData before = h.record();
    h.restart();
    EXPECT_STREQ(DataManager::LastLoadOutcome(), "loaded");
    EXPECT_EQ(h.record().FirstDifference(before), "");
}

// Creating a record belongs to the boot scene. Elsewhere an empty store gives "none", which is
// neither "created" nor "unreadable", and not even the language setting is written.
TEST(DataManagerStart, AnyOtherSceneLeavesAnEmptyStoreEmpty) {
    DataCoreWorld h;
    h.start("GAME_Lobby");
    EXPECT_STREQ(DataManager::LastLoadOutcome(), "none");
    EXPECT_FALSE(EncryptedPrefs::HasKey("gameData"));
    EXPECT_FALSE(eh::Prefs::HasKey("Language"));
    EXPECT_EQ(h.record().Equiped_Sword, 1);  // the constructor's record
}

TEST(DataManagerStart, AnUnreadableRecordIsKeptAsideOnceAndANewOneStored) {
    DataCoreWorld h;
    h.start();
    const std::string garbage = "%%% not a saved game %%%";
    // Written through the plain preferences under the encrypted entry's name, so the text gets
    // past the cipher and the next start meets it as it stands.
    eh::Prefs::SetString(EncryptedPrefs::EntryName("gameData"), garbage);
    h.recording->saves.clear();

    h.restart();
    EXPECT_STREQ(DataManager::LastLoadOutcome(), "unreadable");
    const std::string side = DataManager::LastUnreadableEntry();
    ASSERT_FALSE(side.empty());
    EXPECT_EQ(eh::Prefs::GetString(side), garbage);
    EXPECT_EQ(h.stored_record().Have_Sword[1], 5);  // a new seeded record replaced it
    // No notice service is installed yet, so the notice has to wait.
    EXPECT_EQ(PlayerNotices::Pending(), 1u);

    test_support::FakeNotices notices;
    // Installing the service hands over the waiting notice at once, with no frame run in between.
    PlayerNotices::Install(&notices);
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_EQ(notices.shown[0].second, 2);

    // The same garbage again is the same copy: no second entry, no second notice.
    eh::Prefs::SetString(EncryptedPrefs::EntryName("gameData"), garbage);
    h.restart();
    EXPECT_EQ(DataManager::LastUnreadableEntry(), side);
    EXPECT_EQ(notices.shown.size(), 1u);
}

// The record's entry holding something other than text (bytes, a number, no value) is kept
// aside exactly as stored, kind and all, before the new record is written over it.
TEST(DataManagerStart, ARecordEntryThatIsNotTextIsKeptAsideAsStored) {
    // Each text is the kind and value of one row, pasted into the INSERT after the key. Kind 3 is
    // tried with a blob, with NULL and with a real number.
    const char* values[] = {"3, x'0001feff'", "1, 1234", "3, NULL", "2, 1065353216", "3, 2.5"};
    for (const char* value : values) {
        DataCoreWorld h;
        const std::string db = h.dir.file("prefs.sqlite3");
        const std::string entry = EncryptedPrefs::EntryName("gameData");
        // Raw SQL sets the row up because the preference setters take an int, a float or a string,
        // so a blob or a NULL cannot be put in through them. An empty answer from raw_sql means
        // success.
        ASSERT_EQ(test_support::raw_sql(db, std::string("INSERT INTO prefs(key, kind, value) VALUES(?1, ") + value + ")",
                                        entry),
                  "");
        // Read before the start, so the copy kept aside is compared with the row as it was and not
        // with what the start left behind.
        const std::string stored = test_support::raw_entry(db, entry);
        ASSERT_FALSE(stored.empty());
        h.start();
        EXPECT_STREQ(DataManager::LastLoadOutcome(), "unreadable") << value;
        const std::string side = DataManager::LastUnreadableEntry();
        ASSERT_FALSE(side.empty()) << value;
        EXPECT_EQ(test_support::raw_entry(db, side), stored) << value;
        EXPECT_EQ(h.stored_record().Have_Sword[1], 5) << "a new record in its place: " << value;
        // Started again on the same unreadable value, the copy is found, not made twice.
        ASSERT_EQ(test_support::raw_sql(db, std::string("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ") + value + ")",
                                        entry),
                  "");
        h.restart();
        EXPECT_EQ(DataManager::LastUnreadableEntry(), side) << value;
        // A second copy would be stored under the prefix followed by 2, so the absence of that key
        // shows that the first copy was recognised.
        EXPECT_FALSE(eh::Prefs::HasKey(StoreSettings::Load().unreadable_record_prefix + "2")) << value;
    }
}

TEST(DataManagerStart, OutsideTheBootSceneAnUnreadableRecordIsKeptAndTheNextSaveReplacesIt) {
    DataCoreWorld h;
    // This is proper base64 for eight zero bytes, one whole cipher block, so it passes the length
    // check and is refused at its padding.
    eh::Prefs::SetString(EncryptedPrefs::EntryName("gameData"), "AAAAAAAAAAA=");
    h.start("GAME_M_1");
    EXPECT_STREQ(DataManager::LastLoadOutcome(), "unreadable");
    EXPECT_EQ(eh::Prefs::GetString(DataManager::LastUnreadableEntry()), "AAAAAAAAAAA=");
    EXPECT_EQ(h.stored_text(), "AAAAAAAAAAA=");  // nothing created here
    // The save puts a readable record in the main entry, while the copy kept aside must still hold
    // the old text.
    ASSERT_TRUE(h.owner().SaveData());
    EXPECT_TRUE(EncryptedPrefs::GetClass<GameData>("gameData"));
    EXPECT_EQ(eh::Prefs::GetString(DataManager::LastUnreadableEntry()), "AAAAAAAAAAA=");
}

TEST(DataManagerStart, AStoredRecordWithShortOrNullArraysIsRepairedOnLoad) {
    DataCoreWorld h;
    // Three kinds of damage in one text: a null array, an array with two entries and a worn key of
    // 0. Have_Sword keeps its 3 at index 1 and grows to 100 entries, the null Upgrade_Lv comes
    // back with 50, and Max_Stage_in_Chapter_Clear_New, which the text does not name, has its
    // 1000.
    h.store_json("{\"gem\":5,\"Upgrade_Lv\":null,\"Have_Sword\":[0,3],\"Equiped_Sword\":0,"
                "\"LastTime_Buff\":[0,12.5],\"Data_Update_20220323\":true}");
    h.start();
    EXPECT_STREQ(DataManager::LastLoadOutcome(), "loaded");
    GameData& d = h.record();
    EXPECT_EQ(d.gem, 5);
    EXPECT_EQ(d.Upgrade_Lv.size(), 50u);
    EXPECT_EQ(d.Have_Sword.size(), 100u);
    EXPECT_EQ(d.Have_Sword[1], 3);
    // A worn sword key of 0 is not kept: the repair turns it into 1.
    EXPECT_EQ(d.Equiped_Sword, 1);
    EXPECT_EQ(d.LastTime_Buff.size(), 20u);
    EXPECT_EQ(d.Max_Stage_in_Chapter_Clear_New.size(), 1000u);
}

TEST(DataManagerStart, AStoredRecordWithEditedMembersKeepsTheRestOfItsProgress) {
    DataCoreWorld h;
    // The capture is in place before the start, because the lines checked below are logged while
    // the record loads.
    test_support::LogCapture& log = h.capture_log();
    // 2147483648 is one more than a 32-bit signed integer can hold, and "44" is text where a
    // number belongs. Each such member takes its default by itself, with no wrapping and no
    // conversion, and the members beside it keep their stored values.
    h.store_json("{\"gem\":2147483648,\"playerLevel\":\"44\",\"ruby\":9,\"Now_Lobby_Chapter\":6,"
                 "\"Max_Dungeon_Clear\":[6,2]}");
    h.start();
    EXPECT_STREQ(DataManager::LastLoadOutcome(), "loaded");  // not a new game, nothing kept aside
    EXPECT_TRUE(DataManager::LastUnreadableEntry().empty());
    const GameData& d = h.record();
    EXPECT_EQ(d.gem, 0);
    EXPECT_EQ(d.playerLevel, GameData{}.playerLevel);
    EXPECT_EQ(d.ruby, 9);
    EXPECT_EQ(d.Now_Lobby_Chapter, 6);
    EXPECT_EQ(d.Max_Dungeon_Clear[0], 6);
    EXPECT_TRUE(log.has("save record: member gem held a number out of range: it takes its default"));
    EXPECT_TRUE(log.has("save record: member playerLevel held a text"));
}

TEST(DataManagerUpgrade, AnOldRecordIsUpgradedOnceAfterTheWait) {
    struct Case {
        // The old table [0,7,3] carries its 7 and 3 over to the same indices. From [0,0,0], index
        // 1 must come out as 1 while index 2 stays 0.
        std::string old_table;
        int expect1, expect2;
    } cases[] = {{"[0,7,3]", 7, 3}, {"[0,0,0]", 1, 0}};
    for (const Case& c : cases) {
        DataCoreWorld h;
        // The text leaves out the upgrade flag, which is what makes the record an old one.
        h.store_json("{\"gem\":1,\"Max_Stage_in_Chapter_Clear\":" + c.old_table + "}");
        h.extra = [](eh::Engine& e) { e.create("Data_Chanage").add_component<Data_Chanage>()->Bool_Change = true; };
        h.start();
        // At 60 frames to the second, the 30 frames that follow bring the total to 1.5 s, so the
        // wait must end between 1 s and 1.5 s.
        h.frames(60);  // 1 s: not yet
        EXPECT_FALSE(h.record().Data_Update_20220323);
        h.frames(30);
        EXPECT_TRUE(h.record().Data_Update_20220323);
        EXPECT_EQ(h.record().Max_Stage_in_Chapter_Clear_New[1], c.expect1);
        EXPECT_EQ(h.record().Max_Stage_in_Chapter_Clear_New[2], c.expect2);
        // Read from the store with no save made by the test, so the upgrade has to store its own
        // result. Otherwise it would run again at the next start.
        EXPECT_TRUE(h.stored_record().Data_Update_20220323);

        // A second run finds the flag and leaves the new table alone.
        h.restart();
        // The old table is changed so that a second upgrade would show: it would copy the 9 over
        // the expected value.
        h.record().Max_Stage_in_Chapter_Clear[1] = 9;
        size_t saves = h.recording->saves.size();
        // 120 frames are 2 s, well past the wait. The count of saves must not move either, so a
        // finished upgrade writes nothing.
        h.frames(120);
        EXPECT_EQ(h.record().Max_Stage_in_Chapter_Clear_New[1], c.expect1);
        EXPECT_EQ(h.recording->saves.size(), saves);
    }
}

TEST(DataManagerDay, TheNewDayResetClearsTheDailyStateAndRerollsTheOffers) {
    DataCoreWorld h;
    h.start();
    test_support::FakeShopDraw draw;
    // Each draw returns three pairs of item index and number. Call 1 gives 11, 21, 31 and call 2
    // gives 12, 22, 32, both with the numbers 2, 3, 1, so the six offers checked below show the
    // order of the calls and how the pairs are split into two arrays.
    draw.answer = [](int calls) { return std::array<int, 6>{10 + calls, 2, 20 + calls, 3, 30 + calls, 1}; };
    // Installed after the start, so the two draws counted below belong to the reset alone.
    DailyShopDraw::Install(&draw);
    const int& calls = draw.calls;
    GameData& d = h.record();
    // High indices such as 19, 49 and 99 are set so that a clear covering just the first entries
    // of an array would be caught.
    d.Quest_Daily_Value[19] = 4;
    d.Quest_Daily_End[0] = d.Daily_Item_End[5] = d.Daily_Video_Reward_End[7] = true;
    d.Daily_Get_End[49] = true;
    d.Now_Use_Ticket_Daily[3] = d.Now_Buyed_Ticket_Daily[8] = 2;
    d.Magic_Shop_Bool[99] = true;
    d.Daily_Shop_Item_Geted[4] = true;
    d.Daily_Video_View = 31;
    d.Cloud_Load_Today = 2;
    d.Quest_Gift[1] = true;  // not a daily flag
    h.owner().Reset_All_Daily_Quest();

    EXPECT_EQ(d.Quest_Daily_Value[19], 0);
    EXPECT_FALSE(d.Quest_Daily_End[0] || d.Daily_Item_End[5] || d.Daily_Video_Reward_End[7] || d.Daily_Get_End[49]);
    EXPECT_EQ(d.Now_Use_Ticket_Daily[3] + d.Now_Buyed_Ticket_Daily[8], 0);
    EXPECT_FALSE(d.Magic_Shop_Bool[99]);
    EXPECT_FALSE(d.Daily_Shop_Item_Geted[4]);
    EXPECT_EQ(d.Daily_Video_View, 0);
    EXPECT_EQ(d.Cloud_Load_Today, 0);
    EXPECT_TRUE(d.Quest_Gift[1]);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(std::vector<int32_t>(d.Daily_Shop_Item_Index.begin(), d.Daily_Shop_Item_Index.begin() + 6),
              (std::vector<int32_t>{11, 21, 31, 12, 22, 32}));
    EXPECT_EQ(std::vector<int32_t>(d.Daily_Shop_Item_Numb.begin(), d.Daily_Shop_Item_Numb.begin() + 6),
              (std::vector<int32_t>{2, 3, 1, 2, 3, 1}));

    // Begins from the 0 that the daily reset left and must end at -30, so the two resets leave
    // different values in the same counter.
    h.owner().Reset_Gift();
    EXPECT_EQ(d.Daily_Video_View, -30);
}

TEST(DataManagerGates, CheckInAndMineGatesFollowTheSecondsSinceTheLastClaim) {
    DataCoreWorld h;
    h.start();
    DataManager& m = h.owner();
    EXPECT_TRUE(m.Check_Can_Get_7day());  // the first test ever passes
    m.gameData.Delay_Stream_7Day = 0;     // the check-in pays
    // Frames of one second each: the gate is still closed at 50 s and open at 50 + 51 = 101 s, so
    // its limit lies between the two.
    h.frames(50, 1.0f);
    EXPECT_FALSE(m.Check_Can_Get_7day());
    h.frames(51, 1.0f);
    EXPECT_TRUE(m.Check_Can_Get_7day());

    // Both gates read the seconds of the same frame.
    m.gameData.Delay_Stream_Mine = m.gameData.Delay_Stream_7Day;
    EXPECT_TRUE(m.Check_Can_Get_Mine());
    // Asked twice on purpose: the question must not use up the claim or move the counter, which
    // the next check compares with the check-in's.
    EXPECT_TRUE(m.Check_Can_Get_Mine());
    EXPECT_EQ(m.gameData.Delay_Stream_Mine, m.gameData.Delay_Stream_7Day);
    // The play time runs on through the claim, so it holds all 101 seconds. The tolerance allows
    // for a sum of floats.
    EXPECT_NEAR(m.Play_Time_Stream, 101.0f, 1e-3f);
}

TEST(DataManagerGates, EventsEndAfterFortyEightHoursOfPlayInOneRun) {
    DataCoreWorld h;
    h.start();
    eh::Prefs::SetInt("EVENT1", 2);
    Event_Main& events = *Event_Main::instance;
    events.ON_Event_Gold2x = events.ON_Event_Drop_Material = true;
    // 48 hours are 48 * 3600 = 172800 seconds. One second less changes nothing, and the exact
    // value already ends the event.
    h.owner().Play_Time_Stream = 172799.0f;
    h.owner().Check_Delete_Event();
    EXPECT_EQ(eh::Prefs::GetInt("EVENT1"), 2);
    EXPECT_TRUE(events.ON_Event_Gold2x);
    h.owner().Play_Time_Stream = 172800.0f;
    h.owner().Check_Delete_Event();
    EXPECT_EQ(eh::Prefs::GetInt("EVENT1"), 0);
    EXPECT_FALSE(events.ON_Event_Gold2x);
    // EVENT1 is the one setting stored above, and the material event's flag must outlast the end
    // of the gold event.
    EXPECT_TRUE(events.ON_Event_Drop_Material);
}

TEST(DataManagerGates, FullScreenAdvertsWaitForLevelNineAndStopAtTwoHundredRewards) {
    DataCoreWorld h;
    h.start();
    GameData& r = h.owner().gameData;
    // The pairs sit on both sides of each limit: level 8 is refused and 9 accepted, 199 rewards
    // are accepted and 200 refused. The last case shows that a high level does not lift the reward
    // limit.
    struct Case {
        int level;
        double watched;
        bool offered;
    } cases[] = {{8, 0, false}, {9, 0, true}, {40, 199, true}, {40, 200, false}};
    for (const Case& c : cases) {
        r.playerLevel = c.level;
        r.Infor_ViewVideo = c.watched;
        EXPECT_EQ(h.owner().Check_Fullads_View(), c.offered) << c.level << " " << c.watched;
    }
}

TEST(DataManagerCloud, TheCloudCopyIsTheStoredTextAndGoesOnlyWhenItCan) {
    DataCoreWorld h;
    h.start();
    test_support::FakeCloudSave cloud;
    CloudSaveServices::Install(&cloud);
    DataManager& m = h.owner();

    // Level 10 sends nothing and level 11 sends one copy, so this limit lies above 10 and not at
    // it.
    m.gameData.playerLevel = 10;
    m.Save_Cloud_Draw();
    EXPECT_TRUE(cloud.sent.empty());
    m.gameData.playerLevel = 11;
    m.Save_Cloud_Draw();
    ASSERT_EQ(cloud.sent.size(), 1u);
    // Both texts can be compared because the encryption has no random part: the same record and
    // key give the same text.
    EXPECT_EQ(cloud.sent[0], EncryptedPrefs::GetStringData("gameData", m.gameData));
    EXPECT_EQ(eh::Prefs::GetInt("SAVE_INDEX", -1), 0);

    // With the cloud save closed, the call asks once for it to be opened and sends nothing, yet
    // SAVE_INDEX still moves to 1.
    cloud.open = false;
    m.Save_Cloud_with_Message();
    EXPECT_EQ(cloud.open_requests, 1);
    EXPECT_EQ(cloud.sent.size(), 1u);
    EXPECT_EQ(eh::Prefs::GetInt("SAVE_INDEX"), 1);

    // When signed out the call leaves SAVE_INDEX alone, so it keeps the 1 of the call before.
    cloud.signed_in = false;
    m.Save_Cloud_Lobby_Exit();
    EXPECT_EQ(eh::Prefs::GetInt("SAVE_INDEX"), 1);
    // The fake is a local of this test, so it is taken out before its lifetime ends.
    CloudSaveServices::Install(nullptr);
}

TEST(DataManagerSave, AFailedSaveTellsThePlayerOnceForEachStretchOfFailures) {
    DataCoreWorld h;
    h.with_countdowns = false;
    h.start();
    test_support::FakeNotices notices;
    PlayerNotices::Install(&notices);
    h.recording->refuse_record = true;  // a full disk
    // The save is taken at once; its commit fails on the store's writer, and the outcome is
    // told on the game's thread at the frame after it landed, not from the writer.
    auto next_frame = [&] {
        // Waiting first makes sure the commit's outcome has landed. Without it the frame could
        // pass before there was anything to tell.
        eh::Prefs::WaitForBackgroundWrites();
        h.frames(1);
    };
    // True means that the save was taken, not that it is on disk; Last_Save_Held gives the outcome
    // of the commit later on.
    EXPECT_TRUE(h.owner().SaveData());
    eh::Prefs::WaitForBackgroundWrites();
    EXPECT_TRUE(notices.shown.empty());
    h.frames(1);
    // A second failure in the same stretch: the count of notices must stay at one.
    EXPECT_TRUE(h.owner().SaveData());
    next_frame();
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_NE(notices.shown[0].first.find("cannot save"), std::string::npos) << notices.shown[0].first;
    EXPECT_EQ(notices.shown[0].second, 2);  // the error style
    EXPECT_FALSE(DataManager::Last_Save_Held());
    h.recording->refuse_record = false;
    // A save that holds ends the stretch, so the next failure is told again.
    EXPECT_TRUE(h.owner().SaveData());
    next_frame();
    EXPECT_TRUE(DataManager::Last_Save_Held());
    h.recording->refuse_record = true;
    // A save by another method counts in the same stretch logic, and its failure brings the second
    // notice.
    EXPECT_TRUE(h.owner().Save_AutoPass());
    next_frame();
    EXPECT_EQ(notices.shown.size(), 2u);
    PlayerNotices::Install(nullptr);
}

TEST(DataManagerCloud, ARestoreCountsItselfAndStoresLocallyWithoutStampingTheTime) {
    DataCoreWorld h;
    h.with_countdowns = false;
    h.start();
    GameData other = h.record();
    other.gem = 900;
    // The counts go on from the restored text and not from the record in play: 1 becomes 2 for
    // today and 4 becomes 5 in total.
    other.Cloud_Load_Today = 1;
    other.Cloud_Load_Total_Numb = 4;
    std::string text = EncryptedPrefs::GetStringData("gameData", other);
    // Not a time at all, so any stamping during the restore would replace it visibly.
    eh::Prefs::SetString("TIME_SAVE", "marker");

    EXPECT_TRUE(h.owner().LoadData_Cloud(text));
    EXPECT_EQ(h.record().gem, 900);
    EXPECT_EQ(h.record().Cloud_Load_Today, 2);
    EXPECT_EQ(h.record().Cloud_Load_Total_Numb, 5);
    EXPECT_EQ(h.record().Delay_Stream_Cloud, 0.0f);
    EXPECT_EQ(h.stored_record().gem, 900);
    EXPECT_EQ(eh::Prefs::GetString("TIME_SAVE"), "marker");

    // A restore the local store refuses is no restore: the record in play stays.
    GameData refused = other;
    refused.gem = 555;
    h.recording->refuse_record = true;
    // The text itself is good and the store alone refuses it. Unlike SaveData, the restore reports
    // that refusal in its own return value, because it must know the outcome before it replaces
    // the record in play.
    EXPECT_FALSE(h.owner().LoadData_Cloud(EncryptedPrefs::GetStringData("gameData", refused)));
    // Lifted before the bad texts are tried, so that their refusal comes from the text and not
    // from the store.
    h.recording->refuse_record = false;
    EXPECT_EQ(h.record().gem, 900);
    EXPECT_EQ(h.record().Cloud_Load_Today, 2);
    EXPECT_EQ(h.stored_record().gem, 900);

    // Empty or unreadable text changes nothing and says so.
    std::string before = h.stored_text();
    for (const char* bad : {"", "garbage!", "W1A90QvVn8s=" /* {} is fine JSON */}) {
        bool ok = h.owner().LoadData_Cloud(bad);
        // The accepted text comes last in the list, since a restore that succeeds may change the
        // record and the stored text that the refused cases are compared with. The string_view
        // compares contents, where two char pointers would compare addresses.
        if (std::string_view(bad) == "W1A90QvVn8s=") {
            EXPECT_TRUE(ok);
            continue;
        }
        EXPECT_FALSE(ok) << bad;
        EXPECT_EQ(h.record().gem, 900);
        EXPECT_EQ(h.stored_text(), before);
    }
}

// A save's cipher and commit run on the store's writer; on a slow disk they outlast the call.
// A scene change, the pause and the quit each wait for them: what the store holds right after
// (read beneath the writer, as a killed game would find it) is the new record.
TEST(DataManagerSave, ASceneChangePauseOrQuitAfterASaveFindsTheNewRecordStored) {
    const char* roads[] = {"scene", "pause", "quit"};
    for (const char* road : roads) {
        DataCoreWorld h;
        h.start();
        h.engine->register_scene("Elsewhere", [](eh::Engine&) {});
        // Slows the record's write to 60 ms so that the commit is still running when SaveData
        // returns. Without the delay the check for pending writes would depend on the speed of the
        // disk.
        h.recording->record_write_ms = 60;
        h.record().gem = 4242;
        ASSERT_TRUE(h.owner().SaveData());
        EXPECT_TRUE(eh::Prefs::BackgroundWritesPending()) << road << ": the save did not wait for its commit";
        if (road == std::string("scene")) h.engine->load_scene_now("Elsewhere");
        if (road == std::string("pause")) h.engine->app_pause(true);
        if (road == std::string("quit")) h.engine->app_quit();
        EXPECT_FALSE(eh::Prefs::BackgroundWritesPending()) << road;
        auto stored = EncryptedPrefs::GetClass_String<GameData>(
            "gameData", h.recording->inner().get_string(EncryptedPrefs::EntryName("gameData"), ""));
        // Ends the test here if the stored text cannot be read, before its value is used; the road
        // and the reason are in the message.
        ASSERT_TRUE(stored) << road << ": " << stored.detail;
        EXPECT_EQ(stored.value->gem, 4242) << road;
        h.recording->record_write_ms = 0;
    }
}

}  // namespace
