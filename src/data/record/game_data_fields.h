// The members of the save record, in the order they are stored. This list is the only place
// a member is named: it declares the fields, and drives the JSON writer and reader, equality,
// the member-name dump and the checks made after every load.
//
// Each entry: F(kind, name, length, value, check)
//   kind    Text, Int, Long, Float, Double, Bool, IntArray, BoolArray, FloatArray
//   length  the constructed length of an array (0 for a scalar)
//   value   the constructor's value of a scalar (arrays start filled with 0 / false)
//   check   Keep; Worn (an equipped key that is never 0); NonNegative (a count or currency)
#pragma once

// The ten members of each armour kind, suffix X.
#define EH_ARMOUR_KIND_FIELDS(F, X)                   \
    F(Int, Equiped_##X, 0, 1, Worn)                   \
    F(IntArray, Have_##X, 100, 0, NonNegative)        \
    F(BoolArray, Bool_##X, 100, 0, Keep)              \
    F(IntArray, Upgrade_##X, 100, 0, Keep)            \
    F(IntArray, Advance_##X, 100, 0, Keep)            \
    F(BoolArray, Locked_##X, 100, 0, Keep)            \
    F(IntArray, Ele_1_##X, 100, 0, Keep)              \
    F(IntArray, Ele_2_##X, 100, 0, Keep)              \
    F(IntArray, Ele_1_##X##_Rare, 100, 0, Keep)       \
    F(IntArray, Ele_2_##X##_Rare, 100, 0, Keep)

// Each use passes its own macro as F. With the struct's macro, F(Int, gem, 0, 0, NonNegative)
// declares an int32_t gem starting at 0; with the table's macro it yields the FieldInfo of gem.
// EH_ARMOUR_KIND_FIELDS adds ten members for each of seven suffixes. Reordering entries changes
// the written layout but not what can be read back, since reading goes by name; renaming one makes
// its stored value an unknown member, which is dropped. Raising a length lets CheckRecord extend
// older arrays. Notes inside the list must be block comments, because a // comment would swallow
// the continued lines after it.
#define EH_GAME_DATA_FIELDS(F)                                 \
    /* hero and identity */                                    \
    F(Text, UserID, 0, 0, Keep)                                \
    F(Text, UserName, 0, 0, Keep)                              \
    F(Int, playerLevel, 0, 0, Keep)                            \
    F(Float, playerExp, 0, 0, Keep)                            \
    F(BoolArray, Bool_Level, 1000, 0, Keep)                    \
    /* swords */                                               \
    F(Int, Equiped_Sword, 0, 1, Worn)                          \
    F(IntArray, Have_Sword, 100, 0, NonNegative)               \
    F(BoolArray, Bool_Sword, 100, 0, Keep)                     \
    F(IntArray, Upgrade_Sword, 100, 0, Keep)                   \
    F(IntArray, Advance_Sword, 100, 0, Keep)                   \
    F(IntArray, Elemental_1_Sword, 100, 0, Keep)               \
    F(IntArray, Elemental_2_Sword, 100, 0, Keep)               \
    F(IntArray, Elemental_3_Sword, 100, 0, Keep)               \
    F(IntArray, Elemental_1_Sword_Rare, 100, 0, Keep)          \
    F(IntArray, Elemental_2_Sword_Rare, 100, 0, Keep)          \
    F(IntArray, Elemental_3_Sword_Rare, 100, 0, Keep)          \
    F(BoolArray, Locked_Sword, 100, 0, Keep)                   \
    /* armour kinds, charms, necklace */                       \
    EH_ARMOUR_KIND_FIELDS(F, Sd)                               \
    EH_ARMOUR_KIND_FIELDS(F, Helmet)                           \
    EH_ARMOUR_KIND_FIELDS(F, Armor)                            \
    EH_ARMOUR_KIND_FIELDS(F, Ring)                             \
    EH_ARMOUR_KIND_FIELDS(F, Belt)                             \
    EH_ARMOUR_KIND_FIELDS(F, Shoes)                            \
    F(BoolArray, Bool_Charm, 1000, 0, Keep)                    \
    F(BoolArray, Equiped_Charm, 1000, 0, Keep)                 \
    EH_ARMOUR_KIND_FIELDS(F, Necklace)                         \
    /* skins, artifacts, Tb, souls, pets, wings */             \
    F(Int, Equiped_Skin, 0, 1, Worn)                           \
    F(BoolArray, Bool_Skin, 500, 0, Keep)                      \
    F(IntArray, Materials_Skin, 500, 0, NonNegative)           \
    F(BoolArray, Eq_11_Artipact_Bool, 500, 0, Keep)            \
    F(IntArray, Eq_11_Artipact_Plus, 500, 0, Keep)             \
    F(IntArray, Eq_11_Artipact_Have, 500, 0, NonNegative)      \
    F(Int, Equiped_12_Tb, 0, 0, Keep)                          \
    F(BoolArray, Eq_12_Tb_Bool, 100, 0, Keep)                  \
    F(IntArray, Eq_12_Tb_Plus, 100, 0, Keep)                   \
    F(IntArray, Eq_12_Tb_Lv, 100, 0, Keep)                     \
    F(BoolArray, Eq_12_Tb_Book, 100, 0, Keep)                  \
    F(IntArray, Eq_12_Tb_Have, 100, 0, NonNegative)            \
    F(Int, TB_DRAW_LV, 0, 0, Keep)                             \
    F(Int, TB_DRAW_EXP, 0, 0, Keep)                            \
    F(Int, Equiped_13_Soul, 0, 0, Keep)                        \
    F(BoolArray, Eq_13_Soul_Bool, 100, 0, Keep)                \
    F(Int, Equiped_14_Pet, 0, 0, Keep)                         \
    F(BoolArray, Eq_14_Pet_Bool, 200, 0, Keep)                 \
    F(IntArray, Eq_14_Pet_Plus, 200, 0, Keep)                  \
    F(IntArray, Eq_14_Pet_Have, 200, 0, NonNegative)           \
    F(Int, Equiped_15_Wing, 0, 0, Keep)                        \
    F(BoolArray, Bool_15_Wing, 200, 0, Keep)                   \
    /* skills, field position, potions, tickets */             \
    F(IntArray, Skill_Rare, 6, 0, Keep)                        \
    F(BoolArray, Skill_Jewel_1, 6, 0, Keep)                    \
    F(BoolArray, Skill_Jewel_2, 6, 0, Keep)                    \
    F(BoolArray, Skill_Jewel_3, 6, 0, Keep)                    \
    F(BoolArray, Skill_Jewel_4, 6, 0, Keep)                    \
    F(BoolArray, Skill_Jewel_5, 6, 0, Keep)                    \
    F(IntArray, Skill_Lv_Stone, 5, 0, NonNegative)             \
    F(IntArray, Skill_Lv, 5, 0, Keep)                          \
    F(IntArray, Skill_Advance, 5, 0, Keep)                     \
    F(IntArray, Skill_Revolution, 5, 0, Keep)                  \
    F(Int, Now_Lobby_Chapter, 0, 1, Keep)                      \
    F(Int, Now_Lobby_Stage, 0, 1, Keep)                        \
    F(IntArray, Potion_Have, 20, 0, NonNegative)               \
    F(IntArray, Potion_Rare, 5, 0, Keep)                       \
    F(IntArray, Potion_Lv, 5, 0, Keep)                         \
    F(BoolArray, Potion_Jewel_0, 6, 0, Keep)                   \
    F(BoolArray, Potion_Jewel_1, 6, 0, Keep)                   \
    F(BoolArray, Potion_Jewel_2, 6, 0, Keep)                   \
    F(BoolArray, Potion_Jewel_3, 6, 0, Keep)                   \
    F(IntArray, Now_Ticket, 20, 0, NonNegative)                \
    F(FloatArray, Ticket_Time, 20, 0, Keep)                    \
    F(IntArray, Now_Use_Ticket_Daily, 20, 0, Keep)             \
    F(IntArray, Now_Buyed_Ticket_Daily, 20, 0, Keep)           \
    F(BoolArray, Tutorial_Ingame, 101, 0, Keep)                \
    F(Bool, Tutorial_Input, 0, 0, Keep)                        \
    F(Bool, Tutorial_End, 0, 0, Keep)                          \
    F(Bool, Tutorial_Draw_Wp, 0, 0, Keep)                      \
    F(Bool, Tutorial_Draw_Skin, 0, 0, Keep)                    \
    F(Bool, First_Upgrade_Wp, 0, 0, Keep)                      \
    F(Bool, FIRST_CRAFT_WP, 0, 0, Keep)                        \
    F(Bool, First_Get_Day7, 0, 0, Keep)                        \
    /* currencies and counts */                                \
    F(Int, SP, 0, 0, NonNegative)                              \
    F(Double, gold, 0, 0, NonNegative)                         \
    F(Int, gem, 0, 0, NonNegative)                             \
    F(Int, ruby, 0, 0, NonNegative)                            \
    F(Int, bcoin, 0, 0, NonNegative)                           \
    F(Int, black_gem, 0, 0, NonNegative)                       \
    F(IntArray, Material_Have, 500, 0, NonNegative)            \
    F(IntArray, KILL_MON, 500, 0, Keep)                        \
    /* draw machine and lifetime statistics */                 \
    F(IntArray, Draw_Eq_Lv, 50, 0, Keep)                       \
    F(IntArray, Draw_Eq_Exp, 50, 0, Keep)                      \
    F(BoolArray, Draw_Eq_t1_Lv_Bool, 50, 0, Keep)              \
    F(BoolArray, Draw_Eq_t2_Lv_Bool, 50, 0, Keep)              \
    F(BoolArray, Draw_Eq_tb_Lv_Bool, 50, 0, Keep)              \
    F(Double, Infor_PlayTime, 0, 0, Keep)                      \
    F(Double, Infor_Kill_Monster, 0, 0, Keep)                  \
    F(Double, Infor_Upgrade_Ability, 0, 0, Keep)               \
    F(Double, Infor_Upgrade_Equipment, 0, 0, Keep)             \
    F(Double, Infor_Draw, 0, 0, Keep)                          \
    F(Double, Infor_Craft_Eq, 0, 0, Keep)                      \
    F(Double, Infor_Craft_Material, 0, 0, Keep)                \
    F(Double, Infor_Craft_Skin, 0, 0, Keep)                    \
    F(Double, Infor_Merge_Equipment, 0, 0, Keep)               \
    F(Double, Infor_ViewVideo, 0, 0, Keep)                     \
    F(Double, Infor_Clear_Number, 0, 0, Keep)                  \
    F(Double, Infor_Get_Eq_all, 0, 0, Keep)                    \
    F(Double, Infor_Get_Tb_all, 0, 0, Keep)                    \
    /* abilities and progress */                               \
    F(IntArray, LV_Ability, 100, 0, Keep)                      \
    F(IntArray, Ability_1_Lv, 50, 0, Keep)                     \
    F(IntArray, Ability_2_Lv, 50, 0, Keep)                     \
    F(IntArray, Upgrade_Lv, 50, 0, Keep)                       \
    F(IntArray, Max_Dungeon_Clear, 50, 0, Keep)                \
    F(IntArray, Max_Stage_in_Chapter_Clear, 101, 0, Keep)      \
    F(BoolArray, Bool_RedOn_Dungeon, 50, 0, Keep)              \
    /* clock, check-in and mine */                             \
    F(FloatArray, LastTime_Buff, 20, 0, Keep)                  \
    F(Int, Season, 0, 0, Keep)                                 \
    F(Int, Now_Day, 0, 0, Keep)                                \
    F(BoolArray, Get_Reward_7_Day, 7, 0, Keep)                 \
    F(Long, Saved_7_Day_Time_long, 0, 0, Keep)                 \
    F(Long, Saved_Time_Offline, 0, 0, Keep)                    \
    F(Bool, Offline_Working, 0, 0, Keep)                       \
    F(Long, Saved_Time_Clock_Check, 0, 0, Keep)                \
    /* quests, daily state and shop offers */                  \
    F(BoolArray, Quest_Event, 50, 0, Keep)                     \
    F(IntArray, Quest_Event_Numb, 50, 0, Keep)                 \
    F(IntArray, Quest_Daily_Value, 20, 0, Keep)                \
    F(BoolArray, Quest_Daily_End, 20, 0, Keep)                 \
    F(BoolArray, Daily_Item_End, 20, 0, Keep)                  \
    F(Int, Daily_Video_View, 0, 0, Keep)                       \
    F(BoolArray, Daily_Video_Reward_End, 20, 0, Keep)          \
    F(BoolArray, Quest_Gift, 50, 0, Keep)                      \
    F(BoolArray, Quest_LV_Quest_End_Level, 101, 0, Keep)       \
    F(IntArray, QuestLv_Normal, 20, 0, Keep)                   \
    F(IntArray, QuestLv_Sumon, 30, 0, Keep)                    \
    F(IntArray, Daily_Shop_Item_Index, 10, 0, Keep)            \
    F(IntArray, Daily_Shop_Item_Numb, 10, 0, Keep)             \
    F(BoolArray, Daily_Shop_Item_Geted, 10, 0, Keep)           \
    F(BoolArray, Daily_Get_End, 50, 0, Keep)                   \
    F(BoolArray, GOALPACK_END, 5, 0, Keep)                     \
    /* gates, random table, collections and later kinds */     \
    F(Float, Delay_Stream_7Day, 0, 0, Keep)                    \
    F(Float, Delay_Stream_Mine, 0, 0, Keep)                    \
    F(Bool, First_7Day, 0, 0, Keep)                            \
    F(Bool, First_Mine, 0, 0, Keep)                            \
    F(Float, Delay_Stream_Cloud, 0, 0, Keep)                   \
    F(Int, Cloud_Load_Today, 0, 0, NonNegative)                \
    F(Int, Cloud_Load_Total_Numb, 0, 0, NonNegative)           \
    F(Int, DAY7_GET_NUM, 0, 0, Keep)                           \
    F(FloatArray, Random_Numb, 100, 0, Keep)                   \
    F(Int, Random_Numb_Num, 0, 0, Keep)                        \
    F(Bool, Logined_Once, 0, 0, Keep)                          \
    F(BoolArray, MONSTER_COLLECTION, 500, 0, Keep)             \
    F(IntArray, MONSTER_COLLECTION_LV, 500, 0, Keep)           \
    F(BoolArray, EQ_COLLECTION, 200, 0, Keep)                  \
    F(BoolArray, EQ2_COLLECTION, 200, 0, Keep)                 \
    F(BoolArray, MATERIAL_COLLECTION, 500, 0, Keep)            \
    F(IntArray, MATERIAL_COLLECTION_LV, 500, 0, Keep)          \
    F(BoolArray, Magic_Shop_Bool, 100, 0, Keep)                \
    F(BoolArray, Fast_Quest, 100, 0, Keep)                     \
    F(Int, Fast_Quest_Now_index, 0, 0, Keep)                   \
    F(IntArray, Fast_Quest_Now_Value, 100, 0, Keep)            \
    F(BoolArray, RedOn_Equipment, 50, 0, Keep)                 \
    F(BoolArray, Bool_Advanturer, 101, 0, Keep)                \
    F(Int, Now_Advanturer, 0, 0, Keep)                         \
    F(IntArray, Max_Stage_in_Chapter_Clear_New, 1000, 0, Keep) \
    F(Bool, Data_Update_20220323, 0, 0, Keep)                  \
    F(Int, Equiped_17_SwordSoul, 0, 0, Keep)                   \
    F(BoolArray, Bool_17_SwordSoul, 200, 0, Keep)              \
    F(IntArray, Eq_17_SwordSoul_Lv, 200, 0, Keep)              \
    F(Int, Equiped_18, 0, 0, Keep)                             \
    F(BoolArray, Eq_18_Bool, 200, 0, Keep)                     \
    F(IntArray, Eq_18_Lv, 200, 0, Keep)                        \
    F(Int, Equiped_19, 0, 0, Keep)                             \
    F(BoolArray, Eq_19_Bool, 200, 0, Keep)                     \
    F(IntArray, Eq_19_Lv, 200, 0, Keep)                        \
    F(Int, Equiped_20, 0, 0, Keep)                             \
    F(BoolArray, Eq_20_Bool, 200, 0, Keep)                     \
    F(IntArray, Eq_20_Lv, 200, 0, Keep)                        \
    F(IntArray, Eq_Skin_Lv, 500, 0, Keep)
