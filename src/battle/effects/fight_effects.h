// The effect spawner and the number pools of a fighting scene (the lobby and the battle):
// the shipped effect templates registered, the spawner with its shipped lists, the pools
// with their shipped number templates. The scene assembler calls it; both wake with the
// scene, the pools filling themselves then.
#pragma once

namespace eh {
class Engine;
}

void Assemble_Fight_Effects(eh::Engine& engine);
