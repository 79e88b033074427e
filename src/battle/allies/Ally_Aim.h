// The aim of a drone (`Tower_Aim`) and of a sword soul (`SwordSoul_Aim`), twins: every
// `Time_Repeat` seconds the nearest living monster within `TARGETTING_RANGE` is searched for,
// `Rotation_Turret` turned to it (level) and the ally told to fire; in between the turret
// keeps turning toward the target. Nothing happens while the fight is frozen.
#pragma once
#include "battle/allies/Parts_Drone.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

template <class Ally>
class Ally_Aim : public eh::Component {
public:
    eh::Ref<eh::GameObject> Rotation_Turret;
    eh::Ref<eh::GameObject> target;
    float TARGETTING_RANGE = 10;
    float Time_Repeat = 0.5f;
    float Stream_Time = 0;
    eh::Ref<Ally> Drone_Script;

    void update() override;
    // The search: the target becomes the nearest living monster in range (or none).
    void Check_Near_Monster();

private:
    void Turn_To(const eh::GameObject& monster);
};

class Tower_Aim : public Ally_Aim<Parts_Drone> {};
class SwordSoul_Aim : public Ally_Aim<Parts_SwordSoul> {};

extern template class Ally_Aim<Parts_Drone>;
extern template class Ally_Aim<Parts_SwordSoul>;
