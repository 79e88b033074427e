/*
 * Brings an older record up to date after a delay, if the scene asks for it. The record's own
 * flag, stored by the final save, makes every later run stop before it copies anything.
 */
#include "data/globals/data_chanage.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/record/record_check.h"
#include "platform/engine/engine.h"
#include "platform/settings/settings.h"

void Data_Chanage::awake() {
    const eh::Settings s = eh::Settings::of_scene(engine()).section("Data_Chanage");
    Wait_Change_Time = s.number("Wait_Change_Time", Wait_Change_Time, 0, 3600);
    Bool_Change = s.flag("Bool_Change", Bool_Change);
}

void Data_Chanage::start() {
    if (Bool_Change) start_routine(Wait_Change());
}

eh::Routine Data_Chanage::Wait_Change() {
    co_await eh::WaitSeconds{Wait_Change_Time};
    DataManager* owner = DataManager::Instance();
    if (!owner) co_return;
    GameData& d = owner->gameData;
    if (d.Data_Update_20220323) co_return;
    CheckRecord(d);
    // The shorter length bounds the copy, so tables of different sizes are never overrun.
    const size_t n = std::min(d.Max_Stage_in_Chapter_Clear.size(), d.Max_Stage_in_Chapter_Clear_New.size());
    for (size_t i = 0; i < n; ++i) d.Max_Stage_in_Chapter_Clear_New[i] = d.Max_Stage_in_Chapter_Clear[i];
    // Chapter 1 starts at 1 at least: an old value of 0 is stored as 1.
    if (d.Max_Stage_in_Chapter_Clear_New[1] <= 0) d.Max_Stage_in_Chapter_Clear_New[1] = 1;
    d.Data_Update_20220323 = true;
    owner->Save_AutoPass();
}
