/*
 * Sells and performs the draws of the equipment machines and the separate Tb machine, and shows
 * their prices, levels and experience. Button messages reach the buy handlers, which check the
 * gate and the index, let the purse take the price, and only then roll items. Equipment draws pass
 * through Draw_One and finish in After_Draw, which saves and redraws; Tb draws pass through
 * Draw_One_Tb and finish in Tb_Draw_Paid. Prices are filled when the object wakes, before the
 * first SetUI reads them. Equipment levels are kept through the purse, whereas the Tb level is
 * changed directly in the record.
 */
#include "economy/draw/Shop_Draw_Manager.h"

#include <string>

#include "data/data_manager.h"
#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/state_main.h"
#include "data/tables/DataTableManager.h"
#include "data/services/purse.h"
#include "economy/quests/TrackingManager.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/screens/Screen.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "platform/core/log.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

const DataBaseScript* Rules() { return DataBaseScript::instance.get(); }

// Tracking and popups are optional: callers test for null, and a draw still grants its items
// without them.
TrackingManager* Tracking() { return TrackingManager::instance.get(); }
EffectManager* Popups() { return EffectManager::instance.get(); }
Purse& Player_Purse() { return Purse::Get(); }

void Set_Text(const eh::Ref<eh::Label>& label, const std::string& text) {
    if (eh::Label* l = label.get()) l->set_text(text);
}
// Shows affordability and nothing more. A dimmed button can still send its message, and it is the
// purse that accepts or refuses the payment.
void Set_Alpha(const eh::Ref<eh::Sprite>& sprite, bool can_pay) {
    if (eh::Sprite* s = sprite.get()) s->set_alpha(can_pay ? 1.0f : 0.5f);
}
void Set_Fill(const eh::Ref<eh::Sprite>& sprite, float fill) {
    if (eh::Sprite* s = sprite.get()) s->set_fill_amount(fill);
}
// Entries 2, 3 and 4 of the record's `Daily_Item_End`: the day's free draw of machines 0..2.
constexpr int kFreeDrawFlag = 2;

// The buy handlers test this before indexing the price arrays, where a negative value cast to
// size_t would become a huge index.
bool Is_Machine(int d) { return d >= 0 && d < Shop_Draw_Manager::kMachines; }
// For the Tb machine, entry 0 is a single draw and entry 1 a draw of eleven.
bool Is_Tb_Entry(int e) { return e == 0 || e == 1; }

// The saved level of an equipment machine: every item of one draw rolls at the level the
// machine had when the draw began, since the wallet's gains reach the record at the save.
int Saved_Level(int d) { return rules::Entry(rules::Record().Draw_Eq_Lv, d); }

}  // namespace

// ---------------------------------------------------------------- life

void Shop_Draw_Manager::Bind(Screen& screen) {
    // Both helpers turn a widget name into a reference, with the machine or entry number added to
    // the name by the loops below.
    auto label = [&](const std::string& name) { return eh::Ref<eh::Label>(screen.widget<eh::Label>(name, kName)); };
    auto sprite = [&](const std::string& name) { return eh::Ref<eh::Sprite>(screen.widget<eh::Sprite>(name, kName)); };
    for (int d = 0; d < kMachines; ++d) {
        const std::string i = "_" + std::to_string(d);
        const size_t k = static_cast<size_t>(d);
        Label_Price_Draw_1x[k] = label("Label_Price_Draw_1x" + i);
        Label_Price_Draw_11x[k] = label("Label_Price_Draw_11x" + i);
        Sprite_Alpha_Draw_1x[k] = sprite("Sprite_Alpha_Draw_1x" + i);
        Sprite_Alpha_Draw_11x[k] = sprite("Sprite_Alpha_Draw_11x" + i);
        // The 66x draw dims the sprite of the button object itself, while the 1x and 11x draws
        // have separate Sprite_Alpha objects.
        Sprite_Alpha_Draw_66x[k] = sprite("Btn_Draw_66x" + i);
        Label_Lv_Draw[k] = label("Label_Lv_Draw" + i);
        Label_Lv_Exp[k] = label("Label_Lv_Exp" + i);
        Bar_Draw_Exp[k] = sprite("Bar_Draw_Exp" + i);
        Label_Lv_Draw_Box[k] = label("Label_Lv_Draw_Box" + i);
        Label_Lv_Exp_Box[k] = label("Label_Lv_Exp_Box" + i);
        Bar_Draw_Exp_Box[k] = sprite("Bar_Draw_Exp_Box" + i);
        Label_Price_Draw_Box_11x[k] = label("Label_Price_Draw_Box_11x" + i);
        Label_Price_Draw_Box_66x[k] = label("Label_Price_Draw_Box_66x" + i);
        Sprite_Alpha_Draw_Box_11x[k] = sprite("Sprite_Alpha_Draw_Box_11x" + i);
        Sprite_Alpha_Draw_Box_66x[k] = sprite("Sprite_Alpha_Draw_Box_66x" + i);
        BTN_Free_Draw[k] = screen.object("BTN_Free_Draw" + i, kName);
    }
    for (int e = 0; e < 2; ++e) {
        const std::string i = "_" + std::to_string(e);
        const size_t k = static_cast<size_t>(e);
        Label_Price_TB_Gem[k] = label("Label_Price_TB_Gem" + i);
        Sprite_Alpha_TB_Gem[k] = sprite("Sprite_Alpha_TB_Gem" + i);
        Label_Price_TB_Mat[k] = label("Label_Price_TB_Mat" + i);
        Sprite_Alpha_TB_Mat[k] = sprite("Sprite_Alpha_TB_Mat" + i);
    }
    Label_Lv_TB = label("Label_Lv_TB");
    Label_Lv_Exp_TB = label("Label_Lv_Exp_TB");
    Bar_Draw_Exp_TB = sprite("Bar_Draw_Exp_TB");
}

// Fills the prices first, since both SetUI and the buy handlers read them. Then each machine
// registers the action that pays out its free draw.
void Shop_Draw_Manager::on_awake() {
    SetPrice();
    constexpr RewardAdType kFreeDraw[kMachines] = {RewardAdType::Draw_Weapon, RewardAdType::Draw_Armour,
                                                   RewardAdType::Draw_Accessory};
    // The number d is captured by value because the loop is over by the time a grant is paid. The
    // grant also holds this object's pointer, so it must not be run after the object is gone.
    for (int d = 0; d < kMachines; ++d)
        free_draw_grants_[d] = Reward_Grants::Register(kFreeDraw[d], [this, d] { ads_eq_11x_end(d); });
}
void Shop_Draw_Manager::start() { SetUI(); }

// The strings are the names by which buttons reach the handlers, so renaming one means changing
// the senders too. The table is static and built on the first call. The GET_ methods are absent
// because they are called directly from code.
const eh::MessageTable* Shop_Draw_Manager::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<Shop_Draw_Manager>()
                                              .on("buy_eq_1x", &Shop_Draw_Manager::buy_eq_1x)
                                              .on("buy_eq_11x", &Shop_Draw_Manager::buy_eq_11x)
                                              .on("buy_eq_66x", &Shop_Draw_Manager::buy_eq_66x)
                                              .on("buy_box_11x", &Shop_Draw_Manager::buy_box_11x)
                                              .on("buy_box_66x", &Shop_Draw_Manager::buy_box_66x)
                                              .on("ads_eq_11x", &Shop_Draw_Manager::ads_eq_11x)
                                              .on("tobuy_tb_gem", &Shop_Draw_Manager::tobuy_tb_gem)
                                              .on("tobuy_tb_mat", &Shop_Draw_Manager::tobuy_tb_mat)
                                              .on("toinfor_draw_persent", &Shop_Draw_Manager::toinfor_draw_persent);
    return &table;
}

void Shop_Draw_Manager::SetPrice() {
    const DataBaseScript* db = Rules();
    for (int d = 0; d < kMachines; ++d) {
        const size_t k = static_cast<size_t>(d);
        // Without the rules object the prices are the machines' own figures all the same.
        Price_Draw_1x[k] = db ? db->Get_Price_Draw_Item_1x(d) : (d == 0 ? 50 : d == 1 ? 100 : 300);
        // By the fallback figures, eleven items cost as much as ten single draws: 500 against 50
        // on machine 0.
        Price_Draw_11x[k] = db ? db->Get_Price_Draw_Item_11x(d) : (d == 0 ? 500 : d == 1 ? 1000 : 3000);
        // Derived from the 11x price so the two cannot drift apart: 500 becomes 3000.
        Price_Draw_66x[k] = Price_Draw_11x[k] * 6;
    }
}

// ---------------------------------------------------------------- the tab

void Shop_Draw_Manager::SetUI() {
    // Redraws the whole tab from the current purse and record. Without the rules object the
    // experience limits are unknown, so nothing is drawn.
    const DataBaseScript* db = Rules();
    if (!db) return;
    const Purse& w = Player_Purse();
    const int gems = w.Balance(BuyType::Gem);
    const GameData& record = rules::Record();
    for (int d = 0; d < kMachines; ++d) {
        const size_t k = static_cast<size_t>(d);
        // Each machine has its own kind of draw box, held in the purse as a material.
        const int boxes = w.Balance(BuyType::Material, Get_Need_Index_Draw_Box_by_draw_type(d));
        Set_Text(Label_Price_Draw_1x[k], std::to_string(Price_Draw_1x[k]));
        Set_Text(Label_Price_Draw_11x[k], std::to_string(Price_Draw_11x[k]));
        Set_Alpha(Sprite_Alpha_Draw_1x[k], gems >= Price_Draw_1x[k]);
        Set_Alpha(Sprite_Alpha_Draw_11x[k], gems >= Price_Draw_11x[k]);
        Set_Alpha(Sprite_Alpha_Draw_66x[k], gems >= Price_Draw_66x[k]);

        // Level and experience come from the purse, which already includes gains not yet saved to
        // the record.
        const int L = w.Draw_Level(d);
        const int x = w.Draw_Exp(d);
        const int need = db->Need_Exp_Draw_Eq(L);
        std::string level = "Lv." + std::to_string(L);
        std::string exp = std::to_string(x) + " / " + std::to_string(need);
        // The casts avoid integer division: 30 of 120 fills 0.25 of the bar. A need of zero or
        // less counts as full and avoids dividing by zero.
        Float_Exp_Draw = need > 0 ? static_cast<float>(x) / static_cast<float>(need) : 1.0f;
        // At the top level there is no next goal, so the experience text is emptied and the bar is
        // full, whatever experience remains.
        if (L >= db->Max_Lv_Draw_Eq()) {
            level = "Lv.MAX";
            exp.clear();
            Float_Exp_Draw = 1;
        }
        // The gem view and the box view show the same machine, so both get the same level, text
        // and bar.
        Set_Text(Label_Lv_Draw[k], level);
        Set_Text(Label_Lv_Draw_Box[k], level);
        Set_Text(Label_Lv_Exp[k], exp);
        Set_Text(Label_Lv_Exp_Box[k], exp);
        Set_Fill(Bar_Draw_Exp[k], Float_Exp_Draw);
        Set_Fill(Bar_Draw_Exp_Box[k], Float_Exp_Draw);

        Set_Text(Label_Price_Draw_Box_11x[k], std::to_string(Price_Draw_Box_11x));
        Set_Text(Label_Price_Draw_Box_66x[k], std::to_string(Price_Draw_Box_66x));
        Set_Alpha(Sprite_Alpha_Draw_Box_11x[k], boxes >= Price_Draw_Box_11x);
        Set_Alpha(Sprite_Alpha_Draw_Box_66x[k], boxes >= Price_Draw_Box_66x);
        // The free draw button stays visible until the day's flag for this machine is set, which
        // ads_eq_11x_end does.
        if (eh::GameObject* free = BTN_Free_Draw[k].get())
            free->set_active(!rules::Entry(record.Daily_Item_End, kFreeDrawFlag + d));
    }
    // The same two Tb entries can be bought with gems or with B-coins, each with its own price and
    // dimming.
    const int bcoins = w.Balance(BuyType::BCoin);
    for (size_t e = 0; e < 2; ++e) {
        Set_Text(Label_Price_TB_Gem[e], std::to_string(Price_tb_gem[e]));
        Set_Text(Label_Price_TB_Mat[e], std::to_string(Price_tb_mat[e]));
        Set_Alpha(Sprite_Alpha_TB_Gem[e], gems >= Price_tb_gem[e]);
        Set_Alpha(Sprite_Alpha_TB_Mat[e], bcoins >= Price_tb_mat[e]);
    }
    // The Tb machine's level and bar (the design's Tb view shows them beside the odds).
    const int tb = record.TB_DRAW_LV;
    // These values are read from the record because Check_Lvup_Draw_Lv writes them there directly.
    const bool tb_max = tb >= db->Max_Draw_Lv_Tb();
    const int tb_need = db->Need_Exp_DRAW_TB(tb);
    Set_Text(Label_Lv_TB, tb_max ? std::string("Lv.MAX") : "Lv." + std::to_string(tb));
    Set_Text(Label_Lv_Exp_TB, tb_max ? std::string() : std::to_string(record.TB_DRAW_EXP) + " / " + std::to_string(tb_need));
    // The top level and a need of zero or less both show a full bar, and the test keeps the
    // division from running on zero.
    Set_Fill(Bar_Draw_Exp_TB, tb_max || tb_need <= 0 ? 1.0f : static_cast<float>(record.TB_DRAW_EXP) / tb_need);
}

// ---------------------------------------------------------------- paid draws

void Shop_Draw_Manager::buy_eq_1x(int draw_type) {
    // A closed gate or an unknown machine ends the call silently, before any price is read or
    // paid.
    if (!State_Main::Gate_Open() || !Is_Machine(draw_type)) return;
    Pay_Gems_And_Draw(Price_Draw_1x[static_cast<size_t>(draw_type)], draw_type, 1);
}
void Shop_Draw_Manager::buy_eq_11x(int draw_type) {
    if (!State_Main::Gate_Open() || !Is_Machine(draw_type)) return;
    Pay_Gems_And_Draw(Price_Draw_11x[static_cast<size_t>(draw_type)], draw_type, 11);
}
void Shop_Draw_Manager::buy_eq_66x(int draw_type) {
    if (!State_Main::Gate_Open() || !Is_Machine(draw_type)) return;
    Pay_Gems_And_Draw(Price_Draw_66x[static_cast<size_t>(draw_type)], draw_type, 66);
}
void Shop_Draw_Manager::buy_box_11x(int draw_type) {
    // The number of boxes is the same for all machines; what differs is the kind of box, chosen in
    // Pay_Boxes_And_Draw.
    if (!State_Main::Gate_Open() || !Is_Machine(draw_type)) return;
    Pay_Boxes_And_Draw(Price_Draw_Box_11x, draw_type, 11);
}
void Shop_Draw_Manager::buy_box_66x(int draw_type) {
    if (!State_Main::Gate_Open() || !Is_Machine(draw_type)) return;
    Pay_Boxes_And_Draw(Price_Draw_Box_66x, draw_type, 66);
}

namespace {
// A draw the purse refused tells the player what was short.
constexpr int kShortOfGemsText = 3305, kShortOfBoxesText = 3306, kShortOfBCoinsText = 3307;
// The message needs both the popup manager and the text table, while the sound needs neither, so a
// refusal can still be heard when the text cannot be shown.
void Tell_Short(int text_id) {
    const DataTableManager* tables = DataTableManager::Instance.get();
    if (EffectManager* fx = EffectManager::instance.get(); fx && tables)
        fx->SystemMessage(tables->GetLanguageData(text_id), system_message_style::Warning);
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Fail(0);
}
}  // namespace

void Shop_Draw_Manager::Pay_Gems_And_Draw(int price, int draw_type, int count) {
    Purse& w = Player_Purse();
    // Payment comes before the first roll, so a refused price grants no item, adds no experience
    // and saves nothing.
    if (!w.Pay(BuyType::Gem, price)) return Tell_Short(kShortOfGemsText);
    // A single item has its own popup. Larger draws ask for the repeat option, which box draws and
    // the free draw pass as false.
    if (count == 1)
        GET_EQ_1X(draw_type, 1, 0, false);
    else
        Draw_Many(count, draw_type, 1, 0, false, true);
    After_Draw(count);
}

void Shop_Draw_Manager::Pay_Boxes_And_Draw(int boxes, int draw_type, int count) {
    Purse& w = Player_Purse();
    const int box = Get_Need_Index_Draw_Box_by_draw_type(draw_type);
    if (!w.Pay(BuyType::Material, boxes, box)) return Tell_Short(kShortOfBoxesText);
    // Box draws pass premium as 1 where gem draws pass 0; the value goes on to the roll by level.
    Draw_Many(count, draw_type, 1, 1, false, false);
    After_Draw(count);
}

// Runs once per purchase, after the items are granted, so the payment, the items and the
// experience go into one save. SetUI comes last to show the new balance and level.
void Shop_Draw_Manager::After_Draw(int count) {
    if (TrackingManager* t = Tracking()) t->TRK_DRAW_EQUIPMENT(count);
    Player_Purse().Save();
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Success(0);
    SetUI();
}

// ---------------------------------------------------------------- the day's free draw

// The free reward goes through the reward dispatch, which pays it at once with the grant
// registered when the tab woke.
void Shop_Draw_Manager::ads_eq_11x(int draw_type) {
    if (!State_Main::Gate_Open() || !Is_Machine(draw_type)) return;
    // Adding the machine number relies on the three draw reward types being consecutive and in the
    // order on_awake registers them: machine 2 has to land on Draw_Accessory.
    Reward_Ads::Get().Show_Video_Ads_Admob(RewardAdType::Draw_Weapon + draw_type, 0);
}

// The day's flag is set before After_Draw, so the same save stores it and the same redraw hides
// the button.
void Shop_Draw_Manager::ads_eq_11x_end(int draw_type) {
    GET_EQ_11X(draw_type, 1, 0, false, false);
    if (Is_Machine(draw_type)) rules::Set_Entry(rules::Record().Daily_Item_End, kFreeDrawFlag + draw_type, true);
    After_Draw(11);
}

// ---------------------------------------------------------------- item draws

Shop_Draw_Manager::Drawn Shop_Draw_Manager::Draw_One(int draw_type, int rare_type, int premium, bool craft) {
    // The item starts out empty, and a kind of 0 is how callers recognize that no draw took place.
    Drawn item;
    const DataBaseScript* db = Rules();
    if (!db) return item;
    // The meaning of draw_type depends on craft. When crafting it is the equipment kind itself and
    // rare_type is the rarity; otherwise it is a machine number and rare_type is not used.
    if (craft) {
        item.kind = draw_type;
        // The roll picks a position from 1 to 6 inside the rarity's block: rarity 2 gives items 7
        // to 12.
        item.index = db->Get_Index_Craft_Equipment(rare_type);
    } else {
        item.kind = db->Get_Eq_Type_by_draw_index(draw_type);
        item.index = db->Get_Index_Draw_Equipment_by_draw_lv(Saved_Level(draw_type), premium);
    }
    // Ownership must be read before the grant changes it. A first copy sets the owned flag and a
    // later one raises the count, so if one batch rolls an unowned item twice, only the first is
    // marked new.
    item.is_new = !db->Get_Now_Eq_Bool(item.kind, item.index);
    if (item.is_new)
        db->Plus_Eq_Bool(item.kind, item.index);
    else
        db->Plus_Eq_Have(item.kind, item.index, 1);
    // Each machine draw earns one experience; crafting earns none. Level and need are read again
    // for every item, so after a level gained in mid-batch the next item counts toward the new
    // level's need.
    if (!craft) {
        Purse& w = Player_Purse();
        w.Add_Draw_Exp(draw_type, 1, db->Need_Exp_Draw_Eq(w.Draw_Level(draw_type)), db->Max_Lv_Draw_Eq());
    }
    return item;
}

void Shop_Draw_Manager::GET_EQ_1X(int draw_type, int rare_type, int premium, bool craft) {
    if (TrackingManager* t = Tracking()) t->TRK_GET_EQUIPMENT_ALL(1);
    const Drawn item = Draw_One(draw_type, rare_type, premium, craft);
    if (item.kind == 0) return;
    if (EffectManager* fx = Popups()) fx->SystemMessage_Get_Equipment_1x(item.kind, item.index, item.is_new ? 1 : 0);
}

void Shop_Draw_Manager::GET_EQ_11X(int draw_type, int rare_type, int premium, bool craft, bool repeat) {
    Draw_Many(11, draw_type, rare_type, premium, craft, repeat);
}
void Shop_Draw_Manager::GET_EQ_66X(int draw_type, int rare_type, int premium, bool craft, bool repeat) {
    Draw_Many(66, draw_type, rare_type, premium, craft, repeat);
}

// The three lists run in parallel: position i describes the i-th item by kind, index and whether
// it was new. The lists only feed the popup, as Draw_One has already granted the items.
void Shop_Draw_Manager::Draw_Many(int count, int draw_type, int rare_type, int premium, bool craft, bool repeat) {
    if (TrackingManager* t = Tracking()) t->TRK_GET_EQUIPMENT_ALL(count);
    std::vector<int32_t> kinds, keys, fresh;
    for (int i = 0; i < count; ++i) {
        const Drawn item = Draw_One(draw_type, rare_type, premium, craft);
        if (item.kind == 0) return;
        kinds.push_back(item.kind);
        keys.push_back(item.index);
        fresh.push_back(item.is_new ? 1 : 0);
    }
    EffectManager* fx = Popups();
    // Leaving here loses just the popup, not the items.
    if (!fx) return;
    // Only a count of exactly 66 uses the large popup; any other count goes to the 11x one.
    if (count == 66)
        fx->SystemMessage_Get_Equipment_66x(std::move(kinds), std::move(keys), std::move(fresh), draw_type, repeat);
    else
        fx->SystemMessage_Get_Equipment_11x(std::move(kinds), std::move(keys), std::move(fresh), draw_type, repeat);
}

// ---------------------------------------------------------------- grants

void Shop_Draw_Manager::GET_EQ_GET(int kind, int index) {
    // Grants a known item without a roll, machine experience, popup or save, so a caller that
    // wants the grant stored at once must save itself, as GET_EQ_DROP does.
    const DataBaseScript* db = Rules();
    if (!db) return;
    if (db->Get_Now_Eq_Bool(kind, index))
        db->Plus_Eq_Have(kind, index, 1);
    else
        db->Plus_Eq_Bool(kind, index);
    if (TrackingManager* t = Tracking()) t->TRK_GET_EQUIPMENT_ALL(1);
}

void Shop_Draw_Manager::GET_EQ_DROP(int kind, int index) {
    GET_EQ_GET(kind, index);
    Player_Purse().Save();
}

// Any value other than armour or accessory maps to the weapon box, so callers check the machine
// number first where it matters.
int Shop_Draw_Manager::Get_Need_Index_Draw_Box_by_draw_type(int draw_type) {
    switch (draw_type) {
        case DrawType::Armour: return material::Draw_Box_Armour;
        case DrawType::Accessory: return material::Draw_Box_Accessory;
        default: return material::Draw_Box_Weapon;
    }
}

// ---------------------------------------------------------------- the Tb machine

Shop_Draw_Manager::Drawn Shop_Draw_Manager::Draw_One_Tb() {
    Drawn item;
    const DataBaseScript* db = Rules();
    if (!db) return item;
    GameData& d = rules::Record();
    item.kind = EqType::Tb;
    item.index = db->Get_Draw_TB_Index();
    // The flag is read before the grant, as in Draw_One. A duplicate raises the count directly in
    // the record.
    item.is_new = !rules::Entry(d.Eq_12_Tb_Bool, item.index);
    if (item.is_new)
        db->Plus_Eq_Bool(EqType::Tb, item.index);
    else
        rules::Set_Entry(d.Eq_12_Tb_Have, item.index, rules::Entry(d.Eq_12_Tb_Have, item.index) + 1);
    return item;
}

// Grants and announces one item but adds no machine experience and does not save; Tb_Draw_Paid
// does both afterwards.
void Shop_Draw_Manager::Get_eq_TB_1x() {
    const Drawn item = Draw_One_Tb();
    if (item.kind == 0) return;
    if (TrackingManager* t = Tracking()) {
        t->TRK_DRAW_EQUIPMENT(1);
        t->TRK_GET_TB_ALL(1);
    }
    if (EffectManager* fx = Popups()) fx->SystemMessage_Get_Equipment_1x(item.kind, item.index, item.is_new ? 1 : 0);
}

void Shop_Draw_Manager::Get_eq_TB_11x() { Tb_Many(11); }

// Tracking comes after the loop, so nothing is counted when the rules object is absent. The popup
// is the 11x one whatever the count.
void Shop_Draw_Manager::Tb_Many(int count) {
    std::vector<int32_t> kinds, keys, fresh;
    for (int i = 0; i < count; ++i) {
        const Drawn item = Draw_One_Tb();
        if (item.kind == 0) return;
        kinds.push_back(item.kind);
        keys.push_back(item.index);
        fresh.push_back(item.is_new ? 1 : 0);
    }
    if (TrackingManager* t = Tracking()) {
        t->TRK_DRAW_EQUIPMENT(count);
        t->TRK_GET_TB_ALL(count);
    }
    if (EffectManager* fx = Popups())
        fx->SystemMessage_Get_Equipment_11x(std::move(kinds), std::move(keys), std::move(fresh), DrawType::Tb, false);
}

// Adds n experience and raises the level at most once per call, carrying the rest over: with 95
// held and a need of 100, adding 11 gives the next level with 6 left. At the top level no
// experience is added.
void Shop_Draw_Manager::Check_Lvup_Draw_Lv(int n) {
    const DataBaseScript* db = Rules();
    if (!db) return;
    GameData& d = rules::Record();
    if (d.TB_DRAW_LV >= db->Max_Draw_Lv_Tb()) return;
    // The need is taken before the level rises, so the amount subtracted belongs to the level just
    // completed.
    const int need = db->Need_Exp_DRAW_TB(d.TB_DRAW_LV);
    d.TB_DRAW_EXP += n;
    if (d.TB_DRAW_EXP >= need) {
        d.TB_DRAW_LV += 1;
        d.TB_DRAW_EXP -= need;
    }
}

// A Tb draw once paid for, in gems or B-coins alike: the items, the machine's experience,
// the save, the sound and the cloud copy.
void Shop_Draw_Manager::Tb_Draw_Paid(int entry) {
    // Experience is added after the items, so all rolls of a purchase are done before the level
    // can rise.
    if (entry == 1) {
        Get_eq_TB_11x();
        Check_Lvup_Draw_Lv(11);
    } else {
        Get_eq_TB_1x();
        Check_Lvup_Draw_Lv(1);
    }
    // The local save comes before the cloud copy, so the record is up to date when the copy is
    // requested.
    Player_Purse().Save();
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Buy(0);
    if (DataManager* owner = DataManager::Instance()) owner->Save_Cloud_Draw();
}

// Differs from tobuy_tb_mat only in currency, price list and refusal text; both continue in
// Tb_Draw_Paid once the price is taken.
void Shop_Draw_Manager::tobuy_tb_gem(int entry) {
    if (!State_Main::Gate_Open() || !Is_Tb_Entry(entry)) return;
    Purse& w = Player_Purse();
    const int price = Price_tb_gem[static_cast<size_t>(entry)];
    if (!w.Pay(BuyType::Gem, price)) return Tell_Short(kShortOfGemsText);
    Tb_Draw_Paid(entry);
}

void Shop_Draw_Manager::tobuy_tb_mat(int entry) {
    if (!State_Main::Gate_Open() || !Is_Tb_Entry(entry)) return;
    Purse& w = Player_Purse();
    const int price = Price_tb_mat[static_cast<size_t>(entry)];
    if (!w.Pay(BuyType::BCoin, price)) return Tell_Short(kShortOfBCoinsText);
    Tb_Draw_Paid(entry);
}

// Opens information and spends nothing, so the gate is the sole condition, and the machine number
// goes to the popup as received.
void Shop_Draw_Manager::toinfor_draw_persent(int draw_type) {
    if (!State_Main::Gate_Open()) return;
    if (EffectManager* fx = Popups()) fx->Smg_Popup_Draw_Persent(draw_type);
}
