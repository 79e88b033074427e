// The lobby shell around the data panel: the timed start steps (name and rank, the scores
// sent), the options' game tab, the links and the roads out of the lobby.
#include <algorithm>
#include <string>

#include "battle/hud/Player_Infor_Top_Left.h"
#include "data/data_manager.h"
#include "data/game_types.h"
#include "data/globals/global_gamedata.h"
#include "data/random_manager.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"
#include "frontend/links/open_link.h"
#include "frontend/screens/Screen.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "lobby/Option_in_Game.h"
#include "lobby/panels/data/Lobby_Script.h"
#include "lobby/Lobby_Unlock_Redon_Script.h"
#include "lobby/routes/Lobby_Routes.h"
#include "lobby/routes/Open_Lobby_Panel.h"
#include "lobby/scene_objects/Lobby_Scene_Objects.h"
#include "online/social/SocialManager.h"
#include "platform/engine/engine.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/render/color_tags.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

constexpr const char* kWho = "Lobby_Script";
constexpr eh::Color kGray{0.55f, 0.57f, 0.62f, 1};
constexpr eh::Color kGreen{0.3f, 0.85f, 0.35f, 1};
// The name the record holds until the player is first seen signed in.
constexpr const char* kPlaceholderName = "PLAYER";

// Plays click sound 0, and stays silent when no click manager is alive, so callers need no check.
void Click() {
    if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Click(0);
}
// Turns 0 into 1 and any other stored value into 0, so a switch holding 2 goes off at the first
// press and the key holds 0 or 1 from then on.
void Flip(const char* key) { eh::Prefs::SetInt(key, eh::Prefs::GetInt(key) == 0 ? 1 : 0); }
template <class W>
void Tint(const eh::Ref<W>& w, eh::Color c) {
    if (W* x = w.get()) x->set_color(c);
}
// Lights the sprite whose index equals the stored choice and greys the rest. A value outside the
// row greys them all, and an empty ref is passed over without shifting the others.
void Light_Choice(const std::vector<eh::Ref<eh::Sprite>>& row, int chosen) {
    for (size_t i = 0; i < row.size(); ++i) Tint(row[i], static_cast<int>(i) == chosen ? kGreen : kGray);
}
GameScript_UI_Lobby* Lobby() { return GameScript_UI_Lobby::instance.get(); }
// Compares with the current state first, so a redraw that changes nothing does not call set_active
// again.
void Show(const eh::Ref<eh::GameObject>& o, bool on) {
    if (eh::GameObject* g = o.get(); g && g->active_self() != on) g->set_active(on);
}
Player_Infor_Top_Left* Top_Left(eh::Engine& engine) { return engine.find_object_of_type<Player_Infor_Top_Left>(); }
// Prefers the lobby's own save and writes the record directly only when there is no lobby. With
// neither, nothing is saved and the caller goes on.
void Save() {
    if (GameScript_UI_Lobby* lobby = Lobby()) lobby->SaveData_Lobby();
    else if (DataManager* owner = DataManager::Instance()) owner->SaveData();
}
// Takes a pointer to member, so a caller can name the link without holding a Global_GameData; the
// string is read only once the instance is known to exist.
void Open(const std::string Global_GameData::*url) {
    if (Global_GameData* g = Global_GameData::instance.get()) Open_Link(g->*url);
}

}  // namespace

// Takes the option and support widgets from the built screen, draws them once and starts the timed
// steps. It must run once per shell: UI_IN_SUPPORT and OB_KOREA are appended to, so a second call
// would double their entries and start the steps again.
void Lobby_Script::Bind_Shell(Screen& screen) {
    auto sprites = [&](const char* list, int count) {
        std::vector<eh::Ref<eh::Sprite>> out;
        // A missing object still adds an empty ref, so each sprite keeps the index that
        // Light_Choice compares with the stored value.
        for (eh::GameObject* o : screen.list(list, kWho, count)) out.emplace_back(o ? o->get_component<eh::Sprite>() : nullptr);
        return out;
    };
    SPRITE_BLOOD = sprites("SPRITE_BLOOD", 2);
    SPRITE_LANGUAGE = sprites("SPRITE_LANGUAGE", 10);
    SPRITE_DAMAGE_TEXT = screen.widget<eh::Sprite>("SPRITE_DAMAGE_TEXT", kWho);
    Sprite_Auto_Boss = screen.widget<eh::Sprite>("Sprite_Auto_Boss", kWho);
    Label_Auto_Boss = screen.widget<eh::Label>("Label_Auto_Boss", kWho);
    Label_UserId = screen.widget<eh::Label>("Label_UserId", kWho);
    Label_Version = screen.widget<eh::Label>("Label_Version", kWho);
    for (eh::GameObject* o : screen.list("UI_IN_SUPPORT", kWho, 2)) UI_IN_SUPPORT.emplace_back(o);
    for (eh::GameObject* o : screen.list("OB_KOREA", kWho, 1)) OB_KOREA.emplace_back(o);
    Support_Box.Label_Name = screen.widget<eh::Label>("Support_Box_Name", kWho);
    Support_Box.Label_Infor = screen.widget<eh::Label>("Support_Box_Infor", kWho);
    Support_Box.Sprite_Icon = screen.widget<eh::Sprite>("Support_Box_Icon", kWho);
    Label_Support_Page = screen.widget<eh::Label>("Support_Page", kWho);
    // The buttons that wait for the input gate look it.
    for (const char* gated : {"Btn_Mine", "Btn_Select_Mode", "Btn_Shop", "Btn_Support"})
        if (eh::GameObject* b = screen.object(gated, kWho)) b->add_component<Btns_Alpha>()->Sprite_Btn = b->get_component<eh::Sprite>();
    // The widgets must be bound by now, since this first draw writes into them. The routine comes
    // last and runs on the timer component; without one, none of the start steps happen.
    Check_Option_UI();
    if (eh::Component* timer = timer_.get()) timer->start_routine(Name_And_Rank());
}

// ---------------------------------------------------------------- start steps

eh::Routine Lobby_Script::Name_And_Rank() {
    // Each wait begins when the step before it has ended, so the delays add up. Start_Steps_Done
    // is raised after a step's work, from 1 to 4, and so tells how far the start has come.
    co_await eh::WaitSeconds{kStep_Random};
    Random_Manager::Check_Reset();
    Start_Steps_Done = 1;
    co_await eh::WaitSeconds{kStep_Name};
    // The name is settled before the rank line is drawn: SetUI_Once may store the signed-in name,
    // and SetUI_ID_Rank reads it back from the record.
    SetUI_Once();
    SetUI_ID_Rank();
    Start_Steps_Done = 2;
    co_await eh::WaitSeconds{kStep_Rank_Load};
    Start_Score_Rank_Load();
    Start_Steps_Done = 3;
    co_await eh::WaitSeconds{kStep_Rank_Send};
    Start_Rank_Send();
    Start_Steps_Done = 4;
}

// Adopts the signed-in name only while the record has none or still holds the placeholder. With
// "PLAYER" stored and "Hero7" signed in, "Hero7" is written and saved; a record that already says
// "Knight" keeps it. An empty signed-in name changes nothing.
void Lobby_Script::SetUI_Once() {
    DataManager* owner = DataManager::Instance();
    if (!owner) return;
    const std::string n = SocialManager::Get().CheckGPC_Name();
    GameData& d = owner->gameData;
    const std::string now = d.UserName.value_or("");
    if (!n.empty() && (now.empty() || now == kPlaceholderName)) {
        d.UserName = n;
        owner->SaveData();
    }
    // Escaping makes any color tag inside a player's name show as plain text instead of coloring
    // the label.
    if (eh::Label* l = Label_GPC_Name.get()) l->set_text(eh::escape_color_tags(d.UserName.value_or("")));
}

// Builds the name and rank text and passes the rank to the HUD. It runs once in the name step and
// again after the rank load, so it must stay harmless to repeat.
void Lobby_Script::SetUI_ID_Rank() {
    const DataManager* owner = DataManager::Instance();
    const std::string name = owner ? owner->gameData.UserName.value_or("") : std::string();
    string_gpc_id = name.empty() ? "Player" : name;
    SocialManager& social = SocialManager::Get();
    // While no score rank has arrived, string_rank keeps what it held. The leading space parts the
    // rank from the text it follows.
    if (social.Bool_Get_Score_Rank()) string_rank = " " + eh::escape_color_tags(social.Get_String_Rank_Score());
    // The line itself is the HUD's top left, which draws the same name and power.
    if (Player_Infor_Top_Left* top = Top_Left(engine())) {
        // The text is handed over before the HUD redraws, otherwise the line would be drawn with
        // the rank of the call before.
        top->string_rank_ = string_rank;
        top->SetUI_ID_Rank();
    }
}

// Asks for the player's score, then redraws the line with whatever rank the social manager has at
// that moment.
void Lobby_Script::Start_Score_Rank_Load() {
    SocialManager::Get().Get_Score_Player_by_Server();
    SetUI_ID_Rank();
}

// Sends the player's bests to their boards, one call each. It needs both the record and the rules;
// without either it sends nothing, rather than zeros.
void Lobby_Script::Start_Rank_Send() {
    const DataManager* owner = DataManager::Instance();
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (!owner || !rules) return;
    const GameData& d = owner->gameData;
    // The list is indexed by the mode number itself, and a record too short for that mode counts
    // as 0. With 8 entries the last index is 7, so asking for mode 8 gives 0.
    auto best = [&](int mode) { return mode < static_cast<int>(d.Max_Dungeon_Clear.size()) ? d.Max_Dungeon_Clear[static_cast<size_t>(mode)] : 0; };
    SocialManager& social = SocialManager::Get();
    // Total power goes through Power_Score first, while the other boards get their numbers as they
    // are.
    social.RankEnd(leaderboard_slot::Power, SocialManager::Power_Score(rules->Get_Total_Power()));
    social.RankEnd(leaderboard_slot::Best_Chapter, best(0));
    social.RankEnd(leaderboard_slot::Tb_Max, rules->Get_Tracking_TB_Max());
    social.RankEnd(leaderboard_slot::Level, d.playerLevel);
    social.RankEnd(leaderboard_slot::Adventurer, d.Now_Advanturer);
    // Mode 8 keeps a board of its own; its best stage goes there too.
    social.RankEnd(leaderboard_slot::Mode_8, best(GameMode::Adventurer_Trial));
}

// The preference is written at each login, but the record is saved only the first time, when
// Logined_Once turns true.
void Lobby_Script::TO_LOGIN_SUCCESS() {
    eh::Prefs::SetInt("LOGIN_FIRST", 1);
    DataManager* owner = DataManager::Instance();
    if (owner && !owner->gameData.Logined_Once) {
        owner->gameData.Logined_Once = true;
        owner->SaveData();
    }
}

// ---------------------------------------------------------------- options

void Lobby_Script::Check_Option_UI() {
    const DataManager* owner = DataManager::Instance();
    if (owner) {
        const GameData& d = owner->gameData;
        const std::string id = d.UserID.value_or("");
        // Joins the id and the day count, so id "abc" with 3 reads "abc/D3". A record without an
        // id still shows the "/D3" part.
        if (eh::Label* l = Label_UserId.get()) l->set_text(eh::escape_color_tags(id + "/D" + std::to_string(d.DAY7_GET_NUM)));
    }
    if (eh::Label* l = Label_Version.get())
        l->set_text(eh::escape_color_tags(eh::Prefs::GetString("VERSION") + " (" + Global_GameData::Get_String_Model() + ")"));
    Light_Choice(SPRITE_BLOOD, eh::Prefs::GetInt("BloodOn"));
    Light_Choice(SPRITE_LANGUAGE, eh::Prefs::GetInt("Language"));
    // TextOn runs the other way round from auto_boss below: 0 draws BTN_ON and any other value
    // BTN_OFF.
    if (eh::Sprite* s = SPRITE_DAMAGE_TEXT.get()) s->set_sprite_name(eh::Prefs::GetInt("TextOn") != 0 ? "BTN_OFF" : "BTN_ON");
    const bool boss = eh::Prefs::GetInt("auto_boss") != 0;
    Tint(Sprite_Auto_Boss, boss ? kGreen : kGray);
    Tint(Label_Auto_Boss, boss ? kGreen : kGray);
    if (eh::Sprite* s = Sprite_Auto_Boss.get()) s->set_sprite_name(boss ? "BTN_ON" : "BTN_OFF");
    // Music, sounds, quality and frame rate are the battle options' switches.
    if (Option_in_Game* o = Option_in_Game::instance.get()) o->SetUI_ONOFF();
    Set_Quality_Setting();
}

// Applies the stored quality preset, then the glow objects and the lights. The preset has to come
// before the lights, which read its switches.
void Lobby_Script::Set_Quality_Setting() {
    if (const DataBaseScript* db = DataBaseScript::instance.get()) db->Set_Quality_Setting(eh::Prefs::GetInt("Performance"));
    Set_Quality_Glow();
    Set_Quality_Light();
}

void Lobby_Script::Set_Quality_Light() {
    // The scene's lights follow the preset's shadow and point-light switches.
    if (Light_InGame* lights = Light_InGame::instance.get()) lights->Set_Quality();
}

// Value 0 shows the glow objects and hides their plain counterparts, and 1 does the reverse. Any
// other value leaves both groups as they are.
void Lobby_Script::Set_Quality_Glow() {
    const int glow = eh::Prefs::GetInt("GLOW_UI");
    if (glow != 0 && glow != 1) return;
    for (const auto& o : OB_GLOWS) Show(o, glow == 0);
    for (const auto& o : OB_NOT_GLOWS) Show(o, glow == 1);
}

// Language 1 shows these objects and every other language hides them.
void Lobby_Script::Check_Language_OB_Active() {
    const bool korean = eh::Prefs::GetInt("Language") == 1;
    for (const auto& o : OB_KOREA) Show(o, korean);
}

// Tries the registered instance first, then searches the mounted panels for one of this type. The
// result is null when neither has it, so callers must check.
Lobby_Script* Lobby_Script::Shell() {
    if (Lobby_Script* s = instance.get()) return s;
    for (Lobby_Panel* p : Lobby_Panel::Mounted())
        if (auto* s = dynamic_cast<Lobby_Script*>(p)) return s;
    return nullptr;
}

// Brings the objects that depend on stored choices into line in one pass: language, support tab
// and glow.
void Lobby_Script::Start_Shell_Objects() {
    Check_Language_OB_Active();
    SetUI_Support_UI();
    Set_Quality_Glow();
}

// ---------------------------------------------------------------- the support tabs

void Lobby_Script::SetUI_Support_UI() {
    // Only the page whose index equals STATE_SUPPORT is shown, so an index outside the list hides
    // them all. Tab 1 alone goes on to fill the support box and its page number.
    for (size_t i = 0; i < UI_IN_SUPPORT.size(); ++i) Show(UI_IN_SUPPORT[i], static_cast<int32_t>(i) == STATE_SUPPORT);
    if (STATE_SUPPORT != 1) return;
    Support_Box.SetUI_SPBOX(Support_Option);
    const std::vector<int32_t>& keys = rules::Tables().refWeapon_sp.keys();
    const auto at = std::find(keys.begin(), keys.end(), Support_Option);
    // The position is counted from 1, so the third of 12 keys reads "3 / 12". An option that is
    // not among the keys leaves the label empty.
    if (eh::Label* l = Label_Support_Page.get())
        l->set_text(at == keys.end() ? std::string() : std::to_string(at - keys.begin() + 1) + " / " + std::to_string(keys.size()));
}

void Lobby_Script::tosupport_ui(int n) {
    if (!Gate_Open()) return;
    STATE_SUPPORT = n;
    SetUI_Support_UI();
}

// Moves the choice along the table's keys and wraps at both ends. It does nothing on the other tab
// or with an empty table, which also keeps the modulo below from dividing by zero.
void Lobby_Script::Support_Step(int step) {
    const std::vector<int32_t>& keys = rules::Tables().refWeapon_sp.keys();
    if (keys.empty() || STATE_SUPPORT != 1) return;
    const auto at = std::find(keys.begin(), keys.end(), Support_Option);
    const int n = static_cast<int>(keys.size());
    // An option not found counts as the first key, so a step of 1 then lands on the second.
    const int i = at == keys.end() ? 0 : static_cast<int>(at - keys.begin());
    // Adding n before the second modulo keeps the index from going negative, since C++ keeps the
    // sign of the left side. With 5 keys, index 0 and step -1: -1 % 5 is -1, plus 5 is 4, so the
    // last key is chosen.
    Support_Option = keys[static_cast<size_t>(((i + step) % n + n) % n)];
    Click();
    SetUI_Support_UI();
}

void Lobby_Script::BTN_AUTOBOSS() {
    Click();
    Flip("auto_boss");
    Check_Option_UI();
}

void Lobby_Script::Btn_DamageText() {
    Click();
    Flip("TextOn");
    Check_Option_UI();
}

void Lobby_Script::Btn_BloodOn(int n) {
    // Picking the value already set ends here, without a write, a redraw or a sound.
    if (n == eh::Prefs::GetInt("BloodOn")) return;
    eh::Prefs::SetInt("BloodOn", n);
    Check_Option_UI();
    Click();
}

void Lobby_Script::BTN_LANGUAGE(int language) {
    // The ten values 0 to 9 match the ten language sprites bound in Bind_Shell.
    if (language < 0 || language > 9) return;
    Click();
    // The route is looked up before anything is stored, so without a scene to load the old
    // language stays in place.
    const Lobby_Route* road = Lobby_Routes::Shipped().Find("BTN_LANGUAGE");
    if (!road || road->scene.empty()) return;
    // The record is saved before the lobby reloads in the new language.
    Save();
    // Written before the scene loads, so the new scene already reads the chosen language.
    eh::Prefs::SetInt("Language", language);
    engine().load_scene(road->scene);
}

// ---------------------------------------------------------------- links and roads

void Lobby_Script::tofacebook() {
    Click();
    Open(&Global_GameData::URL_YOUTUBE);
}
void Lobby_Script::toreview() {
    Click();
    Open(&Global_GameData::URL_REVIEW);
}
void Lobby_Script::toask() {
    Click();
    Open(&Global_GameData::URL_SUPPORT);
}
void Lobby_Script::tomoregames() { Open(&Global_GameData::URL_MOREGAMES); }

// The common way out to another scene: finds the route, asks the input gate if the route is gated,
// then clicks, saves and loads. On a refusal it returns false with no sound and no save. The save
// must stay ahead of the load, which leaves the lobby.
bool Lobby_Script::Leave_By(const char* route) {
    const Lobby_Route* road = Lobby_Routes::Shipped().Find(route);
    if (!road || road->scene.empty()) return false;
    if (road->gated && !Gate_Open()) return false;
    Click();
    Save();
    engine().load_scene(road->scene);
    return true;
}

void Lobby_Script::tomine() { Leave_By("tomine"); }
// The game's modes are chosen on the dungeon panel: the road opens it, or tells the level
// that opens it.
void Lobby_Script::toplay() { Open_Lobby_Panel(state_ui::Dungeon, "toplay"); }

void Lobby_Script::toquit_gdpr() {
    const Lobby_Route* road = Lobby_Routes::Shipped().Find("toquit_gdpr");
    // Without a scene to go to, the stored agreement is left untouched. Otherwise the record is
    // saved and the agreement set back to 0 before the load, so the next scene finds it cleared.
    if (!road || road->scene.empty()) return;
    Save();
    eh::Prefs::SetInt("GDPR_COUNTY_AGREE", 0);
    engine().load_scene(road->scene);
}

void Lobby_Script::toexit() {
    Click();
    // With a lobby alive the exit is left entirely to it. The save below is reached only without
    // one, where Save falls back to the DataManager.
    if (GameScript_UI_Lobby* lobby = Lobby()) return lobby->toexit();
    Save();
}

// ---------------------------------------------------------------- the tab's mount

void Mount_Lobby_Shell(eh::Engine& engine, Screen& lobby_screen) {
    Lobby_Script* shell = nullptr;
    // Stops at the first mounted panel of this type. Each failed cast sets shell back to null, so
    // it is null after the loop unless a match was found, and then nothing is mounted.
    for (Lobby_Panel* p : Lobby_Panel::Mounted())
        if ((shell = dynamic_cast<Lobby_Script*>(p))) break;
    if (!shell) return;
    // Creates a named holder under the given page and builds the screen of that name on it. A page
    // that is missing is skipped without touching the other mount.
    auto mount = [&](const char* place, const char* name) {
        eh::GameObject* page = lobby_screen.object(place, kWho);
        if (!page) return;
        eh::GameObject& holder = engine.create(name, page);
        // The holder's buttons component gets its shell here, before the screen is built.
        holder.add_component<Lobby_Shell_Buttons>()->Shell = shell;
        // The tab's shop road (its button sends "OnClick" to the tab).
        if (std::string(name) == "Lobby_Shell_Options") holder.add_component<Button_ToShop>()->STATE_IGAWDA = Button_ToShop::GOLD;
        Screen screen = Screen::Build(engine, holder, name, &holder);
        // Only the options screen has the shell's widgets; the developer screen is just built and
        // finished. Binding it too would run Bind_Shell twice.
        if (std::string(name) == "Lobby_Shell_Options") {
            shell->Bind_Shell(screen);
            if (auto* locks = engine.find_object_of_type<Lobby_Unlock_Redon_Script>()) locks->Bind_Auto_Boss(screen);
        }
        // Called last, after the shell and the lock script have taken their widgets from the
        // screen.
        screen.finish();
    };
    mount("UI_Option_Inven_2", "Lobby_Shell_Options");
#if EH_DEV_TOOLS
    // Shares its parent page with the options but has a holder of its own.
    mount("UI_Option_Inven_2", "Lobby_Shell_Developer");
#endif
}

// The table is built on the first call and shared by all instances. It holds pointers to members,
// so nothing in it belongs to one object.
const eh::MessageTable* Lobby_Shell_Buttons::messages() const {
    static const eh::MessageTable table = [] {
        auto t = eh::MessageTable::of<Lobby_Shell_Buttons>();
// The method's name is also its message: tomine becomes t.on("tomine",
// &Lobby_Shell_Buttons::tomine). Renaming a method therefore changes the message that its button
// has to send.
#define EH_SHELL_ON(name) t.on(#name, &Lobby_Shell_Buttons::name);
        LOBBY_SHELL_BUTTONS(EH_SHELL_ON, EH_SHELL_ON)
#if EH_DEV_TOOLS
        LOBBY_SHELL_DEVELOPER_BUTTONS(EH_SHELL_ON)
#endif
#undef EH_SHELL_ON
        return eh::MessageTable(t);
    }();
    return &table;
}
