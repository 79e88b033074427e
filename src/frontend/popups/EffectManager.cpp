/*
 * Shows pop-ups by instantiating named templates under Popup_Root and sending the copies their
 * data as messages. Read_Templates has to fill the names first, since Copy does nothing with an
 * empty one. Numbered templates are looked up through Entry before they reach Copy. When Copy is
 * given a slot, the new copy replaces the one standing there; without a slot, earlier copies are
 * left alone. While awake, the manager also serves as the installed PlayerNotices.
 */
#include "frontend/popups/EffectManager.h"

#include <array>
#include <utility>

#include "data/game_types.h"
#include "data/tables/DataTableManager.h"
#include "frontend/sleep/SleepMode_Manager.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"

namespace {

// Text ids of the toasts the service writes itself.
constexpr int kText_Inventory_Full = 214;
constexpr int kText_Need_Login = 923;
constexpr int kText_Service_Error = 2101;

// Checked by the boss banner, the toasts and the battle gains before they copy anything; the other
// pop-ups do not ask.
bool Asleep() { return SleepMode_Manager::ON_SleepMode; }

// Gives an empty string while no table manager is live; the toast still appears, with an empty
// message.
std::string Text(int id) {
    const DataTableManager* tables = DataTableManager::instance.get();
    return tables ? tables->GetLanguageData(id) : std::string();
}

}  // namespace

// ---------------------------------------------------------------- life and templates

void EffectManager::on_awake() {
    // The back pointer is set before installing, so a notice that arrives at once finds its
    // service.
    notices_.service = this;
    PlayerNotices::Install(&notices_);
}

void EffectManager::on_destroy() {
    // Uninstalls only its own notices: if another manager has installed its own meanwhile, those
    // must stay. Installed is asked before Get, which needs something to be there.
    if (PlayerNotices::Installed() && &PlayerNotices::Get() == &notices_) PlayerNotices::Install(nullptr);
}

void EffectManager::Read_Templates(const eh::Settings& fields) {
    // Reads one list of template names and reports the key when it is no array, holds something
    // other than a string or is too short. An empty string passes, so gaps are allowed here and
    // show up only when Entry is asked for them.
    auto list = [&](const char* key, size_t at_least) {
        std::vector<std::string> out;
        const nlohmann::json& v = fields.raw(key);
        bool ok = v.is_array();
        // Stops at the first element that is not a string, so get is called on strings alone.
        for (size_t i = 0; ok && i < v.size(); ++i) {
            ok = v[i].is_string();
            if (ok) out.push_back(v[i].get<std::string>());
        }
        if (!ok || out.size() < at_least)
            fields.fail(key, "must be a list of at least " + std::to_string(at_least) + " template names (\"\" for none)");
        return out;
    };
    // The indexes the game asks for: boss banners 0-8, toast styles up to 10, lobby
    // tutorials 0-25, the battle's tutorial 0.
    UI_WARNING_BOSS = list("UI_WARNING_BOSS", 9);
    // The minimum is the highest index plus one: styles 0 to 10 need 11 entries.
    SystemMessageOb = list("SystemMessageOb", 11);
    SystemMessageOb_Tutorial = list("SystemMessageOb_Tutorial", 26);
    UI_Tutorial_Ingame = list("UI_Tutorial_Ingame", 1);
    UI_CLEAR = fields.required_text("UI_CLEAR");
    UI_FAIL = fields.required_text("UI_FAIL");
    UI_INFOR_DRAW_PERSENT = fields.required_text("UI_INFOR_DRAW_PERSENT");
    UI_GET_EQ_1X = fields.required_text("UI_GET_EQ_1X");
    UI_GET_EQ_11X = fields.required_text("UI_GET_EQ_11X");
    UI_GET_EQ_66X = fields.required_text("UI_GET_EQ_66X");
    UI_GET_ITEM_3 = fields.required_text("UI_GET_ITEM_3");
    UI_GET_ITEM_LINE = fields.required_text("UI_GET_ITEM_LINE");
    UI_INGAME_GET_EQ = fields.required_text("UI_INGAME_GET_EQ");
    UI_GET_MATERIAL = fields.required_text("UI_GET_MATERIAL");
    UI_GET_BREAK_WEAPON = fields.required_text("UI_GET_BREAK_WEAPON");
    UI_POPUP_BATTLE_GETGOLD = fields.required_text("UI_POPUP_BATTLE_GETGOLD");
    UI_POPUP_BATTLE_GETEXP = fields.required_text("UI_POPUP_BATTLE_GETEXP");
    UI_LVUP = fields.required_text("UI_LVUP");
    UI_INFOR_SKILL = fields.required_text("UI_INFOR_SKILL");
    UI_INFOR_SKILL_ETC = fields.required_text("UI_INFOR_SKILL_ETC");
    UI_GET_SKIN_CRAFT = fields.required_text("UI_GET_SKIN_CRAFT");
}

// Returns the new copy, or null when there is none, so callers test it before sending. The slot is
// overwritten with the result, so it no longer refers to the destroyed pop-up.
eh::GameObject* EffectManager::Copy(const std::string& name, eh::Ref<eh::GameObject>* slot) {
    if (name.empty()) return nullptr;  // a list entry that is not there removes nothing either
    if (slot)
        if (eh::GameObject* standing = slot->get()) engine().destroy(standing);
    eh::GameObject* copy = engine().instantiate(name, Popup_Root.get());
    if (slot) *slot = copy;
    return copy;
}

// Returns the name at an index, or an empty one after logging an error, which makes Copy do
// nothing. The result refers into the list, or to a static string, so it stays valid after the
// return as long as the list is not changed.
const std::string& EffectManager::Entry(const std::vector<std::string>& list, int index, const char* field) const {
    static const std::string none;
    // The negative test comes before the cast, which would turn -1 into a huge number; the empty
    // test comes last because it reads the element.
    if (index < 0 || static_cast<size_t>(index) >= list.size() || list[static_cast<size_t>(index)].empty()) {
        eh::log::error("EffectManager: " + std::string(field) + " has no entry " + std::to_string(index));
        return none;
    }
    return list[static_cast<size_t>(index)];
}

// ---------------------------------------------------------------- banners

void EffectManager::SYS_CLEAR() { Copy(UI_CLEAR); }
void EffectManager::SYS_FAIL() { Copy(UI_FAIL); }

void EffectManager::Sys_Waring_Boss(int index) {
    if (Asleep()) return;
    Copy(Entry(UI_WARNING_BOSS, index, "UI_WARNING_BOSS"));
}

// ---------------------------------------------------------------- draw results

void EffectManager::SystemMessage_Get_Equipment_1x(int eq_type, int index, int is_new) {
    // No slot is passed, so a second result does not remove the first.
    if (eh::GameObject* copy = Copy(UI_GET_EQ_1X))
        popup::Send(*copy, popup_msg::GetNum_EQ, popup_msg::Int3{eq_type, index, is_new});
}

void EffectManager::SystemMessage_Get_Skin_Craft(int eq_type, int index, int is_new) {
    if (eh::GameObject* copy = Copy(UI_GET_SKIN_CRAFT))
        popup::Send(*copy, popup_msg::GetNum_EQ, popup_msg::Int3{eq_type, index, is_new});
}

// Shared by the 11 and 66 draws, which differ only in their template. The three lists belong
// together by position: element i of each describes the same card.
void EffectManager::Draw_Results(const std::string& name, std::vector<int32_t> eq_type, std::vector<int32_t> index,
                                 std::vector<int32_t> is_new, int draw_type, bool repeat_draw) {
    eh::GameObject* copy = Copy(name);
    if (!copy) return;
    // The order is the screen's: it keeps the repeat flag for the draw kind, and fills its
    // cards when the kinds arrive last.
    popup::Send(*copy, popup_msg::Set_Repeat_Type, repeat_draw);
    popup::Send(*copy, popup_msg::Set_Draw_Type, int32_t{draw_type});
    popup::Send(*copy, popup_msg::Get_Index_Array, index);
    popup::Send(*copy, popup_msg::Get_New_Array, is_new);
    // Has to stay the last message, after the indexes and the new flags, because its arrival makes
    // the screen fill its cards.
    popup::Send(*copy, popup_msg::Get_Type_Array, eq_type);
}

void EffectManager::SystemMessage_Get_Equipment_11x(std::vector<int32_t> eq_type, std::vector<int32_t> index,
                                                    std::vector<int32_t> is_new, int draw_type, bool repeat_draw) {
    // The lists are taken by value and moved on, so they are not copied a second time.
    Draw_Results(UI_GET_EQ_11X, std::move(eq_type), std::move(index), std::move(is_new), draw_type, repeat_draw);
}

void EffectManager::SystemMessage_Get_Equipment_66x(std::vector<int32_t> eq_type, std::vector<int32_t> index,
                                                    std::vector<int32_t> is_new, int draw_type, bool repeat_draw) {
    Draw_Results(UI_GET_EQ_66X, std::move(eq_type), std::move(index), std::move(is_new), draw_type, repeat_draw);
}

void EffectManager::Smg_Popup_Draw_Persent(int draw_type) {
    // The slot keeps one information window open: asking for another draw kind replaces it.
    if (eh::GameObject* copy = Copy(UI_INFOR_DRAW_PERSENT, &INS_SMG_Infor_Draw))
        popup::Send(*copy, popup_msg::SetUI_Draw, int32_t{draw_type});
}

// ---------------------------------------------------------------- rewards

void EffectManager::SMG_Full_Get_Item_3(int type_1, int index_1, int numb_1, int type_2, int index_2, int numb_2,
                                        int type_3, int index_3, int numb_3) {
    // The message carries three groups of type, index and number, in this order.
    if (eh::GameObject* copy = Copy(UI_GET_ITEM_3))
        popup::Send(*copy, popup_msg::Set_Items_3,
                    popup_msg::Int9{type_1, index_1, numb_1, type_2, index_2, numb_2, type_3, index_3, numb_3});
}

void EffectManager::SMG_Full_Get_Item_Material(int mat_index, int mat_numb) {
    // One reward fills the first group and the other two are sent as zeros.
    SMG_Full_Get_Item_3(BuyType::Material, mat_index, mat_numb, 0, 0, 0, 0, 0, 0);
}
// Currencies have no index, so 500 gold goes out as type Gold, index 0, number 500, followed by
// six zeros.
void EffectManager::SMG_Full_Get_Item_Gold(int n) { SMG_Full_Get_Item_3(BuyType::Gold, 0, n, 0, 0, 0, 0, 0, 0); }
void EffectManager::SMG_Full_Get_Item_Gem(int n) { SMG_Full_Get_Item_3(BuyType::Gem, 0, n, 0, 0, 0, 0, 0, 0); }
void EffectManager::SMG_Full_Get_Item_Ruby(int n) { SMG_Full_Get_Item_3(BuyType::Ruby, 0, n, 0, 0, 0, 0, 0, 0); }
void EffectManager::SMG_Full_Get_Item_BCoin(int n) { SMG_Full_Get_Item_3(BuyType::BCoin, 0, n, 0, 0, 0, 0, 0, 0); }
void EffectManager::SMG_Full_Get_Item_Blackgem(int n) {
    SMG_Full_Get_Item_3(BuyType::Black_Gem, 0, n, 0, 0, 0, 0, 0, 0);
}

void EffectManager::SystemMessage_Get_Material(int index, int numb) {
    // INS_SMG is shared with the toasts and the broken weapon pop-up, so whichever comes last
    // replaces the one before.
    if (eh::GameObject* copy = Copy(UI_GET_MATERIAL, &INS_SMG))
        popup::Send(*copy, popup_msg::Set_Material, popup_msg::Int2{index, numb});
}

void EffectManager::SystemMessage_Get_Break_Weapon(std::vector<int32_t> data) {
    if (eh::GameObject* copy = Copy(UI_GET_BREAK_WEAPON, &INS_SMG)) popup::Send(*copy, popup_msg::Set_Materials, data);
}

void EffectManager::SystemMessage_GET_ITEM(int item_type, int item_numb) {
    // Has a slot of its own, so an item line and a toast can stand together.
    if (eh::GameObject* copy = Copy(UI_GET_ITEM_LINE, &OB_INS_ITEMS))
        popup::Send(*copy, popup_msg::Set_Item, popup_msg::Int2{item_type, item_numb});
}

// ---------------------------------------------------------------- toasts

void EffectManager::SystemMessage(std::optional<std::string> S_M_String, int colornum) {
    // Sleep mode is checked before the slot, so the toast standing stays.
    if (Asleep()) return;
    // An unknown style gives an empty name, so the toast standing stays and only the error is
    // logged.
    eh::GameObject* copy = Copy(Entry(SystemMessageOb, colornum, "SystemMessageOb"), &INS_SMG);
    // With no string given, the message is not sent and the copy keeps the text its template has.
    // An empty string is a given text and is sent.
    if (copy && S_M_String) popup::Send(*copy, popup_msg::SetLabelMessage, *S_M_String);
}

// Goes through SystemMessage, so it is dropped in sleep mode and otherwise replaces the toast
// standing.
void EffectManager::SYS_MSG_NEED_LOGIN() { SystemMessage(Text(kText_Need_Login), SystemMessageStyle::Warning); }

void EffectManager::TXT_Inventory_Full() {
    SystemMessage(Text(kText_Inventory_Full), SystemMessageStyle::Warning);
    // The refusal is heard in sleep mode too.
    if (EffectManager_Click* sounds = EffectManager_Click::instance.get()) sounds->AudioPlay_Fail(0);
}

void EffectManager::SystemMessage_Service_Error(std::string_view service, std::string_view reason) {
    // Logged before the toast, so the reason is recorded in sleep mode too; the player sees only
    // the general text, not the service or reason.
    eh::log::warn(std::string(service) + ": " + std::string(reason));
    SystemMessage(Text(kText_Service_Error), SystemMessageStyle::Error);
}

// ---------------------------------------------------------------- gains

void EffectManager::Smg_Battle_Popup_Get_Gold(int n) {
    if (Asleep()) return;
    // Gold and experience have separate slots, so a new gold gain replaces the last gold pop-up
    // and leaves the experience one standing.
    if (eh::GameObject* copy = Copy(UI_POPUP_BATTLE_GETGOLD, &INS_SMG_Get_Gold))
        popup::Send(*copy, popup_msg::SetGetItem, int32_t{n});
}

void EffectManager::Smg_Battle_Popup_Get_Exp(int n) {
    if (Asleep()) return;
    if (eh::GameObject* copy = Copy(UI_POPUP_BATTLE_GETEXP, &INS_SMG_Get_Exp))
        popup::Send(*copy, popup_msg::SetGetItem, int32_t{n});
}

void EffectManager::SYSMSG_INGAME_GET_EQ(int eq_type, int index) {
    if (Asleep()) return;
    // Only the latest equipment drop is shown, since each one replaces the copy in this slot.
    if (eh::GameObject* copy = Copy(UI_INGAME_GET_EQ, &ob_ins_get_eq))
        popup::Send(*copy, popup_msg::SetData, popup_msg::Int2{eq_type, index});
}

// ---------------------------------------------------------------- level-up, tutorials, information

void EffectManager::SystemMessage_LVUP(int lv) {
    // The pop-up is sent the level below the given one: for lv 10 it receives 9.
    if (eh::GameObject* copy = Copy(UI_LVUP)) popup::Send(*copy, popup_msg::GetNum_, int32_t{lv - 1});
}

void EffectManager::SystemMessage_Tuto_View(int numb) {
    // An index outside the list, or one whose name is empty, logs an error and shows nothing.
    Copy(Entry(SystemMessageOb_Tutorial, numb, "SystemMessageOb_Tutorial"));
}

void EffectManager::SystemMessage_Tuto_Ingame_View(int numb) {
    Copy(Entry(UI_Tutorial_Ingame, numb, "UI_Tutorial_Ingame"));
}

void EffectManager::SystemMessage_Infor_Skill(int index) {
    // The copy learns its skill only from this message, so it is sent right after the copy is
    // made.
    if (eh::GameObject* copy = Copy(UI_INFOR_SKILL)) popup::Send(*copy, popup_msg::Get_Skill_Index, int32_t{index});
}

void EffectManager::SystemMessage_Infor_Skill_Etc(int index) {
    if (eh::GameObject* copy = Copy(UI_INFOR_SKILL_ETC))
        popup::Send(*copy, popup_msg::Get_Skill_Index, int32_t{index});
}
