/*
 * Fills a freshly constructed record with its starting values. SeedNewRecord finds the always-worn
 * kinds through Eq_Columns, then writes the remaining members by name and calls
 * RollNewRecordShopOffers for the part that depends on chance. Both write at fixed positions
 * without checking sizes, so the arrays must already have their constructed lengths.
 */
#include "data/record/new_record.h"

#include "data/record/eq_columns.h"
#include "platform/random/random.h"

// Four of the values come from the random source, in the order of the lines below, so moving a
// line changes which offer a given random sequence produces.
void RollNewRecordShopOffers(GameData& d) {
    // (item code, amount); Random::Range(int, int) is uniform on [a, b).
    d.Daily_Shop_Item_Index[0] = 11;
    // The upper bound is excluded, so the amount is 1 to 4.
    d.Daily_Shop_Item_Numb[0] = eh::Random::Range(1, 5);
    d.Daily_Shop_Item_Index[1] = 1;
    d.Daily_Shop_Item_Numb[1] = 1;
    // Gives a code from 1 to 9; entry 5 draws its code from 11 to 19 in the same way.
    d.Daily_Shop_Item_Index[2] = eh::Random::Range(1, 10);
    d.Daily_Shop_Item_Numb[2] = 1;
    d.Daily_Shop_Item_Index[3] = 12;
    d.Daily_Shop_Item_Numb[3] = eh::Random::Range(1, 4);
    d.Daily_Shop_Item_Index[4] = 4;
    d.Daily_Shop_Item_Numb[4] = 1;
    d.Daily_Shop_Item_Index[5] = eh::Random::Range(11, 20);
    d.Daily_Shop_Item_Numb[5] = 1;
}

// Only the members named here are written and nothing else is cleared, so a record already in use
// would keep its other progress.
void SeedNewRecord(GameData& d) {
    d.SP = 0;
    // Item 1 of every kind that is never without a worn item, worn and owned; five spare
    // swords to begin upgrading with.
    for (int kind = eq_type::kFirst; kind <= eq_type::kLast; ++kind) {
        // Dereferenced without a check, which holds as long as the loop stays within 1..18, where
        // Eq_Columns does not return null.
        const EqColumns& c = *Eq_Columns(kind);
        // The test must come before the two writes: a kind without a single worn key, such as the
        // charms, has a null member pointer in that column.
        if (!c.worn_never_none) continue;
        c.worn.of(d) = 1;
        c.owned.of(d)[1] = true;
    }
    d.Have_Sword[1] = 5;
    d.Infor_Get_Tb_all = 10;
    d.Infor_Get_Eq_all = 10;
    for (auto& r : d.Skill_Rare) r = 1;
    for (auto& r : d.Potion_Rare) r = 1;
    d.Max_Stage_in_Chapter_Clear[1] = 1;
    d.Max_Stage_in_Chapter_Clear_New[1] = 1;
    d.Data_Update_20220323 = true;
    d.Max_Dungeon_Clear[0] = 1;
    d.Delay_Stream_Cloud = 300;
    // Goes by index because a vector of bool hands out proxies, which the auto& loops used for the
    // rarities could not bind to.
    for (size_t i = 0; i < d.Daily_Shop_Item_Geted.size(); ++i) d.Daily_Shop_Item_Geted[i] = false;
    RollNewRecordShopOffers(d);
    d.LastTime_Buff[19] = 300;
    d.LastTime_Buff[1] = 300;
    d.LastTime_Buff[2] = 3600;
    d.LastTime_Buff[3] = 300;
    d.LastTime_Buff[4] = 3600;
}
