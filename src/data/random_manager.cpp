/*
 * Deals out the record's pre-rolled numbers one by one and refills the table when it runs out. A
 * draw moves the cursor in memory; just a refill saves the record here.
 */
#include "data/random_manager.h"

#include "data/data_manager.h"
#include "platform/random/random.h"

namespace {
bool needs_refill(const GameData& d) {
    // The size is tested first, so entry 0 is not read from an empty table.
    return d.Random_Numb.size() < 100 || d.Random_Numb[0] == 0 || d.Random_Numb_Num < 0 || d.Random_Numb_Num >= 100;
}
}  // namespace

float Random_Manager::Get_Random_Number() {
    DataManager* owner = DataManager::Instance();
    if (!owner) return 0;
    Check_Reset();
    GameData& d = owner->gameData;
    float value = d.Random_Numb[static_cast<size_t>(d.Random_Numb_Num)];
    d.Random_Numb_Num += 1;
    // Reading entry 99 moves the cursor to 100, so the new table is made and saved at once.
    Check_Reset();
    return value;
}

void Random_Manager::Check_Reset() {
    DataManager* owner = DataManager::Instance();
    if (owner && needs_refill(owner->gameData)) Reset_Random();
}

void Random_Manager::Reset_Random() {
    DataManager* owner = DataManager::Instance();
    if (!owner) return;
    Refill(owner->gameData);
    owner->SaveData();
}

void Random_Manager::Refill(GameData& d) {
    if (d.Random_Numb.size() < 100) d.Random_Numb.resize(100);
    for (size_t i = 0; i < 100; ++i) d.Random_Numb[i] = eh::Random::Range(0.0f, 100.0f);
    // Entry 0 is rolled again above zero, since a 0 there would mark the table as never filled.
    d.Random_Numb[0] = eh::Random::Range(0.01f, 100.0f);
    d.Random_Numb_Num = 0;
}
