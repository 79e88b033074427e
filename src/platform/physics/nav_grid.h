// The navigation grid: the ground plane cut into square cells, a cell blocked when an obstacle
// (a static solid collider reaching into the agents' height) comes within the agent radius of
// its centre. Paths run by A* over the eight neighbours (no corner cutting), then are pulled
// straight: each corner is the farthest point of the cell path still in clear sight. Outside
// the grid's rectangle (the obstacles' bounds and a margin) everything is open ground.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics/shape.h"

namespace eh {

struct NavSettings {
    float cell = 0.5f;          // cell edge
    float agent_radius = 0.5f;  // how far an agent's centre keeps from obstacles
    float agent_height = 2.0f;  // obstacles entirely above this do not block
    float step_height = 0.2f;   // obstacles entirely below this do not block
    float ground_height = 0;    // the height agents walk at
    int max_cells = 512 * 512;  // a larger area gets coarser cells
};

class NavGrid {
public:
    void build(const std::vector<WorldShape>& obstacles, const NavSettings& settings);
    bool empty() const { return nx_ == 0; }
    bool blocked_at(float x, float z) const;
    // Whether a straight walk from a to b crosses no blocked cell (heights ignored).
    bool line_clear(Vec3 a, Vec3 b) const;
    // The corners of a walk from `from` to `to`, ending at `to` or, when it cannot be reached or
    // lies in a blocked cell, at the nearest reachable open cell. False when it ends short.
    bool find_path(Vec3 from, Vec3 to, std::vector<Vec3>& corners);

    float cell() const { return cell_; }
    int width() const { return nx_; }
    int depth() const { return nz_; }

private:
    bool blocked(int ix, int iz) const {
        return ix >= 0 && iz >= 0 && ix < nx_ && iz < nz_ && blocked_[static_cast<size_t>(iz) * nx_ + ix] != 0;
    }
    int cell_of(float x, float z) const;  // clamped into the grid
    Vec3 center_of(int index) const;
    int nearest_open(int index) const;

    NavSettings settings_;
    float cell_ = 0.5f, x0_ = 0, z0_ = 0;
    int nx_ = 0, nz_ = 0;
    std::vector<uint8_t> blocked_;
    // A* scratch, kept between searches.
    std::vector<float> g_;
    std::vector<int> parent_;
    std::vector<uint32_t> seen_;
    uint32_t search_ = 0;
    struct OpenCell {
        float f;
        int index;
    };
    std::vector<OpenCell> open_;
};

}  // namespace eh
