// Monsters a fighting scene places itself, from its settings (until the stage run's and the
// hunting ground's spawners come): the "Monsters" section, one entry a monster by name,
//
//     "Monsters": {"slime": {"kind": 1, "at": [6, 4], "level": 1, "boss": false}}
//
// each made from the roster's template at (x, 0, z), told its level and to chase at once
// ("Set_Dungeon_Monster"). A kind the roster lacks is a setting error.
#pragma once

namespace eh {
class Engine;
class Settings;
}  // namespace eh

void Assemble_Placed_Monsters(eh::Engine& engine, const eh::Settings& monsters);
// The stage objects of a scene's "Traps" settings: by name, a trap of the roster ("trap":
// "spikes"), a place "at": [x, z] and a "turn" in degrees about the vertical.
void Assemble_Placed_Traps(eh::Engine& engine, const eh::Settings& traps);
