// The quick-quest strip of the lobby's field view: the first unclaimed quest of the chain of
// the quick-quest table (`refFastquest`, quests 1..99), its progress against its target and
// its reward in gold or gems. Once the target is met it turns green with its claim button
// and a red dot; the claim pays through the purse, clears the
// quick-quest counters and moves on to the next quest. After the last quest the chain is
// finished and the strip hides. The strip is open, folded or hidden as the preference
// "LOBBY_FASTQUEST_POPUP" (0, 1, 2) keeps it.
//
// The strip is a screen of shipped data (assets/ui/screens/FastQuest.json) bound by name.
// The lobby's save runs `Check_Fast_Quest_Clear` (its refresh chain) and its kill reports
// `Check_Fast_Quest_Clear_Enemy_Kill`.
#pragma once
#include <cstdint>
#include <string>

#include "data/scene_singleton.h"
#include "platform/engine/ref.h"

class Screen;
struct GameData;
namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

namespace fast_quest {
inline constexpr const char* kPreference = "LOBBY_FASTQUEST_POPUP";
inline constexpr int kLastQuest = 99;
// The first quest 1..99 not claimed; 100 when all are.
int Now_Quest_Index(const GameData& r);
// What a quest of types (type1, type2) has reached.
int32_t Progress(const GameData& r, int type1, int type2);
}  // namespace fast_quest

class FastQuest : public SceneSingleton<FastQuest> {
public:
    static constexpr const char* kName = "FastQuest";

    int32_t MAX_INDEX_QUEST = fast_quest::kLastQuest;
    eh::Ref<eh::GameObject> UI_INVENS_OPEN, UI_INVENS_CLOSE, BTN_REWARD_ON, BTN_REWARD_OFF, OB_RED_ICON;
    eh::Ref<eh::Label> Label_Quest_Name, Label_Quest_Reward;
    eh::Ref<eh::Sprite> Sprite_Icon_Quest;

    int32_t State_Open_FQ = 0;
    bool Bool_Clear_This_Quest = false, Bool_All_Clear = false;
    int32_t now_quest = 1, fq_quest_type_1 = 0, fq_quest_type_2 = 0, fq_need_value = 0, fq_now_value = 0,
            fq_reward_type_1 = 0, fq_reward_type_2 = 0, fq_reward_price = 0;
    std::string fq_quest_text;
    int32_t QUEST_TYPE_INS = 0;

    void Bind(Screen& screen);
    void on_awake() override;
    void start() override;
    const eh::MessageTable* messages() const override;

    void Check_Fast_Quest_Clear();
    void Check_Fast_Quest_Clear_Enemy_Kill();
    void toopenclose(int n);
    void toget_reward();
    int Now_Quest_Index() const;
    int Get_Data_Quest_Now_Value(int type1, int type2) const;
    std::string Get_String_Quest_Name(int type1, int type2) const;
    void SetUI_FQ();
    void Reset_All_Value();
    void Get_Reward(int type1, int type2, int amount);
    static std::string Get_Sprite_Reward(int type);

private:
    // The quest's line: its name, then the progress in green once done, red before.
    void Write_Name(int32_t progress, bool done);
};
