// Stand-ins for the battle tests of the hero's attacks and hit objects: a monster that
// writes down what strikes it, and objects made from a template that write down what they
// are told ("probe" templates: a shot the hero makes, an explosion a shot bursts into).
#pragma once
#include <string>
#include <vector>

#include "battle/battle_messages.h"
#include "battle/hero/Hero_Target.h"
#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/collider.h"

namespace battle_test {

inline std::string Packet_Text(const DamagePacket& p) {
    return std::to_string(p.damage) + "/" + std::to_string(p.kind) + "/" + std::to_string(p.hit);
}

// A monster the searches may choose (alive and awake unless told), with a body the shots
// touch, writing down every blow, condition and push in order.
class Hit_Log : public eh::Component, public Hero_Target {
public:
    bool alive = true, awake_ = true;
    std::vector<std::string> heard;
    std::vector<DamagePacket> hits;

    bool Can_Be_Target() const override { return alive && awake_; }
    int count(std::string_view start) const {
        int n = 0;
        for (const std::string& h : heard) n += h.rfind(start, 0) == 0 ? 1 : 0;
        return n;
    }

    void Hit(DamagePacket p) {
        hits.push_back(p);
        heard.push_back("Hit " + Packet_Text(p));
    }
    void Condition_Hit(ConditionPacket p) { heard.push_back("Condition_Hit " + std::to_string(static_cast<int>(p.condition))); }
    void Knock() { heard.push_back("Get_KnockBack_Normal"); }
    void Near() { heard.push_back("Get_KnockBack_Near"); }
    const eh::MessageTable* messages() const override {
        static const eh::MessageTable table = [] {
            auto b = eh::MessageTable::of<Hit_Log>();
            battle::On(b, battle_msg::Hit, &Hit_Log::Hit);
            battle::On(b, battle_msg::Condition_Hit, &Hit_Log::Condition_Hit);
            battle::On(b, battle_msg::Get_KnockBack_Normal, &Hit_Log::Knock);
            battle::On(b, battle_msg::Get_KnockBack_Near, &Hit_Log::Near);
            return eh::MessageTable(b);
        }();
        return &table;
    }
};

// A monster tagged "Enemy" at `at`: an upright capsule 2 tall of radius 0.5.
inline Hit_Log& Make_Monster(eh::Engine& engine, eh::Vec3 at, const std::string& name = "Monster") {
    eh::GameObject& o = engine.create(name);
    o.set_tag(std::string(battle_tag::Enemy));
    o.transform().set_position(at);
    o.add_component<eh::Collider>(eh::Shape::capsule(0.5f, 2, {0, 1, 0}));
    return *o.add_component<Hit_Log>();
}

// What a probe copy was told, and when and where it was made.
struct Probe_Record {
    std::string name;
    double made_at = 0;
    eh::Vec3 position{};
    eh::Quat rotation{};
    std::vector<std::string> heard;
};

inline std::vector<Probe_Record>& Probes() {
    static std::vector<Probe_Record> probes;
    return probes;
}

class Probe : public eh::Component {
public:
    size_t index = 0;
    void awake() override {
        index = Probes().size();
        Probes().push_back({game_object().name(), engine().clock().time, transform().position(), transform().rotation(), {}});
    }
    void tell(std::string what) { Probes()[index].heard.push_back(std::move(what)); }
    void Set_Damage(DamagePacket p) { tell("Set_Damage " + Packet_Text(p)); }
    void Set_Sp_On(int i) { tell("Set_Sp_On " + std::to_string(i)); }
    void Set_Pass(int n) { tell("Set_Pass " + std::to_string(n)); }
    void Knock() { tell("Get_KnockBack_Normal"); }
    const eh::MessageTable* messages() const override {
        static const eh::MessageTable table = [] {
            auto b = eh::MessageTable::of<Probe>();
            battle::On(b, battle_msg::Set_Damage, &Probe::Set_Damage);
            battle::On(b, battle_msg::Set_Sp_On, &Probe::Set_Sp_On);
            battle::On(b, battle_msg::Set_Pass, &Probe::Set_Pass);
            battle::On(b, battle_msg::Get_KnockBack_Normal, &Probe::Knock);
            return eh::MessageTable(b);
        }();
        return &table;
    }
};

// Registers the probe template `name` (and forgets the copies made so far).
inline void Register_Probe(eh::Engine& engine, const std::string& name) {
    Probes().clear();
    engine.register_template(name, [](eh::GameObject& o) { o.add_component<Probe>(); });
}

}  // namespace battle_test
