// Rows of the special options of weapons and of the other equipment.
#pragma once
#include "data/tables/record_columns.h"

// The macro passed as C is expanded once per (type, column) pair, so the record takes its fields
// from this single list.
#define EH_REFWEAPON_SP_COLUMNS(C)                                                           \
    C(text, S_NAME_STRING) C(text, S_INFOR_STRING) C(int, S_TEXT_NAME) C(int, S_TEXT_NAME_Back) \
    C(int, S_TEXT_INFOR) C(int, S_RARE) C(int, S_TYPE) C(int, S_MAX)
struct RefWeapon_sp { EH_TABLE_RECORD(RefWeapon_sp, EH_REFWEAPON_SP_COLUMNS) };

// Unlike the weapon options, these rows carry fractional values and no info text columns, so the
// two row types are not interchangeable.
#define EH_REFEQ_SP_COLUMNS(C)                                                                  \
    C(text, S_NAME_STRING) C(int, S_TEXT_NAME) C(int, S_RARE) C(int, S_TYPE) C(float, S_VALUE) \
    C(float, S_VALUE_LVUP) C(int, S_MAX)
struct RefEq_sp { EH_TABLE_RECORD(RefEq_sp, EH_REFEQ_SP_COLUMNS) };
