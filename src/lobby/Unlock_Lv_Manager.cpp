/*
 * Fills the level table on waking, then offers this object through the shared slot, and turns a
 * hero level into the notice of the button that opens there. The table is read before the install,
 * so the slot leads to filled levels from the start.
 */
#include "lobby/Unlock_Lv_Manager.h"

#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"

void Unlock_Lv_Manager::on_awake() {
    Levels_Table = Read_Shipped_Unlock_Levels();
    Unlock_Levels::Install(this);
}

void Unlock_Lv_Manager::on_destroy() {
    // The slot is cleared only while it still points here, so an object installed later keeps its
    // place.
    if (Unlock_Levels::Installed() && &Unlock_Levels::Get() == this) Unlock_Levels::Install(nullptr);
}

std::array<std::string, 3> Unlock_Lv_Manager::Get_Unlock_String_By_Level(int level) const {
    const Unlock_Level_Table& t = Levels_Table;
    auto text = [](int id) { return id == 0 ? std::string() : rules::Tables().GetLanguageData(id); };
    // By bottom button 2..12 (upgrade, 1, is tested first and on its own): the two texts.
    struct Notice {
        int32_t level;
        int first, second;
    };
    const Notice notices[] = {{t.BTN_2_EQUIPMENT, 78, 0},  {t.BTN_3_DUNGEON, 19, 0},   {t.BTN_4_QUEST, 88, 0},
                              {t.BTN_5_SHOP, 24, 0},        {t.BTN_6_OPTION, 169, 642}, {t.BTN_7_COLLECTION, 168, 0},
                              {t.BTN_8_HUNTING_GROUND, 899, 0}, {t.BTN_9_ARTIFACT, 64, 0}, {t.BTN_10_EVENT, 484, 0},
                              {t.BTN_11_INFOR, 771, 0},     {t.BTN_12_BAG, 863, 86}};
    std::array<std::string, 3> out;
    bool any = false;
    if (level == t.BTN_1_UPGRADE) {
        out[1] = text(80);
        any = true;
    }
    // The first match in list order wins where two buttons share a level; BTN_6_OPTION's level
    // gives texts 169 and 642.
    for (const Notice& n : notices)
        if (level == n.level) {
            out[1] = text(n.first);
            out[2] = text(n.second);
            any = true;
            break;
        }
    if (any) out[0] = "[" + text(542) + "]";
    return out;
}
