// The seven-day check-in of the lobby's event panel: one reward per calendar day of the
// device's local clock, in a cycle of seven claims. Claiming the check-in of a new day is
// also the game's new day: every claim but a record's very first runs the new-day reset
// (`DataManager::Reset_All_Daily_Quest`) before it pays.
//
// Whether a claim is due is decided once, when the panel starts with the lobby scene. The
// claim needs the game-service account (`Account_Gate`), pays through the purse and shows
// the reward popup. The panel's screen (assets/ui/screens/Lobby_Panel_Check_In.json) is
// bound by name; the lobby's panel (src/lobby/panels/checkin/) places this on it, and the
// lobby's badge pass lights the event button while `Check_Event_Active`.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "data/scene_singleton.h"
#include "economy/checkin/check_in_rules.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class Check_7 : public SceneSingleton<Check_7> {
public:
    static constexpr const char* kName = "Check_7";

    // ---- working copy of the record's check-in fields
    std::array<bool, check_in::kDays> GetReward_7{};
    int32_t Day_7 = 0;
    int64_t GetString_Time_Long = 0;
    bool Connected_Internet = false;
    bool Ready_Get_Reward = false;
    bool firstConnect = false;
    std::string Time_Left;

    // ---- the panel's widgets
    std::array<eh::Ref<eh::GameObject>, check_in::kDays> UI_REWARD_END;
    std::array<eh::Ref<eh::Sprite>, check_in::kDays> Sprite_Day_Reward;
    std::array<eh::Ref<eh::Label>, check_in::kDays> Label_Day_Reward;
    eh::Ref<eh::GameObject> BTN_GET, BTN_LOCK, BTN_NOTCONNECT;
    eh::Ref<eh::Label> Label_LastTime;

    void Bind(Screen& screen);
    void start() override;
    void update() override;

    void LoadData();
    void FirstConnect();
    void SetUI_CheckIn();
    void SaveData();
    // A claim is due on a usable clock (the event button's badge).
    bool Check_Event_Active() const { return Connected_Internet && Ready_Get_Reward; }
    // The claim button (the panel's screen sends it to the panel, which passes it on).
    void toGetReward();
    // Pays the reward of day index d, saves and redraws (the lobby shop's grant of the day).
    void Get_Day_7(int d);

private:
    // The countdown to the next local midnight while no claim is due.
    void Refresh_Time_Left();
    float label_clock_ = 0;
};
