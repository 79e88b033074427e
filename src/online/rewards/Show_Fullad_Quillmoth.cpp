/*
 * The answer is true only with a record, a break due and a live dispatch; start() ignores it.
 */
#include "online/rewards/Show_Fullad_Quillmoth.h"

#include "data/data_manager.h"
#include "online/rewards/FullAD_Ingame.h"

bool Show_Fullad_Quillmoth::Check_FullAds_View() {
    DataManager* owner = DataManager::Instance();
    if (!owner || !owner->Check_Fullads_View()) return false;
    FullAD_Ingame* dispatch = FullAD_Ingame::instance;
    if (!dispatch) return false;
    dispatch->ShowAds_Full();
    return true;
}
