/*
 * Turns button messages into stored preferences and draws the panel from those preferences, not
 * from what was tapped. Most handlers write their key, call `SetUI_ONOFF` and play the click; the
 * tabs and the camera have redraws of their own. Where the running game must follow at once, the
 * handler also tells the hero, the music, the frame rate or the quality setter, after the key is
 * stored. `Bind` has to run before `start`, which draws the bound widgets and listens to the
 * slider that `Bind` creates.
 */
#include "lobby/Option_in_Game.h"
#include "lobby/panels/data/Lobby_Script.h"

#include <string>

#include "battle/hero/Player_Control.h"
#include "battle/hud/Player_UI_Hud.h"
#include "data/globals/global_gamedata.h"
#include "data/rules/DataBaseScript.h"
#include "frontend/links/open_link.h"
#include "frontend/screens/Screen.h"
#include "frontend/sleep/SleepMode_Manager.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "frontend/sounds/music.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/render/camera.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"

namespace {

constexpr const char* kWho = "Option_in_Game";
constexpr eh::Color kGray{0.55f, 0.57f, 0.62f, 1};
constexpr eh::Color kGreen{0.3f, 0.85f, 0.35f, 1};
constexpr eh::Color kYellow{1, 0.86f, 0.25f, 1};

// The switch rule of every option: 0 becomes 1, anything else 0.
void Flip(const char* key) { eh::Prefs::SetInt(key, eh::Prefs::GetInt(key) == 0 ? 1 : 0); }

// A widget the layout lacks is skipped, here and in `Tint`, so the rest of the panel still draws.
void Show_Switch(const eh::Ref<eh::Sprite>& sprite, bool on) {
    if (eh::Sprite* s = sprite.get()) s->set_sprite_name(on ? "BTN_ON" : "BTN_OFF");
}
template <class W>
void Tint(const eh::Ref<W>& w, eh::Color c) {
    if (W* x = w.get()) x->set_color(c);
}
// One of a row of choices lit: `chosen` green, the rest gray.
void Light_Choice(const std::vector<eh::Ref<eh::Sprite>>& row, int chosen) {
    // A choice outside the row matches no entry and leaves the whole row gray.
    for (size_t i = 0; i < row.size(); ++i) Tint(row[i], static_cast<int>(i) == chosen ? kGreen : kGray);
}

void Click() { EffectManager_Click::Click(); }

// Looks each listed object's widget up again by the object's name. A missing object keeps an empty
// entry, so positions in the result still match the option numbers the handlers and redraws use.
template <class W>
std::vector<eh::Ref<W>> Widgets(Screen& screen, const char* list, int count) {
    std::vector<eh::Ref<W>> out;
    for (eh::GameObject* o : screen.list(list, kWho, count)) out.emplace_back(o ? screen.widget<W>(o->name(), kWho) : nullptr);
    return out;
}

}  // namespace

void Option_in_Game::Bind(Screen& screen) {
    auto sprite = [&](const char* name) { return eh::Ref<eh::Sprite>(screen.widget<eh::Sprite>(name, kWho)); };
    Sprite_ONOFF_AUTOPOTION = sprite("Sprite_ONOFF_AUTOPOTION");
    Sprite_ONOFF_AUTOPOTION_GREEN = sprite("Sprite_ONOFF_AUTOPOTION_GREEN");
    Sprite_ONOFF_AUTOPOTION_PUPPLE = sprite("Sprite_ONOFF_AUTOPOTION_PUPPLE");
    Label_Redpotion_Now_Uses = screen.widget<eh::Label>("Label_Redpotion_Now_Uses", kWho);
    Label_Redpotion_Uses = Widgets<eh::Label>(screen, "Label_Redpotion_Uses", 6);
    Sprite_Redpotion_Uses = Widgets<eh::Sprite>(screen, "Sprite_Redpotion_Uses", 6);
    Sprite_ONOFF_AUTO_SKILL = Widgets<eh::Sprite>(screen, "Sprite_ONOFF_AUTO_SKILL", 4);
    // Cleared first because the entries are appended: a second `Bind` would otherwise list each
    // page twice. The page count found here is then the count asked for in the tab labels and
    // glows.
    UI_Option_Invens.clear();
    for (eh::GameObject* o : screen.list("UI_Option_Invens", kWho)) UI_Option_Invens.emplace_back(o);
    Label_Inven_tap = Widgets<eh::Label>(screen, "Label_Inven_tap", static_cast<int>(UI_Option_Invens.size()));
    Glow_Inven_tap.clear();
    for (eh::GameObject* o : screen.list("Glow_Inven_tap", kWho, static_cast<int>(UI_Option_Invens.size())))
        Glow_Inven_tap.emplace_back(o);
    Sprite_Cam_Type = sprite("Sprite_Cam_Type");
    Label_Cam_Type = screen.widget<eh::Label>("Label_Cam_Type", kWho);
    Sprite_ONOFF_BGM = sprite("Sprite_ONOFF_BGM");
    Sprite_ONOFF_EFFECT = sprite("Sprite_ONOFF_EFFECT");
    Sprite_CAMSHAKE = sprite("BTN_CAMSHAKE");
    Sprite_SKILLEFFECT = sprite("BTN_SKILLEFFECT");
    Sprite_Quality = Widgets<eh::Sprite>(screen, "Sprite_Quality", 3);
    Sprite_Fps = Widgets<eh::Sprite>(screen, "Sprite_Fps", 3);
    // The bar the player drags: a slider on the layout's empty node.
    if (eh::GameObject* bar = screen.object("Bar_Red_Potion", kWho)) {
        auto* slider = bar->add_component<eh::Slider>();
        slider->set_size({420, 28});
        slider->set_pivot({0, 0.5f});
        slider->set_bar_colors({0.15f, 0.17f, 0.2f, 1}, {0.85f, 0.2f, 0.25f, 1});
        Bar_Red_Potion = slider;
    }
}

// Draws everything from the stored preferences once. Cameras are searched for only when `Cams` is
// still empty, so a list filled beforehand is kept.
void Option_in_Game::start() {
    // The scene's world cameras (the hunting ground's, once the field is in the lobby).
    if (Cams.empty())
        for (eh::WorldCamera* c : engine().find_objects_of_type<eh::WorldCamera>()) Cams.emplace_back(c);
    SetUI_ONOFF();
    Potion_Bar_Start();
    SetUI_Option();
    SetCam();
    // Hooked up after `Potion_Bar_Start` has set the bar, so restoring the stored value does not
    // run this callback and write the preference again. The callback holds a reference it checks
    // at each call, as the panel may be gone when the bar moves.
    if (eh::Slider* bar = Bar_Red_Potion.get()) {
        eh::Ref<Option_in_Game> self = this;
        bar->on_change.push_back([self](float) {
            if (Option_in_Game* o = self.get()) o->SetUI_Pause_Potion_Bar();
        });
    }
}

// ---------------------------------------------------------------- tabs and camera

void Option_in_Game::totap_14(int numb) {
    // Stored unchecked; `SetUI_Option` does the range test.
    State_Option_Tap = numb;
    SetUI_Option();
    Click();
}

// Turns all pages, labels and glows off before lighting one, so it needs no memory of the tab
// shown before.
void Option_in_Game::SetUI_Option() {
    for (const auto& page : UI_Option_Invens)
        if (eh::GameObject* p = page.get()) p->set_active(false);
    for (const auto& label : Label_Inven_tap) Tint(label, kGray);
    for (const auto& glow : Glow_Inven_tap)
        if (eh::GameObject* g = glow.get()) g->set_active(false);
    const size_t tab = static_cast<size_t>(State_Option_Tap);
    // The sign is tested on the int, since the cast makes a negative tab a huge number. A tab
    // outside the pages leaves every page hidden.
    if (State_Option_Tap < 0 || tab >= UI_Option_Invens.size()) return;
    if (eh::GameObject* p = UI_Option_Invens[tab].get()) p->set_active(true);
    // Labels and glows are bounded separately, as their lists can be shorter than the page list.
    if (tab < Label_Inven_tap.size()) Tint(Label_Inven_tap[tab], kYellow);
    if (tab < Glow_Inven_tap.size())
        if (eh::GameObject* g = Glow_Inven_tap[tab].get()) g->set_active(true);
}

void Option_in_Game::tobtn_cam() {
    const int now = eh::Prefs::GetInt("CAM_TYPE");
    // Steps 0, 1, 2 and back to 0; any other stored value, such as 7, also goes to 0.
    eh::Prefs::SetInt("CAM_TYPE", now == 0 ? 1 : now == 1 ? 2 : 0);
    SetCam();
    Click();
}

// The label counts from 1 while the preference counts from 0: a stored 1 shows "2" and sets size
// 12 on the cameras in `Cams`.
void Option_in_Game::SetCam() {
    const int type = eh::Prefs::GetInt("CAM_TYPE");
    Cam_Size = Cam_Size_Of(type);
    Cam_Type = (type >= 0 && type <= 2 ? type : 0) + 1;  // an edited value shows as the default
    if (eh::Label* l = Label_Cam_Type.get()) l->set_text(std::to_string(Cam_Type));
    for (const auto& cam : Cams)
        if (eh::WorldCamera* c = cam.get()) c->set_ortho_size(Cam_Size);
}

// ---------------------------------------------------------------- switches

void Option_in_Game::toauto_potion() { Switch("AutoPotion"); }
void Option_in_Game::toauto_potion_green() { Switch("AutoPotion_green"); }
void Option_in_Game::toauto_potion_pupple() { Switch("AutoPotion_pupple"); }

// A slot number outside 0-3 writes no key but still redraws and clicks. The key text is a
// temporary that lives until `Switch` returns, so `Switch` must not keep the pointer.
void Option_in_Game::toauto_skill(int index) {
    if (index >= 0 && index <= 3)
        Switch(("AutoSkill_" + std::to_string(index)).c_str());
    else
        Switch(nullptr);
}

// A switch button: its key flipped (none for a button that flips nothing), the panel
// redrawn, the click.
void Option_in_Game::Switch(const char* key) {
    // Flipped before the redraw, because `SetUI_ONOFF` reads the key back from the preferences.
    if (key) Flip(key);
    SetUI_ONOFF();
    Click();
}

// `numb` is a position in `kUses`, not a number of potions: 5 stands for 10. The hero is told
// without a number, so the preference has to be stored first.
void Option_in_Game::toredpotion_uses(int numb) {
    eh::Prefs::SetInt("potion_uses", numb);
    SetUI_ONOFF();
    Click();
    if (Player_Control* hero = Player_Control::instance.get()) hero->Set_Potion_Uses();
}

// Runs at each change of the bar and stores its value at once; there is no separate confirm step.
void Option_in_Game::SetUI_Pause_Potion_Bar() {
    if (const eh::Slider* bar = Bar_Red_Potion.get()) eh::Prefs::SetFloat("Potion_float", bar->value());
}

void Option_in_Game::Potion_Bar_Start() {
    if (eh::Slider* bar = Bar_Red_Potion.get()) bar->set_value(eh::Prefs::GetFloat("Potion_float"));
}

// The key is inverted: a tap that turns a stored 0 into 1 makes `SetUI_ONOFF` draw the switch as
// off.
void Option_in_Game::BTN_CAMSHAKE() { Switch("ShakeCam"); }

void Option_in_Game::BTN_SKILLEFFECT() { Switch("SkillEffect"); }

// Redraws every switch and choice from the preferences, whichever one changed, so a handler need
// not know which widgets its key affects. It writes no preference itself.
void Option_in_Game::SetUI_ONOFF() {
    auto on = [](const std::string& key) { return eh::Prefs::GetInt(key) != 0; };
    Show_Switch(Sprite_ONOFF_AUTOPOTION, on("AutoPotion"));
    Show_Switch(Sprite_ONOFF_AUTOPOTION_GREEN, on("AutoPotion_green"));
    Show_Switch(Sprite_ONOFF_AUTOPOTION_PUPPLE, on("AutoPotion_pupple"));
    const int uses = eh::Prefs::GetInt("potion_uses");
    // The limit of 6 is the length of `kUses`; a longer label list must not read past it. All
    // labels go gray here, and the chosen one is lit below.
    for (size_t r = 0; r < Label_Redpotion_Uses.size() && r < 6; ++r) {
        if (eh::Label* l = Label_Redpotion_Uses[r].get()) l->set_text(std::to_string(kUses[r]));
        Tint(Label_Redpotion_Uses[r], kGray);
    }
    Light_Choice(Sprite_Redpotion_Uses, uses);
    // Guards the `kUses` lookup. With a stored 5 the label reads "10"; with a stored 9 no choice
    // is lit and the label keeps its last text.
    if (uses >= 0 && uses < 6) {
        if (static_cast<size_t>(uses) < Label_Redpotion_Uses.size()) Tint(Label_Redpotion_Uses[uses], kGreen);
        if (eh::Label* l = Label_Redpotion_Now_Uses.get()) l->set_text(std::to_string(kUses[uses]));
    }
    for (size_t i = 0; i < Sprite_ONOFF_AUTO_SKILL.size(); ++i)
        Show_Switch(Sprite_ONOFF_AUTO_SKILL[i], on("AutoSkill_" + std::to_string(i)));
    // The panel's own marks of the project's switches.
    Show_Switch(Sprite_ONOFF_BGM, !on("bgmoff"));
    // "effectoff" and "ShakeCam" hold 1 for off, like "bgmoff" above, hence the negation.
    // "SkillEffect" is drawn as stored.
    Show_Switch(Sprite_ONOFF_EFFECT, !on("effectoff"));
    Show_Switch(Sprite_CAMSHAKE, !on("ShakeCam"));
    Show_Switch(Sprite_SKILLEFFECT, on("SkillEffect"));
    // A stored 3 lights the first choice, the same as 0; other values light the entry of their own
    // number.
    Light_Choice(Sprite_Quality, eh::Prefs::GetInt("Performance") == 3 ? 0 : eh::Prefs::GetInt("Performance"));
    Light_Choice(Sprite_Fps, eh::Prefs::GetInt("fps"));
    // The HUD's automatic markers (they come with the battle HUD); their redraw applies the
    // automatic mode's switches.
    if (const DataBaseScript* db = DataBaseScript::instance.get()) db->Set_AutoMode_Setting(eh::Prefs::GetInt("AUTO_MODE"));
    // Reached from each option switch, so the HUD's markers follow a change made here whenever a
    // HUD exists.
    if (Player_UI_Hud* hud = Player_UI_Hud::instance.get()) hud->SetUI_ONOFF();
}

// ---------------------------------------------------------------- links

void Option_in_Game::torank() {
    // The game services' leaderboard comes with the online services; until then the click.
    Click();
}

// Opens nothing while the global data object is absent, and plays no click of its own.
void Option_in_Game::torestore_infor() {
    if (Global_GameData* g = Global_GameData::instance.get()) Open_Link(g->URL_SUPPORT);
}
void Option_in_Game::togdpr_site() { torestore_infor(); }

void Option_in_Game::tomoregames() {
    if (Global_GameData* g = Global_GameData::instance.get()) Open_Link(g->URL_MOREGAMES);
}

// ---------------------------------------------------------------- sound, graphics, frame rate

void Option_in_Game::tobgm() {
    // Does not go through `Switch`, because the music must be told between the flip and the
    // redraw. `SetBgm` gets no argument, so the key is flipped first.
    Flip("bgmoff");
    if (BGM_MANAGER* music = BGM_MANAGER::instance.get()) music->SetBgm();
    SetUI_ONOFF();
    Click();
}

// Only the preference and the marks change here; no sound object is told, unlike in `tobgm`.
void Option_in_Game::toeffect() { Switch("effectoff"); }

void Option_in_Game::toquality(int quality) {
    // Stored before either setter runs, since the shell's is given no number. Just one of the two
    // is called: the database object's preset is the fallback when there is no shell.
    eh::Prefs::SetInt("Performance", quality);
    // In the lobby the shell applies it to the scene too: its lights and glows.
    if (Lobby_Script* shell = Lobby_Script::Shell()) shell->Set_Quality_Setting();
    else if (const DataBaseScript* db = DataBaseScript::instance.get()) db->Set_Quality_Setting(quality);
    SetUI_ONOFF();
    Click();
}

void Option_in_Game::tofps(int fps) {
    // Stored first, as `SetFrame` is given no number either.
    eh::Prefs::SetInt("fps", fps);
    FrameManager::SetFrame();
    SetUI_ONOFF();
    Click();
}

// Built on the first call and shared by all later ones. The strings are the message names the
// buttons send, so renaming a handler must leave its string as it is. `tomoregames` has no entry
// in this table.
const eh::MessageTable* Option_in_Game::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<Option_in_Game>()
                                              .on("totap_14", &Option_in_Game::totap_14)
                                              .on("tobtn_cam", &Option_in_Game::tobtn_cam)
                                              .on("toauto_potion", &Option_in_Game::toauto_potion)
                                              .on("toauto_potion_green", &Option_in_Game::toauto_potion_green)
                                              .on("toauto_potion_pupple", &Option_in_Game::toauto_potion_pupple)
                                              .on("toauto_skill", &Option_in_Game::toauto_skill)
                                              .on("toredpotion_uses", &Option_in_Game::toredpotion_uses)
                                              .on("BTN_CAMSHAKE", &Option_in_Game::BTN_CAMSHAKE)
                                              .on("BTN_SKILLEFFECT", &Option_in_Game::BTN_SKILLEFFECT)
                                              .on("torank", &Option_in_Game::torank)
                                              .on("torestore_infor", &Option_in_Game::torestore_infor)
                                              .on("togdpr_site", &Option_in_Game::togdpr_site)
                                              .on("tobgm", &Option_in_Game::tobgm)
                                              .on("toeffect", &Option_in_Game::toeffect)
                                              .on("toquality", &Option_in_Game::toquality)
                                              .on("tofps", &Option_in_Game::tofps);
    return &table;
}
