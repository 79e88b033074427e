// Every row record of the game tables.
#pragma once
#include "data/tables/records_collections.h"
#include "data/tables/records_economy.h"
#include "data/tables/records_equipment.h"
#include "data/tables/records_options.h"
#include "data/tables/records_stage.h"
#include "data/tables/records_text.h"
