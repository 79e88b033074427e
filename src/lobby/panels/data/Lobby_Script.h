// The lobby shell's data panel, in the options panel (bottom panel 6): the account (the
// player's name at the game services, the sign-in, leaderboard and achievements buttons, the
// free-rewards popup) and
// the cloud save with its three tabs (`STATE_DATA`: 0 the choice, 1 save, 2 load), the day's
// restore mark and the load cool-down.
//
// A panel save copies the record into the slot "My_Saved_Game"; a load restores it from
// there, checked before it replaces anything, and reloads the lobby. Both hold the input gate
// and show the cloud overlay until their reply; a reply that never comes ends in the error
// after the settings' wait (30 s), and a later one is ignored.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/state_main.h"
#include "lobby/panels/Lobby_Panel.h"
#include "online/social/GPC_SaveLoad.h"
#include "platform/engine/routine.h"

namespace eh {
class Label;
}

class Lobby_Script : public Lobby_Panel, public Cloud_Replies {
public:
    static inline eh::Ref<Lobby_Script> instance;

    int32_t STATE_DATA = 0;
    float Time_Cloud_Last = 0;
    std::vector<eh::Ref<eh::GameObject>> UI_IN_DATA, UI_CLOUD_ONEDAY, UI_CLOUD_ONOFF;
    eh::Ref<eh::GameObject> BTN_LOGIN;
    eh::Ref<eh::Label> Label_GPC_Name, Label_CLOUD_Delay_Time;

    void Bind(Screen& screen) override;
    void awake() override;
    // Opens the slot when signed in, and notes a sign-in seen ("Auto_Login").
    void start() override;
    void on_destroy() override;
    void update() override;
    const eh::MessageTable* messages() const override;

    void SetUI_Data_UI();
    void SetUI_Cloud_ONOFF();
    void Check_Auto_Login_Lobby();

    // ---- the buttons
    void to_s_save();
    void to_s_load();
    void tox_data();
    void tosave();
    void toload();
    void tologin();
    void torank();
    void toachieve();
    // The free-reward popup (nothing is paid there).
    void tovideo_info();

    // ---- the replies (`Cloud_Replies`)
    void saveend() override;
    void saveend_error() override;
    void loadend(const std::string& text) override;
    void loadend_error() override;
    void load_fail();
    void Load_Now();

    // Whether a panel save or load waits for its reply.
    bool Waiting() const { return waiting_ != Wait::None; }

private:
    enum class Wait { None, Save, Load };
    void Begin_Wait(Wait what);
    void End_Wait();
    void Back_To_First(const char* toast, int style);
    eh::Routine Wait_Reply(uint64_t ticket, float seconds);

    Wait waiting_ = Wait::None;
    uint64_t ticket_ = 0;
    State_Main::Gate_Hold hold_;
    eh::Ref<eh::Component> timer_;
};
