// The popup and system-message service of a scene (the lobby and the battle): every feature
// reports to the player through it. Each operation makes a copy of one of the scene's popup
// templates (ui/popups.json) and hands it its values by a named message; a copy without a
// receiver of that message ignores it. The service holds no game data, never saves and never
// changes the record.
//
// Slots: an operation with a slot first removes the copy it made last there, if that copy
// still stands. The toast, the material popup and the break result share `INS_SMG` (the
// last of them removes the one before); the draw odds, the gold float, the experience float,
// the item line and the battle's equipment card each have their own; the rest never remove
// anything (two reward popups asked for in a row both stand, the later in front).
//
// Sleep mode (`SleepMode_Manager::ON_SleepMode`) skips the toasts, the floats, the battle's
// equipment card and the boss warning: they return before touching their slot.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/scene_singleton.h"
#include "data/services/player_notices.h"
#include "frontend/popups/popup_messages.h"
#include "platform/engine/ref.h"
#include "platform/settings/settings.h"

namespace eh {
class GameObject;
}

class EffectManager : public SceneSingleton<EffectManager> {
public:
    // ---- the scene's templates, by template name (ui/popups.json)
    std::vector<std::string> UI_WARNING_BOSS;  // by game mode: 0 the hunting ground, 1-8 the dungeons
    std::string UI_CLEAR;                      // the hunting-ground boss cleared
    std::string UI_FAIL;                       // the hunting-ground boss failed
    std::vector<std::string> SystemMessageOb;  // the toasts, by SystemMessageStyle
    std::string UI_INFOR_DRAW_PERSENT;
    std::string UI_GET_EQ_1X;
    std::string UI_GET_EQ_11X;
    std::string UI_GET_EQ_66X;
    std::string UI_GET_ITEM_3;
    std::string UI_GET_ITEM_LINE;
    std::string UI_INGAME_GET_EQ;
    std::string UI_GET_MATERIAL;
    std::string UI_GET_BREAK_WEAPON;
    std::string UI_POPUP_BATTLE_GETGOLD;
    std::string UI_POPUP_BATTLE_GETEXP;
    std::string UI_LVUP;
    std::string UI_INFOR_SKILL;
    std::string UI_INFOR_SKILL_ETC;
    std::vector<std::string> SystemMessageOb_Tutorial;  // the lobby's tutorials 0-25
    std::vector<std::string> UI_Tutorial_Ingame;        // the battle's tutorial (0)

    // ---- the slots: the copy each made last (reads none once that copy is gone)
    eh::Ref<eh::GameObject> INS_SMG;
    eh::Ref<eh::GameObject> INS_SMG_Infor_Draw;
    eh::Ref<eh::GameObject> INS_SMG_Get_Gold;
    eh::Ref<eh::GameObject> INS_SMG_Get_Exp;
    eh::Ref<eh::GameObject> OB_INS_ITEMS;
    eh::Ref<eh::GameObject> ob_ins_get_eq;

    // ++++ added by this project beside the named fields
    // The interface root the copies hang under, above the scene's screens.
    eh::Ref<eh::GameObject> Popup_Root;
    // The skin craft's own result (one card dealt face down).
    std::string UI_GET_SKIN_CRAFT;

    // ---- banners
    void SYS_CLEAR();
    void SYS_FAIL();
    void Sys_Waring_Boss(int index);  // sleep

    // ---- draw results and crafts
    void SystemMessage_Get_Equipment_1x(int eq_type, int index, int is_new);
    void SystemMessage_Get_Equipment_11x(std::vector<int32_t> eq_type, std::vector<int32_t> index,
                                         std::vector<int32_t> is_new, int draw_type, bool repeat_draw);
    void SystemMessage_Get_Equipment_66x(std::vector<int32_t> eq_type, std::vector<int32_t> index,
                                         std::vector<int32_t> is_new, int draw_type, bool repeat_draw);
    void Smg_Popup_Draw_Persent(int draw_type);

    // ---- rewards: three {BuyType, index, count}, or one of them
    void SMG_Full_Get_Item_3(int type_1, int index_1, int numb_1, int type_2, int index_2, int numb_2, int type_3,
                             int index_3, int numb_3);
    void SMG_Full_Get_Item_Material(int mat_index, int mat_numb);
    void SMG_Full_Get_Item_Gold(int n);
    void SMG_Full_Get_Item_Gem(int n);
    void SMG_Full_Get_Item_Ruby(int n);
    void SMG_Full_Get_Item_BCoin(int n);
    void SMG_Full_Get_Item_Blackgem(int n);
    void SystemMessage_Get_Material(int index, int numb);
    void SystemMessage_Get_Break_Weapon(std::vector<int32_t> data);
    void SystemMessage_GET_ITEM(int item_type, int item_numb);

    // ---- toasts (sleep): an absent text shows the template's own
    void SystemMessage(std::optional<std::string> S_M_String, int colornum);
    void SYS_MSG_NEED_LOGIN();
    void TXT_Inventory_Full();

    // ---- gains of the hunting ground and the battle (sleep)
    void Smg_Battle_Popup_Get_Gold(int n);
    void Smg_Battle_Popup_Get_Exp(int n);
    void SYSMSG_INGAME_GET_EQ(int eq_type, int index);

    // ---- level-up, tutorials, information
    void SystemMessage_LVUP(int lv);
    void SystemMessage_Tuto_View(int numb);
    void SystemMessage_Tuto_Ingame_View(int numb);
    void SystemMessage_Infor_Skill(int index);
    void SystemMessage_Infor_Skill_Etc(int index);

    // ++++ added by this project beside the named operations
    // A failure of an outside service shown to the player: the localised generic error text
    // as an error toast; the service's own reason goes to the log only.
    void SystemMessage_Service_Error(std::string_view service, std::string_view reason);
    // The skin craft's result card {kind, index, new 0/1}, on its own template.
    void SystemMessage_Get_Skin_Craft(int eq_type, int index, int is_new);
    // Takes the template names of the popups file's "EffectManager" section.
    void Read_Templates(const eh::Settings& fields);
    // While it lives, it shows the data core's notices (toasts raised before it existed
    // included).
    void on_awake() override;
    void on_destroy() override;

private:
    // Copies the template (nothing for an empty name); into the slot when one is given,
    // removing what the slot held.
    eh::GameObject* Copy(const std::string& name, eh::Ref<eh::GameObject>* slot = nullptr);
    // The entry of a template list, or empty with an error line for an index with none.
    const std::string& Entry(const std::vector<std::string>& list, int index, const char* field) const;
    void Draw_Results(const std::string& name, std::vector<int32_t> eq_type, std::vector<int32_t> index,
                      std::vector<int32_t> is_new, int draw_type, bool repeat_draw);
    // The data core's notices, shown as toasts of their style.
    struct Notice_Sink : PlayerNotices {
        EffectManager* service = nullptr;
        void Show(const std::string& text, int style) override { service->SystemMessage(text, style); }
    };
    Notice_Sink notices_;
};
