// Rows of materials, the magic shop and the quick quests.
#pragma once
#include "data/tables/record_columns.h"

// Both closing notes must be present even when empty: a row that stops after ITEM_ETC has 15
// fields where 16 are needed, and is refused. A comma inside ITEM_ETC would push the rest of the
// note into ITEM_ETC2.
#define EH_REFMATERIAL_COLUMNS(C)                                                                  \
    C(text, ITEM_NAME) C(int, ITEM_NAME_INT) C(int, ITEM_RARE) C(int, ITEM_CAN_DRAW)               \
    C(int, ITEM_MAX_GET_NUMB) C(int, ITEM_DROP_PLACE_1) C(int, ITEM_DROP_PLACE_2)                  \
    C(int, ITEM_DROP_PLACE_3) C(int, ITEM_DROP_PLACE_4) C(int, ITEM_CRAFT_INDEX)                   \
    C(int, ITEM_CRAFT_NUMB) C(int, ITEM_CRAFT_GOLD) C(int, ITEM_CRAFT_NEXT_NUMB) C(text, ITEM_ETC) \
    C(text, ITEM_ETC2)
struct RefMaterial { EH_TABLE_RECORD(RefMaterial, EH_REFMATERIAL_COLUMNS) };

// There is no number column after the name as in RefMaterial, so field 2 is already ITEM_BUY_TYPE.
#define EH_REFMAGICSHOP_COLUMNS(C)                                                               \
    C(text, ITEM_NAME) C(int, ITEM_BUY_TYPE) C(int, ITEM_PRICE) C(int, ITEM_TYPE) C(int, ITEM_INDEX) \
    C(int, ITEM_GET_NUMB) C(int, ITEM_LOCK_LV) C(int, ITEM_ONEDAY_BUY) C(text, ITEM_ETC)
struct RefMagicshop { EH_TABLE_RECORD(RefMagicshop, EH_REFMAGICSHOP_COLUMNS) };

// Here Q_NAME is the integer and Q_NAME_STRING the text, whereas ITEM_NAME above is text.
#define EH_REFFASTQUEST_COLUMNS(C)                                                                 \
    C(text, Q_NAME_STRING) C(int, Q_NAME) C(int, Q_QUEST_TYPE_1) C(int, Q_QUEST_TYPE_2)            \
    C(int, Q_QUEST_VALUE) C(int, Q_REWARD_TYPE_1) C(int, Q_REWARD_TYPE_2) C(int, Q_REWARD_VALUE) \
    C(text, Q_ETC)
struct RefFastquest { EH_TABLE_RECORD(RefFastquest, EH_REFFASTQUEST_COLUMNS) };
