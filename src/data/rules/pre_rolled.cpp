/*
 * Passes pre-rolled draws straight through from the random manager's stored table.
 */
#include "data/rules/pre_rolled.h"

#include "data/random_manager.h"

namespace rules {

float Next_Pre_Rolled() { return Random_Manager::Get_Random_Number(); }

}  // namespace rules
