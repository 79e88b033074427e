/*
 * Builds the level rows, redraws the selected tab and carries out purchases. Bind comes first: it
 * fills the tab group and the row lists that the redraws walk, and registers each row's button as
 * the anchor of its effects. A tap arrives by name through the message table and goes through
 * Upgrade to ability_upgrade::Buy; only a success leads on to the save, the redraws, the hooks and
 * the effects. Tabs_Upgrade.state holds the selection and decides which page shows and which
 * balance the held label reads.
 */
#include "character/abilities/Lobby_Abilities.h"

#include "character/abilities/Btn_0_Ability.h"
#include "character/abilities/Btn_Stat_Ability.h"
#include "character/build_hooks.h"
#include "character/effects/UIEF_W_Script.h"
#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/services/purse.h"
#include "frontend/screens/Screen.h"
#include "frontend/widgets/ui_widgets.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "platform/engine/message.h"

using namespace build_view;
using ability_upgrade::Op;

namespace {

// The list of each tab's rows in the screen, and the operation its buttons call.
struct Tab_List {
    const char* list;
    Op op;
};
// The order matters: entry t fills Inven_Rows[t + 1], so the first list belongs to tab 1 and the
// last to tab 5. This has to agree with Tab_Of, which names the tab to redraw after a purchase.
constexpr Tab_List kLists[] = {{"Inven_1_Upgrade", Op::Gold},
                               {"Inven_2_Upgrade", Op::Ruby},
                               {"Inven_3_Upgrade", Op::BCoin},
                               {"Inven_4_SP", Op::Get_Sp},
                               {"Inven_5_passive_skill", Op::M63}};

// The anchor and pulse of a row's upgrade effects (by its row number).
void Effect_Place(UIEF_W_Script* fx, int numb, eh::GameObject* anchor) {
    // A level row whose button gave no number holds 0, so it gets no anchor here.
    if (!fx || numb <= 0 || !anchor) return;
    // Both lists are indexed by row number, so row 12 needs 13 entries. They grow only when too
    // short, which keeps the anchors that other rows have already placed.
    const size_t n = static_cast<size_t>(numb) + 1;
    if (fx->POS_ABILITY_UP.size() < n) fx->POS_ABILITY_UP.resize(n);
    if (fx->UI_MOVE_Ability_up.size() < n) fx->UI_MOVE_Ability_up.resize(n);
    fx->POS_ABILITY_UP[static_cast<size_t>(numb)] = anchor;
    fx->UI_MOVE_Ability_up[static_cast<size_t>(numb)] = Pulse_On(anchor);
}

}  // namespace

void Lobby_Abilities::Bind(Screen& screen) {
    Tabs_Upgrade.Bind(screen, "State_Inven_0_Upgrade", kName);
    Label_Held = screen.widget<eh::Label>("Label_Held", kName);
    Sprite_Held = screen.widget<eh::Sprite>("Sprite_Held", kName);
    // The effects object has to exist by now for the anchors to be placed; without it the rows are
    // still bound and work without effects.
    UIEF_W_Script* fx = UIEF_W_Script::instance.get();

    Inven_0_Stat.clear();
    for (eh::GameObject* row : screen.list("Inven_0_Stat", kName, 5)) {
        if (!row) continue;
        auto* r = row->add_component<Btn_Stat_Ability>();
        r->Bind(screen, *row);
        Inven_0_Stat.emplace_back(r);
        // Has to follow the row's Bind, which sets both the number and the button read here.
        Effect_Place(fx, r->Numb, r->Btn_Upgrade.get());
    }
    for (size_t t = 0; t < std::size(kLists); ++t) {
        // Entry 0 of Inven_Rows stays empty, because tab 0 keeps its rows in Inven_0_Stat.
        auto& rows = Inven_Rows[t + 1];
        rows.clear();
        for (eh::GameObject* row : screen.list(kLists[t].list, kName)) {
            if (!row) continue;
            auto* r = row->add_component<Btn_0_Ability>();
            r->Bind(screen, *row, kLists[t].op);
            rows.emplace_back(r);
            Effect_Place(fx, r->Numb, r->Btn_Upgrade.get());
        }
    }
}

void Lobby_Abilities::start() { SetUI(); }

// Reads the balance again every frame, so the label follows gains and payments made elsewhere,
// while the rows wait for their own one-second redraw.
void Lobby_Abilities::update() { SetUI_Held(); }

const eh::MessageTable* Lobby_Abilities::messages() const {
    // Built on the first call and shared by all instances; it holds names and member pointers, no
    // state of one page.
    static const eh::MessageTable table = eh::MessageTable::of<Lobby_Abilities>()
                                              .on("totap_0", &Lobby_Abilities::totap_0)
                                              .on("upgrade_ability", &Lobby_Abilities::upgrade_ability)
                                              .on("upgrade_ability_Gold", &Lobby_Abilities::upgrade_ability_Gold)
                                              .on("upgrade_ability_Ruby", &Lobby_Abilities::upgrade_ability_Ruby)
                                              .on("upgrade_ability_BCoin", &Lobby_Abilities::upgrade_ability_BCoin)
                                              .on("upgrade_ability_Blackgem", &Lobby_Abilities::upgrade_ability_Blackgem)
                                              .on("upgrade_ability_m63", &Lobby_Abilities::upgrade_ability_m63)
                                              .on("upgrade_ability_get_sp", &Lobby_Abilities::upgrade_ability_get_sp);
    return &table;
}

void Lobby_Abilities::totap_0(int numb_) {
    // Count is the number of bound pages, so before Bind every tap is refused.
    if (numb_ < 0 || numb_ >= Tabs_Upgrade.Count()) return;
    Tabs_Upgrade.state = numb_;
    SetUI();
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
}

void Lobby_Abilities::SetUI() {
    Tabs_Upgrade.Apply();
    SetUI_Inven_Stat(Tabs_Upgrade.state);
    SetUI_Held();
}

void Lobby_Abilities::SetUI_Inven_Stat(int tap_numb) {
    if (tap_numb == 0) {
        for (const auto& r : Inven_0_Stat)
            if (Btn_Stat_Ability* row = r.get()) row->SetUI();
        const DataBaseScript* rules = Rules();
        const GameData* record = Record();
        // The swap below takes entry 0 as STR and entry 4 as STR II, so it needs all five rows, in
        // that order.
        if (!rules || !record || Inven_0_Stat.size() < 5) return;
        // STR II stands in STR's place once STR is at its cap.
        const auto& levels = record->LV_Ability;
        const int str = levels.size() > AbilityRow::Str ? levels[AbilityRow::Str] : 0;
        // One of the two rows shows at a time: with a cap of 100, say, STR at 99 shows STR, and at
        // 100 it shows STR II.
        const bool strength_open = str < rules->MAXLV_ABILITY(AbilityRow::Str);
        if (Btn_Stat_Ability* row = Inven_0_Stat[0].get()) Show(&row->game_object(), strength_open);
        if (Btn_Stat_Ability* row = Inven_0_Stat[4].get()) Show(&row->game_object(), !strength_open);
        return;
    }
    if (tap_numb < 1 || tap_numb >= kTabs) return;
    for (const auto& r : Inven_Rows[static_cast<size_t>(tap_numb)])
        if (Btn_0_Ability* row = r.get()) row->SetUI();
}

void Lobby_Abilities::SetUI_Held() {
    const DataBaseScript* rules = Rules();
    if (!rules) return;
    const Purse& purse = Purse::Get();
    // Stat points are the default. They pay for tab 0, and on tab 4, where each row takes a
    // different currency, the label shows the points that its rows give.
    int type = BuyType::Stat_Point, index = 0;
    switch (Tabs_Upgrade.state) {
        case 1: type = BuyType::Gold; break;
        case 2: type = BuyType::Ruby; break;
        case 3: type = BuyType::BCoin; break;
        case 5: type = BuyType::Material; index = material::Passive_Point; break;
        default: break;
    }
    const double held = type == BuyType::Gold ? purse.Gold() : purse.Balance(type, index);
    Text(Label_Held, rules->Get_String_Number_Gold(held));
    Picture(Sprite_Held, type == BuyType::Stat_Point ? "mark_star" : rules->Get_Sprite_Name_by_Buy_Type(type, index));
}

void Lobby_Abilities::Upgrade(Op op, int numb) {
    const DataBaseScript* rules = Rules();
    GameData* record = Record();
    if (!rules || !record) return;
    Purse& purse = Purse::Get();
    // Buy makes all the checks and changes the record and the purse; a refusal ends here, before
    // any save, sound or effect.
    if (!ability_upgrade::Buy(op, numb, *record, *rules, purse)) return;
    Build_Hooks& hooks = Build_Hooks::Get();
    hooks.TRK_UPGRADE_Ability();
    // Comes after Buy, when the new level and the reduced balance are both in place.
    purse.Save();
    // Redraws the tab that the operation belongs to, which need not be the selected one.
    SetUI_Inven_Stat(ability_upgrade::Tab_Of(op));
    SetUI_Held();
    hooks.SetUI_Inven_Stat_Infor();
    hooks.Change_Player_Ability();
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Upgrade(0);
    if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) {
        fx->MAKE_WIDGET_EF_ABILITY_UP(0, numb);
        fx->MAKE_EF_ABILITY_UP_Scale(numb);
        // Passive upgrades leave out the hero icon's effects; the two row effects above play for
        // every operation.
        if (op != Op::M63) {
            fx->MAKE_EF_Hero_Icon_Scale();
            fx->MAKE_WIDGET_EF_Hero_Icon_UP(1);
        }
    }
}
