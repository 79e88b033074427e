// Text rows: one column per language, in LanguageIndex order.
#pragma once
#include "data/tables/record_columns.h"

#define EH_LANGUAGE_COLUMNS(C) \
    C(text, EN) C(text, KO) C(text, JP) C(text, CN) C(text, LANG5) \
    C(text, LANG6) C(text, LANG7) C(text, LANG8) C(text, LANG9) C(text, LANG10)

// Interface texts by id.
struct RefLanguage { EH_TABLE_RECORD(RefLanguage, EH_LANGUAGE_COLUMNS) };
// Names of items, options, chapters and bosses by id.
struct RefInforText { EH_TABLE_RECORD(RefInforText, EH_LANGUAGE_COLUMNS) };
