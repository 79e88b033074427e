/*
 * Binds the skill and potion pages to their screen widgets, handles the messages their buttons
 * send and redraws them after a change. Bind_Skills and Bind_Potions fill the widget references,
 * start draws the first state, and from then on taps change the selection or attempt a purchase.
 * The purchase rules sit in skill_upgrade; when one of its calls returns true, the handler saves
 * the purse, calls the ability hooks, redraws and plays sound and effects. The two selection
 * indices decide what Draw_Detail shows, and it passes them on to the orb rows before those redraw
 * themselves.
 */
#include "character/skills/Lobby_Skill_Manager.h"

#include <string>

#include "character/build_hooks.h"
#include "character/effects/UIEF_W_Script.h"
#include "character/skills/Btn_2_Skill.h"
#include "character/skills/Btn_Potion_Adv.h"
#include "character/skills/Btn_Skill_Orbs.h"
#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/number_text.h"
#include "data/rules/rules_access.h"
#include "data/services/purse.h"
#include "data/tables/DataTableManager.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/screens/Screen.h"
#include "frontend/widgets/ui_widgets.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "platform/engine/message.h"

using namespace build_view;
using skill_upgrade::Kind;

namespace {
// The tint of an orb that is not set; Draw_Detail gives set orbs kWhite.
constexpr eh::Color kOrbOff{0.35f, 0.35f, 0.35f, 1.0f};
constexpr int kAdvanceToastStyle = 3;
constexpr int kAdvanceToastText = 874;

// The click manager may not exist, in which case the purchase goes on without a sound.
void Upgrade_Sound() {
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Upgrade(0);
}
}  // namespace

// ---------------------------------------------------------------- binding

void Lobby_Skill_Manager::Bind_Detail(Screen& screen, Detail& d, const char* kind, const char* rows_list) {
    // Both pages follow one naming scheme, so one routine binds them: "Skill" gives
    // Label_Skill_Rare and BTN_SKILL_ADVANCE, "Potion" gives Label_Potion_Rare and
    // BTN_POTION_ADVANCE. Widget names in the screens must keep to this pattern to be found.
    const std::string k = kind;
    const std::string up = k == "Skill" ? "SKILL" : "POTION";
    auto label = [&](const std::string& n) { return eh::Ref<eh::Label>(screen.widget<eh::Label>(n, kName)); };
    auto sprite = [&](const std::string& n) { return eh::Ref<eh::Sprite>(screen.widget<eh::Sprite>(n, kName)); };
    // The potion page leaves this reference empty, which is why Draw_Detail writes Label_Lv in its
    // skill branch alone.
    if (k == "Skill") d.Label_Lv = label("Label_Skill_Lv");
    d.Label_Rare = label("Label_" + k + "_Rare");
    d.Label_Name = label("Label_" + k + "_Name");
    d.Label_Value = label("Label_" + k + "_Value");
    d.Label_Coldtime = label("Label_" + k + "_Coldtime");
    d.Sprite_Icon = sprite("Sprite_" + k + "_Icon");
    d.Sprite_Rare = sprite("Sprite_" + k + "_Rare");
    d.Sprite_Price = sprite("Sprite_" + k + "_Advance_Price");
    d.BTN_ADVANCE = screen.object("BTN_" + up + "_ADVANCE", kName);
    d.BTN_ADVANCE_LOCKED = screen.object("BTN_" + up + "_ADVANCE_LOCKED", kName);
    d.Max_Rare = screen.object("Label_" + k + "_Max_Rare", kName);
    // The price label is looked up as a child of the advance button, so without the button there
    // is no price label either.
    if (eh::GameObject* b = d.BTN_ADVANCE.get())
        if (eh::GameObject* price = b->transform().find("Label_Price")) d.Label_Price = price->get_component<eh::Label>();
    d.Sprite_Orbs.clear();
    // A missing object still gets an entry, a null one, because Draw_Detail takes entry i as orb i
    // + 1; dropping it would shift the later orbs by one.
    for (eh::GameObject* o : screen.list("Sprite_" + k + "_Orbs", kName, skill_upgrade::kOrbs))
        d.Sprite_Orbs.emplace_back(o ? o->get_component<eh::Sprite>() : nullptr);
    d.Label_Unlcoked.clear();
    // Null entries are kept here too, since entry i stands for rarity i + 2.
    for (eh::GameObject* o : screen.list("Label_" + k + "_Unlcoked", kName, 4))
        d.Label_Unlcoked.emplace_back(o ? o->get_component<eh::Label>() : nullptr);
    d.Orb_Rows.clear();
    int orb = 1;
    for (eh::GameObject* row : screen.list(rows_list, kName, skill_upgrade::kOrbs)) {
        // The number moves on before the null check, so a row keeps the orb of its position: with
        // the second row missing, the third is still orb 3.
        const int this_orb = orb++;
        if (!row) continue;
        // Both row types are held through Btn_Skill_Orbs, so Orb_Rows has one type and Draw_Detail
        // and SetUI_Inven_OnOff treat the two pages alike.
        Btn_Skill_Orbs* r = k == "Skill" ? row->add_component<Btn_Skill_Orbs>() : row->add_component<Btn_Potion_Orbs>();
        r->Bind(screen, *row, this_orb);
        d.Orb_Rows.emplace_back(r);
    }
    d.Icon = d.Sprite_Icon ? &d.Sprite_Icon->game_object() : nullptr;
}

void Lobby_Skill_Manager::Bind_Skills(Screen& screen) {
    Tabs_Skill.Bind(screen, "State_Inven_0_1_0", kName);
    Label_Held = screen.widget<eh::Label>("Label_Held", kName);
    Skill_Rows.clear();
    // The effects script is optional: without it the rows are bound all the same and just no
    // pulses are registered.
    UIEF_W_Script* fx = UIEF_W_Script::instance.get();
    for (eh::GameObject* row : screen.list("Skill_Rows", kName, 3)) {
        if (!row) continue;
        auto* r = row->add_component<Btn_2_Skill>();
        r->Bind(screen, *row);
        Skill_Rows.emplace_back(r);
        // The effect list is indexed by Numb itself, not by the row's position, and grows as
        // needed: Numb 3 needs a size of 4. A row whose Numb is 0 or less gets no entry.
        if (fx && r->Numb > 0) {
            if (fx->UI_MOVE_Skill_up.size() <= static_cast<size_t>(r->Numb)) fx->UI_MOVE_Skill_up.resize(static_cast<size_t>(r->Numb) + 1);
            fx->UI_MOVE_Skill_up[static_cast<size_t>(r->Numb)] = Pulse_On(r->Btn_Upgrade.get());
        }
    }
    // This has to come before the next line, because Bind_Detail is what sets Skill.Icon.
    Bind_Detail(screen, Skill, "Skill", "INVENS_SKILL_ORBS");
    if (fx) fx->UI_MOVE_Skill_Advance = Pulse_On(Skill.Icon.get());
}

void Lobby_Skill_Manager::Bind_Potions(Screen& screen) {
    Tabs_Potion.Bind(screen, "State_Inven_0_2_0", kName);
    Potion_Rows.clear();
    int p = 0;
    for (eh::GameObject* row : screen.list("Potion_Rows", kName, potion_index::kCount)) {
        // Potions count from 0 by row position, and a missing row still uses up its number, so the
        // rows after it keep their own potion.
        const int potion = p++;
        if (!row) continue;
        auto* r = row->add_component<Btn_Potion_Adv>();
        r->Bind(screen, *row, potion);
        Potion_Rows.emplace_back(r);
    }
    Bind_Detail(screen, Potion, "Potion", "INVENS_POTION_ORBS");
    if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->UI_MOVE_Potion_Advance = Pulse_On(Potion.Icon.get());
}

void Lobby_Skill_Manager::start() {
    Tabs_Skill.Apply();
    Tabs_Potion.Apply();
    // Each of these two calls also redraws the orb rows and lists of both pages, so nothing else
    // is needed for the first picture.
    SetUI_Skill();
    SetUI_Potion();
}

// The skill stones held, on the skill page.
void Lobby_Skill_Manager::update() {
    // The balance is read anew at each update, so the label follows stones gained or spent
    // elsewhere without anyone asking for a redraw.
    if (const DataBaseScript* rules = Rules())
        Text(Label_Held, rules->Get_String_Number_Gold(Purse::Get().Balance(BuyType::Material, material::Skill_Stone)));
}

const eh::MessageTable* Lobby_Skill_Manager::messages() const {
    using M = Lobby_Skill_Manager;
    // The table is built on the first call and shared by later ones. The strings are the message
    // names the handlers answer to, so a new or renamed button message has to be matched here.
    static const eh::MessageTable table = eh::MessageTable::of<M>()
                                              .on("totap_0_1_0_skill", &M::totap_0_1_0_skill)
                                              .on("totap_0_2_0_potion", &M::totap_0_2_0_potion)
                                              .on("totap_0_2_0_close", &M::totap_0_2_0_close)
                                              .on("upgrade_skill_orbs_1", &M::upgrade_skill_orbs_1)
                                              .on("upgrade_skill_orbs_2", &M::upgrade_skill_orbs_2)
                                              .on("upgrade_skill_orbs_3", &M::upgrade_skill_orbs_3)
                                              .on("upgrade_skill_orbs_4", &M::upgrade_skill_orbs_4)
                                              .on("upgrade_skill_orbs_5", &M::upgrade_skill_orbs_5)
                                              .on("upgrade_potion_orbs_1", &M::upgrade_potion_orbs_1)
                                              .on("upgrade_potion_orbs_2", &M::upgrade_potion_orbs_2)
                                              .on("upgrade_potion_orbs_3", &M::upgrade_potion_orbs_3)
                                              .on("upgrade_potion_orbs_4", &M::upgrade_potion_orbs_4)
                                              .on("upgrade_potion_orbs_5", &M::upgrade_potion_orbs_5)
                                              .on("toadvance_skill", &M::toadvance_skill)
                                              .on("toadvance_potion", &M::toadvance_potion)
                                              .on("upgrade_skill", &M::upgrade_skill);
    return &table;
}

// ---------------------------------------------------------------- selection

void Lobby_Skill_Manager::Click() {
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
}

void Lobby_Skill_Manager::totap_0_1_0_skill(int numb_) {
    // 0 is let through because it means close; other numbers must be a served skill, or the tap is
    // dropped before any state changes.
    if (numb_ != 0 && !skill_upgrade::Is_Served(Kind::Skill, numb_)) return;
    // Closing keeps the last selected skill, so the redraw below and toadvance_skill still have a
    // valid index.
    if (numb_ != 0) State_Inven_0_1_0_SKILL_INDEX = numb_;
    Tabs_Skill.state = numb_ != 0 ? 1 : 0;
    Tabs_Skill.Apply();
    Click();
    SetUI_Skill();
}

void Lobby_Skill_Manager::totap_0_2_0_potion(int numb_) {
    // Potion 0 is a real potion, so 0 cannot mean close here as it does for skills;
    // totap_0_2_0_close does that instead.
    if (!skill_upgrade::Is_Served(Kind::Potion, numb_)) return;
    State_Inven_0_2_0_POTION_INDEX = numb_;
    Tabs_Potion.state = 1;
    Tabs_Potion.Apply();
    Click();
    SetUI_Potion();
}

void Lobby_Skill_Manager::totap_0_2_0_close() {
    // The selected potion is kept, and nothing is redrawn because totap_0_2_0_potion redraws when
    // the page is opened again.
    Tabs_Potion.state = 0;
    Tabs_Potion.Apply();
    Click();
}

// ---------------------------------------------------------------- purchases

void Lobby_Skill_Manager::Buy_Orb(Kind kind, int index, int orb) {
    const DataBaseScript* rules = Rules();
    GameData* record = Record();
    if (!rules || !record) return;
    Purse& purse = Purse::Get();
    // All checks and the payment happen in this call. On false the handler stops, so there is no
    // save, redraw, sound or effect.
    if (!skill_upgrade::Buy_Orb(*record, *rules, purse, kind, index, orb)) return;
    // skill_upgrade never saves, so each handler here has to do it after a successful purchase.
    purse.Save();
    Build_Hooks::Get().Change_Player_Ability();
    // The redraw goes by the page's selection, not by the index bought; the two agree because
    // Draw_Detail gives the orb rows the selected index.
    if (kind == Kind::Skill) SetUI_Skill();
    else SetUI_Potion();
    Upgrade_Sound();
    if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) {
        if (kind == Kind::Skill) {
            fx->MAKE_WIDGET_EF_SKILL_ADVANCE(0);
            fx->MAKE_EF_SKILL_ADVANCE_Scale();
        } else {
            fx->MAKE_WIDGET_EF_POTION_ADVANCE(0);
            fx->MAKE_EF_POTION_ADVANCE_Scale();
        }
    }
}

void Lobby_Skill_Manager::toadvance_skill() {
    const DataBaseScript* rules = Rules();
    GameData* record = Record();
    if (!rules || !record) return;
    Purse& purse = Purse::Get();
    // The advance works on the panel's selection, as its message carries no index.
    if (!skill_upgrade::Advance(*record, *rules, purse, Kind::Skill, State_Inven_0_1_0_SKILL_INDEX)) return;
    purse.Save();
    Build_Hooks::Get().Change_Player_Ability();
    // The advance has cleared the orbs and raised the rarity, so this redraw shows dimmed orbs and
    // swaps the advance button for the locked one or the maximum label.
    SetUI_Skill();
    Upgrade_Sound();
    if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) {
        fx->MAKE_WIDGET_EF_SKILL_ADVANCE(0);
        fx->MAKE_EF_SKILL_ADVANCE_Scale();
    }
    // The toast is an extra: without a popup manager the advance is still complete.
    if (EffectManager* popups = EffectManager::instance.get())
        popups->SystemMessage(rules::Tables().GetLanguageData(kAdvanceToastText), kAdvanceToastStyle);
}

void Lobby_Skill_Manager::toadvance_potion() {
    const DataBaseScript* rules = Rules();
    GameData* record = Record();
    if (!rules || !record) return;
    Purse& purse = Purse::Get();
    if (!skill_upgrade::Advance(*record, *rules, purse, Kind::Potion, State_Inven_0_2_0_POTION_INDEX)) return;
    purse.Save();
    Build_Hooks::Get().Change_Player_Ability();
    SetUI_Potion();
    Upgrade_Sound();
    if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) {
        fx->MAKE_WIDGET_EF_POTION_ADVANCE(0);
        fx->MAKE_EF_POTION_ADVANCE_Scale();
    }
}

void Lobby_Skill_Manager::upgrade_skill(int numb) {
    const DataBaseScript* rules = Rules();
    GameData* record = Record();
    if (!rules || !record) return;
    Purse& purse = Purse::Get();
    // The skill comes from the tapped row, not from the selection, so a level can be bought for a
    // skill whose orb page is not the selected one.
    if (!skill_upgrade::Buy_Level(*record, *rules, purse, numb)) return;
    Build_Hooks& hooks = Build_Hooks::Get();
    hooks.TRK_UPGRADE_Ability();
    purse.Save();
    hooks.SetUI_Inven_Stat_Infor();
    hooks.Change_Player_Ability();
    // A level changes the lists, so only they are redrawn; the level on an orb page is refreshed
    // by totap_0_1_0_skill when the page is opened.
    SetUI_Lists();
    Upgrade_Sound();
    if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) {
        fx->MAKE_WIDGET_EF_SKILL_UP(0, numb);
        fx->MAKE_EF_SKILL_UP_Scale(numb);
    }
}

// ---------------------------------------------------------------- drawing

void Lobby_Skill_Manager::Draw_Detail(Detail& d, Kind kind, int index) {
    const DataBaseScript* rules = Rules();
    const GameData* record = Record();
    // With an index that is not served, or no rules or record, the page keeps what it showed
    // before.
    if (!rules || !record || !skill_upgrade::Is_Served(kind, index)) return;
    const int r = skill_upgrade::Rarity(*record, kind, index);
    const eh::Color rare = rules->Get_Color_By_Star(r);
    Tint(d.Sprite_Rare, rare);
    Tint(d.Label_Rare, rare);
    Text(d.Label_Rare, rules->Get_String_Rare_Name(r));
    Tint(d.Sprite_Icon, kWhite);
    const std::string sec = rules->Get_String_Sec();
    if (kind == Kind::Skill) {
        const int lv = rules::Entry(record->Skill_Lv, index);
        Text(d.Label_Lv, "LV." + std::to_string(lv));
        Picture(d.Sprite_Icon, "sk_" + std::to_string(index));
        Text(d.Label_Name, rules->Get_Data_Skill_Name_by_Index(index));
        // The default percentage and the bonus are shown apart; the bonus follows the orb level in
        // Skill_Lv_Stone, not the level shown as "LV.". With b 150, plus 20 and a static damage of
        // 340 the text ends in "150([99FF66]+20[-])% + [6699FF]340[-]".
        const int b = rules->Get_Data_Skill_Damage_Persent_Default(index);
        const int plus = rules->Get_Plus_Persent_Skill_Dam_by_Lv(b, rules::Entry(record->Skill_Lv_Stone, index));
        // A space between the caption and the figure keeps them apart on screen.
        Text(d.Label_Value, rules->Get_Skill_Infor_Active(index) + " " + std::to_string(b) + "([99FF66]+" +
                                std::to_string(plus) + "[-])% + [6699FF]" +
                                std::to_string(rules->Get_Total_Data_Skill_Static_Damage(index)) + "[-]");
        Text(d.Label_Coldtime, rules->Get_String_Coldtime() + " : " +
                                   rules::Float_Text(rules->Get_Data_Skill_Coldtime_Default(index)) + " " + sec);
    } else {
        Picture(d.Sprite_Icon, rules->Get_Sprite_Name_Potion(index, r));
        Text(d.Label_Name, rules->Get_Data_Potion_Name_by_Index(index));
        Text(d.Label_Value, rules->Get_String_Potion_Value(index));
        Text(d.Label_Coldtime, rules->Get_String_Coldtime() + "(" + rules->Get_String_Duration() + ") : " +
                                   rules::Float_Text(rules->Get_Potion_Coldtime(index)) + " " + sec);
    }
    for (size_t i = 0; i < d.Label_Unlcoked.size(); ++i) {
        // Entry 0 is rarity 2, since rarity 1 has no unlock text. At rarity 3 the texts for 2 and
        // 3 are drawn in full and those for 4 and 5 at 0.4.
        const int position = static_cast<int>(i) + 2;
        Text(d.Label_Unlcoked[i], kind == Kind::Skill ? rules->Get_String_Skill_Unlock_Text(index, position)
                                                      : rules->Get_String_Potion_Unlock_Text(index, position));
        Alpha(d.Label_Unlcoked[i], position <= r ? 1.0f : 0.4f);
    }
    for (size_t i = 0; i < d.Sprite_Orbs.size(); ++i)
        Tint(d.Sprite_Orbs[i], skill_upgrade::Orb_Set(*record, kind, index, static_cast<int>(i) + 1) ? kWhite : kOrbOff);

    // Exactly one of the three objects below is shown. With a cap of 5, rarity 2 with four orbs
    // shows the locked button, rarity 2 with five orbs the advance button, and rarity 5 the
    // maximum label whatever its orbs.
    const bool all_set = skill_upgrade::Orbs_Set(*record, kind, index) >= skill_upgrade::kOrbs;
    const int cap = kind == Kind::Skill ? rules->Get_Max_Rare_Skill_Advance() : rules->Get_Max_Rare_Potion_Advance();
    const bool at_cap = r >= cap;
    Show(d.BTN_ADVANCE, !at_cap && all_set);
    Show(d.BTN_ADVANCE_LOCKED, !at_cap && !all_set);
    Show(d.Max_Rare, at_cap);
    const int price = skill_upgrade::Advance_Price(*record, *rules, kind, index);
    // Too little gold changes only the colours; the button stays, and skill_upgrade::Advance
    // checks the gold again at the tap.
    const bool gold = Purse::Get().Gold() >= price;
    Text(d.Label_Price, rules->Get_String_Number_Gold(price));
    Tint(d.Label_Price, gold ? kAffordable : kShort);
    Alpha(d.Sprite_Price, gold ? 1.0f : 0.5f);
    // The rows take their index from here, so Draw_Detail has to run before SetUI_Inven_OnOff;
    // otherwise they would draw the previous selection.
    for (const auto& row : d.Orb_Rows)
        if (Btn_Skill_Orbs* o = row.get()) o->Skill_Index = index;
}

void Lobby_Skill_Manager::SetUI_Skill() {
    Draw_Detail(Skill, Kind::Skill, State_Inven_0_1_0_SKILL_INDEX);
    SetUI_Inven_OnOff();
    SetUI_Lists();
}

void Lobby_Skill_Manager::SetUI_Potion() {
    Draw_Detail(Potion, Kind::Potion, State_Inven_0_2_0_POTION_INDEX);
    SetUI_Inven_OnOff();
    SetUI_Lists();
}

void Lobby_Skill_Manager::SetUI_Inven_OnOff() {
    // Rows of both pages are redrawn, because orbs of skills and potions are paid from the same
    // purse and a purchase on one page can change what the other can afford.
    for (Detail* d : {&Skill, &Potion})
        for (const auto& row : d->Orb_Rows)
            if (Btn_Skill_Orbs* o = row.get()) o->SetUI();
}

void Lobby_Skill_Manager::SetUI_Lists() {
    // References are checked one by one, so a row that is gone is skipped and the rest still
    // redraw.
    for (const auto& row : Skill_Rows)
        if (Btn_2_Skill* r = row.get()) r->SetUI();
    for (const auto& row : Potion_Rows)
        if (Btn_Potion_Adv* r = row.get()) r->SetUI();
}
