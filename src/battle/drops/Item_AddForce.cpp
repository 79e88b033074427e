/*
 * Pushes the pickup's body once as it starts, along its own facing or by a random draw.
 */
#include "battle/drops/Item_AddForce.h"

#include "platform/engine/object.h"
#include "platform/physics/body.h"
#include "platform/random/random.h"

void Item_AddForce::start() {
    eh::Body* rig = Rig.get();
    if (!rig) return;
    if (!Random_Add) {
        rig->add_force(transform().forward() * Speed_X);
        if (Speed_Y > 0) rig->add_force(transform().rotation().rotate({0, 1, 0}) * Speed_Y);
        return;
    }
    // The draws overwrite the sizes, so afterwards the fields hold this throw and not its limits:
    // a Speed_X of 150 may become -37.
    Speed_X = eh::Random::Range(-Speed_X, Speed_X);
    Speed_Z = eh::Random::Range(-Speed_Z, Speed_Z);
    Speed_Y = eh::Random::Range(Speed_Y * 0.5f, Speed_Y);
    Add_Vec3 = {Speed_X, Speed_Y, Speed_Z};
    rig->add_force(Add_Vec3);
}
