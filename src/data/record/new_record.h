// The seeds a brand-new record gets (everything else keeps the constructor's value).
#pragma once
#include "data/record/game_data.h"

// Wears and owns item 1 of every always-worn kind (five spare swords), sets every skill and
// potion rarity to 1, opens the first stage, marks the record upgrade as done, starts the
// cloud wait and the five seeded countdowns, and rolls the six daily-shop offers.
void SeedNewRecord(GameData& record);

// The daily-shop offers of a new record: entries 0..5 of item code and amount, with amounts
// and codes drawn from the random source.
void RollNewRecordShopOffers(GameData& record);
