// Names of chapters, bosses, draws, rarities, grades, attack-speed classes and modes; the
// seconds and cool-down words and the tab sprites.
#include <iterator>

#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"

namespace {
// Language and Name read two separate text tables, so the same id means a different text in each.
std::string Language(int id) { return rules::Tables().GetLanguageData(id); }
std::string Name(int id) { return rules::Tables().Get_Name_Data(id); }
}  // namespace

std::string DataBaseScript::Get_String_Name_Chapter(int chapter) const {
    // Chapters 1..6 map to name ids 201..206. The hell chapters reach the first three of these
    // again, since 194 + 7 is 201, and add a language text in brackets to tell them apart.
    if (chapter >= 1 && chapter <= 6) return Name(200 + chapter);
    // The hell chapters revisit chapters 1..3.
    if (chapter >= 7 && chapter <= 9) return Name(194 + chapter) + "(" + Language(116) + ")";
    return "";
}

// Chapters 1..6 use name ids 420..425. Any other chapter, the hell chapters 7..9 included, falls
// back to name 1 rather than to an empty text.
std::string DataBaseScript::Get_String_Name_Boss(int chapter) const {
    return Name(chapter >= 1 && chapter <= 6 ? 419 + chapter : 1);
}

std::string DataBaseScript::Get_String_Draw_Type(int draw_type) const {
    switch (draw_type) {
        case DrawType::Weapon: return Language(4);
        case DrawType::Armour: return Language(80);
        case DrawType::Accessory: return Language(378);
        case DrawType::Tb: return Language(857);
        default: return "";
    }
}

std::string DataBaseScript::Get_String_Rare_Name(int rarity) const {
    // Rarities 1..5 use the consecutive ids 420..424. The next two lie elsewhere and run
    // downwards, 710 then 709, so they need their own cases.
    if (rarity >= 1 && rarity <= 5) return Language(419 + rarity);
    if (rarity == 6) return Language(710);
    if (rarity == 7) return Language(709);
    return "";
}

// The kind decides how the key is read: no kind gives an empty text, the numbered kinds give "no."
// and the key, and the rest take the text of the weapon row with that key, whatever the kind.
std::string DataBaseScript::Get_String_Grade_Name(int kind, int key) const {
    if (kind == EqType::None) return "";
    if (kind == EqType::Charm || (kind >= EqType::Skin && kind <= EqType::Rune)) return "no." + std::to_string(key);
    return rules::Tables().refWeapon[key].WP_ETC;
}

std::string DataBaseScript::Get_String_Grade_View(int rarity) const {
    if (rarity < 1 || rarity > 6) return " ~ ";
    // Relies on six consecutive weapon keys per rarity: rarity 1 spans keys 1 to 6, rarity 2 spans
    // 7 to 12 and rarity 6 spans 31 to 36.
    return Get_String_Grade_Name(EqType::Sword, 6 * rarity - 5) + " ~ " + Get_String_Grade_Name(EqType::Sword, 6 * rarity);
}

int DataBaseScript::Get_Spd_Type_Attack_Speed(float bonus) const {
    if (bonus >= 160.0f) return 5;
    if (bonus >= 100.0f) return 4;
    if (bonus >= 60.0f) return 3;
    if (bonus >= 20.0f) return 2;
    return 1;
}

std::string DataBaseScript::Get_String_Attack_Speed_Name(int speed_class) const {
    if (speed_class < 1 || speed_class > 5) return "";
    // Classes 1..5 become ids 730..734. The row is looked for first, so a language table without
    // it yields an empty text.
    const int id = 729 + speed_class;
    const DataTableManager& t = rules::Tables();
    return t.refLanguage.contains(id) ? t.GetLanguageData(id) : std::string();
}

std::string DataBaseScript::Get_String_Name_Dungeon(int mode, int stage, bool with_stage) const {
    // By `GameMode`, the hunting ground to the world boss.
    static constexpr int kText[] = {963, 863, 862, 974, 534, 922, 924, 537, 1019, 911};
    // The table is indexed by mode, so moving the last mode without adjusting the texts stops the
    // build instead of reading past the end.
    static_assert(std::size(kText) == GameMode::World_Boss + 1);
    if (mode < GameMode::Hunting_Ground || mode > GameMode::World_Boss) return "";
    std::string name = Language(kText[mode]);
    // The treasure guardian has a single stage and never shows it.
    if (with_stage && mode != GameMode::Treasure_Guardian) name += " " + std::to_string(stage);
    return name;
}

std::string DataBaseScript::Get_String_Text_Sec() const { return Language(250); }
std::string DataBaseScript::Get_String_Coldtime() const { return Language(144); }
std::string DataBaseScript::Get_String_Tap_On() const { return "BTN_ON"; }
std::string DataBaseScript::Get_String_Tap_Off() const { return "BTN_OFF"; }
