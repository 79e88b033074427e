// The rules object's quest family: the plain quest rules on the live record, and the quests'
// names from the language table.
#include <string>

#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"
#include "economy/quests/quest_rules.h"

namespace {

std::string Text(int id) { return rules::Tables().GetLanguageData(id); }
// Text a, then text b in green brackets.
std::string With(int a, const std::string& b) { return Text(a) + " [99FF66](" + b + ")[-]"; }
// Resolves the second id to its text first, so With(949, 80) gives text 949, a space, then text 80
// inside the coloured brackets.
std::string With(int a, int b) { return With(a, Text(b)); }

}  // namespace

// ---------------------------------------------------------------- daily quests

std::array<int32_t, 5> DataBaseScript::Quest_Data_Daily(int q) const { return quest_rules::Daily(rules::Record(), q); }
// Only compares progress with target. It stays true after the reward is taken, so a caller that
// pays out must also check the quest's entry in Quest_Daily_End.
bool DataBaseScript::Quest_Bool_Daily(int q) const { return quest_rules::Daily_Complete(rules::Record(), q); }
// Position 2 is the reward figure, whatever it counts: 11 for quests 1 to 7, 100 for 8 and 9, 1
// for 10, and 0 for a number outside 1..10.
int DataBaseScript::Quest_Get_Gem_Daily(int q) const { return Quest_Data_Daily(q)[2]; }
int DataBaseScript::Daily_Quest_Clear_Numb() const { return quest_rules::Daily_Clear_Count(rules::Record()); }

// These ids are chosen apart from the text id at position 4 of the daily data, and some differ:
// quest 4 shows 493 with 963 here but carries 963 there. Changing one does not change the other.
std::string DataBaseScript::Quest_Text_Daily(int q) const {
    switch (q) {
        case 1: return Text(492);
        case 2: return With(492, 227);
        case 3: return With(949, 80);
        case 4: return With(493, 963);
        case 5: return With(493, 77);
        case 6: return With(341, 80);
        case 7: return Text(806);
        case 8: return With(11, 269);
        case 9: return With(11, 479);
        case 10: return Text(682);  // the quest of the day's claims
        default: return "";
    }
}

// ---------------------------------------------------------------- normal quests

std::array<int32_t, 5> DataBaseScript::Quest_Data_Normal(int q, int level) const {
    // Uses the level passed in, not the one in the record, so a caller can ask for the figures of
    // another step.
    return quest_rules::Normal(rules::Record(), q, level);
}
bool DataBaseScript::Quest_Bool_Normal(int q) const { return quest_rules::Normal_Complete(rules::Record(), q); }
int DataBaseScript::Quest_Get_Gem_Normal(int q) const { return quest_rules::Normal(rules::Record(), q)[2]; }
int DataBaseScript::Max_Normal_Quest_Lv(int q) const { return quest_rules::Normal_Max_Level(q); }

std::string DataBaseScript::Quest_Text_Normal(int q) const {
    std::string name;
    switch (q) {
        case 1: name = Text(60); break;
        case 2: name = Text(492); break;
        case 3: name = With(347, 73); break;
        case 4: name = With(347, 80); break;
        case 5: name = With(949, 80); break;
        case 6: name = Text(806); break;
        case 7:
        case 8:
        // Quests 7, 8 and 9 name dungeons 0, 1 and 2, the same entries of Max_Dungeon_Clear that
        // their progress is read from.
        case 9: name = With(493, Get_String_Name_Dungeon(q - 7, 0, false)); break;
        default: return "";
    }
    // The stored level counts from 0 and is shown from 1, so a fresh record reads " - 1".
    return name + " - " + std::to_string(quest_rules::Normal_Level(rules::Record(), q) + 1);
}

// ---------------------------------------------------------------- summon quests

std::array<int32_t, 4> DataBaseScript::Quest_Data_Summon(int q, int level) const {
    return quest_rules::Summon(rules::Record(), q, level);
}
bool DataBaseScript::Quest_Bool_Summon(int q) const { return quest_rules::Summon_Complete(rules::Record(), q); }
// One ceiling holds for all summon quests, so the number is ignored.
int DataBaseScript::Max_Sumon_Quest_Lv(int /*q*/) const { return quest_rules::kSummonMaxLevel; }

std::string DataBaseScript::Quest_Text_Sumon(int q) const {
    const int kind = quest_rules::Summon_Draw_Kind(q);
    // A number outside 1..8 has no draw kind and gives an empty text.
    if (kind < 0) return "";
    // Level plus one is also the quest's target: at stored level 3 the text is asked for level 4.
    return Get_String_Draw_Level_String(kind, quest_rules::Summon_Level(rules::Record(), q) + 1);
}

// ---------------------------------------------------------------- levels and gifts

std::array<int32_t, 3> DataBaseScript::Get_Quest_Level_Item(int lv) const { return quest_rules::Level_Reward(lv); }
int DataBaseScript::Get_Inven_Level_Quest_Number(int lv) const { return quest_rules::Level_Slot(rules::Record(), lv); }
int DataBaseScript::Quest_Gift_Get_Gem(int q) const { return quest_rules::Gift_Gems(q); }
// The first figure is fixed and the second follows the level, with a floor of 1: level 7 gives
// {11, 7}, level 0 gives {11, 1}.
std::array<int32_t, 2> DataBaseScript::Get_Item_Lvup_Reward(int lv) const { return {11, lv <= 0 ? 1 : lv}; }
// Indices below 5 move down by one and the rest stay: 1 gives 0, 4 gives 3, 5 gives 5. The result
// 4 therefore never occurs, and 0 gives -1.
int DataBaseScript::Get_Quest_Merge_Item(int index) const { return index < 5 ? index - 1 : index; }
