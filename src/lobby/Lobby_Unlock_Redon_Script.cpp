/*
 * Puts locks and badges on the lobby's widgets. The Bind methods collect the widgets, one for the
 * lobby screen and others for panels with a screen of their own, and start registers
 * Check_ALL_Unlock with the lobby's refresh chain and runs it once. Locks compare the record's
 * hero level with the unlock table, while badges come from Compute_Badges, fed with inputs
 * gathered here. Empty references are skipped, so a pass may run before a panel is bound. Binding
 * applies nothing itself: a panel bound later shows its state after the next pass.
 */
#include "lobby/Lobby_Unlock_Redon_Script.h"

#include "battle/hero/Player_Control.h"

#include <string>

#include "character/equipment/Eq_Kind_Actions.h"
#include "character/equipment/Eq_Screen_Kinds.h"
#include "data/clock/data_stream_manager.h"
#include "data/data_manager.h"
#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/services/purse.h"
#include "data/services/unlock_levels.h"
#include "data/tables/DataTableManager.h"
#include "economy/checkin/Check_7.h"
#include "economy/quests/Quest_Script.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/screens/Screen.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "lobby/panels/Lobby_Panel.h"
#include "lobby/panels/shop/Shop_Script.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

constexpr eh::Color kGreyIcon{0.5f, 0.5f, 0.5f, 1};
constexpr int kLockedToastStyle = 10;
constexpr int kUnlocksAtText = 542;
// Eight mode tabs are bound and the first six have a badge. Their arrays get one entry more than
// there are tabs, so that the mode number is the index.
constexpr int kDungeonCards = 8, kDungeonBadges = 6;
constexpr int kLastLockedDungeonTab = 7;  // the levels read for the dungeon tabs: 1..7
constexpr int kArtifactTbTab = 2;         // the artifact panel's Tb tab also opens the shop's Tb machine

// Does nothing on a null object or on one already in the wanted state, so a refresh without
// changes switches no objects.
void Show(eh::GameObject* o, bool on) {
    if (o && o->active_self() != on) o->set_active(on);
}
void Show(const eh::Ref<eh::GameObject>& o, bool on) { Show(o.get(), on); }

std::string N(int v) { return std::to_string(v); }

// Locks or opens one button or tab; its label always tells the level.
void Apply_Lock(const Lobby_Unlock_Redon_Script::Lockable& l, bool locked, int32_t level, bool grey_icon) {
    if (eh::Button* b = l.collider.get()) b->set_interactable(!locked);
    Show(l.lock, locked);
    if (eh::Label* label = l.label.get()) label->set_text("Lv." + N(level));
    // With grey_icon false the icon keeps its colour; the bottom buttons are the ones that pass
    // true.
    if (grey_icon)
        if (eh::Sprite* icon = l.icon.get()) icon->set_color(locked ? kGreyIcon : eh::Color::white());
}

const Unlock_Level_Table& Levels() { return Unlock_Levels::Get().Levels(); }

}  // namespace

// ---------------------------------------------------------------- binding

void Lobby_Unlock_Redon_Script::Bind(Screen& screen) {
    auto object = [&](const std::string& n) { return eh::Ref<eh::GameObject>(screen.object(n, kName)); };
    auto label = [&](const std::string& n) { return eh::Ref<eh::Label>(screen.widget<eh::Label>(n, kName)); };
    // The index is the number in the object's name, so Btn_Bot_5 is entry 5 and entry 0 is not
    // bound.
    for (int i = 1; i <= 15; ++i) {
        Lockable& l = Bottom_Buttons[static_cast<size_t>(i)];
        if (eh::GameObject* b = screen.object("Btn_Bot_" + N(i), kName)) {
            l.collider = b->get_component<eh::Button>();
            // Looked up below the button, because the plain name "Icon" does not tell which button
            // it belongs to.
            if (eh::GameObject* icon = b->transform().find("Icon")) l.icon = icon->get_component<eh::Sprite>();
        }
        l.lock = object("LOCK_BTN_Inven_" + N(i));
        l.label = label("Label_Lock_Bot_" + N(i));
    }
    // Buttons left out of this list keep an empty reference, which Show ignores.
    for (int i : {1, 2, 3, 4, 5, 7, 9, 10, 13}) Main_Badges[static_cast<size_t>(i)] = object("RedIcon_Bot_" + N(i));
    RedIcon_Shop_Green = object("GreenIcon_Bot_5");

    // Tabs live under their panels, whose tab objects share their names.
    auto tabs = [&](int panel, const char* group, int count, std::vector<Lockable>* locks,
                    std::vector<eh::Ref<eh::GameObject>>* badges) {
        // The panel is found first, and each tab is then searched for beneath it. A lookup of
        // "Tab_0" on the whole screen could not tell the panels apart.
        eh::GameObject* p = screen.object("Inven_" + N(panel), kName);
        for (int k = 0; k < count; ++k) {
            const std::string suffix = std::string(group) + "_" + N(k);
            if (locks) {
                Lockable l;
                if (eh::GameObject* tab = p ? p->transform().find("Tab_" + N(k)) : nullptr)
                    l.collider = tab->get_component<eh::Button>();
                if (!l.collider) screen.object("Tab_" + N(k) + " (a button) of Inven_" + N(panel), kName);
                l.lock = object("Lock_Tap_" + suffix);
                l.label = label("Label_Lock_Tap_" + suffix);
                // Added even when some parts were not found, so that position k remains tab k and
                // gets the right unlock level.
                locks->push_back(l);
            }
            if (badges) badges->push_back(object("RedIcon_Tap_" + suffix));
        }
    };
    // Emptied first, since the helper appends: a second Bind would otherwise double the tabs and
    // shift their levels.
    Upgrade_Tabs.clear();
    RedIcon_Upgrade_Top_Tap.clear();
    // With group "0", tab 1 gets the suffix "0_1" and so the objects Lock_Tap_0_1,
    // Label_Lock_Tap_0_1 and RedIcon_Tap_0_1.
    tabs(state_ui::Upgrade, "0", 3, &Upgrade_Tabs, &RedIcon_Upgrade_Top_Tap);
    // Stored at the kind's own number and not in list order, because Compute_Badges fills
    // Equipment_Tap by kind.
    for (const Eq_Screen_Kind& k : Eq_Screen_Kinds())
        RedIcon_Equipment_Tap[static_cast<size_t>(k.kind)] = object("RedIcon_Tap_2_" + N(k.kind));
    if (eh::GameObject* sleep = screen.object("Btn_Sleep", kName)) Sleep_Mode.collider = sleep->get_component<eh::Button>();
    Sleep_Mode.lock = object("LOCK_Btn_SleepMode");
    Sleep_Mode.label = label("Label_Lock_SleepMode");
}

// The artifact panel mounts its own screen: its tabs that open by level, "Tab_k" with
// "Lock_Tap_9_k" and its label "Label_Lock_Tap_9_k".
void Lobby_Unlock_Redon_Script::Bind_Artifact_Tabs(Screen& screen) {
    // Cleared so that binding the panel again replaces the old references; position k has to stay
    // tab k for the level lookup.
    Artifact_Tabs.clear();
    for (int k = 0; k < kArtifactLockedTabs; ++k) {
        Lockable l;
        if (eh::GameObject* tab = screen.object("Tab_" + N(k), kName)) l.collider = tab->get_component<eh::Button>();
        l.lock = screen.object("Lock_Tap_9_" + N(k), kName);
        l.label = screen.widget<eh::Label>("Label_Lock_Tap_9_" + N(k), kName);
        Artifact_Tabs.push_back(l);
    }
}

// The dungeon panel's mode tabs, on its own screen: each tab's button locks, modes 1-6 have
// a badge, and the ticket mark of modes 3-6 dims with no ticket left.
void Lobby_Unlock_Redon_Script::Bind_Dungeon_Tabs(Screen& screen) {
    constexpr const char* kWho = "the dungeon panel's tabs";
    // Replaces whatever an earlier binding left with empty entries. Modes without a badge or
    // ticket mark keep theirs empty, and the passes skip them.
    Dungeon_Tabs.assign(kDungeonCards + 1, {});
    RedIcon_3_Dungeon_Tap.assign(kDungeonCards + 1, {});
    Sprite_Dungeon_Enter_Btns.assign(kDungeonCards + 1, {});
    for (int m = 1; m <= kDungeonCards; ++m) {
        const auto k = static_cast<size_t>(m);
        Lockable& l = Dungeon_Tabs[k];
        if (eh::GameObject* tab = screen.object("Mode_" + N(m), kWho)) l.collider = tab->get_component<eh::Button>();
        l.lock = eh::Ref<eh::GameObject>(screen.object("Lock_Tap_3_" + N(m), kWho));
        l.label = eh::Ref<eh::Label>(screen.widget<eh::Label>("Label_Lock_Tap_3_" + N(m), kWho));
        if (m <= kDungeonBadges) RedIcon_3_Dungeon_Tap[k] = eh::Ref<eh::GameObject>(screen.object("RedIcon_Tap_3_" + N(m), kWho));
        if (m >= 3 && m <= kDungeonBadges)
            Sprite_Dungeon_Enter_Btns[k] = eh::Ref<eh::Sprite>(screen.widget<eh::Sprite>("Ticket_Icon_" + N(m), kWho));
    }
}

// The options panel mounts its own screen: the automatic boss row and its two looks.
void Lobby_Unlock_Redon_Script::Bind_Auto_Boss(Screen& screen) {
    constexpr const char* kWho = "the options panel's automatic boss switch";
    BTN_AUTOBOSS_ON = screen.object("BTN_AUTOBOSS_ON", kWho);
    // The order is a contract with Check_Btn_Unlock: entry 0 is the open look and entry 1 the
    // locked one.
    BTN_AUTOBOSS_LOCK_UNLOCK = {eh::Ref<eh::GameObject>(screen.object("Sprite_Auto_Boss", kWho)),
                                eh::Ref<eh::GameObject>(screen.object("Autoboss_Locked", kWho))};
    Label_Locklv_Autoboss = screen.widget<eh::Label>("Label_Locklv_Autoboss", kWho);
}

// The shop's draw tab is a screen of its own: the Tb machine's lock and its level label.
void Lobby_Unlock_Redon_Script::Bind_Shop_Tb(Screen& screen) {
    constexpr const char* kWho = "the shop's Tb machine";
    // No button is bound for the machine, so Apply_Lock changes just its lock and label.
    Side_Tap_Shop_Tb.lock = screen.object("LOCK_Side_Tap_Shop_Tb", kWho);
    Side_Tap_Shop_Tb.label = screen.widget<eh::Label>("Label_Side_Tap_Shop_Tb", kWho);
}

void Lobby_Unlock_Redon_Script::start() {
    // The registered call captures this object, so the object has to be alive whenever the lobby
    // runs its refresh chain. With no lobby present, nothing is registered and just the direct
    // pass below runs.
    if (GameScript_UI_Lobby* lobby = GameScript_UI_Lobby::instance.get())
        lobby->Register_Refresh(GameScript_UI_Lobby::Refresh::Unlocks_And_Red_Dots, [this] { Check_ALL_Unlock(); });
    Check_ALL_Unlock();
}

const eh::MessageTable* Lobby_Unlock_Redon_Script::messages() const {
    // The table is built on the first call and reused after that. Senders address the handler by
    // this string, so renaming the method does not rename the message.
    static const eh::MessageTable table = eh::MessageTable::of<Lobby_Unlock_Redon_Script>().on(
        "ToPopup_Unlock_Lv", &Lobby_Unlock_Redon_Script::ToPopup_Unlock_Lv);
    return &table;
}

// ---------------------------------------------------------------- passes

void Lobby_Unlock_Redon_Script::Check_ALL_Unlock() {
    Check_Red_Icon();
    Check_Btn_Unlock();
    Check_Potion_Empty_Button();
    // Quest_Script has a badge pass of its own, which the passes above do not run.
    if (Quest_Script* quests = Quest_Script::instance.get()) quests->Check_Red_Icon();
}

void Lobby_Unlock_Redon_Script::Check_Btn_Unlock() {
    DataManager* owner = DataManager::Instance();
    if (!owner) return;
    // This is the record's level and not the hero's working copy. SaveData_Lobby copies P_Level
    // into the record before it runs the refresh chain, so a level gained shows here after a save.
    const int32_t L = owner->gameData.playerLevel;
    const Unlock_Level_Table& lv = Levels();
    for (int i = 1; i <= 15; ++i) INS_LV_INVENS[static_cast<size_t>(i)] = lv.Bottom_Button(i);
    // At hero level 20, a button with unlock level 30 is disabled, shows its lock and "Lv.30", and
    // has a grey icon. At level 30 exactly it opens.
    for (size_t i = 1; i < Bottom_Buttons.size(); ++i)
        Apply_Lock(Bottom_Buttons[i], !Unlock_Open(L, INS_LV_INVENS[i]), INS_LV_INVENS[i], true);
    for (size_t k = 0; k < Upgrade_Tabs.size(); ++k) {
        const int32_t level = Unlock_Level_Table::At(lv.BTN_1_UPGRADE_TAP, static_cast<int>(k));
        Apply_Lock(Upgrade_Tabs[k], !Unlock_Open(L, level), level, false);
    }
    for (size_t k = 0; k < Artifact_Tabs.size(); ++k) {
        const int32_t level = Unlock_Level_Table::At(lv.BTN_9_ARTIFACT_TAP, static_cast<int>(k));
        Apply_Lock(Artifact_Tabs[k], !Unlock_Open(L, level), level, false);
    }
    // Dungeon tab 0 is never locked.
    for (int m = 1; m <= kLastLockedDungeonTab && static_cast<size_t>(m) < Dungeon_Tabs.size(); ++m) {
        // The loop does not run until the dungeon panel is bound. Mode 8 is bound but lies beyond
        // the last level read, so its lock is not changed here.
        const int32_t level = Unlock_Level_Table::At(lv.BTN_3_DUNGEON_TAP, m);
        Apply_Lock(Dungeon_Tabs[static_cast<size_t>(m)], !Unlock_Open(L, level), level, false);
    }
    // The shop's machine opens with the artifact tab it belongs to, so both read the same level.
    const int32_t tb = Unlock_Level_Table::At(lv.BTN_9_ARTIFACT_TAP, kArtifactTbTab);
    Apply_Lock(Side_Tap_Shop_Tb, !Unlock_Open(L, tb), tb, false);
    // The automatic boss: hidden below its lock level, then locked below its own level.
    Show(BTN_AUTOBOSS_ON, false);
    // Both looks go off before one is chosen, so the two cannot be on together.
    for (const auto& look : BTN_AUTOBOSS_LOCK_UNLOCK) Show(look, false);
    if (eh::Label* l = Label_Locklv_Autoboss.get()) l->set_text("LV." + N(lv.LV_BTN_AUTO_BOSS));
    if (L >= lv.LV_BTN_AUTO_BOSS_LOCK) {
        Show(BTN_AUTOBOSS_ON, true);
        // Suppose the lock level is 10 and the own level 30. A hero at 5 sees no row, one at 20
        // sees the row with look 1 (locked), and one at 30 sees look 0.
        Show(BTN_AUTOBOSS_LOCK_UNLOCK[L < lv.LV_BTN_AUTO_BOSS ? 1 : 0], true);
    }
    Apply_Lock(Sleep_Mode, !Unlock_Open(L, lv.LV_BTN_SLEEPMODE), lv.LV_BTN_SLEEPMODE, false);
}

void Lobby_Unlock_Redon_Script::Check_Red_Icon() {
    DataManager* owner = DataManager::Instance();
    const DataBaseScript* rules = DataBaseScript::instance.get();
    // Without the record or the rules the badges keep the state of the last pass.
    if (!owner || !rules) return;
    Badge_Inputs in;
    // "Can afford" reads the purse (the wallet while the lobby runs), as the spending handlers do.
    const Purse& p = Purse::Get();
    in.gold = p.Gold();
    in.ruby = p.Balance(BuyType::Ruby);
    in.bcoin = p.Balance(BuyType::BCoin);
    in.material_63 = p.Balance(BuyType::Material, Material::Passive_Point);
    in.draw_boxes = {p.Balance(BuyType::Material, Material::Draw_Box_Weapon),
                     p.Balance(BuyType::Material, Material::Draw_Box_Armour),
                     p.Balance(BuyType::Material, Material::Draw_Box_Accessory)};
    const GameScript_UI_Lobby* lobby = GameScript_UI_Lobby::instance.get();
    // Unlike the balances above, this count comes straight from the lobby's wallet, or from the
    // record when there is no lobby.
    in.sp = lobby ? lobby->Wallet.Now_Sp() : owner->gameData.SP;
    // The copy stops at the shorter of the two arrays. With no clock object the flags stay false,
    // which Compute_Badges reads as countdowns that are not running.
    if (const DataStreamManager* t = DataStreamManager::instance.get())
        for (size_t s = 0; s < in.countdown_running.size() && s < t->BuffBool.size(); ++s) in.countdown_running[s] = t->BuffBool[s];
    if (const Check_7* check_in = Check_7::instance.get()) in.check_in_due = check_in->Check_Event_Active();
    in.rune_ready = eq_kind_actions::Rune_Craft_Or_Upgrade_Ready(owner->gameData, *rules, p);
    in.goal_pack_waiting = Shop_Script::Check_Goal_Pack_Exist();
    // The whole set is computed afresh, so a condition that has ended comes back false and the
    // calls below turn its badge off.
    Badges = Compute_Badges(owner->gameData, *rules, Levels(), in);
    const Lobby_Badges& b = Badges;

    Show(Main_Badges[state_ui::Upgrade], b.Bool_RI_Upgrade_0);
    Show(Main_Badges[state_ui::Equipment], b.Bool_RI_Equipment);
    Show(Main_Badges[state_ui::Dungeon], b.Bool_RI_3_Dungeon);
    Show(Main_Badges[state_ui::Shop], b.Bool_RI_Shop);
    Show(RedIcon_Shop_Green, b.Bool_RI_Shop_Green);
    Show(Main_Badges[state_ui::Collection], b.Bool_RI_7_Collection);
    Show(Main_Badges[state_ui::Artifact], b.Bool_RI_Artifact);
    Show(Main_Badges[state_ui::Hero], b.Bool_RI_13_Hero);
    Show(Main_Badges[state_ui::Quest], b.Bool_RI_4_Quest);
    Show(Main_Badges[state_ui::Event], b.Bool_RI_10_Event);
    // Bounded by both lengths, as the vector is empty until Bind has run.
    for (size_t k = 0; k < RedIcon_Upgrade_Top_Tap.size() && k < b.Upgrade_Top_Tap.size(); ++k)
        Show(RedIcon_Upgrade_Top_Tap[k], b.Upgrade_Top_Tap[k]);
    for (size_t k = 0; k < RedIcon_Equipment_Tap.size(); ++k) Show(RedIcon_Equipment_Tap[k], b.Equipment_Tap[k]);
    // Starts at 1 because modes are numbered from 1 and entry 0 is never bound.
    for (size_t m = 1; m < RedIcon_3_Dungeon_Tap.size() && m < b.Dungeon_Tap.size(); ++m)
        Show(RedIcon_3_Dungeon_Tap[m], b.Dungeon_Tap[m]);
    // A dungeon with no ticket left today shows its enter button half transparent.
    for (size_t m = 1; m < Sprite_Dungeon_Enter_Btns.size(); ++m)
        if (eh::Sprite* enter = Sprite_Dungeon_Enter_Btns[m].get())
            enter->set_alpha(m < b.Dungeon_Enter_Dimmed.size() && b.Dungeon_Enter_Dimmed[m] ? 0.5f : 1.0f);
    // Mounted panels receive this same result for the badges on their own screens, so they agree
    // with the main buttons.
    for (const Lobby_Panel* p : Lobby_Panel::Mounted()) p->Show_Badges(b);
}

void Lobby_Unlock_Redon_Script::Check_Potion_Empty_Button() {
    DataManager* owner = DataManager::Instance();
    if (!owner) return;
    // The field's hero carries the potions while it stands; the record before it has loaded.
    const Player_Control* hero = Player_Control::instance.get();
    // A hero that has not started is treated as absent, so its potion counts are not mistaken for
    // empty ones.
    if (hero && !hero->started()) hero = nullptr;
    bool short_of_one = false;
    for (int p = PotionIndex::Red; p <= PotionIndex::Purple; ++p) {
        const int32_t held = hero ? hero->Potion_Have[static_cast<size_t>(p)]
                                  : rules::Entry(owner->gameData.Potion_Have, p);
        // One kind that has run out is enough: holdings of 3, 0 and 5 give true.
        short_of_one |= held < 1;
    }
    // Below the potion unlock level this stays false, even with no potions at all.
    Bool_Potion_Zero = Unlock_Open(owner->gameData.playerLevel, Levels().BTN_14_POTION) && short_of_one;
    // The potion-shop shortcut shows from this once the potion shop is in the lobby.
}

void Lobby_Unlock_Redon_Script::ToPopup_Unlock_Lv(int index) {
    // The index arrives with a message, so it is checked against the fifteen bottom buttons before
    // the level lookup.
    if (index < 1 || index > 15) return;
    const int32_t level = Levels().Bottom_Button(index);
    // Level 0 is open from the start, so there is nothing to announce.
    if (level == 0) return;
    // For a level of 30 the toast is the table's text followed by " Lv.30". The hero's level is
    // not compared here, so the sender decides when the message fits.
    const std::string text = rules::Tables().GetLanguageData(kUnlocksAtText) + " Lv." + N(level);
    if (EffectManager* fx = EffectManager::instance.get()) fx->SystemMessage(text, kLockedToastStyle);
    if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Fail(0);
}

// Takes the "new" mark off an equipment kind and refreshes the badges. A kind without a mark
// returns early, which spares a full badge pass. This function does not call SaveData, so the
// change waits in the record for a later save.
void Clear_New_Mark(int kind) {
    DataManager* owner = DataManager::Instance();
    if (!owner || kind <= EqType::None || !rules::Entry(owner->gameData.RedOn_Equipment, kind)) return;
    rules::Set_Entry(owner->gameData.RedOn_Equipment, kind, false);
    // Runs after the entry is cleared, because the pass reads it again to decide the equipment,
    // artifact and hero badges.
    if (Lobby_Unlock_Redon_Script* badges = Lobby_Unlock_Redon_Script::instance.get()) badges->Check_Red_Icon();
}
