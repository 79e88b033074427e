// The stage rules' drop tables: ordinary drops, drop chances, rarity steps, the hunting
// ground's equipment drop and the classes of drop chances shown on stage cards.
#include <algorithm>
#include <cmath>

#include "battle/effects/ItemManager.h"
#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rule_math.h"
#include "data/tables/DataTableManager.h"
#include "data/rules/rules_access.h"
#include "platform/core/log.h"
#include "platform/random/random.h"

namespace {

// A percentage raised by the 5 % drop bonus: x + x x 5 x 0.01, in single precision.
float With_Drop_Bonus(float x) { return x + x * 5.0f * 0.01f; }

// The hunting ground's equipment key from a rarity step and the chapter, kept within 1..20.
int Lobby_Key(int step, int chapter) { return std::clamp(rules::Add_Sat(step, chapter / 25), 1, 20); }

// The chance in [0, 100] at or below which a hunting-ground kill drops equipment.
float Lobby_Drop_Chance(bool boss) { return boss ? 20.0f : 4.0f; }

void Drop_At(int eq_type, int key, float x, float y, float z) {
    if (ItemManager* spawner = ItemManager::instance.get()) {
        spawner->Drop_Equipment(eq_type, key, {x, y, z});
        return;
    }
    eh::log::error("stage rules: no effect spawner in the scene; the equipment drop " + std::to_string(eq_type) + "/" +
                   std::to_string(key) + " is lost");
}

}  // namespace

int DataBaseScript::Get_Drop_Normal_Material_Index() const {
    static constexpr int kMaterials[] = {1, 2, 3, 4, 5, 26, 36, 1, 2, 3, 4, 5, 26, 36, 1, 2, 3, 4, 5, 26, 36, 31, 41, 46};
    return Random_Numb_Selected(kMaterials);
}

int DataBaseScript::Get_Drop_Normal_Potion_Index() const {
    using namespace potion_index;
    static constexpr int kPotions[] = {Red, Red, Red, Red, Immune, Green, Purple};
    return Random_Numb_Selected(kPotions);
}

int DataBaseScript::Get_Index_Drop_Mat_Boss() const { return Random_Numb_Selected({6, 21, 26, 31}); }

float DataBaseScript::Get_Total_DropPersent() const { return 5.0f; }

float DataBaseScript::Persent_Drop_Material(bool boss) const { return With_Drop_Bonus(boss ? 40.0f : 5.0f); }

float DataBaseScript::Persent_Drop_Upgrade_Stone(bool boss) const { return With_Drop_Bonus(boss ? 100.0f : 4.0f); }

float DataBaseScript::Persent_Drop_Material_Boss(int /*boss_level*/) const { return 10.5f; }

std::array<float, 11> DataBaseScript::Get_Drop_Item_BossRaid(int raid, int raid_level) const {
    static constexpr int kKind[] = {1, 3, 4, 5};
    if (raid < 1 || raid > 4) return {};
    const int top = raid == 4 ? 10 : Get_Max_Eq_Index_By_Type(raid);
    const int key = eh::Random::RangeInclusive(1, std::max(top, 1));
    const float L = static_cast<float>(raid_level);
    const float L50 = static_cast<float>(int64_t{raid_level} + 50);
    return {static_cast<float>(raid), L, 100, static_cast<float>(kKind[raid - 1]), static_cast<float>(key), L50, L, 30, L, 30, L};
}

int DataBaseScript::Get_Drop_Rare() const {
    const float r = eh::Random::Range(0.0f, 100.0f);
    if (r < 0.1f) return 5;
    if (r < 1.1f) return 4;
    if (r < 11.1f) return 3;
    if (r < 41.1f) return 2;
    return 1;
}

int DataBaseScript::Get_Index_Drop_Eq_Lobby_by_Chapter(int chapter) const { return Lobby_Key(Get_Drop_Rare(), chapter); }

int DataBaseScript::Get_Drop_Eq_Type_Normal() const { return Get_Eq_Type_by_draw_index(eh::Random::RangeInclusive(0, 2)); }

void DataBaseScript::Drop_Lobby_Equipment_with_Chapter(bool boss, float x, float y, float z, int eq_type, int chapter) const {
    // Both numbers are drawn on every call, so a kill always takes the same two draws.
    const float r = eh::Random::Range(0.0f, 100.0f);
    const int step = Get_Drop_Rare();
    if (r > Lobby_Drop_Chance(boss)) return;
    Drop_At(eq_type, Lobby_Key(step, chapter), x, y, z);
}

void DataBaseScript::Drop_Lobby_Equipment(bool boss, float x, float y, float z, int eq_type) const {
    const float r = eh::Random::Range(0.0f, 100.0f);
    if (r > Lobby_Drop_Chance(boss)) return;
    Drop_At(eq_type, eh::Random::RangeInclusive(1, 2), x, y, z);
}

int DataBaseScript::Get_Int_Drop_Rare_by_Persent(float percent) const {
    using namespace drop_chance_class;
    if (percent >= 80.0f) return Very_High;
    if (percent >= 30.0f) return High;
    if (percent >= 11.0f) return Normal;
    if (percent >= 1.0f) return Low;
    return Very_Low;  // below 1, and a chance that is no number
}

std::string DataBaseScript::Get_String_Drop_Rate_by_Int(int drop_class) const {
    static constexpr int kText[] = {917, 916, 915, 914, 914};  // classes 1..5
    if (drop_class < 1 || drop_class > 5) return "";
    const int id = kText[drop_class - 1];
    const DataTableManager& t = rules::Tables();
    return t.refLanguage.contains(id) ? t.GetLanguageData(id) : std::string();
}
