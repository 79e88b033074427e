/*
 * Composes the name, power and user id labels from the player's record and writes them to the
 * widgets that Bind found. A label that was not found is skipped. The rank text is kept between
 * draws, so a later redraw still shows it.
 */
#include "battle/hud/Player_Infor_Top_Left.h"

#include "data/rules/DataBaseScript.h"
#include "data/data_manager.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"
#include "frontend/screens/Screen.h"
#include "platform/render/color_tags.h"
#include "platform/ui/label.h"

namespace {
constexpr int kPowerText = 714;
}

void Player_Infor_Top_Left::Bind(Screen& screen) {
    Label_Top_Left_ID = screen.widget<eh::Label>("Label_Top_Left_ID", kName);
    Label_Top_Left_Power_Rank = screen.widget<eh::Label>("Label_Top_Left_Power_Rank", kName);
    Label_Bot_Right_User_UUID = screen.widget<eh::Label>("Label_Bot_Right_User_UUID", kName);
}

void Player_Infor_Top_Left::SetUI_ID_Rank() {
    const GameData& record = rules::Record();
    const std::string name = record.UserName.value_or("");
    // The name may come from the game services: shown as it is, its markup escaped.
    string_gpc_id_ = name.empty() ? "Player" : eh::escape_color_tags(name);
    if (eh::Label* l = Label_Top_Left_ID.get()) l->set_text("Lv." + std::to_string(record.playerLevel) + " " + string_gpc_id_);
    const DataBaseScript* rules = DataBaseScript::instance.get();
    const DataTableManager* tables = DataTableManager::instance.get();
    // The power line needs both the language table and the rules; while either is absent the label
    // keeps its earlier text. string_rank_ is empty until a rank is set, and then the power stands
    // alone.
    if (eh::Label* l = Label_Top_Left_Power_Rank.get(); l && rules && tables)
        l->set_text(tables->GetLanguageData(kPowerText) + " " + rules->Get_String_Number_Gold(rules->Get_Total_Power()) +
                    string_rank_);
    if (eh::Label* l = Label_Bot_Right_User_UUID.get()) l->set_text(eh::escape_color_tags(record.UserID.value_or("")));
}

void Player_Infor_Top_Left::Set_Rank_String(const std::string& rank_numb) {
    string_rank_ = " (Rank " + rank_numb + ")";
    // The rank is stored first because the redraw reads it from the member.
    SetUI_ID_Rank();
}
