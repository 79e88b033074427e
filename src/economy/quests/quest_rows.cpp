/*
 * Turns quest figures into labels, bars, colours and visible buttons. Bind stores a row's number
 * or level and finds its widgets by name, so it has to come before the first useful SetUI. SetUI
 * then copies the figures from the rules object into the row's fields, draws from those fields,
 * and last chooses between the claim button and the finished look. The daily, normal and summon
 * rows share the bar steps of Quest_Bar_Row, while the level and gift rows handle their own
 * objects. The record is only read here.
 */
#include "economy/quests/quest_rows.h"

#include <algorithm>

#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"
#include "economy/quests/quest_rules.h"
#include "frontend/screens/Screen.h"
#include "frontend/widgets/part_setters.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

constexpr const char* kWho = "the quest rows";
// Language table ids: the first replaces the figures of a finished normal, summon or level row,
// the second stands before the bracketed level in a level row's name.
constexpr int kCompletedText = 383, kHeroText = 382;
constexpr float kDimmed = 0.5f;

// Can be null, so every SetUI tests it first and returns, leaving the row as it was last drawn.
const DataBaseScript* Rules() { return DataBaseScript::instance.get(); }
std::string N(int v) { return std::to_string(v); }
std::string Text(int id) { return rules::Tables().GetLanguageData(id); }

using part::Show;
void Set_Fill(const eh::Ref<eh::Sprite>& s, float f) {
    if (eh::Sprite* w = s.get()) w->set_fill_amount(f);
}
// Progress over target, capped at 1 (a target of 0 or less is met).
float Fraction(int32_t progress, int32_t target) {
    // Also keeps a zero target out of the division below.
    if (target <= 0) return 1.0f;
    // Both sides become float first, since whole-number division would give 0 until the target is
    // met. 3 of 10 gives 0.3, 25 of 20 gives 1, and a negative progress gives 0.
    return std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0f, 1.0f);
}
// The claim button: green once the target is met, gray before.
void Tint_Claim(const eh::Ref<eh::Sprite>& s, bool met, const DataBaseScript& db) {
    // The daily and level rows show readiness by colour; the normal and summon rows use
    // Alpha_Claim instead.
    if (eh::Sprite* w = s.get()) w->set_color(met ? db.Get_Color_Green() : db.Get_Color_Gray());
}
// The claim button fully opaque once the target is met, dimmed before.
void Alpha_Claim(const eh::Ref<eh::Sprite>& s, bool met) {
    if (eh::Sprite* w = s.get()) w->set_alpha(met ? 1.0f : kDimmed);
}

eh::Ref<eh::Label> Label_Of(Screen& screen, const std::string& name) {
    return eh::Ref<eh::Label>(screen.widget<eh::Label>(name, kWho));
}
eh::Ref<eh::Sprite> Sprite_Of(Screen& screen, const std::string& name) {
    return eh::Ref<eh::Sprite>(screen.widget<eh::Sprite>(name, kWho));
}

}  // namespace

// ---------------------------------------------------------------- every row

void Quest_Row::start() {
    SetUI();
    // Set after the first draw. An enable that arrives before start draws nothing, because start
    // does that draw itself.
    StartBool = true;
}

void Quest_Row::on_enable() {
    if (StartBool) SetUI();
}

const eh::MessageTable* Quest_Row::messages() const {
    // Built on the first call and shared by all rows. SetUI is virtual, so the one entry
    // registered on the base reaches each row's own version.
    static const eh::MessageTable table = eh::MessageTable::of<Quest_Row>().on("SetUI", &Quest_Row::SetUI);
    return &table;
}

// ---------------------------------------------------------------- the rows with a bar

void Quest_Bar_Row::Bind_Bar(Screen& screen, const std::string& kind, int numb) {
    // The number is kept for SetUI and also ends every widget name: kind "Daily" with 3 looks up
    // "Daily_Name_3", "Daily_Value_3" and so on.
    Numb = numb;
    const std::string i = N(numb);
    Label_Name = Label_Of(screen, kind + "_Name_" + i);
    Label_Value = Label_Of(screen, kind + "_Value_" + i);
    Bar_Value = Sprite_Of(screen, kind + "_Bar_" + i);
    Sprite_Btn_Reward = Sprite_Of(screen, kind + "_Btn_" + i);
    // The same name as the sprite above: the sprite is for tinting or fading the button, the
    // object for showing or hiding it.
    Btn_Reward = screen.object(kind + "_Btn_" + i, kWho);
    Btn_AllClear = screen.object(kind + "_Clear_" + i, kWho);
}

void Quest_Bar_Row::Show_Progress() {
    // Reads Value_Now and Value_Need, so SetUI must fill both before calling this.
    Float_Value = Fraction(Value_Now, Value_Need);
    Set_Fill(Bar_Value, Float_Value);
}

// Has to run after Show_Progress and after the figures are written, because a finished row
// overwrites both. A row that is not done keeps them and only gets its button back.
void Quest_Bar_Row::Show_Done(bool done, const std::string& done_text) {
    Show(Btn_Reward, !done);
    Show(Btn_AllClear, done);
    if (done) {
        Set_Fill(Bar_Value, 1);
        part::Text(Label_Value, done_text);
    }
}

// ---------------------------------------------------------------- daily

void Btn_Quest_Daily::Bind(Screen& screen, int numb) {
    Bind_Bar(screen, "Daily", numb);
    Label_GetGem = Label_Of(screen, "Daily_Gem_" + N(numb));
}

void Btn_Quest_Daily::SetUI() {
    const DataBaseScript* db = Rules();
    if (!db) return;
    Show(Btn_Reward, true);
    const std::array<int32_t, 5> d = db->Quest_Data_Daily(Numb);
    Value_Need = d[0];
    Value_Now = d[1];
    Value_GetGem = d[2];
    // The claimed mark, separate from the target being met. A quest that is met but unclaimed
    // keeps a green button; only the mark brings up the clear look.
    Quest_End = rules::Entry(rules::Record().Quest_Daily_End, Numb);
    Tint_Claim(Sprite_Btn_Reward, db->Quest_Bool_Daily(Numb), *db);
    Show_Progress();
    part::Text(Label_Value, db->Get_String_Number_Gold(Value_Now) + " / " + db->Get_String_Number_Gold(Value_Need));
    part::Text(Label_GetGem, N(Value_GetGem));
    part::Text(Label_Name, db->Quest_Text_Daily(Numb));
    Show_Done(Quest_End, "CLEAR");
}

// ---------------------------------------------------------------- normal

void Btn_Quest_Normal::Bind(Screen& screen, int numb) {
    Bind_Bar(screen, "Normal", numb);
    Label_GetGem = Label_Of(screen, "Normal_Gem_" + N(numb));
}

void Btn_Quest_Normal::SetUI() {
    const DataBaseScript* db = Rules();
    if (!db) return;
    Show(Btn_Reward, true);
    const GameData& r = rules::Record();
    // Read once, so the target below and the finished test at the end use the same level.
    Quest_Lv = quest_rules::Normal_Level(r, Numb);
    const std::array<int32_t, 5> d = db->Quest_Data_Normal(Numb, Quest_Lv);
    Value_Need = d[0];
    Value_Now = d[1];
    // Taken at the record's level, which is the level read above; the gems of a normal quest are
    // the same on every level anyway.
    Value_GetGem = db->Quest_Get_Gem_Normal(Numb);
    Max_Quest_Lv = db->Max_Normal_Quest_Lv(Numb);
    // Looks at progress alone. At the highest level this may still leave the button opaque, but
    // Show_Done then hides it.
    Alpha_Claim(Sprite_Btn_Reward, Value_Now >= Value_Need);
    Show_Progress();
    // Quest 1 counts seconds, so both sides are written as times instead of plain numbers. Its
    // target at level 0 is 300.
    if (Numb == 1)  // play time
        part::Text(Label_Value, db->SecondToTime_3(Value_Now) + " / " + db->SecondToTime_3(Value_Need));
    else
        part::Text(Label_Value, db->Get_String_Number_Gold(Value_Now) + " / " + db->Get_String_Number_Gold(Value_Need));
    part::Text(Label_GetGem, N(Value_GetGem));
    part::Text(Label_Name, db->Quest_Text_Normal(Numb));
    // Done means the top of the ladder, not one target met: a met target below the top leaves the
    // claim button showing.
    Show_Done(Quest_Lv >= Max_Quest_Lv, Text(kCompletedText));
}

// ---------------------------------------------------------------- summon

void Btn_Quest_Summon::Bind(Screen& screen, int numb) {
    Bind_Bar(screen, "Summon", numb);
    const std::string i = N(numb);
    Label_Lv = Label_Of(screen, "Summon_Lv_" + i);
    Label_Grade = Label_Of(screen, "Summon_Grade_" + i);
    Sprite_Reward_Eq = Sprite_Of(screen, "Summon_Eq_" + i);
    Sprite_Reward_Frame[0] = Sprite_Of(screen, "Summon_Frame_" + i);
    Sprite_Reward_Frame[1] = Sprite_Of(screen, "Summon_Frame_Edge_" + i);
}

void Btn_Quest_Summon::SetUI() {
    const DataBaseScript* db = Rules();
    if (!db) return;
    Show(Btn_Reward, true);
    Quest_Lv = quest_rules::Summon_Level(rules::Record(), Numb);
    Max_Quest_Lv = db->Max_Sumon_Quest_Lv(Numb);
    // For level 3 this gives target 4 and reward index 13. At the top level, 10, it still gives
    // the figures of a further step, target 11 and index 27, which is why the end of this method
    // covers the level and progress texts.
    const std::array<int32_t, 4> d = db->Quest_Data_Summon(Numb, Quest_Lv);
    Value_Need = d[0];
    Value_Now = d[1];
    Reward_Type = d[2];
    Reward_Index = d[3];
    // The item's rarity sets one colour for both frame sprites and the grade text below.
    Reward_Rare = db->Get_Eq_Rare_By_Index(Reward_Type, Reward_Index);
    Alpha_Claim(Sprite_Btn_Reward, Value_Now >= Value_Need);
    Show_Progress();
    part::Text(Label_Lv, "Lv." + N(Value_Need));
    part::Text(Label_Value, N(Value_Now) + " / " + N(Value_Need));
    part::Text(Label_Name, db->Quest_Text_Sumon(Numb));
    const eh::Color rarity = db->Get_Color_By_Star(Reward_Rare);
    for (const eh::Ref<eh::Sprite>& frame : Sprite_Reward_Frame)
        if (eh::Sprite* s = frame.get()) s->set_color(rarity);
    if (eh::Label* l = Label_Grade.get()) l->set_color(rarity);
    if (eh::Sprite* s = Sprite_Reward_Eq.get()) s->set_sprite_name(db->Get_Sprite_Name_Eq(Reward_Type, Reward_Index));
    part::Text(Label_Grade, db->Get_String_Grade_Name(Reward_Type, Reward_Index));
    const bool climbing = Quest_Lv < Max_Quest_Lv;
    if (eh::Sprite* s = Sprite_Reward_Frame[0].get()) {
        eh::GameObject& frame = s->game_object();
        // Switches the object only when its state differs, so repeated redraws do not set the same
        // state again.
        if (frame.active_self() != climbing) frame.set_active(climbing);
    }
    Show_Done(!climbing, Text(kCompletedText));
    // Must follow the earlier "Lv." text, which would otherwise read "Lv.11" at the top level.
    if (!climbing) part::Text(Label_Lv, "Lv.Max");
}

// ---------------------------------------------------------------- level

void Btn_Quest_Level::Bind(Screen& screen, int cell, int level) {
    Level_This = level;
    const std::string i = N(cell);
    Reward_Yet = screen.object("Level_Btn_" + i, kWho);
    Reward_End = screen.object("Level_End_" + i, kWho);
    Reward_Getted = screen.object("Level_Got_" + i, kWho);
    // The button component sits on the claim object itself. If that object was not found the ref
    // stays empty, and SetUI skips the step that enables the button.
    if (eh::GameObject* b = Reward_Yet.get()) Collider_Get_Btn = b->get_component<eh::Button>();
    Sprite_Get_Btn = Sprite_Of(screen, "Level_Btn_" + i);
    Sprite_Reward = Sprite_Of(screen, "Level_Icon_" + i);
    Bar_Value = Sprite_Of(screen, "Level_Bar_" + i);
    Label_Reward_numb = Label_Of(screen, "Level_Count_" + i);
    Label_Lv = Label_Of(screen, "Level_Lv_" + i);
    Label_Name = Label_Of(screen, "Level_Name_" + i);
    Label_Value = Label_Of(screen, "Level_Value_" + i);
}

void Btn_Quest_Level::SetUI() {
    const DataBaseScript* db = Rules();
    if (!db) return;
    const GameData& r = rules::Record();
    Now_Lv = r.playerLevel;
    UNLOCK_Item = Now_Lv >= Level_This;
    lv_inven_index = db->Get_Inven_Level_Quest_Number(Level_This);
    // Also false when the level has no slot in the record, so such a level, once reached, still
    // shows its claim object, but gray and not clickable.
    End_Get_Item = quest_rules::Level_Claimed(r, Level_This);
    const std::array<int32_t, 3> reward = db->Get_Quest_Level_Item(Level_This);
    Get_Item_Type = reward[0];
    Get_item_index = reward[1];
    Get_item_numb = reward[2];
    Show(Reward_Yet, true);
    Show(Reward_Getted, false);
    part::Text(Label_Lv, "Lv." + N(Level_This));
    part::Text(Label_Name, Text(kHeroText) + " [99FF66](Lv." + N(Level_This) + ")[-]");
    part::Text(Label_Reward_numb, "x" + N(Get_item_numb));
    // Material icons are named "m" plus the index, so level 10, which pays material 92, shows
    // "m92". For another type the icon is left alone.
    if (Get_Item_Type == 1)
        if (eh::Sprite* s = Sprite_Reward.get()) s->set_sprite_name("m" + N(Get_item_index));
    const bool claimable = quest_rules::Level_Claimable(r, Level_This);
    // Reaching the level fills the bar, and the claimed mark then decides between the claim object
    // and the two claimed ones. Below it the bar shows the hero's share: level 15 towards 20 fills
    // 0.75 and reads "15 / 20".
    if (UNLOCK_Item) {
        Float_Value = 1;
        part::Text(Label_Value, Text(kCompletedText));
        Show(Reward_Yet, !End_Get_Item);
        Show(Reward_End, End_Get_Item);
        Show(Reward_Getted, End_Get_Item);
    } else {
        Float_Value = Fraction(Now_Lv, Level_This);
        part::Text(Label_Value, N(Now_Lv) + " / " + N(Level_This));
        Show(Reward_End, false);
    }
    if (eh::Label* l = Label_Value.get()) l->set_color(eh::Color::white());
    Set_Fill(Bar_Value, Float_Value);
    // A level whose reward has no slot in the record can never be claimed.
    if (eh::Button* b = Collider_Get_Btn.get()) b->set_interactable(claimable);
    // Ignores whether the reward was claimed, since a claimed level has already hidden this
    // button. Green needs both a reached level and a slot.
    Tint_Claim(Sprite_Get_Btn, UNLOCK_Item && lv_inven_index >= 0, *db);
}

// ---------------------------------------------------------------- gift

void Btn_Quest_Gift::Bind(Screen& screen, int numb) {
    Numb = numb;
    const std::string i = N(numb);
    Label_GetGem = Label_Of(screen, "Gift_Gem_" + i);
    Btn_Reward = screen.object("Gift_Btn_" + i, kWho);
    Btn_Rewarded = screen.object("Gift_Rewarded_" + i, kWho);
    UI_GETTED_REWARD = screen.object("Gift_Got_" + i, kWho);
}

void Btn_Quest_Gift::SetUI() {
    const DataBaseScript* db = Rules();
    if (!db) return;
    Show(Btn_Reward, true);
    Show(UI_GETTED_REWARD, false);
    Value_GetGem = db->Quest_Gift_Get_Gem(Numb);
    part::Text(Label_GetGem, N(Value_GetGem));
    // A gift has no progress or target; this one mark decides everything the row shows.
    const bool claimed = rules::Entry(rules::Record().Quest_Gift, Numb);
    Show(Btn_Reward, !claimed);
    Show(Btn_Rewarded, claimed);
    Show(UI_GETTED_REWARD, claimed);
}
