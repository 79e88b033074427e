// Rows of the hunting-ground chapters and of the dungeon modes' stages.
#pragma once
#include "data/tables/record_columns.h"

// The ten STAGE_M columns are separate fields and not an array, so code that picks one by number
// has to map the number to a field. The two material drops are index and PERSENT pairs; keep each
// pair together when a column is added.
#define EH_REFSTAGE_COLUMNS(C)                                                                     \
    C(text, STRING_NAME) C(int, INT_NAME) C(int, BOSS_LV) C(int, NORMAL_LV) C(int, LV_UP)          \
    C(int, STAGE_M1) C(int, STAGE_M2) C(int, STAGE_M3) C(int, STAGE_M4) C(int, STAGE_M5)           \
    C(int, STAGE_M6) C(int, STAGE_M7) C(int, STAGE_M8) C(int, STAGE_M9) C(int, STAGE_M10)          \
    C(int, MATERIAL_INDEX) C(float, MATERIAL_PERSENT) C(int, MATERIAL_2_INDEX)                     \
    C(float, MATERIAL_2_PERSENT) C(int, Drop_Eq_Type) C(int, KILL_ENEMY) C(int, AntiMagic)
struct RefStage { EH_TABLE_RECORD(RefStage, EH_REFSTAGE_COLUMNS) };

// One layout for every dungeon mode; the per-mode names are aliases of it so rules can take
// any mode's table alike.
#define EH_REFSTAGE_MODE_COLUMNS(C)                                                                \
    C(text, STRING_NAME) C(int, STAGE_LV) C(int, BOSS_INDEX) C(int, STAGE_M1) C(int, STAGE_M2)     \
    C(int, STAGE_M3) C(int, STAGE_M4) C(int, STAGE_M5) C(int, STAGE_BG_INDEX) C(int, GET_EXP)      \
    C(int, GET_GOLD) C(int, GET_RUBY) C(int, GET_BCOIN) C(int, GET_BLACKGEM) C(int, MATERIAL_INDEX) \
    C(float, MATERIAL_PERSENT) C(int, DROP_EQ_1_TYPE) C(int, DROP_EQ_1_INDEX)                      \
    C(float, DROP_EQ_1_PERSENT) C(int, DROP_EQ_2_TYPE) C(int, DROP_EQ_2_INDEX)                     \
    C(float, DROP_EQ_2_PERSENT) C(text, ETC)
// The aliases below name this same type and not new ones, so an overload or template
// specialization per mode would collide, and a rule tells modes apart by the table it is given. A
// column added for one mode appears in all of them. There is no alias for mode 5, and the table
// list has no entry for it.
struct RefStage_Mode { EH_TABLE_RECORD(RefStage_Mode, EH_REFSTAGE_MODE_COLUMNS) };
using RefStage_Mode_1 = RefStage_Mode;
using RefStage_Mode_2 = RefStage_Mode;
using RefStage_Mode_3 = RefStage_Mode;
using RefStage_Mode_4 = RefStage_Mode;
using RefStage_Mode_6 = RefStage_Mode;
using RefStage_Mode_7 = RefStage_Mode;
using RefStage_Mode_8 = RefStage_Mode;
