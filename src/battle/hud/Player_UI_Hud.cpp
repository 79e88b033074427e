/*
 * Draws the hero's life, cool-downs and status icons, and passes button messages and keys on to
 * Player_Control. Bind finds the widgets by name, start draws the auto-battle state and the locks,
 * and update then reads the hero afresh each frame. The auto-battle state and the locks are not
 * part of update, so a change of mode or level needs SetUI_ONOFF or SetUI_Unlock_Skill_Potion to
 * run again. Presses from buttons and keys meet in the same touse_ methods, which drop them while
 * the gate is closed.
 */
#include "battle/hud/Player_UI_Hud.h"

#include <algorithm>
#include <cmath>

#include "battle/fight_unlock_levels.h"
#include "battle/hero/Player_Control.h"
#include "battle/lobby_services.h"
#include "data/data_manager.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/state_main.h"
#include "frontend/screens/Screen.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

const eh::Color kYellow{1, 0.86f, 0.2f, 1};
const eh::Color kGrey{0.55f, 0.55f, 0.55f, 1};

// Compares with the object's own switch, not with its visibility under its parents, so calls made
// every frame reach set_active only on a change.
void Show(const eh::Ref<eh::GameObject>& o, bool on) {
    if (eh::GameObject* g = o.get(); g && g->active_self() != on) g->set_active(on);
}
void Show(eh::Widget* w, bool on) {
    if (w && w->game_object().active_self() != on) w->game_object().set_active(on);
}
// Sets the text only when it differs, since most callers run every frame with an unchanged value.
void Text(const eh::Ref<eh::Label>& l, const std::string& text) {
    if (eh::Label* label = l.get(); label && label->text() != text) label->set_text(text);
}
float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// Seconds left, cut to a whole number.
std::string Whole(float seconds) { return std::to_string(static_cast<int>(seconds)); }

// A cool-down's remaining seconds and fill (1 just started, 0 ready). A cool-down of 0 or
// less is ready: nothing left, no fill.
struct Charge {
    float left = 0, fill = 0;
};
// `stream` is the time already gone: a cool-down of 8 with 2 gone leaves 6 seconds and a fill of
// 0.75. Past the end, `left` goes below 0 while the fill stays at 0, so callers test `left <= 0`
// for ready.
Charge Charge_Of(float cooltime, float stream) {
    if (cooltime <= 0) return {};
    return {cooltime - stream, Clamp01(1 - stream / cooltime)};
}

// A cool-down's fill: hidden when ready, else shown at its fill with the seconds left.
void Show_Charge(const eh::Ref<eh::Sprite>& fill, const eh::Ref<eh::Label>& seconds, const Charge& c) {
    eh::Sprite* s = fill.get();
    Show(s, c.left > 0);
    if (c.left <= 0) return;
    if (s) s->set_fill_amount(c.fill);
    // The seconds are cut, not rounded, so the last one reads "0" while the fill is still shown.
    if (seconds) Text(seconds, Whole(c.left));
}

int Record_Level() { return rules::Record().playerLevel; }

}  // namespace

// ---------------------------------------------------------------- life

const eh::MessageTable* Player_UI_Hud::messages() const {
    // Built on the first call and shared by all instances. The strings are the names messages
    // arrive under, so renaming a method must not change them unless the senders change too.
    static const eh::MessageTable table = eh::MessageTable::of<Player_UI_Hud>()
                                              .on("touse_skill", &Player_UI_Hud::touse_skill)
                                              .on("touse_skill_roll", &Player_UI_Hud::touse_skill_roll)
                                              .on("touse_potion", &Player_UI_Hud::touse_potion)
                                              .on("touse_attack", &Player_UI_Hud::touse_attack)
                                              .on("BTN_AUTOBATTLE", &Player_UI_Hud::BTN_AUTOBATTLE);
    return &table;
}

// The hero may not have registered its instance yet at this point, so start and hero() look again
// while the reference is empty.
void Player_UI_Hud::on_awake() { Player_Script = Player_Control::instance.get(); }

void Player_UI_Hud::start() {
    if (!Player_Script) Player_Script = Player_Control::instance.get();
    SetUI_ONOFF();
    SetUI_Unlock_Skill_Potion();
}

void Player_UI_Hud::update() {
    // Keys go first so that whatever a press changes on the hero at once is drawn in the same
    // frame.
    Keys();
    Stream_UI();
    SetUI_Player_Infor();
    Stream_Buff_Debuff();
}

// Can still return null when the scene has no hero; each caller tests for it.
Player_Control* Player_UI_Hud::hero() {
    if (!Player_Script) Player_Script = Player_Control::instance.get();
    return Player_Script.get();
}

bool Player_UI_Hud::Gate_Open() {
    const State_Main* s = State_Main::instance.get();
    // With no State_Main the gate counts as closed.
    return s && s->UI_ACTIVE;
}

// The number at the end of a widget's name is also the index into the hero's arrays, so the two
// must keep the same order.
void Player_UI_Hud::Bind(Screen& screen) {
    const auto label = [&](const std::string& n) { return screen.widget<eh::Label>(n, kName); };
    const auto sprite = [&](const std::string& n) { return screen.widget<eh::Sprite>(n, kName); };
    const auto object = [&](const std::string& n) { return screen.object(n, kName); };
    const auto button = [&](const std::string& n) { return screen.widget<eh::Button>(n, kName); };
    Label_Player_Hp = label("Label_Player_Hp");
    Label_Player_Mp = label("Label_Player_Mp");
    Label_Player_Exp2 = label("Label_Player_Exp2");
    Label_Player_Lv = label("Label_Player_Lv");
    Sprite_Bar_Player_Hp = sprite("Sprite_Bar_Player_Hp");
    Sprite_Bar_Player_Hp_White = sprite("Sprite_Bar_Player_Hp_White");
    Sprite_Bar_Player_Mp = sprite("Sprite_Bar_Player_Mp");
    Bar_Exp = sprite("Bar_Exp");
    for (int i = 0; i < kSlots; ++i) {
        const std::string n = "_" + std::to_string(i);
        OB_LOCK_SKILL[i] = object("OB_LOCK_SKILL" + n);
        Label_Lock_Skill[i] = label("Label_Lock_Skill" + n);
        Collider_Skill[i] = button("Collider_Skill" + n);
        OB_GLOW_SKILL_ON[i] = object("OB_GLOW_SKILL_ON" + n);
        OB_AUTO_SKILL_ON[i] = object("OB_AUTO_SKILL_ON" + n);
        Sprite_Alpha_Skill[i] = sprite("Sprite_Alpha_Skill" + n);
        Label_Skill_Coldtime[i] = label("Label_Skill_Coldtime" + n);
        OB_LOCK_POTION[i] = object("OB_LOCK_POTION" + n);
        Collider_Potion[i] = button("Collider_Potion" + n);
        // The same name is looked up twice, as a button and as a sprite: the potion's frame is the
        // sprite on the button's own object.
        Sprite_Potion_Frame[i] = sprite("Collider_Potion" + n);
        Label_Potion_Number[i] = label("Label_Potion_Number" + n);
        Sprite_Alpha_Potion[i] = sprite("Sprite_Alpha_Potion" + n);
        Label_Potion_Coldtime[i] = label("Label_Potion_Coldtime" + n);
        // Slot 1, the immune potion, has no auto-use mark; SetUI_ONOFF likewise sets only 0, 2 and
        // 3.
        if (i != 1) OB_AUTO_POTION_ON[i] = object("OB_AUTO_POTION_ON" + n);
        UI_OB_Buff_Potion[i] = object("UI_OB_Buff_Potion" + n);
        Sprite_Alpha_Buff_Potion[i] = sprite("Sprite_Alpha_Buff_Potion" + n);
    }
    for (int i = 0; i < kIcons; ++i) {
        const std::string n = "_" + std::to_string(i);
        UI_OB_BUFFS[i] = object("UI_OB_BUFFS" + n);
        Sprite_Alpha_Buffs[i] = sprite("Sprite_Alpha_Buffs" + n);
        UI_OB_DEBUFFS[i] = object("UI_OB_DEBUFFS" + n);
        Sprite_Alpha_DeBuffs[i] = sprite("Sprite_Alpha_DeBuffs" + n);
    }
    OB_AUTO_ATTACK_ON = object("OB_AUTO_ATTACK_ON");
    OB_IMMUNE_POTION = object("OB_IMMUNE_POTION");
    Sprite_Potion_Immune_Frame = sprite("Sprite_Potion_Immune_Frame");
    Label_Potion_Number_Immune = label("Label_Potion_Number_Immune");
    Sprite_Alpha_Potion_Immune = sprite("Sprite_Alpha_Potion_Immune");
    Sprite_AUTO = sprite("Sprite_AUTO");
    Label_AUTO = label("Label_AUTO");
    BTN_AUTO_BATTLE_ON = object("BTN_AUTO_BATTLE_ON");
    // The field and the widget are named differently: the auto tint goes to the attack button
    // itself.
    Sprite_Auto_Attack_btn = sprite("Button_Attack");
}

// ---------------------------------------------------------------- the auto-battle button

int Player_UI_Hud::Auto_Mode() {
    const int mode = eh::Prefs::GetInt("AUTO_MODE");
    // 0 is off, 1 auto and 2 full auto. A stored number outside that range reads as off.
    return mode >= 0 && mode <= 2 ? mode : 0;
}

// Reads the mode back from the preference instead of taking it as an argument, so callers must
// store a new mode before calling. It also hands the mode to the rules, which keeps them in step
// with what is drawn.
void Player_UI_Hud::SetUI_ONOFF() {
    const int mode = Auto_Mode();
    if (const DataBaseScript* rules = DataBaseScript::instance.get()) rules->Set_AutoMode_Setting(mode);
    const DataBaseScript* rules = DataBaseScript::instance.get();
    const eh::Color glow = rules ? rules->Get_Color_Yello_Glow() : kYellow;
    if (mode > 0) {
        if (eh::Sprite* s = Sprite_AUTO.get()) s->set_color(kYellow);
        if (eh::Label* l = Label_AUTO.get()) {
            l->set_color(kYellow);
            l->set_text(mode == 1 ? "AUTO" : "FULL AUTO");
        }
        if (eh::Sprite* s = Sprite_Auto_Attack_btn.get()) s->set_color(glow);
        Show(BTN_AUTO_BATTLE_ON, true);
    } else {
        if (eh::Sprite* s = Sprite_AUTO.get()) s->set_color(kGrey);
        if (eh::Label* l = Label_AUTO.get()) {
            l->set_color(kGrey);
            l->set_text("AUTO");
        }
        if (eh::Sprite* s = Sprite_Auto_Attack_btn.get()) s->set_color(eh::Color::white());
        Show(BTN_AUTO_BATTLE_ON, false);
    }
    const int level = Record_Level();
    for (int i = 0; i < kSlots; ++i) {
        // A skill fires by itself only in full auto, at its unlock level and with its own
        // preference set. In mode 1 all the flags are false, but the preferences stay stored and
        // count again on return to mode 2.
        Bool_Auto_Skill[i] = mode == 2 && level >= Skill_Unlock_Level(i) &&
                             eh::Prefs::GetInt("AutoSkill_" + std::to_string(i)) != 0;
        Show(OB_AUTO_SKILL_ON[i], Bool_Auto_Skill[i]);
    }
    Show(OB_AUTO_ATTACK_ON, mode > 0);
    // The potion marks follow their own preferences and do not depend on the mode.
    Show(OB_AUTO_POTION_ON[0], eh::Prefs::GetInt("AutoPotion") != 0);
    Show(OB_AUTO_POTION_ON[2], eh::Prefs::GetInt("AutoPotion_green") != 0);
    Show(OB_AUTO_POTION_ON[3], eh::Prefs::GetInt("AutoPotion_pupple") != 0);
}

void Player_UI_Hud::Set_AutoBattle(int mode) {
    eh::Prefs::SetInt("AUTO_MODE", mode);
    SetUI_ONOFF();
    // Comes after the new mode is stored and passed to the rules, so the hero stops its attack
    // with that mode already in force.
    if (Player_Control* h = hero()) h->Stop_Attack();
}

void Player_UI_Hud::BTN_AUTOBATTLE() {
    // Steps 0, 1, 2 and back to 0. A stored 7 reads as 0, so the next press gives 1.
    eh::Prefs::SetInt("AUTO_MODE", (Auto_Mode() + 1) % 3);
    SetUI_ONOFF();
    if (const EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
    if (Player_Control* h = hero()) h->Stop_Attack();
}

void Player_UI_Hud::AUTOBATTLE_SLEEPMODE() {
    // Only off is raised to full auto; a player already in plain auto keeps it.
    if (Auto_Mode() == 0) eh::Prefs::SetInt("AUTO_MODE", 2);
    SetUI_ONOFF();
    if (Player_Control* h = hero()) h->Stop_Attack();
}

// ---------------------------------------------------------------- locks

void Player_UI_Hud::SetUI_Unlock_Skill_Potion() {
    const int level = Record_Level();
    for (int i = 0; i < kSlots; ++i) {
        const int unlock = Skill_Unlock_Level(i);
        Text(Label_Lock_Skill[i], "Lv." + std::to_string(unlock));
        // Reaching the unlock level exactly is enough. The button's interactable flag set here
        // also decides whether the slot's key works (see Keys).
        const bool open = level >= unlock;
        if (eh::Button* b = Collider_Skill[i].get()) b->set_interactable(open);
        Show(OB_LOCK_SKILL[i], !open);
    }
    // All potions, the immune one included, open at one shared level, unlike the skills.
    const bool potions = level >= Potion_Unlock_Level();
    for (int i = 0; i < kSlots; ++i) {
        if (eh::Button* b = Collider_Potion[i].get()) b->set_interactable(potions);
        Show(OB_LOCK_POTION[i], !potions);
    }
    Show(OB_IMMUNE_POTION, potions);
}

// ---------------------------------------------------------------- buttons and keys

void Player_UI_Hud::touse_skill(int skill_num) {
    // A press while the gate is closed is dropped, not kept for later.
    if (!Gate_Open()) return;
    if (Player_Control* h = hero()) h->toskill(skill_num);
}

void Player_UI_Hud::touse_skill_roll() {
    if (!Gate_Open()) return;
    if (Player_Control* h = hero()) h->toroll();
}

void Player_UI_Hud::touse_potion(int potion_index) {
    if (!Gate_Open()) return;
    if (Player_Control* h = hero()) h->topotion_use(potion_index);
}

void Player_UI_Hud::touse_attack() {
    if (!Gate_Open()) return;
    // While auto play is on the hero attacks by itself, so the button does nothing.
    if (Player_Control* h = hero(); h && !Player_Control::Auto_Play_On()) h->toattack_btn();
}

void Player_UI_Hud::Keys() {
    // The keys are the field's only while it has the focus: a lobby panel over it takes them.
    if (LobbyServices::Get().State_UI() != state_ui::None) return;
    const eh::Input& in = eh::Input::get();
    // A key does what its button does, and not while the button is locked.
    const auto open = [](const eh::Ref<eh::Button>& b) {
        const eh::Button* button = b.get();
        // A button the screen does not have counts as open, so its key still works. One that
        // exists must be interactable and visible, with its parents on as well.
        return !button || (button->interactable() && button->game_object().active_in_hierarchy());
    };
    const eh::Key skills[] = {eh::Key::Num1, eh::Key::Num2, eh::Key::Num3};
    // Starts at 1 because skill slot 0 is the roll, which has its own key and method below; hence
    // also the `k - 1` into the key list.
    for (int k = 1; k <= 3; ++k)
        if (in.key_pressed(skills[k - 1]) && open(Collider_Skill[k])) touse_skill(k);
    if (in.key_pressed(eh::Key::R) && open(Collider_Skill[0])) touse_skill_roll();
    // In slot order: red, immune, green, purple. The loop reads one key for each slot, so this
    // list must be as long as kSlots.
    const eh::Key potions[] = {eh::Key::Q, eh::Key::E, eh::Key::F, eh::Key::G};
    for (int p = 0; p < kSlots; ++p)
        if (in.key_pressed(potions[p]) && open(Collider_Potion[p])) touse_potion(p);
}

// ---------------------------------------------------------------- every frame

void Player_UI_Hud::Stream_UI() {
    Player_Control* h = hero();
    if (!h) return;
    for (int i = 0; i < kSlots; ++i) {
        const int have = h->Potion_Have[i];
        Text(Label_Potion_Number[i], std::to_string(have));
        // Faded when none are left.
        if (eh::Sprite* frame = Sprite_Potion_Frame[i].get()) frame->set_alpha(have < 1 ? 0.5f : 1);
        const Charge c = Charge_Of(h->Potion_Cooltime[i], h->Potion_Cooltime_Stream[i]);
        Time_Potion_Stream[i] = c.left;
        Float_Potion_Stream[i] = c.fill;
        Show_Charge(Sprite_Alpha_Potion[i], Label_Potion_Coldtime[i], c);
        // The immune potion is drawn a second time on its own widget. That one has no seconds
        // label, so an empty reference is passed and Show_Charge skips the text.
        if (i == 1) {
            Text(Label_Potion_Number_Immune, std::to_string(have));
            Show_Charge(Sprite_Alpha_Potion_Immune, {}, c);
            if (eh::Sprite* frame = Sprite_Potion_Immune_Frame.get()) frame->set_alpha(have <= 0 ? 0.5f : 1);
        }
    }
    for (int j = 0; j < kSlots; ++j) {
        const Charge c = Charge_Of(h->Skill_Cooltime[j], h->Skill_Cooltime_Stream[j]);
        Time_Skill_Stream[j] = c.left;
        Float_Skill_Stream[j] = c.fill;
        // The cost must be exceeded, not just met: with a cost of 30, exactly 30 points leave the
        // glow off.
        Show(OB_GLOW_SKILL_ON[j], c.left <= 0 && h->P_Sp_Now > static_cast<float>(h->Skill_Cost[j]));
        Show_Charge(Sprite_Alpha_Skill[j], Label_Skill_Coldtime[j], c);
    }
}

void Player_UI_Hud::SetUI_Player_Infor() {
    Player_Control* h = hero();
    if (!h) return;
    // A blow past the last point shows as 0, never as a health below nothing.
    Text(Label_Player_Hp, std::to_string(std::max(h->P_Hp, 0)) + " / " + std::to_string(h->P_Max_Hp));
    if (eh::Sprite* s = Sprite_Bar_Player_Hp.get()) s->set_fill_amount(h->Float_Hp);
    if (eh::Sprite* s = Sprite_Bar_Player_Hp_White.get()) s->set_fill_amount(h->Float_Hp_White);
    // The points are a float and are cut for display, so 29.9 shows as 29.
    Text(Label_Player_Mp, std::to_string(static_cast<int>(h->P_Sp_Now)) + " / " + std::to_string(h->P_Sp_Max));
    if (eh::Sprite* s = Sprite_Bar_Player_Mp.get()) s->set_fill_amount(h->Float_Mp);
    // The share is worked out here and written back to the hero: 50 of 200 gives 0.25. A need of 0
    // gives 0 instead of a division by zero.
    h->Float_Exp = h->Need_Exp != 0 ? static_cast<float>(h->P_Exp) / static_cast<float>(h->Need_Exp) : 0;
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (rules) Text(Label_Player_Exp2, rules->View_Persent_Exp_String(h->Float_Exp) + "%");
    Text(Label_Player_Lv, std::to_string(h->P_Level));
    if (eh::Sprite* s = Bar_Exp.get()) s->set_fill_amount(h->Float_Exp);
}

void Player_UI_Hud::Stream_Buff_Debuff() {
    Player_Control* h = hero();
    if (!h) return;
    // Counts the icons placed so far in this frame. It must restart at 0 each time, or the row
    // would drift to one side.
    Numb_Buff = 0;
    // Packs the running icons into one row without gaps. Each shown icon stands at kIconStep times
    // the number already placed, so three icons stand at 0, 1 and 2 steps; a hidden or absent icon
    // takes no place.
    const auto place = [&](const eh::Ref<eh::GameObject>& icon, const eh::Ref<eh::Sprite>& fill, bool on, float value) {
        eh::GameObject* o = icon.get();
        if (!o) return;
        Show(icon, on);
        if (!on) return;
        o->transform().set_local_position({kIconStep * static_cast<float>(Numb_Buff), Pos_Buff.y, Pos_Buff.z});
        ++Numb_Buff;
        Float_Buff_Value = value;
        if (eh::Sprite* s = fill.get()) s->set_fill_amount(value);
    };
    // Potions are placed before buffs and conditions, from the last slot down, so the order of
    // these loops is the order of the row.
    for (int i = kSlots - 1; i >= 0; --i) {
        const float cd = h->Potion_Cooltime[i];
        // Grows with the time gone: 5 of 20 seconds gives 0.25. A potion without a cool-down shows
        // full.
        place(UI_OB_Buff_Potion[i], Sprite_Alpha_Buff_Potion[i], h->Potion_In_Using[i],
              cd > 0 ? h->Potion_Cooltime_Stream[i] / cd : 1);
    }
    for (int i = 0; i < kIcons; ++i) {
        const float bmax = h->Max_Time_Buff[i], dmax = h->Max_Time_Debuff[i];
        // Runs the other way from the potions: a stream of 3 against a maximum of 12 gives 0.75. A
        // maximum of 0 gives an empty fill and avoids the division. A buff and a condition of the
        // same number stand side by side, buff first.
        place(UI_OB_BUFFS[i], Sprite_Alpha_Buffs[i], h->BOOL_BUFF[i], bmax > 0 ? 1 - h->Stream_Buff[i] / bmax : 0);
        place(UI_OB_DEBUFFS[i], Sprite_Alpha_DeBuffs[i], h->BOOL_DEBUFF[i], dmax > 0 ? 1 - h->Stream_DEBuff[i] / dmax : 0);
    }
}
