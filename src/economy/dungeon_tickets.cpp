// The dungeon modes' tickets of the day: free ones, what is left, extra ones and their price.
#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rule_math.h"
#include "data/rules/rules_access.h"

int DataBaseScript::Max_Dungeon_Ticekt(int mode) const {
    using namespace game_mode;
    switch (mode) {
        case Gold_Vault: case Crystal_Caverns: return 4;
        case Treasure_Guardian: case World_Boss: return 3;
        case Relic_Tower: return 7;
        case Adventurer_Trial: return 5;
        default: return 2;
    }
}

int DataBaseScript::Now_Dungeon_Ticket(int mode) const {
    const GameData& d = rules::Record();
    // The sum is taken in 64 bits and only then brought back to int, so large stored counts cannot
    // overflow on the way. Seven free, two bought and four used leave 5.
    return rules::Saturate_Int(int64_t{Max_Dungeon_Ticekt(mode)} + rules::Entry(d.Now_Buyed_Ticket_Daily, mode) -
                               rules::Entry(d.Now_Use_Ticket_Daily, mode));
}

int DataBaseScript::Get_Price_Ticket(int /*mode*/, int bought_today) const {
    static constexpr int kGems[] = {50, 100, 100, 1300, 1700, 4000};
    // The count already bought today picks the price: none costs 50, three cost 1300. A count
    // outside 0..5 costs 100, and the range test keeps the index inside the table.
    return bought_today >= 0 && bought_today <= 5 ? kGems[bought_today] : 100;
}

int DataBaseScript::Get_Max_Charge_Ticket(int mode) const { return mode == game_mode::Treasure_Guardian ? 1 : 2; }
