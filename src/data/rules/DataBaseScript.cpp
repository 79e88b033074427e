#include "data/rules/DataBaseScript.h"

eh::Ref<DataBaseScript> DataBaseScript::instance;

void DataBaseScript::awake() { instance = this; }

void DataBaseScript::on_destroy() {
    if (instance == this) instance = nullptr;
}
