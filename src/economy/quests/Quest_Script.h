// The quests of the lobby's quest panel: the claims of the daily, normal and summon quests,
// the level rewards and the gifts, and the working flags of the panel's badges.
//
// The panel's screen (assets/ui/screens/Lobby_Panel_Quest.json) has one row per quest;
// `Bind` puts a row component (quest_rows.h) on each. A claim pays through the purse or the
// draw machine, marks the quest in the record, saves (the lobby's save runs its badge pass,
// which shows the quest badges from `quest_rules::Compute_Badges`), redraws the rows and
// plays the success sound; every claim returns at once while the input gate is closed. The
// lobby's panel (src/lobby/panels/quests/) holds the tabs and places this on its screen.
#pragma once
#include <cstdint>
#include <vector>

#include "data/scene_singleton.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class GameObject;
}  // namespace eh

class Quest_Script : public SceneSingleton<Quest_Script> {
public:
    static constexpr const char* kName = "Quest_Script";

    // ---- how many of each the badge check walks: the rows the panel has
    int32_t MAX_GIFT = 2, MAX_LEVEL = 100, Max_Quest_Inven_Normal = 9, Max_Daily_Inven = 10, Max_Summon_Inven = 8;

    // ---- the badges' flags: the quest button, the daily and quests tabs, the quests tab's
    // gifts, levels, normal and summon sub-tabs
    bool Check_Bool_Quest = false, Check_Bool_Quest_0_Daily = false, Check_Bool_Quest_1_Quest = false,
         Check_Bool_Quest_1_0_Gift = false, Check_Bool_Quest_1_1_Level = false, Check_Bool_Quest_1_2_Quest = false,
         Check_Bool_Quest_1_3_Summon = false;
    // The rows redrawn after every claim.
    std::vector<eh::Ref<eh::GameObject>> QUEST_ONOFF;

    // Places the rows of the panel's screen.
    void Bind(Screen& screen);
    void start() override;
    const eh::MessageTable* messages() const override;

    // Recomputes the badges' flags.
    void Check_Red_Icon();
    void SetUI_ONOFF();

    // ---- the claims (the row's number, or the level for a level reward)
    void QuestEnd_Daily(int q);
    void QuestEnd_Normal(int q);
    void QuestEnd_sumon(int q);
    void QuestEnd_Level(int lv);
    void QuestEnd_Gift(int q);
    void togo_youtube();

private:
    void After_Claim();
};
