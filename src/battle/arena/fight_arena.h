// The walled arena of a fighting scene: the ground (solid below height 0) under a chequered
// floor, and four walls around it, both in the physics and on screen. Its size and colours
// are the scene's "Arena" settings:
//
//     "Arena": {"width": 26, "depth": 18, "wall_height": 1.5, "wall_thickness": 1, "tile": 2,
//               "floor_color": "#31402F", "floor_color_2": "#2A3828", "wall_color": "#6B6F78",
//               "outside_color": "#3B3834"}  (the rock past the walls)
//
// The floor is centred on the origin: x runs across the screen, z into it.
#pragma once

namespace eh {
class Engine;
class Settings;
}  // namespace eh

struct Fight_Arena {
    float width = 26, depth = 18;
    float wall_height = 1.5f, wall_thickness = 1;
};

// Reads the section and builds the arena; returns its measures.
Fight_Arena Assemble_Arena(eh::Engine& engine, const eh::Settings& settings);
