/*
 * Leads the player through a chain of small goals, one at a time, and pays for each in gold or
 * gems. The check finds the first unclaimed quest, copies its table row into the fq_ fields,
 * compares progress with the target and sets the buttons; the claim then pays from those same
 * fields. Progress lives in the save record, where TrackingManager adds to the counters, so the
 * check has to run again before a change there can open the claim. Binding comes before start,
 * because the first check draws through the bound references.
 */
#include "economy/quests/FastQuest.h"

#include "data/data_manager.h"
#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/rules_access.h"
#include "data/services/purse.h"
#include "data/state_main.h"
#include "data/tables/DataTableManager.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/screens/Screen.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "frontend/widgets/part_setters.h"
#include "platform/core/log.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace fast_quest {

// Scans from the front, so a gap is served first: with 1, 2 and 4 claimed the result is 3. The
// value one past the last quest is what marks the chain as finished.
int Now_Quest_Index(const GameData& r) {
    for (int n = 1; n <= kLastQuest; ++n)
        if (!rules::Entry(r.Fast_Quest, n)) return n;
    return kLastQuest + 1;
}

// Types 1 to 4 read the quick-quest counter with the same number, which starts again from zero
// after each claim. Types 5, 6 and 7 read lasting values (dungeon clears, player level, ability
// levels), so such a quest can already be complete when the chain reaches it.
int32_t Progress(const GameData& r, int type1, int type2) {
    switch (type1) {
        case 1:
        case 2:
        case 3:
        case 4: return rules::Entry(r.Fast_Quest_Now_Value, type1);
        // The range test keeps a bad table value from choosing an entry; outside 0 to 4 the
        // progress is 0.
        case 5: return type2 >= 0 && type2 <= 4 ? rules::Entry(r.Max_Dungeon_Clear, type2) : 0;
        case 6: return r.playerLevel;
        case 7:
            return (type2 >= 1 && type2 <= 4) || (type2 >= 10 && type2 <= 14) ? rules::Entry(r.LV_Ability, type2) : 0;
        default: return rules::Entry(r.Fast_Quest_Now_Value, type1);
    }
}

}  // namespace fast_quest

namespace {

using part::Show;
// Input counts as open when the scene has no State_Main, so its absence does not block claims.
bool Gate_Open() {
    State_Main* s = State_Main::instance.get();
    return !s || s->UI_ACTIVE;
}
std::string Text(int id) { return rules::Tables().GetLanguageData(id); }

}  // namespace

void FastQuest::Bind(Screen& screen) {
    UI_INVENS_OPEN = screen.object("UI_INVENS_OPEN", kName);
    UI_INVENS_CLOSE = screen.object("UI_INVENS_CLOSE", kName);
    BTN_REWARD_ON = screen.object("BTN_REWARD_ON", kName);
    BTN_REWARD_OFF = screen.object("BTN_REWARD_OFF", kName);
    OB_RED_ICON = screen.object("OB_RED_ICON", kName);
    Label_Quest_Name = screen.widget<eh::Label>("Label_Quest_Name", kName);
    Label_Quest_Reward = screen.widget<eh::Label>("Label_Quest_Reward", kName);
    Sprite_Icon_Quest = screen.widget<eh::Sprite>("Sprite_Icon_Quest", kName);
}

// Clearing the type makes kill reports do nothing until the first full check has loaded a quest.
// The chain position is also copied into the record, as 100 when everything is claimed.
void FastQuest::on_awake() {
    QUEST_TYPE_INS = 0;
    if (DataManager* owner = DataManager::Instance()) {
        const int n = Now_Quest_Index();
        owner->gameData.Fast_Quest_Now_index = n <= 0 ? 1 : n;
    }
}

// The preference is read first because the check ends in SetUI_FQ, which shows the strip according
// to this state.
void FastQuest::start() {
    State_Open_FQ = eh::Prefs::GetInt(fast_quest::kPreference);
    Check_Fast_Quest_Clear();
}

const eh::MessageTable* FastQuest::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<FastQuest>()
                                              .on("toopenclose", &FastQuest::toopenclose)
                                              .on("toget_reward", &FastQuest::toget_reward);
    return &table;
}

int FastQuest::Now_Quest_Index() const { return fast_quest::Now_Quest_Index(rules::Record()); }

int FastQuest::Get_Data_Quest_Now_Value(int type1, int type2) const {
    return fast_quest::Progress(rules::Record(), type1, type2);
}

// Builds the caption that Write_Name puts in front of the progress. The type numbers match those
// of Progress, and the second type picks the place or the ability named in brackets on a second
// line. Types 6 and 7 end in "Lv." because their target is a level.
std::string FastQuest::Get_String_Quest_Name(int type1, int type2) const {
    auto bracket = [](int a, int b) { return Text(a) + "\n[" + Text(b) + "]"; };
    switch (type1) {
        case 1: return Text(492);
        case 2: return bracket(492, 227);
        case 3: return bracket(949, 80);
        case 4: return Text(806);
        case 5: {
            static constexpr int kPlaces[5] = {963, 863, 862, 974, 534};
            return type2 >= 0 && type2 <= 4 ? bracket(493, kPlaces[type2]) : "";
        }
        case 6: return Text(382) + " Lv.";
        case 7: {
            // Slot 0 only fills the array, so that abilities 1 to 4 can index it directly; the
            // range test below keeps it from being read.
            static constexpr int kStats[5] = {0, 870, 871, 872, 873};
            return type2 >= 1 && type2 <= 4 ? bracket(347, kStats[type2]) + " Lv." : "";
        }
        default: return "";
    }
}

std::string FastQuest::Get_Sprite_Reward(int type) {
    switch (type) {
        case 1: return "Icon_gold";
        case 2: return "Icon_gem";
        case 3: return "Icon_ruby";
        case 4: return "Icon_bcoin";
        case 5: return "Icon_blackgem";
        default: return "";
    }
}

// Progress is passed in rather than taken from fq_now_value, because the kill path writes a newer
// count without a full check. With 12 of 50 the caption is followed by ([FF0000]12[-] / 50), where
// [-] ends the colour before the target.
void FastQuest::Write_Name(int32_t progress, bool done) {
    if (eh::Label* l = Label_Quest_Name.get())
        l->set_text(fq_quest_text + (done ? " ([99FF66]" : " ([FF0000]") + std::to_string(progress) + "[-] / " +
                    std::to_string(fq_need_value) + ")");
}

// The full refresh: it picks the quest again from the record, reloads its row and decides whether
// it can be claimed. It may be called at any time, as it only reads the record and rebuilds the
// strip's state.
void FastQuest::Check_Fast_Quest_Clear() {
    const int key = Now_Quest_Index();
    now_quest = key;
    // Cleared before the row is looked up, so the early return below leaves the claim refused.
    Bool_Clear_This_Quest = false;
    Bool_All_Clear = key > MAX_INDEX_QUEST;
    const RefFastquest* row = nullptr;
    if (!Bool_All_Clear) {
        row = rules::Tables().refFastquest.find(key);
        // A chain position the table lacks cannot be shown: the chain stops there.
        if (!row) eh::log::error("quick quest: the table has no quest " + std::to_string(key));
    }
    // Reached both at the end of the chain and for a missing row. Type 0 switches off the kill
    // updates, and the fq_ fields keep the previous quest's values, which the cleared flag keeps
    // from being paid.
    if (!row) {
        QUEST_TYPE_INS = 0;
        Show(OB_RED_ICON, false);
        Show(BTN_REWARD_ON, false);
        Show(BTN_REWARD_OFF, true);
        SetUI_FQ();
        return;
    }
    fq_quest_type_1 = row->Q_QUEST_TYPE_1;
    fq_quest_type_2 = row->Q_QUEST_TYPE_2;
    fq_need_value = row->Q_QUEST_VALUE;
    fq_reward_type_1 = row->Q_REWARD_TYPE_1;
    fq_reward_type_2 = row->Q_REWARD_TYPE_2;
    fq_reward_price = row->Q_REWARD_VALUE;
    // Remembered for the kill path, which reacts only to types 1 and 2.
    QUEST_TYPE_INS = fq_quest_type_1;
    fq_now_value = Get_Data_Quest_Now_Value(fq_quest_type_1, fq_quest_type_2);
    fq_quest_text = Get_String_Quest_Name(fq_quest_type_1, fq_quest_type_2);
    if (eh::Label* l = Label_Quest_Reward.get()) l->set_text("+" + std::to_string(fq_reward_price));
    if (eh::Sprite* s = Sprite_Icon_Quest.get()) s->set_sprite_name(fq_reward_type_1 == 2 ? "Icon_gem" : "Icon_gold");
    Bool_Clear_This_Quest = fq_now_value >= fq_need_value;
    Write_Name(fq_now_value, Bool_Clear_This_Quest);
    Show(OB_RED_ICON, Bool_Clear_This_Quest);
    Show(BTN_REWARD_ON, Bool_Clear_This_Quest);
    Show(BTN_REWARD_OFF, !Bool_Clear_This_Quest);
    SetUI_FQ();
}

// A light path for frequent kill reports: it skips the table and rewrites only the caption. With a
// target of 50, a count of 49 changes the text, while 50 runs the full check that turns on the
// claim button.
void FastQuest::Check_Fast_Quest_Clear_Enemy_Kill() {
    if (QUEST_TYPE_INS != 1 && QUEST_TYPE_INS != 2) return;
    const int32_t k = rules::Entry(rules::Record().Fast_Quest_Now_Value, QUEST_TYPE_INS);
    if (k < fq_need_value)
        Write_Name(k, false);
    else if (k == fq_need_value)
        Check_Fast_Quest_Clear();
}

void FastQuest::SetUI_FQ() {
    // A finished chain forces the hidden state in memory only; the stored preference keeps the
    // player's own choice.
    if (Bool_All_Clear) {
        State_Open_FQ = 2;
        Show(UI_INVENS_OPEN, false);
        Show(UI_INVENS_CLOSE, false);
        return;
    }
    switch (State_Open_FQ) {
        case 0:
            Show(UI_INVENS_OPEN, true);
            Show(UI_INVENS_CLOSE, false);
            break;
        case 1:
            Show(UI_INVENS_OPEN, false);
            Show(UI_INVENS_CLOSE, true);
            break;
        case 2:
            Show(UI_INVENS_OPEN, false);
            Show(UI_INVENS_CLOSE, false);
            break;
        default: break;
    }
}

void FastQuest::toopenclose(int n) {
    State_Open_FQ = n;
    eh::Prefs::SetInt(fast_quest::kPreference, n);
    SetUI_FQ();
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
}

// Besides zeroing, this gives the array 100 entries. TrackingManager ignores an index beyond the
// array's size, so shrinking it below 5 would silently stop the counters 1 to 4.
void FastQuest::Reset_All_Value() { rules::Record().Fast_Quest_Now_Value.assign(100, 0); }

// Kinds other than gems and gold pay nothing here. The gold notice appears only when the purse
// reports the grant as made.
void FastQuest::Get_Reward(int type1, int /*type2*/, int amount) {
    Purse& purse = Purse::Get();
    if (type1 == buy_type::Gem) {
        purse.Grant(BuyType::Gem, amount);
        if (EffectManager* fx = EffectManager::instance.get()) fx->SMG_Full_Get_Item_Gem(amount);
    } else if (type1 == buy_type::Gold) {
        // The gold notice, as the lobby's gold gain shows it.
        if (purse.Grant_Gold(amount))
            if (EffectManager* fx = EffectManager::instance.get()) fx->Smg_Battle_Popup_Get_Gold(amount);
    }
}

void FastQuest::toget_reward() {
    if (!Gate_Open() || !Bool_Clear_This_Quest || Bool_All_Clear) return;
    GameData& r = rules::Record();
    // The quest is marked and its counters are cleared before the save, so that the save holds the
    // claim and the payment together. Paying and logging also come before it, because the lobby's
    // save runs the check, which would load the next quest's number and reward into these fields.
    rules::Set_Entry(r.Fast_Quest, now_quest, true);
    Reset_All_Value();
    Get_Reward(fq_reward_type_1, 0, fq_reward_price);
    eh::log::info("quick quest: quest " + std::to_string(now_quest) + " claimed");
    Purse::Get().Save();
    // Loads the next quest at once. Its own progress then decides whether the claim button stays
    // on.
    Check_Fast_Quest_Clear();
}
