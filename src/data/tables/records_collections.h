// Rows of the collections.
#pragma once
#include "data/tables/record_columns.h"

// The order here must match the file, because parse_record fills columns by position and the
// header line is never compared with these names. The key is field 0, so S_SCO_MON_INDEX comes
// from field 4. Swapping two int columns would still load, with their values exchanged.
#define EH_REFMONCOLLECT_COLUMNS(C)                                                                \
    C(text, S_SCO_NAME_STRING) C(int, S_SCO_NAME_INT) C(int, S_SCO_RARE) C(int, S_SCO_MON_INDEX) \
    C(int, S_SCO_MON_NUM) C(int, S_SCO_MAT_INDEX) C(int, S_SCO_MAT_NUM) C(int, S_SCO_SP_INDEX)     \
    C(int, S_SCO_SP_VALUE) C(text, S_SCO_ETC)
struct RefMonCollect { EH_TABLE_RECORD(RefMonCollect, EH_REFMONCOLLECT_COLUMNS) };

// Both equipment collections share one layout.
#define EH_REFEQCOLLECT_COLUMNS(C)                                                                 \
    C(text, S_SCO_NAME_STRING) C(int, S_SCO_NAME_INT) C(int, S_SCO_RARE) C(int, S_SCO_EQ1_INDEX) \
    C(int, S_SCO_EQ1_NUM) C(int, S_SCO_EQ2_INDEX) C(int, S_SCO_EQ2_NUM) C(int, S_SCO_EQ3_INDEX)    \
    C(int, S_SCO_EQ3_NUM) C(int, S_SCO_EQ4_INDEX) C(int, S_SCO_EQ4_NUM) C(int, S_SCO_SP_INDEX)     \
    C(int, S_SCO_SP_VALUE) C(text, S_SCO_ETC)
struct RefEqCollect { EH_TABLE_RECORD(RefEqCollect, EH_REFEQCOLLECT_COLUMNS) };
// A type of its own despite the shared columns, so its rows and member pointers cannot be mixed
// with those of RefEqCollect. Changing the shared list changes what both files must hold.
struct RefEq2Collect { EH_TABLE_RECORD(RefEq2Collect, EH_REFEQCOLLECT_COLUMNS) };

// The five indexes come first and the five numbers after them, not in pairs as in the equipment
// lists: S_SCO_M3_INDEX is field 6 and S_SCO_M3_NUM is field 11.
#define EH_REFMATCOLLECT_COLUMNS(C)                                                              \
    C(text, S_SCO_NAME_STRING) C(int, S_SCO_NAME_INT) C(int, S_SCO_RARE) C(int, S_SCO_M1_INDEX) \
    C(int, S_SCO_M2_INDEX) C(int, S_SCO_M3_INDEX) C(int, S_SCO_M4_INDEX) C(int, S_SCO_M5_INDEX)  \
    C(int, S_SCO_M1_NUM) C(int, S_SCO_M2_NUM) C(int, S_SCO_M3_NUM) C(int, S_SCO_M4_NUM)          \
    C(int, S_SCO_M5_NUM) C(int, S_SCO_SP_INDEX) C(int, S_SCO_SP_VALUE) C(int, S_SCO_MAX_LV)      \
    C(text, S_SCO_ETC)
struct RefMatCollect { EH_TABLE_RECORD(RefMatCollect, EH_REFMATCOLLECT_COLUMNS) };

// Kept for a skin collection; no table fills it.
#define EH_REFSKINCOLLECT_COLUMNS(C)                                                                   \
    C(text, S_SCO_NAME_STRING) C(int, S_SCO_NAME_INT) C(int, S_SCO_S1) C(int, S_SCO_S2) C(int, S_SCO_S3) \
    C(int, S_SCO_S4) C(int, S_SCO_S5) C(int, S_SCO_S6) C(int, S_SCO_SUPPOT_BOX_INDEX)                   \
    C(int, S_SCO_SP_INDEX) C(int, S_SCO_SP_VALUE) C(text, S_SCO_ETC)
// The row type of DataTableManager::refSkinCollect, so a row needs 13 fields: the key and 12
// columns.
struct RefSkinCollect { EH_TABLE_RECORD(RefSkinCollect, EH_REFSKINCOLLECT_COLUMNS) };
