// The lobby's event banner: the bonus each switch turns on, the banners and their texts,
// the open and closed states, and the flags the battle reads after the lobby.
#include <gtest/gtest.h>

#include <string>

#include "data/globals/event_main.h"
#include "data/tables/DataTableManager.h"
#include "lobby/event/Lobby_Event.h"
#include "lobby/lobby_world.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"

namespace {

using lobby_test::LobbyWorld;

// The banner has two panels, one open and one closed, and the buttons on them swap which one is
// shown.
constexpr const char* kOpen = "UI Root/Canvas/UI_NORMAL_MODE/Panels/Inven_0/OB_OPENCLOSE_0";
constexpr const char* kClosed = "UI Root/Canvas/UI_NORMAL_MODE/Panels/Inven_0/OB_OPENCLOSE_1";

// Expected names are looked up by id in the same language table, so the tests do not depend on the
// wording of a language.
std::string text(int id) { return DataTableManager::Instance->GetLanguageData(id); }
std::string label(LobbyWorld& w, const std::string& path) { return w.find(path)->get_component<eh::Label>()->text(); }

// Both prefs are written before the lobby is entered, because the banner takes its switch and
// notice from them as the lobby comes up. The hero's level goes into the record for the same
// reason.
void enter(LobbyWorld& w, int level, int event, const std::string& notice) {
    w.engine->load_scene_now("0_Logo");
    w.frames(1);
    eh::Prefs::SetInt("EVENT1", event);
    eh::Prefs::SetString("NOTICE1", notice);
    w.enter([level](GameData& r) { r.playerLevel = level; });
}

// Two rules are crossed here. The switch picks at most one of drop, gold and experience, while the
// material bonus depends on the level alone: at level 2 it is on even with switch 0.
TEST(LobbyEvent, EachSwitchSetsItsOneBonusAndTheMaterialEventRunsFromLevelTwo) {
    struct Case {
        int level, event;
        bool drop, gold, exp, material, timed_banner;
    };
    const Case cases[] = {
        {1, 2, false, false, false, false, false},  // a level-1 hero: nothing at all
        {2, 0, false, false, false, true, false},
        {2, 1, true, false, false, true, true},
        {2, 2, false, true, false, true, true},
        {9, 3, false, false, true, true, true},
        {2, 5, false, false, false, true, true},    // a banner without a bonus
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " event " + std::to_string(c.event));
        // Each case starts in a new world, so a bonus turned on by one switch cannot carry over
        // into the next.
        LobbyWorld w;
        enter(w, c.level, c.event, "Ends Monday");
        const Event_Main& e = *Event_Main::instance;
        EXPECT_EQ(e.ON_Event_Drop2x, c.drop);
        EXPECT_EQ(e.ON_Event_Gold2x, c.gold);
        EXPECT_EQ(e.ON_Event_Exp2x, c.exp);
        EXPECT_EQ(e.ON_Event_Drop_Material, c.material);
        // The index is checked only with the event on, since it has no meaning for a level-1 hero
        // without the bonus.
        if (c.material) EXPECT_EQ(e.Index_Drop_Material, 81);
        EXPECT_EQ(w.shown(std::string(kOpen) + "/OB_EVENT_1_0"), c.timed_banner);
        EXPECT_EQ(w.shown(std::string(kOpen) + "/OB_EVENT_2"), c.material);
        // Below level 2 the whole open panel is hidden, even with switch 2 set and a notice
        // waiting.
        EXPECT_EQ(w.shown(kOpen), c.level >= 2);
    }
}

TEST(LobbyEvent, TheGoldEventShowsItsNameWithTheNoticeOnTwoLinesAndOnOneWithItsMarkupShownAsWritten) {
    LobbyWorld w;
    enter(w, 2, 2, "Ends [FF0000]Monday");
    const std::string name = text(103) + " : " + text(245);
    // A doubled bracket is how the label is told to draw a bracket as text, so [FF0000] is stored
    // as [[FF0000] and colours nothing. The open banner breaks the line before the notice.
    EXPECT_EQ(label(w, std::string(kOpen) + "/OB_EVENT_1_0/Label_Event_1_0"), name + " \nEnds [[FF0000]Monday");
    EXPECT_EQ(label(w, std::string(kOpen) + "/OB_EVENT_2/Label_Event_2"), text(103) + " : " + text(31));
    w.click(std::string(kOpen) + "/Btn_Event_Close");
    EXPECT_FALSE(w.shown(kOpen));
    // The closed banner has room for one line, so a space stands where the open one has its line
    // break.
    EXPECT_EQ(label(w, std::string(kClosed) + "/OB_EVENT_1_1/Label_Event_1_1"), name + " Ends [[FF0000]Monday");
    // The experience event's name; a switch without a bonus shows the notice alone.
    LobbyWorld x;
    enter(x, 2, 5, "soon");
    // With no bonus the name is empty, but the separator remains, which is why the text begins
    // with a space and a line break.
    EXPECT_EQ(label(x, std::string(kOpen) + "/OB_EVENT_1_0/Label_Event_1_0"), " \nsoon");
}

TEST(LobbyEvent, AClosedBannerComesBackClosedAndTheBonusLastsIntoTheBattle) {
    {
        LobbyWorld w;
        enter(w, 3, 3, "x");
        w.click(std::string(kOpen) + "/Btn_Event_Close");
        // The pref keeps 1 for closed and 0 for open, and it is written at the click, so it
        // survives the change of scene below.
        EXPECT_EQ(eh::Prefs::GetInt("EVENT_OPENCLOSE"), 1);
        w.engine->load_scene_now("GAME_M_1");
        w.frames(1);
        ASSERT_TRUE(Event_Main::instance);
        // Switch 3 is the experience event. Its flag, and that of the material event, must still
        // be set once the lobby is gone, because the battle reads them from here.
        EXPECT_TRUE(Event_Main::instance->ON_Event_Exp2x);
        EXPECT_TRUE(Event_Main::instance->ON_Event_Drop_Material);
        w.engine->load_scene_now("GAME_Lobby");
        w.frames(1);
        // Nothing is clicked after the return: the closed state comes from the stored pref.
        EXPECT_TRUE(w.shown(kClosed));
        EXPECT_FALSE(w.shown(kOpen));
        w.click(std::string(kClosed) + "/Btn_Event_Open");
        EXPECT_TRUE(w.shown(kOpen));
        EXPECT_EQ(eh::Prefs::GetInt("EVENT_OPENCLOSE"), 0);
    }
}

}  // namespace
