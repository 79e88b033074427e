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
//
// The rest of the shell (Lobby_Script_Shell.cpp) sits on the options panel's game tab
// (screen "Lobby_Shell_Options"): the boss, damage-number and blood switches, the language
// row, the links, the roads out of the lobby (mine, game modes, consent, quit: each saves
// first, its scene named in lobby_routes.json), the version and user id; and the timed start
// steps (name and rank, the leaderboard scores). Music, sounds, quality and frame rate are the
// battle options' own switches (`Option_in_Game`), the same preferences. A debug build adds
// the developer panel (Lobby_Script_Developer.cpp, screen "Lobby_Shell_Developer"); other
// builds have neither its buttons nor its handlers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/state_main.h"
#include "lobby/info_popups/UI_Skill_Infor.h"
#include "lobby/panels/Lobby_Panel.h"
#include "online/social/GPC_SaveLoad.h"
#include "platform/engine/routine.h"

namespace eh {
class Label;
class MessageTable;
class Sprite;
}

class Lobby_Script : public Lobby_Panel, public Cloud_Replies {
public:
    static inline eh::Ref<Lobby_Script> instance;
    // The mounted shell, also before its panel was first opened (its object wakes then).
    static Lobby_Script* Shell();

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

    // ---- the shell: start steps, labels, options, links and roads
    static constexpr float kStep_Random = 0.5f, kStep_Name = 1.0f, kStep_Rank_Load = 0.5f, kStep_Rank_Send = 0.5f;
    std::vector<eh::Ref<eh::Sprite>> SPRITE_BLOOD, SPRITE_LANGUAGE;
    eh::Ref<eh::Sprite> SPRITE_DAMAGE_TEXT, Sprite_Auto_Boss;
    eh::Ref<eh::Label> Label_Auto_Boss, Label_UserId, Label_Version;
    std::string string_gpc_id, string_rank;
    // The support tabs on the game tab (0 none open, 1 the option guide) with the guide's card
    // of one weapon option; the objects shown only in Korean; the glows of the higher
    // qualities and what stands in for them (the hero stand's, bound by its placement).
    int32_t STATE_SUPPORT = 0;
    int32_t Support_Option = 1;
    std::vector<eh::Ref<eh::GameObject>> UI_IN_SUPPORT, OB_KOREA, OB_GLOWS, OB_NOT_GLOWS;
    UI_SUPPORTBOX_GET Support_Box;
    eh::Ref<eh::Label> Label_Support_Page;
    // Which start steps have run (1 random check, 2 name and rank, 3 rank load, 4 scores sent).
    int Start_Steps_Done = 0;

    // Binds the game tab (and, in a debug build, the developer panel).
    void Bind_Shell(Screen& screen);
    void Check_Option_UI();
    void Set_Quality_Setting();
    void Set_Quality_Glow();
    void Set_Quality_Light();
    void Check_Language_OB_Active();
    // What the shell shows outside its own panel, when the lobby starts: the Korean objects,
    // the support tab, the glows.
    void Start_Shell_Objects();
    void SetUI_Support_UI();
    void tosupport_ui(int n);
    void tosupport_ui_cancel() {}
    // The guide's next or previous weapon option, round the table.
    void Support_Step(int step);
    // After a restore: the gate stays closed 0.1 s, then opens and the lobby loads again.
    eh::Routine LoadWaitScene();
    void LoadWaitScene_Now();
    void SetUI_Once();
    void SetUI_ID_Rank();
    void Start_Score_Rank_Load();
    void Start_Rank_Send();
    void BTN_AUTOBOSS();
    void Btn_DamageText();
    void Btn_BloodOn(int n);
    void BTN_LANGUAGE(int language);
    void tofacebook();
    void tocommu() { tofacebook(); }
    void toreview();
    void toask();
    void tomoregames();
    void tomine();
    void toplay();
    void toquit_gdpr();
    void toexit();
    void TO_LOGIN_SUCCESS();
#if EH_DEV_TOOLS
    void BTN_TEST_GOLD_GEM_SCROLL_HAVE();
    void BTN_TEST_GOLD();
    void BTN_TEST_HONOR();
    void BTN_TEST_RUBY();
    void BTN_TEST_GEM();
    void BTN_TEST_LVUP();
    void BTN_TEST_MATERIAL();
    void BTN_TEST_EQUIP_HAVE_1000();
    void BTN_TEST_UNLOCK_ITEM();
    void BTN_TEST_SKIN_HAVE_1000();
    void BTN_TEST_DELETE();
#endif

    // Whether a panel save or load waits for its reply.
    bool Waiting() const { return waiting_ != Wait::None; }

private:
    // Follows a road out of the lobby (a route with a scene): refused while the gate is
    // closed when the route says so, then the click, the save, the scene.
    bool Leave_By(const char* route);
    eh::Routine Name_And_Rank();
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

// The shell's buttons, declared once: the game tab's (V: no value, I: an int) and a debug
// build's developer panel's. The data panel's object stands hidden with its panel, so the
// tab's buttons send to a relay on the tab itself (`Lobby_Shell_Buttons`), which hands each
// to the mounted `Lobby_Script`.
#define LOBBY_SHELL_BUTTONS(V, I)                                                                   \
    V(BTN_AUTOBOSS) V(Btn_DamageText) I(Btn_BloodOn) I(BTN_LANGUAGE) V(tofacebook) V(tocommu)      \
    V(toreview) V(toask) V(tomine) V(toplay) V(toquit_gdpr) V(toexit) I(tosupport_ui) I(Support_Step)
#define LOBBY_SHELL_DEVELOPER_BUTTONS(V)                                                            \
    V(BTN_TEST_GOLD_GEM_SCROLL_HAVE) V(BTN_TEST_GOLD) V(BTN_TEST_HONOR) V(BTN_TEST_RUBY) V(BTN_TEST_GEM) \
    V(BTN_TEST_LVUP) V(BTN_TEST_MATERIAL) V(BTN_TEST_EQUIP_HAVE_1000) V(BTN_TEST_UNLOCK_ITEM)       \
    V(BTN_TEST_SKIN_HAVE_1000) V(BTN_TEST_DELETE)

class Lobby_Shell_Buttons : public eh::Component {
public:
    eh::Ref<Lobby_Script> Shell;
#define EH_SHELL_V(name) \
    void name() {        \
        if (Lobby_Script* s = Shell.get()) s->name(); \
    }
#define EH_SHELL_I(name) \
    void name(int n) {   \
        if (Lobby_Script* s = Shell.get()) s->name(n); \
    }
    LOBBY_SHELL_BUTTONS(EH_SHELL_V, EH_SHELL_I)
#if EH_DEV_TOOLS
    LOBBY_SHELL_DEVELOPER_BUTTONS(EH_SHELL_V)
#endif
#undef EH_SHELL_V
#undef EH_SHELL_I
    const eh::MessageTable* messages() const override;
};

// Builds the shell's game tab (and a debug build's developer panel) on the options panel's
// third page of the lobby screen, its buttons sent to the mounted data panel.
void Mount_Lobby_Shell(eh::Engine& engine, Screen& lobby_screen);
