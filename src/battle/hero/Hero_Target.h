// What the hero side's target searches (the hero's own, the auto-play's, and later the pet's
// and the turrets') ask of a monster: whether it may be chosen at all. The monster controller
// implements it beside being a component:
//
//     class Enemy_Control : public eh::Component, public Hero_Target {
//         bool Can_Be_Target() const override { return state != STATE_MON::DEATH && activethis; }
//     };
//
// A search looks at the objects tagged "Enemy" and takes only those with a component that
// answers true; an object without one is never a target.
#pragma once

namespace eh {
class GameObject;
}

class Hero_Target {
public:
    virtual ~Hero_Target() = default;
    // Alive (not in its dead state) and awake (past its start delay).
    virtual bool Can_Be_Target() const = 0;

    // Whether `object` carries a monster that may be chosen now.
    static bool Is_Live_Target(const eh::GameObject& object);
};
