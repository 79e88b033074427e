// The auto-play: in the automatic modes (the preference "auto_on" 0) it picks where the
// hero goes, the nearest monster within 100 units or else the stage's goal (the object
// tagged "ClearBox"), turns the hero toward it and says whether the hero walks, stands to
// attack or idles; the hero's movement reads `followState`. It pauses (keeping its state)
// in manual play, while the joystick is held and while the hero is dead.
//
// A monster nearer than the attack range less 1 is attacked from where the hero stands; a
// farther one is walked to (in full auto, "AUTO_MODE" 2, a monster 10 or more away is also
// rolled toward when the roll's switch "AutoSkill_0" is on). With no monster the hero walks
// to the goal and stops within 1 of it.
#pragma once
#include "data/scene_singleton.h"
#include "platform/engine/ref.h"

namespace eh {
class GameObject;
}

class Player_Alpha_Go : public SceneSingleton<Player_Alpha_Go> {
public:
    enum AIState_Player : int32_t { Moving = 0, Idle = 1, Attack = 2 };

    eh::Ref<eh::GameObject> player;  // the hero's object (set by the scene)
    AIState_Player followState = Idle;
    int followState_Int = Idle;
    eh::Ref<eh::GameObject> target;       // the chosen monster
    eh::Ref<eh::GameObject> target_goal;  // the goal, once found
    float Distance_Best = 0;
    float dis_tan = 0;  // from the hero to the target
    // Scene fields nothing reads.
    bool Bool_Alpha_Go = false;
    float Damping = 6;

    void update() override;

    // The nearest living, awake monster within 100 units of the hero (ties: the first found,
    // in creation order), or none.
    eh::GameObject* Check_Near_Monster();
    // Looks the goal up by its tag.
    void Check_Near_ClearBox();
    // Called by no operation of the game: a search into `target`; dropping a dead target.
    void CheckEnemy();
    void CheckEnemyDeath();

    // ++++ added by this project beside the named operations
    static constexpr float kSearchRange = 100;
    static constexpr float kGoalReach = 1;

private:
    void Set_State(AIState_Player s) {
        followState = s;
        followState_Int = s;
    }
};
