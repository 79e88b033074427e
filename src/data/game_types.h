// The game's shared kinds, indexes and payloads: what every subsystem passes around as a plain
// number (an equipment kind, a bonus index, a condition, a currency, a mode, a material with a
// fixed role) has its name here.
//
// Each is an enumeration with a 32-bit underlying type and the stored values, so the record,
// the tables and the named messages keep their numbers unchanged. The enumerations are
// unscoped, each inside a namespace of its own: `EqType::Ring` reads like a scoped name, and
// still converts to the int that the rules take and that indexes the record's arrays.
//   DataBaseScript::Get_Max_Eq_Index_By_Type(EqType::Ring)
//   Get_All_Eq_Sp_by_Index(SpIndex::Cri_Per)
//   d.Material_Have[Material::Passive_Point]
#pragma once
#include <cstdint>
#include <initializer_list>

// ---------------------------------------------------------------- equipment

namespace eq_type {
// The equipment kind. An item is a kind plus a key 1..N within it; key 0 is no item.
enum EqType : int32_t {
    None = 0,
    Sword = 1,
    Shield = 2,
    Helmet = 3,
    Armor = 4,
    Ring = 5,
    Belt = 6,
    Shoes = 7,
    Charm = 8,
    Necklace = 9,
    Skin = 10,
    Artifact = 11,
    Tb = 12,
    Soul = 13,
    Pet = 14,
    Wing = 15,
    Adventurer = 16,
    SwordSoul = 17,
    Rune = 18,
};
inline constexpr int32_t kFirst = Sword;
inline constexpr int32_t kLast = Rune;
}  // namespace eq_type
using eq_type::EqType;

constexpr bool Is_EqType(int kind) { return kind >= eq_type::kFirst && kind <= eq_type::kLast; }

// A set of equipment kinds: the kinds a rule serves.
class EqKinds {
public:
    constexpr EqKinds() = default;
    constexpr EqKinds(std::initializer_list<int> kinds) {
        for (int k : kinds) bits_ |= Bit(k);
    }
    // Every kind first..last.
    static constexpr EqKinds Range(int first, int last) {
        EqKinds s{};
        for (int k = first; k <= last; ++k) s.bits_ |= Bit(k);
        return s;
    }
    constexpr EqKinds operator|(EqKinds other) const {
        EqKinds s = *this;
        s.bits_ |= other.bits_;
        return s;
    }
    constexpr bool has(int kind) const { return (bits_ & Bit(kind)) != 0; }

private:
    static constexpr uint32_t Bit(int kind) { return Is_EqType(kind) ? uint32_t{1} << kind : 0; }
    uint32_t bits_ = 0;
};

// The eight kinds that are always worn: their worn key is never 0.
inline constexpr EqKinds kWornKinds{EqType::Sword, EqType::Shield, EqType::Helmet, EqType::Armor,
                                    EqType::Ring,  EqType::Belt,   EqType::Shoes,  EqType::Necklace};
// The six armour kinds besides the shield, in the order their bonuses add: their option slots
// hold bonus indexes and their passives grant health.
inline constexpr int32_t kArmourKinds[] = {EqType::Helmet, EqType::Armor, EqType::Ring,
                                                 EqType::Belt,   EqType::Shoes, EqType::Necklace};

// ---------------------------------------------------------------- bonuses, conditions, buffs

namespace sp_index {
// The bonus index shared by special options, collection bonuses and the stat totals. The
// names follow the collection-bonus rules (`GetData_TotalCL_Added_Dam` is index 1).
enum SpIndex : int32_t {
    None = 0,
    Dam = 1,
    Dam_Per = 2,
    Def = 3,
    Def_Per = 4,
    Hp = 5,
    Hp_Per = 6,
    Miss = 7,
    Hit_Success = 8,
    Reduction = 9,
    Get_Gold = 10,
    Get_Item = 11,
    Potion_Ability = 12,
    Weight = 13,
    Magic_Regist = 14,
    Magic_Hit_Success = 15,
    Skill_Coldtime_Down = 16,
    Attack_Speed = 17,
    Cri_Per = 18,
    Cri_Dam = 19,
    Double_Per = 20,
    Str = 21,
    Dex = 22,
    Int = 23,
    Vit = 24,
    Exp = 25,
    Natural_Heal = 26,
};
inline constexpr int32_t kCount = 27;
// The length of the arrays that collections return by bonus index.
inline constexpr int32_t kArrayLength = 30;
}  // namespace sp_index
using sp_index::SpIndex;

namespace condition_index {
// A status condition of the hero or a monster.
enum ConditionIndex : int32_t {
    Stun = 0,
    Fire = 1,
    Slow = 2,
    Electric = 3,
    Green_Poison = 4,
    Weaken = 5,
    Blood = 6,
    Heal_Down = 7,
    Defence_Down = 8,
    Miss_Down = 9,
};
inline constexpr int32_t kCount = 10;
}  // namespace condition_index
using condition_index::ConditionIndex;

namespace buff_index {
// A buff carried by "Buff_Hit" and "Set_Buff_Time". The hero keeps kSlots buff slots;
// 0 and 12..19 carry no effect.
enum BuffIndex : int32_t {
    None = 0,
    Damage = 1,          // damage x 1.3
    Attack_Speed = 2,    // attack speed x 1.3
    Move_Speed = 3,      // move speed x 1.2
    Defence = 4,         // defence x 1.5
    Critical = 5,        // critical chance + 20
    Double_Shot = 6,     // double-shot chance + 50
    Hit = 7,             // hit value + 20
    Miss = 8,            // miss chance + 10
    Immune = 9,          // running conditions end, no new one starts
    Heal_Percent = 10,   // heals that percent of max HP at once
    Heal_Amount = 11,    // heals that amount at once
};
inline constexpr int32_t kSlots = 20;
}  // namespace buff_index
using buff_index::BuffIndex;

// ---------------------------------------------------------------- the hero's kit

namespace potion_index {
enum PotionIndex : int32_t { Red = 0, Immune = 1, Green = 2, Purple = 3 };
inline constexpr int32_t kCount = 4;
}  // namespace potion_index
using potion_index::PotionIndex;

namespace skill_index {
// Slot 0 is the roll; 1..3 the active skills.
enum SkillIndex : int32_t { Roll = 0, Skill_1 = 1, Skill_2 = 2, Skill_3 = 3 };
inline constexpr int32_t kCount = 4;
}  // namespace skill_index
using skill_index::SkillIndex;

namespace ability_row {
// A row of the hero's upgrade list and its index into the record's `LV_Ability`. The names
// follow the value rules of each row (`GetData_Ability_Added_Dam_Gold` reads row 11).
enum AbilityRow : int32_t {
    // The five stats, bought with stat points.
    Str = 1,
    Dex = 2,
    Int = 3,
    Vit = 4,
    Str_2 = 5,
    // Bought with gold.
    Cri_Per_Gold = 10,
    Dam_Gold = 11,
    Hp_Gold = 12,
    Cri_Dam_Gold = 13,
    Def_Gold = 14,
    // Stat points bought with gold, gems, rubies and black gems.
    Sp_Gold = 15,
    Sp_Gem = 16,
    Sp_Ruby = 17,
    Sp_Black_Gem = 18,
    // Bought with rubies.
    Dam_Ruby = 21,
    Double_Per_Ruby = 22,
    Cri_Per_Ruby = 23,
    Cri_Dam_Ruby = 24,
    // The passive upgrades, paid with material 63.
    Weight = 26,
    Natural_Heal = 27,
    Skill_Charge = 28,
    Hp_Passive = 29,
    // Bought with B-coins.
    Dam_BCoin = 31,
    HitSuccess_BCoin = 32,
    M_HitSuccess_BCoin = 33,
    Regist_BCoin = 34,
    // Further rows 35..38.
    Row_35 = 35,
    Row_36 = 36,
    Row_37 = 37,
    Row_38 = 38,
};
inline constexpr int32_t kLast = Row_38;
}  // namespace ability_row
using ability_row::AbilityRow;

// ---------------------------------------------------------------- currencies and materials

namespace buy_type {
// The currency of a price or the kind of a reward.
enum BuyType : int32_t {
    Material_Icon = 0,  // a material, for icons only
    Gold = 1,
    Gem = 2,
    Ruby = 3,
    BCoin = 4,
    Black_Gem = 5,
    Green_Gem = 6,
    Egg = 7,
    Soul = 8,           // monster souls
    Material = 9,       // a material by index
    Skin_Material = 10, // a skin material by skin key
    Stat_Point = 11,    // ++++ stat points, which the purse holds beside the currencies
    Magic_Coin = 81,    // the magic shop's currency, material 81
    Potion = 100,       // a potion by `PotionIndex`, for icons only
};
}  // namespace buy_type
using buy_type::BuyType;

namespace material {
// Materials with fixed roles (index into the record's `Material_Have`).
enum Material : int32_t {
    Stone = 20,
    Lens = 37,
    S_Coin = 39,           // exchange token
    P_Coin = 40,           // exchange token
    Skill_Stone = 62,      // skill-upgrade stones
    Passive_Point = 63,    // unspent passive-skill points, the currency of ability rows 26..29
    Craft_Base = 70,       // 70 + rarity (71..76): the second material of crafts and rune upgrades
    Magic_Coin = 81,       // the magic shop's currency
    Draw_Box_Weapon = 91,  // the draw box of `DrawType::Weapon`; 92 and 93 follow
    Draw_Box_Armour = 92,
    Draw_Box_Accessory = 93,
};
// The craft material of a rarity 1..6.
constexpr int32_t Craft_Material(int32_t rarity) { return Craft_Base + rarity; }
}  // namespace material
using material::Material;

// ---------------------------------------------------------------- draws and modes

namespace draw_type {
// The draw machine's kind; Tb stands for the Tb draw wherever a draw kind is passed to a text
// or to the multi-card result screen.
enum DrawType : int32_t {
    Weapon = 0,     // swords
    Armour = 1,     // shield, helmet, armor, belt or shoes
    Accessory = 2,  // ring or necklace
    Tb = 12,
};
}  // namespace draw_type
using draw_type::DrawType;

namespace game_mode {
// The play mode, written to the preference "GAME_MODE" (1..8) and the index of the per-mode
// records and tickets.
enum GameMode : int32_t {
    Hunting_Ground = 0,
    Cinder_Depths = 1,
    Ashen_Keep = 2,
    Gold_Vault = 3,
    Crystal_Caverns = 4,
    Treasure_Guardian = 5,  // one stage, scored by damage
    Relic_Tower = 6,        // artifact floors
    Endless_Spire = 7,      // floors with a next-floor button
    Adventurer_Trial = 8,   // adventurer grades
    World_Boss = 9,         // named only
};
inline constexpr int32_t kFirstDungeon = Cinder_Depths;
inline constexpr int32_t kLastDungeon = Adventurer_Trial;
}  // namespace game_mode
using game_mode::GameMode;

namespace drop_chance_class {
// The class of a drop percentage shown on stage cards, with its word and colour.
enum DropChanceClass : int32_t { None = 0, Very_Low = 1, Low = 2, Normal = 3, High = 4, Very_High = 5 };
}  // namespace drop_chance_class
using drop_chance_class::DropChanceClass;

// ---------------------------------------------------------------- settings, timers and screens

namespace language_index {
// The chosen language kept in the preference "Language"; it selects the text column and font.
enum LanguageIndex : int32_t {
    English = 0,
    Korean = 1,
    Japanese = 2,
    Chinese_Simplified = 3,
    Chinese_Traditional = 4,
    French = 5,
    Spanish = 6,
    German = 7,
    Portuguese = 8,
    Russian = 9,
};
inline constexpr int32_t kCount = 10;
}  // namespace language_index
using language_index::LanguageIndex;

namespace buff_slot {
// One of the twenty countdowns kept in the record's `LastTime_Buff`.
enum BuffSlot : int32_t {
    Potion_Refill = 6,  // the potion shop's free refill, 600 s
    Ticket_1 = 7,
    Ticket_2 = 8,
    Free_Shop_1 = 15,   // the four free-shop rewards: 600, 1800, 3600, 7200 s
    Free_Shop_2 = 16,
    Free_Shop_3 = 17,
    Free_Shop_4 = 18,
};
inline constexpr int32_t kCount = 20;
}  // namespace buff_slot
using buff_slot::BuffSlot;

namespace reward_ad_type {
// The reward of a free reward button.
enum RewardAdType : int32_t {
    Daily_Item = 1,
    Draw_Weapon = 2,     // the free 11-item draw of each `DrawType`
    Draw_Armour = 3,
    Draw_Accessory = 4,
    Lobby_Video = 5,     // counted only
    Potion_Refill = 6,
    Mine_Triple = 7,     // the gold mine's triple collection
    Free_Shop_1 = 15,    // the free-shop slots, numbered as their countdowns
    Free_Shop_2 = 16,
    Free_Shop_3 = 17,
    Free_Shop_4 = 18,
};
}  // namespace reward_ad_type
using reward_ad_type::RewardAdType;

namespace leaderboard_slot {
// The leaderboard a score goes to (an index of the game services' board id list).
enum LeaderboardSlot : int32_t {
    Power = 0,          // the hero's combat power, cut to a whole number and capped
    Best_Chapter = 1,   // the best chapter reached in the hunting ground
    Mode_1 = 2,         // the stage just cleared in game modes 1..4, 6 and 7
    Mode_2 = 3,
    Mode_3 = 4,
    Mode_4 = 5,
    Mode_5_Damage = 6,  // the total damage of a finished mode-5 run
    Mode_6 = 7,
    Mode_7 = 8,
    Tb_Max = 9,         // the highest Tb owned
    Level = 10,
    Adventurer = 11,    // the adventurer's progress
    Mode_8 = 12,        // the stage just cleared in game mode 8, a board of its own
};
inline constexpr int32_t kCount = 13;
}  // namespace leaderboard_slot
using leaderboard_slot::LeaderboardSlot;

namespace achievement_slot {
// The achievement unlocked at player level 10, 20, 30, 40, 50 (slot = level / 10 - 1).
enum AchievementSlot : int32_t { Level_10 = 0, Level_20 = 1, Level_30 = 2, Level_40 = 3, Level_50 = 4 };
inline constexpr int32_t kCount = 5;
}  // namespace achievement_slot
using achievement_slot::AchievementSlot;

namespace system_message_style {
// The style of a toast.
enum SystemMessageStyle : int32_t { Notice = 1, Error = 2, Done = 3, Warning = 10 };
}  // namespace system_message_style
using system_message_style::SystemMessageStyle;

namespace state_ui {
// The lobby's open bottom panel (the lobby controller's `State_UI`).
enum State_UI : int32_t {
    None = 0,  // the hunting-ground field view
    Upgrade = 1,
    Equipment = 2,
    Dungeon = 3,
    Quest = 4,
    Shop = 5,
    Option = 6,
    Collection = 7,
    Hunting_Ground = 8,
    Artifact = 9,
    Event = 10,
    Infor = 11,
    Bag = 12,
    Hero = 13,
    Potion = 14,
    Craft = 15,
};
}  // namespace state_ui
using state_ui::State_UI;

namespace state_ui_lobby {
// The lobby's full-screen overlay (the lobby controller's `State_UI_LOBBY`).
enum State_UI_LOBBY : int32_t { None = 0, Restart = 1, Cloud = 2, Next_Stage = 3, Exit = 4, Review = 5 };
}  // namespace state_ui_lobby
using state_ui_lobby::State_UI_LOBBY;

// ---------------------------------------------------------------- battle payloads

namespace damage_kind {
// The style of the floating number a hit shows on a monster.
enum DamageKind : int32_t {
    Normal = 0,
    Critical = 1,
    Magic = 2,
    Magic_Critical = 3,
    // Every other value shows the passive style; the senders use these.
    Half_Shot = 4,       // the second shot of a double shot
    Sword_Circle = 10,   // elemental sword circles and elf drones
};
}  // namespace damage_kind
using damage_kind::DamageKind;

// "Set_Damage", "Hit" and "Damaged": three 32-bit ints in this order.
struct DamagePacket {
    int32_t damage = 0;  // before the target's defence; a healing potion's heal amount
    int32_t kind = DamageKind::Normal;
    int32_t hit = 0;     // the attacker's accuracy; 1000 is never missed nor blocked by a monster
};
// "Condition_Hit": {`ConditionIndex` as a float, seconds}.
struct ConditionPacket {
    float condition = 0;
    float seconds = 0;
};
// "Buff_Hit" and "Set_Buff_Time": {`BuffIndex` as a float, seconds or amount}.
struct BuffPacket {
    float buff = 0;
    float value = 0;
};
// "Knockback_Hit" and "Get_KnockBack": the world point pushed away from, and the push.
struct KnockbackPacket {
    float x = 0, y = 0, z = 0;
    float power = 0;
};
static_assert(sizeof(DamagePacket) == 3 * sizeof(int32_t));
static_assert(sizeof(ConditionPacket) == 2 * sizeof(float));
static_assert(sizeof(BuffPacket) == 2 * sizeof(float));
static_assert(sizeof(KnockbackPacket) == 4 * sizeof(float));
