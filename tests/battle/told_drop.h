// A drop for the battle tests: writes down, in order, what the spawner tells it.
#pragma once
#include <string>
#include <vector>

#include "battle/battle_messages.h"
#include "platform/engine/component.h"

namespace battle_test {

// Records the messages it receives as text lines, so a test can compare both their content and
// their order. Each handler appends one line to the shared vector, and the message table routes
// the five battle messages to those handlers. Lines begin with the message's name, not the
// handler's: Material(3) is written as "Set_Material_Index 3". Nothing here clears the vector, so
// lines add up over the object's life.
class Told : public eh::Component {
public:
    std::vector<std::string> heard;
    void Get_Eq(battle_msg::EqKey k) { heard.push_back("Get_Eq " + std::to_string(k[0]) + "/" + std::to_string(k[1])); }
    // std::to_string prints a float with six decimals, so 1.5 is heard as "Get_Time 1.500000";
    // expected strings must spell that out.
    void Get_Time(float s) { heard.push_back("Get_Time " + std::to_string(s)); }
    void Material(int i) { heard.push_back("Set_Material_Index " + std::to_string(i)); }
    void Soul(int i) { heard.push_back("Set_Soul_Index " + std::to_string(i)); }
    void Potion(int i) { heard.push_back("Set_Potion_Index " + std::to_string(i)); }
    const eh::MessageTable* messages() const override {
        // Built on the first call and then shared by all Told objects. Being static, it outlives
        // the call, so the returned pointer stays valid.
        static const eh::MessageTable table = [] {
            auto b = eh::MessageTable::of<Told>();
            battle::On(b, battle_msg::Get_Eq, &Told::Get_Eq);
            battle::On(b, battle_msg::Get_Time, &Told::Get_Time);
            battle::On(b, battle_msg::Set_Material_Index, &Told::Material);
            battle::On(b, battle_msg::Set_Soul_Index, &Told::Soul);
            battle::On(b, battle_msg::Set_Potion_Index, &Told::Potion);
            return eh::MessageTable(b);
        }();
        return &table;
    }
};

}  // namespace battle_test
