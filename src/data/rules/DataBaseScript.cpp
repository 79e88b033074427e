#include "data/rules/DataBaseScript.h"

DataBaseScript* DataBaseScript::instance = nullptr;

void DataBaseScript::awake() { instance = this; }

void DataBaseScript::on_destroy() {
    if (instance == this) instance = nullptr;
}
