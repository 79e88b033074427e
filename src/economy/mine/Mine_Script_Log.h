// The offline gold mine of the scene "10_Mine": started, it is worth one gold for every whole
// second of the device clock (nothing below 30 s, at most 25000); collecting needs the
// game-service account and the collection cool-down of the record owner, pays the gold into
// the purse (the record: the mine scene has no lobby wallet) and starts the mine again from
// that moment. The triple collection is a free reward button: the reward dispatch pays three
// times the gold and counts one free reward of the day.
//
// The screen (assets/ui/screens/10_Mine.json) is bound by name; its buttons send the handlers
// below. The scene also holds the gem mine's tab (Mine_Script), which this controller's tab
// buttons show.
#pragma once
#include <array>
#include <cstdint>

#include "data/scene_singleton.h"
#include "data/services/reward_ads.h"
#include "platform/engine/ref.h"

class Screen;
class Miner_Ani;
namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class Mine_Script_Log : public SceneSingleton<Mine_Script_Log> {
public:
    static constexpr const char* kName = "Mine_Script_Log";

    int32_t Now_Get_Gold = 0;
    int32_t Max_Get_Gold = 25000;

    eh::Ref<Miner_Ani> MinerAni;
    eh::Ref<eh::GameObject> OB_START, OB_WAIT, OB_GET, OB_MAX, OB_AFTER_CHECK;
    eh::Ref<eh::Label> Label_Max_Gold, Label_Now_Gold, Label_GetGold, Label_GetGold_x3, Label_Remain_Time;
    std::array<eh::Ref<eh::Sprite>, 2> Sprite_Alpha_Video_On;
    // The two tabs of the scene: 0 the gold mine, 1 the gem mine.
    int32_t State_Mine_Tab = 0;
    std::array<eh::Ref<eh::GameObject>, 2> Mine_Pages, Mine_Tab_Marks;

    void Bind(Screen& screen);
    void on_awake() override;
    void start() override;
    void update() override;
    const eh::MessageTable* messages() const override;

    void Start_Mine();
    void Get_Offline_Reward();
    void Get_Offline_Reward_3x();
    void Get_Offline_Reward_3x_end();
    void tolobby();
    void totab_mine(int tab);
    void All_Deactive_Video_Ads();
    void All_Active_Video_Ads();
    void SetUI();
    void Check_Ani();

private:
    // The account and the gate of both collections; false (after its toast) when refused.
    bool Collection_Allowed();
    void Show_Waiting();
    void Pay_Collection(int times);
    Reward_Grants::Registration triple_grant_;
    float redraw_clock_ = 0;
};
