// Rows of the equipment kinds.
#pragma once
#include "data/tables/record_columns.h"

// WP_RARE is the rarity column that eq_tables::kTables points to for kind 1, so renaming it means
// changing that list too. A row needs 11 fields, the key included.
#define EH_REFWEAPON_COLUMNS(C)                                                             \
    C(text, WP_NAME) C(int, WP_NAME_INT) C(int, WP_RARE) C(int, WP_W_TYPE) C(int, WP_ANI_INDEX) \
    C(int, WP_BULLECT_INDEX) C(int, WP_SLASH_INDEX) C(int, WP_DAMAGE) C(int, WP_DAMAGE_by_Lv)   \
    C(text, WP_ETC)
struct RefWeapon { EH_TABLE_RECORD(RefWeapon, EH_REFWEAPON_COLUMNS) };

// The plain value and its _by_Lv partner are separate integer columns, E_DEF in field 5 and
// E_DEF_by_Lv in field 6. A fraction such as "1.5" in either is refused, which stops the load at
// that row.
#define EH_REF2SHIELD_COLUMNS(C)                                                          \
    C(text, E_NAME_STRING) C(int, E_NAME) C(int, E_RARE) C(int, E_BLOCK) C(int, E_DEF) \
    C(int, E_DEF_by_Lv) C(text, EQ_ETC)
struct Ref2Shield { EH_TABLE_RECORD(Ref2Shield, EH_REF2SHIELD_COLUMNS) };

// Helmet, armor, belt and shoes share one layout.
#define EH_HP_ARMOUR_COLUMNS(C) \
    C(text, E_NAME_STRING) C(int, E_NAME) C(int, E_RARE) C(int, E_HP) C(int, E_HP_by_Lv) C(text, EQ_ETC)
// These four are separate types so that each kind has its own table type and its own entry in
// eq_tables::kTables. A column added to the shared list is required in all four files at once.
struct Ref3Helmet { EH_TABLE_RECORD(Ref3Helmet, EH_HP_ARMOUR_COLUMNS) };
struct Ref4Armor { EH_TABLE_RECORD(Ref4Armor, EH_HP_ARMOUR_COLUMNS) };
struct Ref6Belt { EH_TABLE_RECORD(Ref6Belt, EH_HP_ARMOUR_COLUMNS) };
struct Ref7Shoes { EH_TABLE_RECORD(Ref7Shoes, EH_HP_ARMOUR_COLUMNS) };

// The column types match the armour layout above one for one, so a helmet file named for the ring
// table would load without an error and put E_HP into E_ATTACK_SPEED.
#define EH_REF5RING_COLUMNS(C) \
    C(text, E_NAME_STRING) C(int, E_NAME) C(int, E_RARE) C(int, E_ATTACK_SPEED) C(int, E_HP_by_Lv) C(text, EQ_ETC)
struct Ref5Ring { EH_TABLE_RECORD(Ref5Ring, EH_REF5RING_COLUMNS) };

// Laid out as the ring, but the speed column is spelled E_ATTACKSPEED, so code written for one row
// type does not compile for the other.
#define EH_REF9NECKLACE_COLUMNS(C) \
    C(text, E_NAME_STRING) C(int, E_NAME) C(int, E_RARE) C(int, E_ATTACKSPEED) C(int, E_HP_by_Lv) C(text, EQ_ETC)
struct Ref9Necklace { EH_TABLE_RECORD(Ref9Necklace, EH_REF9NECKLACE_COLUMNS) };

// The last column is an integer, so the carriage return of a CRLF file is trimmed when it is read.
// In the layouts that end in a text column it stays in the text.
#define EH_REF8BOOK_COLUMNS(C)                                                                  \
    C(text, E_NAME_STRING) C(int, E_NAME) C(int, E_RARE) C(int, E_DEF) C(int, E_SP1_INDEX) \
    C(int, E_SP1_VALUE) C(int, E_SP2_INDEX) C(int, E_SP2_VALUE)
struct Ref8Book { EH_TABLE_RECORD(Ref8Book, EH_REF8BOOK_COLUMNS) };

// This kind has no RARE column; S_STAR is what eq_tables::kTables gives as its rarity. The two
// material pairs, index then number, fill fields 5 to 8.
#define EH_REFSKIN_COLUMNS(C)                                                                    \
    C(text, S_NAME_STRING) C(int, S_NAME) C(int, S_STAR) C(int, S_TYPE) C(int, S_CRAFT_MAT1_INDEX) \
    C(int, S_CRAFT_MAT1_NUMB) C(int, S_CRAFT_MAT2_INDEX) C(int, S_CRAFT_MAT2_NUMB)                 \
    C(int, S_CRAFT_GOLD_PRICE) C(int, S_P_Drop_UP) C(int, S_A_Damage_UP) C(text, S_ETC)
struct RefSkin { EH_TABLE_RECORD(RefSkin, EH_REFSKIN_COLUMNS) };

// The ITME_ spelling is part of the column name that appears in error messages and dumps, since
// the name is made from the macro argument.
#define EH_REF11ARTIPACT_COLUMNS(C)                                                           \
    C(text, ITEM_NAME) C(int, ITEM_NAME_INT) C(int, ITEM_RARE) C(int, ITME_SP_1_INDEX)        \
    C(int, ITME_SP_1_VAL) C(int, ITME_SP_2_INDEX) C(int, ITME_SP_2_VAL) C(int, BUY_TYPE) \
    C(int, BUY_PRICE)
struct Ref11Artipact { EH_TABLE_RECORD(Ref11Artipact, EH_REF11ARTIPACT_COLUMNS) };

// An empty cell is not read as zero: each of the seven integer columns needs a number, and a row
// without one is refused.
#define EH_REFTB_COLUMNS(C)                                                                    \
    C(text, ITEM_NAME) C(int, ITEM_NAME_INT) C(int, ITEM_RARE) C(int, ITME_DAM_UP) C(int, ITME_ATK) \
    C(int, ITME_DEF) C(int, ITME_HP) C(int, ITME_HP_UP)
struct RefTB { EH_TABLE_RECORD(RefTB, EH_REFTB_COLUMNS) };

// The artipact layout with ITME_DAM_UP added as field 4, which moves each later column up by one.
// An artipact row has one field too few for this table, but a row of this layout would pass as an
// artipact, with its values shifted and the extra field ignored.
#define EH_REFSWORDSOUL_COLUMNS(C)                                                                 \
    C(text, ITEM_NAME) C(int, ITEM_NAME_INT) C(int, ITEM_RARE) C(int, ITME_DAM_UP)                 \
    C(int, ITME_SP_1_INDEX) C(int, ITME_SP_1_VAL) C(int, ITME_SP_2_INDEX) C(int, ITME_SP_2_VAL) \
    C(int, BUY_TYPE) C(int, BUY_PRICE)
struct RefSwordsoul { EH_TABLE_RECORD(RefSwordsoul, EH_REFSWORDSOUL_COLUMNS) };

// Has a single index and value pair, S_SP1, where the book and the wing have two; code that
// handles several kinds cannot count on a second.
#define EH_REF14PET_COLUMNS(C)                                                                  \
    C(text, S_NAME_STRING) C(int, S_NAME) C(int, S_STAR) C(int, S_DROPUP) C(int, S_ASUP) \
    C(int, S_SP1_INDEX) C(int, S_SP1_VALUE) C(text, S_ETC)
struct Ref14Pet { EH_TABLE_RECORD(Ref14Pet, EH_REF14PET_COLUMNS) };

// Unlike the pet and adventurer rows beside it, this one has a real rarity column, E_RARE, and
// ends in an integer price instead of a note.
#define EH_REF15WING_COLUMNS(C)                                                                   \
    C(text, E_NAME_STRING) C(int, E_NAME) C(int, E_RARE) C(int, E_PASSIVE_DAM_UP) C(int, E_SP1_INDEX) \
    C(int, E_SP1_VALUE) C(int, E_SP2_INDEX) C(int, E_SP2_VALUE) C(int, E_PRICE_TYPE) C(int, E_PRICE)
struct Ref15Wing { EH_TABLE_RECORD(Ref15Wing, EH_REF15WING_COLUMNS) };

#define EH_REF16ADVANTURER_COLUMNS(C)                                                           \
    C(text, S_NAME_STRING) C(int, S_NAME) C(int, S_STAR) C(int, S_DAMUP) C(int, S_HPUP) \
    C(int, S_POTIONUP) C(text, S_ETC)
struct Ref16Advanturer { EH_TABLE_RECORD(Ref16Advanturer, EH_REF16ADVANTURER_COLUMNS) };

// Kind 17, a different row from RefSwordsoul, which is kind 13; the names differ by little more
// than the number and a capital. The times are integers here, so "1.5" in S_COLDTIME is refused.
#define EH_REF17SWORDSOUL_COLUMNS(C)                                                              \
    C(text, S_NAME_STRING) C(int, S_NAME) C(int, S_STAR) C(int, S_DAMUP) C(int, S_BUFF_1)     \
    C(int, S_BUFF_2) C(int, S_BUFF_3) C(int, S_COLDTIME) C(int, S_DURTAION) C(int, S_DURTAION2) \
    C(int, MAT1_INDEX) C(int, MAT1_NUMB) C(int, MAT2_INDEX) C(int, MAT2_NUMB) C(int, NEED_GOLD)   \
    C(text, S_ETC)
struct Ref17SwordSoul { EH_TABLE_RECORD(Ref17SwordSoul, EH_REF17SWORDSOUL_COLUMNS) };

// The material pairs and NEED_GOLD repeat the tail of Ref17SwordSoul, but start at field 6 instead
// of field 11.
#define EH_REF18RUNE_COLUMNS(C)                                                                  \
    C(text, S_NAME_STRING) C(int, S_NAME) C(int, S_STAR) C(int, S_SP_1_INDEX) C(int, S_SP_1_VALUE) \
    C(int, MAT1_INDEX) C(int, MAT1_NUMB) C(int, MAT2_INDEX) C(int, MAT2_NUMB) C(int, NEED_GOLD)    \
    C(text, S_ETC)
struct Ref18Rune { EH_TABLE_RECORD(Ref18Rune, EH_REF18RUNE_COLUMNS) };

// A record class kept for the talent rows; no table fills it.
#define EH_REFTAL_COLUMNS(C)                                                                      \
    C(text, TAL_NAME_STRING) C(int, TAL_NAME) C(int, TAL_INFOR) C(int, TAL_RARE) C(int, TAL_TYPE) \
    C(int, TAL_DAM) C(int, TAL_ANI_TYPE) C(float, TAL_COLDTIME) C(int, TAL_SP_INDEX)               \
    C(float, TAL_SP_VALUE) C(float, TAL_SP_TIME) C(text, TAL_ETC)
// Has float columns, unlike the equipment rows above: TAL_COLDTIME takes "1.5" as well as "2". It
// has no entry in eq_tables::kTables, so no kind number leads to it.
struct RefTAL { EH_TABLE_RECORD(RefTAL, EH_REFTAL_COLUMNS) };
