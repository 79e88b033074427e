// The seven-day check-in in the lobby's event panel as the game assembles it, on the
// scripted device clock: a claim is due once per local calendar date, pays its day through
// the wallet, and every claim after a record's first runs the new-day reset.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/game_types.h"
#include "data/services/purse.h"
#include "economy/checkin/Check_7.h"
#include "frontend/popups/EffectManager.h"
#include "lobby/lobby_world.h"
#include "online/services/recording_social.h"
#include "platform/engine/engine.h"
#include "platform/runner/presenter.h"
#include "platform/ui/label.h"

namespace {

using lobby_test::LobbyWorld;

// Plays the check-in through its buttons and compares three views of the result: what the panel
// shows, what the purse holds and what was saved. A test sets the clock with at(), enters the
// lobby through open() with its edits to the record, and then presses the button with claim(). The
// clock has to be set before open(), since the panel's offer depends on the date. Calling open()
// again on one world carries the record on, so a later date can be played.
const std::string kPanel = std::string(lobby_test::kPanels) + "/Inven_10/Lobby_Panel_Check_In/Check_In_Panel/Check_In_Body";
const std::string kBadge = std::string(lobby_test::kBottomBar) + "/Btn_Bot_10/RedIcon_Bot_10";

class CheckInWorld : public LobbyWorld {
public:
    // The game services answer signed in unless a test says otherwise.
    Recording_Social social;
    CheckInWorld() {
        social.signed_in = true;
        SocialManager::Install(&social);
    }
    // This body runs before the social member and the lobby base are destroyed, so SocialManager
    // is not left pointing at a dead object.
    ~CheckInWorld() { SocialManager::Install(nullptr); }
    void at(int y, int mo, int d, int h, int mi, int s = 0) {
        device.now.year = y;
        device.now.month = mo;
        device.now.day = d;
        device.now.hour = h;
        device.now.minute = mi;
        device.now.second = s;
    }
    // The lobby entered (again) with the event panel open.
    template <class Edit>
    void open(Edit edit) {
        // The level is set first, so a test's own edit has the last word.
        enter([&](GameData& r) {
            r.playerLevel = 6;
            edit(r);
        });
        lobby().SelectBot(state_ui::Event);
        frames(1);
    }
    void open() {
        open([](GameData&) {});
    }
    void claim() {
        click(kPanel + "/BTN_GET");
        frames(1);
    }
    Check_7& panel() { return *Check_7::instance; }
    std::string text(const std::string& path) const { return find(path)->get_component<eh::Label>()->text(); }
    // Days are numbered from 1 on the screen but from 0 in the record: the mark of day 1 goes with
    // Get_Reward_7_Day[0].
    int marks() const {
        int n = 0;
        for (int d = 1; d <= 7; ++d) n += shown(kPanel + "/Day_" + std::to_string(d) + "/Reward_End_" + std::to_string(d));
        return n;
    }
};

// Every daily field of the record, set as a day of play leaves them.
void Dirty_The_Day(GameData& r) {
    // One entry per array is enough to tell a cleared day from an untouched one. The tests read
    // these same indexes, so change both together.
    r.Quest_Daily_Value[1] = 40;
    r.Quest_Daily_End[8] = true;
    r.Daily_Item_End[2] = true;
    r.Daily_Video_Reward_End[3] = true;
    r.Daily_Get_End[7] = true;
    r.Now_Use_Ticket_Daily[3] = 2;
    r.Now_Buyed_Ticket_Daily[4] = 1;
    r.Magic_Shop_Bool[5] = true;
    r.Daily_Shop_Item_Geted[1] = true;
    r.Daily_Video_View = 6;
    r.Cloud_Load_Today = 1;
}

TEST(CheckIn, ANewRecordClaimsDayOneAtOnceWithoutTheNewDayReset) {
    CheckInWorld w;
    w.at(2026, 3, 2, 9, 30);
    w.open([](GameData& r) {
        // The day is dirtied before the first claim, so the old values found in the saved record
        // afterwards show that neither opening nor claiming reset them.
        Dirty_The_Day(r);
        r.Material_Have[91] = 0;
    });
    EXPECT_TRUE(w.shown(kPanel + "/BTN_GET"));
    EXPECT_FALSE(w.shown(kPanel + "/BTN_LOCK"));
    EXPECT_TRUE(w.shown(kBadge));
    // The counts on the labels are the amounts paid: x2 here matches the 2 of material 91 checked
    // after the claim, starting from 0.
    EXPECT_EQ(w.text(kPanel + "/Day_1/Day_Count_1"), "x2");
    EXPECT_EQ(w.text(kPanel + "/Day_7/Day_Count_7"), "x1");
    w.claim();
    EXPECT_EQ(Purse::Get().Balance(BuyType::Material, 91), 2);
    EXPECT_EQ(w.standing("Reward_3"), 1);
    // Read from the saved record, so the claim itself must have stored its result.
    const GameData stored = w.stored_record();
    EXPECT_EQ(stored.Material_Have[91], 2);
    EXPECT_TRUE(stored.First_Get_Day7);
    EXPECT_EQ(stored.DAY7_GET_NUM, 1);
    EXPECT_EQ(stored.Now_Day, 1);
    EXPECT_TRUE(stored.Get_Reward_7_Day[0]);
    // Exact equality works because the scripted clock has not moved since the claim.
    EXPECT_EQ(stored.Saved_7_Day_Time_long, w.device.local_ticks());
    // The first claim of a record leaves the day's state as it was.
    EXPECT_EQ(stored.Quest_Daily_Value[1], 40);
    EXPECT_TRUE(stored.Quest_Daily_End[8]);
    EXPECT_EQ(stored.Daily_Video_View, 6);
    // The panel locks until a later date, with the mark of day 1; the badge goes out.
    EXPECT_FALSE(w.shown(kPanel + "/BTN_GET"));
    EXPECT_TRUE(w.shown(kPanel + "/BTN_LOCK"));
    EXPECT_EQ(w.marks(), 1);
    EXPECT_FALSE(w.shown(kBadge));
    // From 09:30 to midnight is 14 hours and 30 minutes.
    EXPECT_EQ(w.text(kPanel + "/BTN_LOCK/Label_LastTime"), "14:30:00");
}

TEST(CheckIn, ClaimsAt2359And0001AreBothAllowedAndASecondClaimTheSameDateIsNot) {
    CheckInWorld w;
    w.at(2026, 3, 2, 23, 59);
    w.open();
    w.claim();
    ASSERT_EQ(w.record().DAY7_GET_NUM, 1);
    // Two minutes later, a new date, the lobby entered again after 101 s of play.
    w.at(2026, 3, 3, 0, 1);
    w.open([](GameData& r) {
        // A new date is not enough for a later claim: the play time must also have passed a
        // hundred seconds, and it is set here instead of being run in frames.
        r.Delay_Stream_7Day = 101;
        Dirty_The_Day(r);
        r.Material_Have[92] = 0;
    });
    EXPECT_TRUE(w.shown(kPanel + "/BTN_GET"));
    w.claim();
    EXPECT_EQ(Purse::Get().Balance(BuyType::Material, 92), 2) << "day 2 pays 2 of material 92";
    // Every claim after the first starts the new day: every daily field is cleared.
    const GameData r = w.stored_record();
    EXPECT_EQ(r.Quest_Daily_Value[1], 0);
    EXPECT_FALSE(r.Quest_Daily_End[8] || r.Daily_Item_End[2] || r.Daily_Video_Reward_End[3] || r.Daily_Get_End[7] ||
                 r.Magic_Shop_Bool[5] || r.Daily_Shop_Item_Geted[1]);
    EXPECT_EQ(r.Now_Use_Ticket_Daily[3] + r.Now_Buyed_Ticket_Daily[4] + r.Daily_Video_View + r.Cloud_Load_Today, 0);
    EXPECT_EQ(r.DAY7_GET_NUM, 2);
    EXPECT_EQ(r.Now_Day, 2);
    EXPECT_EQ(w.marks(), 2);
    // The same date again, however much later: locked.
    w.at(2026, 3, 3, 20, 0);
    // With 5000 s the play-time condition is well met, so the date alone keeps the button locked.
    w.open([](GameData& r) { r.Delay_Stream_7Day = 5000; });
    EXPECT_FALSE(w.shown(kPanel + "/BTN_GET"));
    EXPECT_TRUE(w.shown(kPanel + "/BTN_LOCK"));
    EXPECT_FALSE(w.shown(kBadge));
}

TEST(CheckIn, DaySevenPaysMaterial95AndStartsTheWeekAgain) {
    CheckInWorld w;
    w.at(2026, 3, 9, 10, 0);
    w.open([&](GameData& r) {
        // Marks the record as one that has claimed before; with Now_Day at 6 and six days taken,
        // the seventh is next.
        r.First_Get_Day7 = r.First_7Day = true;
        r.Delay_Stream_7Day = 500;
        r.Now_Day = 6;
        for (int d = 0; d < 6; ++d) r.Get_Reward_7_Day[static_cast<size_t>(d)] = true;
        // Copying the clock and changing only the day puts the last claim at the same hour on the
        // previous date.
        eh::LocalTime yesterday = w.device.now;
        yesterday.day = 8;
        r.Saved_7_Day_Time_long = eh::ticks_from_local(yesterday);
        r.Material_Have[95] = 0;
    });
    EXPECT_EQ(w.marks(), 6);
    w.claim();
    EXPECT_EQ(Purse::Get().Balance(BuyType::Material, 95), 1);
    // The seventh claim clears the whole row, its own mark included, and Now_Day goes to 0 instead
    // of 7, so the next claim is day 1 again.
    EXPECT_EQ(w.marks(), 0);
    EXPECT_EQ(w.stored_record().Now_Day, 0);
    EXPECT_FALSE(w.stored_record().Get_Reward_7_Day[6]);
}

TEST(CheckIn, SignedOutTheClaimAsksForSignInOnceAndPaysNothing) {
    CheckInWorld w;
    // Overrides the constructor's signed-in state before the lobby is entered.
    w.social.signed_in = false;
    w.at(2026, 3, 2, 9, 0);
    w.open([](GameData& r) { r.Material_Have[91] = 0; });
    const int at_start = w.social.logins;  // the lobby's own sign-in when it starts
    w.claim();
    EXPECT_EQ(Purse::Get().Balance(BuyType::Material, 91), 0);
    EXPECT_EQ(w.record().DAY7_GET_NUM, 0);
    // Counted from the value after entry, so just the login asked for by the claim is measured.
    EXPECT_EQ(w.social.logins, at_start + 1);
    EXPECT_NE(EffectManager::instance->INS_SMG.get(), nullptr) << "the sign-in toast";
    EXPECT_TRUE(w.shown(kPanel + "/BTN_GET")) << "still due";
}

TEST(CheckIn, TheClaimGateRefusesWithinAHundredSecondsAndABadClockOffersNothing) {
    {
    // The block ends this world before the next is made: each installs its own service in the
    // shared SocialManager and sets it to null when destroyed.
    CheckInWorld w;
    w.at(2026, 3, 4, 9, 0);
    w.open([&](GameData& r) {
        r.First_Get_Day7 = r.First_7Day = true;
        // The last claim was on the previous date, so the date would allow this one; 50 s of play
        // is what refuses it.
        r.Delay_Stream_7Day = 50;
        eh::LocalTime before = w.device.now;
        before.day = 3;
        r.Saved_7_Day_Time_long = eh::ticks_from_local(before);
    });
    w.claim();
    EXPECT_EQ(w.record().DAY7_GET_NUM, 0);
    EXPECT_TRUE(w.shown(kPanel + "/BTN_LOCK"));
    EXPECT_FALSE(w.shown(kPanel + "/BTN_GET"));
    }
    CheckInWorld bad;
    // With a clock in 1999 the panel offers neither claiming nor a countdown; a third button takes
    // their place and the badge stays off.
    bad.at(1999, 12, 31, 23, 0);
    bad.open();
    EXPECT_TRUE(bad.shown(kPanel + "/BTN_NOTCONNECT"));
    EXPECT_FALSE(bad.shown(kPanel + "/BTN_GET"));
    EXPECT_FALSE(bad.shown(kPanel + "/BTN_LOCK"));
    EXPECT_FALSE(bad.shown(kBadge));
}

TEST(CheckIn, TheTimeLeftCountsDownToLocalMidnightOnceASecondWhileThePanelIsOpen) {
    CheckInWorld w;
    w.at(2026, 3, 2, 22, 0, 0);
    w.open();
    // The countdown stands on the locked button, so the day has to be claimed first. At 22:00 two
    // hours are left.
    w.claim();
    EXPECT_EQ(w.text(kPanel + "/BTN_LOCK/Label_LastTime"), "02:00:00");
    w.device.advance_seconds(1);
    // The clock has already moved on, but the label is redrawn once a second of frames: 30 frames
    // are half a second and change nothing, and 31 more pass the full second.
    w.frames(30);
    EXPECT_EQ(w.text(kPanel + "/BTN_LOCK/Label_LastTime"), "02:00:00");
    w.frames(31);
    EXPECT_EQ(w.text(kPanel + "/BTN_LOCK/Label_LastTime"), "01:59:59");
}

// With EH_SCREENSHOT_DIR set: the panel with a claim due, and locked after it.
TEST(CheckIn, TheCheckInPanelOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    // Made before the world, and so destroyed after it.
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    CheckInWorld w;
    w.at(2026, 3, 9, 18, 24, 10);
    w.open([&](GameData& r) {
        r.First_Get_Day7 = r.First_7Day = true;
        r.Delay_Stream_7Day = 500;
        // Days 1 and 2 are taken, so the first picture shows two marks with day 3 due, and the
        // second shows it claimed.
        r.Now_Day = 2;
        r.Get_Reward_7_Day[0] = r.Get_Reward_7_Day[1] = true;
        eh::LocalTime before = w.device.now;
        before.day = 8;
        r.Saved_7_Day_Time_long = eh::ticks_from_local(before);
    });
    w.frames(2);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/check_in_due.png"));
    w.claim();
    // Closes whatever popups the claim opened, so that they do not cover the locked panel in the
    // second picture.
    if (eh::GameObject* root = w.find("Popup Root"))
        for (eh::GameObject* c : root->transform().children()) c->send("DesThis");
    w.frames(2);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/check_in_locked.png"));
}

}  // namespace
