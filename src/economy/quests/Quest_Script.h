// The quest panel of the lobby: the claims of the daily, normal and summon quests, the level
// rewards and the gifts, and the panel's red-dot badges; its two tabs (daily, quests) and
// the quests tab's four sub-tabs (gifts, levels, normal, summon).
//
// The panel is a screen of shipped data (assets/ui/screens/Quest_Script.json) with one row
// per quest; `Bind` puts a row component (quest_rows.h) on each. A claim pays through the
// lobby's wallet (`Reward_Purse`) or the draw machine, marks the quest in the record, saves,
// redraws the rows, recomputes the badges and plays the success sound; every claim returns
// at once while the input gate is closed. The badge of the lobby's quest button is handed in
// by the assembly.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "data/scene_singleton.h"
#include "platform/engine/ref.h"

class Screen;
class Quest_Row;
namespace eh {
class GameObject;
class Sprite;
}  // namespace eh

class Quest_Script : public SceneSingleton<Quest_Script> {
public:
    static constexpr const char* kName = "Quest_Script";

    // ---- how many of each the badge check walks: the rows the panel has
    int32_t MAX_GIFT = 2, MAX_LEVEL = 100, Max_Quest_Inven_Normal = 9, Max_Daily_Inven = 10, Max_Summon_Inven = 8;

    // ---- badges: the quest button; [0] daily tab, [1] quests tab; [0] gifts, [1] levels,
    // [2] normal, [3] summon
    eh::Ref<eh::GameObject> Red_Icon;
    std::array<eh::Ref<eh::GameObject>, 2> Red_Icon_Quest_Tap;
    std::array<eh::Ref<eh::GameObject>, 4> Red_Icon_Normal_Quest_Left_Tap;
    bool Check_Bool_Quest = false, Check_Bool_Quest_0_Daily = false, Check_Bool_Quest_1_Quest = false,
         Check_Bool_Quest_1_0_Gift = false, Check_Bool_Quest_1_1_Level = false, Check_Bool_Quest_1_2_Quest = false,
         Check_Bool_Quest_1_3_Summon = false;
    // The rows redrawn after every claim.
    std::vector<eh::Ref<eh::GameObject>> QUEST_ONOFF;

    // ---- the panel's own tabs (0 daily, 1 quests) and the quests tab's sub-tabs (0..3)
    int32_t State_Inven_4_Quest = 0, State_Inven_4_1_Quest = 0;
    std::array<eh::Ref<eh::GameObject>, 2> Pages;
    std::array<eh::Ref<eh::GameObject>, 4> Sub_Pages;
    std::array<eh::Ref<eh::Sprite>, 2> Tabs;
    std::array<eh::Ref<eh::Sprite>, 4> Sub_Tabs;

    // Binds the panel's screen and places its rows; `badge` is the quest button's badge.
    void Bind(Screen& screen, eh::GameObject* badge);
    void start() override;
    const eh::MessageTable* messages() const override;

    void Check_Red_Icon();
    void SetUI_ONOFF();
    void SetUI_Tabs();

    // ---- the claims (the row's number, or the level for a level reward)
    void QuestEnd_Daily(int q);
    void QuestEnd_Normal(int q);
    void QuestEnd_sumon(int q);
    void QuestEnd_Level(int lv);
    void QuestEnd_Gift(int q);
    void togo_youtube();

    // ---- the tabs
    void totap_quest(int tab);
    void totap_4_1_quest(int tab);

private:
    void After_Claim();
};
