// Crafting: equipment of a chosen kind and rarity (the item rolled within the rarity's six),
// materials from lower ones, skins and sword souls, each paid in full through the purse or
// not at all. The rows of the craft panel send their recipe keys here.
#include <array>
#include <cstdint>
#include <string>

#include "character/build_hooks.h"
#include "data/data_manager.h"
#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/services/purse.h"
#include "data/state_main.h"
#include "data/tables/DataTableManager.h"
#include "economy/checkin/account_gate.h"
#include "economy/draw/Shop_Draw_Manager.h"
#include "economy/quests/TrackingManager.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "platform/core/log.h"

namespace {

// "Please sign in to the game service first."
constexpr int kSignInText = 923;

// Above rarity 1 a craft needs the account; signed out it says so and pays nothing.
bool Signed_In_For(int rarity) {
    // Rarity 1 and below passes without asking the account. Unlike the check-in, a refusal here
    // shows a message but does not start a sign-in.
    if (rarity <= 1 || Account_Gate::Get().IsLgoined_Activity()) return true;
    const DataTableManager* tables = DataTableManager::Instance.get();
    if (EffectManager* fx = EffectManager::instance.get())
        fx->SystemMessage(tables ? tables->GetLanguageData(kSignInText) : std::string(), system_message_style::Error);
    return false;
}

// A recipe {A, nA, B, nB, gold} taken `times` over: every part is checked before any is paid.
bool Pay_Recipe(const std::array<int, 5>& r, int times) {
    Purse& p = Purse::Get();
    // Widened to 64 bits before multiplying, so an eleven-fold craft cannot overflow an int. The
    // range test below then makes the casts to int32_t in the payments exact.
    const int64_t a = int64_t{r[1]} * times, b = int64_t{r[3]} * times;
    const double gold = static_cast<double>(r[4]) * times;
    if (a < 0 || b < 0 || gold < 0 || a > INT32_MAX || b > INT32_MAX) return false;
    // One material named twice must cover both counts.
    const int64_t same = r[0] == r[2] ? a + b : a;
    // With {91, 5, 91, 3, gold} taken once, the first test asks for 8 of material 91 and the
    // second for 3. Testing 5 and 3 separately would let a balance of 6 through, and the second
    // payment would come up short.
    if (p.Balance(BuyType::Material, r[0]) < same || p.Balance(BuyType::Material, r[2]) < b) return false;
    if (p.Gold() < gold) return false;
    // Parts with a zero count are skipped, which lets a recipe with one material leave its second
    // slot as 0, 0.
    if (a > 0 && !p.Pay(BuyType::Material, static_cast<int32_t>(a), r[0])) return false;
    if (b > 0 && !p.Pay(BuyType::Material, static_cast<int32_t>(b), r[2])) return false;
    return gold <= 0 || p.Pay_Gold(gold);
}

void Upgrade_Sound() {
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Upgrade(0);
}

// Callers use this above rarity or star 1, the same bound at which Signed_In_For asks for the
// account.
void Cloud_Copy() {
    if (DataManager* owner = DataManager::Instance()) owner->Save_Cloud_Draw();
}

}  // namespace

bool Shop_Draw_Manager::Craftable_Equipment(int kind, int rarity) {
    // The range relies on the numeric order of EqType: a kind inserted between Sword and Shoes
    // would become craftable too. Necklace lies outside that range and is named on its own.
    const bool kind_ok = (kind >= EqType::Sword && kind <= EqType::Shoes) || kind == EqType::Necklace;
    return kind_ok && rarity >= 1 && rarity <= 6;
}

// ---------------------------------------------------------------- equipment

void Shop_Draw_Manager::tocraft_eq(const std::array<int32_t, 2>& kind_rarity) { Craft_Equipment(kind_rarity, 1); }
void Shop_Draw_Manager::tocraft_eq_11x(const std::array<int32_t, 2>& kind_rarity) { Craft_Equipment(kind_rarity, 11); }

// times has to be 1 or 11: it scales the price, but any value other than 1 goes to GET_EQ_11X,
// which is not told the number.
void Shop_Draw_Manager::Craft_Equipment(const std::array<int32_t, 2>& kind_rarity, int times) {
    if (!State_Main::Gate_Open()) return;
    const int k = kind_rarity[0], r = kind_rarity[1];
    eh::log::info("EQ_TYPE:" + std::to_string(k));
    eh::log::info("EQ_rare:" + std::to_string(r));
    const DataBaseScript* db = DataBaseScript::instance.get();
    if (!db || !Craftable_Equipment(k, r)) return;
    if (!Signed_In_For(r)) return;
    // Payment is the last test. Nothing below returns early, so a paid craft goes on to the grant.
    if (!Pay_Recipe(db->GetData_Craft_Equipment(k, r), times)) return;
    if (times == 1)
        GET_EQ_1X(k, r, 0, true);
    else
        GET_EQ_11X(k, r, 0, true, false);
    if (TrackingManager* t = TrackingManager::instance.get()) t->TRK_CRAFT_EQUIPMENT(times);
    // Saved after both payment and grant, so the save does not catch one without the other.
    Purse::Get().Save();
    Upgrade_Sound();
    if (r > 1) Cloud_Copy();
    SetUI();
}

// ---------------------------------------------------------------- materials

void Shop_Draw_Manager::tocraft_mat(int material) { Craft_Material(material, 1); }
void Shop_Draw_Manager::tocraft_mat_11x(int material) { Craft_Material(material, 11); }

// m is the material to be made and recipe[0] the one used up. With a recipe of {91, 10, 500, 2}
// and times 11, the craft takes 110 of material 91 and 5500 gold and grants 22 of m. Unlike the
// other crafts, this one asks for no account and makes no cloud copy.
void Shop_Draw_Manager::Craft_Material(int m, int times) {
    if (!State_Main::Gate_Open()) return;
    const DataBaseScript* db = DataBaseScript::instance.get();
    const DataTableManager* tables = DataTableManager::Instance.get();
    if (!db || !tables || !tables->refMaterial.contains(m)) return;
    const std::array<int, 4> recipe = db->GetData_Craft_Material(m);  // {source, count, gold, made}
    // A material that is its own source (the first tier) has nothing to craft from.
    if (recipe[0] == m || recipe[0] <= 0 || recipe[3] <= 0) return;
    const int64_t made = int64_t{recipe[3]} * times;
    // Tested before the payment, so a number too large to grant costs nothing.
    if (made > INT32_MAX) return;
    // Gold moves from third place in the material recipe to fifth in the payment's layout, and the
    // unused second material is 0, 0.
    if (!Pay_Recipe({recipe[0], recipe[1], 0, 0, recipe[2]}, times)) return;
    Purse& p = Purse::Get();
    p.Grant(BuyType::Material, static_cast<int32_t>(made), m);
    if (EffectManager* fx = EffectManager::instance.get()) fx->SystemMessage_Get_Material(m, static_cast<int>(made));
    if (TrackingManager* t = TrackingManager::instance.get()) t->TRK_CRAFT_MATERIAL(times);
    p.Save();
    Upgrade_Sound();
}

// ---------------------------------------------------------------- skins and sword souls

void Shop_Draw_Manager::tocraft_skin(int s) {
    if (!State_Main::Gate_Open()) return;
    const DataBaseScript* db = DataBaseScript::instance.get();
    const DataTableManager* tables = DataTableManager::Instance.get();
    // An unknown key stops here, so the row lookup below does not report a table miss or work on a
    // default row.
    if (!db || !tables || !tables->refSkin.contains(s)) return;
    const int star = tables->refSkin[s].S_STAR;
    if (!Signed_In_For(star)) return;
    if (!Pay_Recipe(db->GetData_Craft_Skin(s), 1)) return;
    // The craft deals its skin face down on a result of its own.
    const bool is_new = !db->Get_Now_Eq_Bool(EqType::Skin, s);
    // GET_SKIN changes what the player owns, so is_new has to be read before it. Its own popup is
    // turned off because the craft's message follows.
    GET_SKIN(s, false);
    if (EffectManager* fx = EffectManager::instance.get()) fx->SystemMessage_Get_Skin_Craft(EqType::Skin, s, is_new ? 1 : 0);
    if (TrackingManager* t = TrackingManager::instance.get()) t->TRK_CRAFT_SKIN(1);
    Purse::Get().Save();
    Upgrade_Sound();
    if (star > 1) Cloud_Copy();
}

void Shop_Draw_Manager::tocraft_egosword(int i) {
    if (!State_Main::Gate_Open()) return;
    const DataBaseScript* db = DataBaseScript::instance.get();
    const DataTableManager* tables = DataTableManager::Instance.get();
    if (!db || !tables || !tables->ref17SwordSoul.contains(i)) return;
    const int star = tables->ref17SwordSoul[i].S_STAR;
    if (!Signed_In_For(star)) return;
    if (!Pay_Recipe(db->GetData_Craft_Egosword(i), 1)) return;
    // The popup comes from GET_EgoSword itself here, so no separate craft message is sent.
    GET_EgoSword(i, true);
    Purse::Get().Save();
    // GET_EgoSword also equips the sword, so the player's abilities are refreshed after it.
    Build_Hooks::Get().Change_Player_Ability();
    Upgrade_Sound();
    if (star > 1) Cloud_Copy();
}

// A first copy goes through Plus_Eq_Bool and a duplicate adds one through Plus_Eq_Have. Nothing is
// paid or saved here; the caller does both.
void Shop_Draw_Manager::GET_SKIN(int s, bool popup) {
    const DataBaseScript* db = DataBaseScript::instance.get();
    if (!db) return;
    const bool is_new = !db->Get_Now_Eq_Bool(EqType::Skin, s);
    if (is_new)
        db->Plus_Eq_Bool(EqType::Skin, s);
    else
        db->Plus_Eq_Have(EqType::Skin, s, 1);
    if (popup)
        if (EffectManager* fx = EffectManager::instance.get()) fx->SystemMessage_Get_Equipment_1x(EqType::Skin, s, is_new ? 1 : 0);
}

void Shop_Draw_Manager::GET_EgoSword(int i, bool popup) {
    GameData& d = rules::Record();
    // Index 0 and anything beyond the owned flags are ignored without a message.
    if (i <= 0 || static_cast<size_t>(i) >= d.Bool_17_SwordSoul.size()) return;
    rules::Set_Entry(d.Bool_17_SwordSoul, i, true);
    // The sword replaces the equipped one at once. A duplicate sets the same flag again and is not
    // counted.
    d.Equiped_17_SwordSoul = i;
    if (popup)
        if (EffectManager* fx = EffectManager::instance.get()) fx->SystemMessage_Get_Equipment_1x(EqType::SwordSoul, i, 0);
}
