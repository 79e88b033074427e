// The navigation grid: blocking cells, sight lines and A* paths.
#include "platform/physics/nav_grid.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace eh {

namespace {

// A cell coordinate from a world coordinate, safe for any float.
int to_cell(float v, float origin, float cell) {
    float g = (v - origin) / cell;
    // Both tests are negated so that a NaN fails the first and becomes -1e8. Converting a NaN or a
    // float beyond int's range is undefined, and 1e8 either way fits.
    if (!(g > -1e8f)) g = -1e8f;
    if (!(g < 1e8f)) g = 1e8f;
    return static_cast<int>(std::floor(g));
}


}  // namespace

// Starts from nothing each time. If no obstacle blocks, the grid stays empty and the queries treat
// all ground as open.
void NavGrid::build(const std::vector<WorldShape>& obstacles, const NavSettings& settings) {
    settings_ = settings;
    nx_ = nz_ = 0;
    blocked_.clear();
    std::vector<const WorldShape*> blocking;
    Bounds area{};
    for (const WorldShape& o : obstacles) {
        if (o.is_plane()) continue;
        // The core's height range is widened by `r` to get the real top and bottom. With the
        // defaults a top at 0.1 is stepped over and a bottom at 2.5 is walked under.
        if (o.hi + o.r < settings.ground_height + settings.step_height) continue;
        if (o.lo - o.r > settings.ground_height + settings.agent_height) continue;
        Bounds b = o.bounds();
        area = blocking.empty() ? b : area.merged(b);
        blocking.push_back(&o);
    }
    if (blocking.empty()) return;
    cell_ = settings.cell > 0.01f ? settings.cell : 0.01f;
    float margin = settings.agent_radius + 2 * cell_;
    // The margin leaves open cells round the obstacles, so a path can pass outside them. The loop
    // then coarsens the cells: 300 by 300 at 0.5 gives 601 * 601 = 361201, over the default
    // 262144, so the cell becomes 1 and 301 * 301 = 90601 fits.
    float w = area.max.x - area.min.x + 2 * margin, d = area.max.z - area.min.z + 2 * margin;
    while ((w / cell_ + 1) * (d / cell_ + 1) > static_cast<float>(settings.max_cells)) cell_ *= 2;
    x0_ = area.min.x - margin;
    z0_ = area.min.z - margin;
    nx_ = static_cast<int>(std::ceil(w / cell_)) + 1;
    nz_ = static_cast<int>(std::ceil(d / cell_)) + 1;
    blocked_.assign(static_cast<size_t>(nx_) * nz_, 0);
    for (const WorldShape* o : blocking) {
        Bounds b = o->bounds().grown(settings.agent_radius);
        int ix0 = std::max(0, to_cell(b.min.x, x0_, cell_)), ix1 = std::min(nx_ - 1, to_cell(b.max.x, x0_, cell_));
        int iz0 = std::max(0, to_cell(b.min.z, z0_, cell_)), iz1 = std::min(nz_ - 1, to_cell(b.max.z, z0_, cell_));
        for (int iz = iz0; iz <= iz1; ++iz)
            for (int ix = ix0; ix <= ix1; ++ix) {
                float nx, nz;
                float cx = x0_ + (ix + 0.5f) * cell_, cz = z0_ + (iz + 0.5f) * cell_;
                // Distance to the core less `r` is the distance to the surface, taken from the
                // cell's centre. Exactly the agent radius away is still open.
                if (core_distance(cx, cz, *o, nx, nz) - o->r < settings.agent_radius)
                    blocked_[static_cast<size_t>(iz) * nx_ + ix] = 1;
            }
    }
    // The search arrays must match the new cell count. With `seen_` zeroed and `search_` at 0, the
    // first search, stamped 1, finds no cell already visited.
    g_.assign(blocked_.size(), 0);
    parent_.assign(blocked_.size(), -1);
    seen_.assign(blocked_.size(), 0);
    search_ = 0;
}

bool NavGrid::blocked_at(float x, float z) const {
    if (empty()) return false;
    return blocked(to_cell(x, x0_, cell_), to_cell(z, z0_, cell_));
}

// Needs a grid that is not empty, since the upper clamp would otherwise be -1.
int NavGrid::cell_of(float x, float z) const {
    int ix = std::clamp(to_cell(x, x0_, cell_), 0, nx_ - 1);
    int iz = std::clamp(to_cell(z, z0_, cell_), 0, nz_ - 1);
    return iz * nx_ + ix;
}

Vec3 NavGrid::center_of(int index) const {
    int ix = index % nx_, iz = index / nx_;
    return {x0_ + (ix + 0.5f) * cell_, settings_.ground_height, z0_ + (iz + 0.5f) * cell_};
}

bool NavGrid::line_clear(Vec3 a, Vec3 b) const {
    if (empty()) return true;
    // One sum tests all four coordinates, as a NaN or an infinity among them makes it non-finite
    // too. The integer conversions below rely on this.
    if (!std::isfinite(a.x + a.z + b.x + b.z)) return false;
    // Clip the segment to the grid's rectangle: outside it nothing blocks.
    float ax = (a.x - x0_) / cell_, az = (a.z - z0_) / cell_;
    float bx = (b.x - x0_) / cell_, bz = (b.z - z0_) / cell_;
    float dx = bx - ax, dz = bz - az;
    float t0 = 0, t1 = 1;
    // Each call narrows t0..t1 by one edge; p < 0 means the segment is entering through it. From
    // ax = -2 to bx = 8, clip(-10, -2) raises t0 to 0.2, the point where x reaches 0.
    auto clip = [&](float p, float q) {
        if (p == 0) return q >= 0;
        float r = q / p;
        if (p < 0) {
            if (r > t1) return false;
            if (r > t0) t0 = r;
        } else {
            if (r < t0) return false;
            if (r < t1) t1 = r;
        }
        return true;
    };
    float W = static_cast<float>(nx_), D = static_cast<float>(nz_);
    if (!(clip(-dx, ax) && clip(dx, W - ax) && clip(-dz, az) && clip(dz, D - az))) return true;
    float sx = ax + dx * t0, sz = az + dz * t0, ex = ax + dx * t1, ez = az + dz * t1;
    int ix = std::clamp(static_cast<int>(std::floor(sx)), 0, nx_ - 1);
    int iz = std::clamp(static_cast<int>(std::floor(sz)), 0, nz_ - 1);
    int tx = std::clamp(static_cast<int>(std::floor(ex)), 0, nx_ - 1);
    int tz = std::clamp(static_cast<int>(std::floor(ez)), 0, nz_ - 1);
    float ddx = ex - sx, ddz = ez - sz;
    int stx = ddx > 0 ? 1 : -1, stz = ddz > 0 ? 1 : -1;
    // tmx and tmz are the fractions of the segment at which it next crosses a cell border on each
    // axis, tdx and tdz the fractions per whole cell. From sx = 2.25 to ex = 4.25, tmx is 0.375
    // and tdx is 0.5.
    float tmx = ddx != 0 ? ((ix + (stx > 0 ? 1 : 0)) - sx) / ddx : INFINITY;
    float tmz = ddz != 0 ? ((iz + (stz > 0 ? 1 : 0)) - sz) / ddz : INFINITY;
    float tdx = ddx != 0 ? stx / ddx : INFINITY, tdz = ddz != 0 ? stz / ddz : INFINITY;
    int guard = std::abs(tx - ix) + std::abs(tz - iz) + 2;
    // Walk the cells the segment crosses; clipped, it stays inside the grid.
    const uint8_t* cells = blocked_.data();
    int64_t at = static_cast<int64_t>(iz) * nx_ + ix;
    const int64_t row = nx_;
    for (int n = 0; n <= guard; ++n) {
        if (cells[at]) return false;
        if (ix == tx && iz == tz) return true;
        if (std::fabs(tmx - tmz) < 1e-6f) {
            // Through a corner: both cells beside it must be open.
            if (blocked(ix + stx, iz) || blocked(ix, iz + stz)) return false;
            ix += stx;
            iz += stz;
            at += stx + stz * row;
            tmx += tdx;
            tmz += tdz;
        } else if (tmx < tmz) {
            ix += stx;
            at += stx;
            tmx += tdx;
        } else {
            iz += stz;
            at += stz * row;
            tmz += tdz;
        }
        // Rounding may carry the walk over the edge; this stops it before the next read of
        // `cells[at]`.
        if (ix < 0 || iz < 0 || ix >= nx_ || iz >= nz_) return true;
    }
    return true;
}

// Returns the cell itself when it is open, but also when the whole grid is blocked.
int NavGrid::nearest_open(int index) const {
    if (!blocked_[static_cast<size_t>(index)]) return index;
    // Rings of growing radius around the cell; the first open cell by distance, then index.
    int cx = index % nx_, cz = index / nx_;
    int limit = std::max(nx_, nz_);
    for (int ring = 1; ring <= limit; ++ring) {
        int best = -1;
        int best_d = 0;
        for (int iz = cz - ring; iz <= cz + ring; ++iz)
            for (int ix = cx - ring; ix <= cx + ring; ++ix) {
                if (std::max(std::abs(ix - cx), std::abs(iz - cz)) != ring) continue;
                if (ix < 0 || iz < 0 || ix >= nx_ || iz >= nz_ || blocked(ix, iz)) continue;
                int d = (ix - cx) * (ix - cx) + (iz - cz) * (iz - cz);
                // Cells are visited in index order, so the strict test leaves ties to the lower
                // index. Distance decides only within one ring: a corner of ring 3 (18) is taken
                // before a straight cell of ring 4 (16).
                if (best < 0 || d < best_d) {
                    best = iz * nx_ + ix;
                    best_d = d;
                }
            }
        if (best >= 0) return best;
    }
    return index;
}

bool NavGrid::find_path(Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
    corners.clear();
    to.y = settings_.ground_height;
    if (empty() || (line_clear(from, to) && !blocked_at(to.x, to.z))) {
        corners.push_back(to);
        return true;
    }
    // A start pushed into a blocked cell walks out to the nearest open one first.
    int start = nearest_open(cell_of(from.x, from.z));
    // Tested on the point itself, because cell_of pulls an outside target onto the edge of the
    // grid.
    bool inside = to.x >= x0_ && to.z >= z0_ && to.x < x0_ + nx_ * cell_ && to.z < z0_ + nz_ * cell_;
    int goal_cell = cell_of(to.x, to.z);
    int goal = nearest_open(goal_cell);
    bool goal_open = !inside || !blocked(goal_cell % nx_, goal_cell / nx_);
    // A new stamp makes every cell unvisited without clearing the arrays. When the counter wraps
    // to 0, old stamps could match again, so they are wiped and 0 stays the mark for unvisited.
    if (++search_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        search_ = 1;
    }
    // The cost over open ground in cell units, which no real path undercuts: 5 across and 2 up
    // gives 5 + 0.414 * 2 = 5.83. A larger estimate could make the search settle for a longer
    // path.
    auto h = [&](int i) {
        float dx = std::fabs(static_cast<float>(i % nx_ - goal % nx_));
        float dz = std::fabs(static_cast<float>(i / nx_ - goal / nx_));
        return std::max(dx, dz) + (1.41421356f - 1) * std::min(dx, dz);
    };
    using Open = OpenCell;
    // A min-heap on f; equal f by the smaller cell index, so searches are repeatable.
    auto heap_less = [](const Open& a, const Open& b) { return a.f > b.f || (a.f == b.f && a.index > b.index); };
    std::vector<Open>& open = open_;
    open.clear();
    g_[static_cast<size_t>(start)] = 0;
    parent_[static_cast<size_t>(start)] = -1;
    seen_[static_cast<size_t>(start)] = search_;
    open.push_back({h(start), start});
    int best = start;
    float best_h = h(start);
    static const int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    static const int kDz[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    bool reached = false;
    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end(), heap_less);
        Open cur = open.back();
        open.pop_back();
        size_t ci = static_cast<size_t>(cur.index);
        // An improved cell is pushed again instead of being moved within the heap, so its older
        // entry, with a larger f, surfaces later and is dropped here. The tolerance absorbs
        // rounding.
        if (cur.f > g_[ci] + h(cur.index) + 1e-4f) continue;  // a stale entry
        if (cur.index == goal) {
            reached = true;
            break;
        }
        float hc = h(cur.index);
        // Remembers the expanded cell closest to the goal, where the walk ends if the goal is not
        // reached.
        if (hc < best_h) {
            best_h = hc;
            best = cur.index;
        }
        int x = cur.index % nx_, z = cur.index / nx_;
        for (int k = 0; k < 8; ++k) {
            int ix = x + kDx[k], iz = z + kDz[k];
            if (ix < 0 || iz < 0 || ix >= nx_ || iz >= nz_ || blocked(ix, iz)) continue;
            // Diagonals are the last four entries of the tables. Both cells beside one must be
            // open, the same rule as in line_clear.
            if (k >= 4 && (blocked(x + kDx[k], z) || blocked(x, z + kDz[k]))) continue;
            int ni = iz * nx_ + ix;
            size_t nu = static_cast<size_t>(ni);
            float ng = g_[ci] + (k < 4 ? 1.0f : 1.41421356f);
            // The stamp is tested first, since g_ of an unvisited cell may still hold a value from
            // an earlier search.
            if (seen_[nu] == search_ && ng >= g_[nu]) continue;
            seen_[nu] = search_;
            g_[nu] = ng;
            parent_[nu] = cur.index;
            open.push_back({ng + h(ni), ni});
            std::push_heap(open.begin(), open.end(), heap_less);
        }
    }
    int end = reached ? goal : best;
    // The cell path, kept only where it turns (and its two ends).
    std::vector<Vec3> points;
    int prev_dir = 1 << 30;
    for (int i = end; i >= 0; i = parent_[static_cast<size_t>(i)]) {
        int p = parent_[static_cast<size_t>(i)];
        // An index difference stands for a direction: with nx_ = 10, +1 is a step in x and +11 a
        // diagonal. The two out-of-range values make sure the end and start cells are kept.
        int dir = p < 0 ? -(1 << 29) : i - p;
        if (dir != prev_dir || p < 0) points.push_back(center_of(i));
        prev_dir = dir;
    }
    std::reverse(points.begin(), points.end());
    // Beyond the grid everything is open: walk on from its edge. Inside, end on the point itself
    // when its cell is open, else at the nearest open cell.
    bool complete = reached && goal_open;
    if (complete) {
        if (inside)
            points.back() = to;
        else
            points.push_back(to);
    }
    // Pull the path straight: from each corner, the farthest turn still in clear sight.
    Vec3 anchor = from;
    size_t k = 0;
    // Each round takes at least one point, so the loop ends. When `from` lies in a blocked cell no
    // line from it is clear, so the first corner is the centre of the start cell.
    while (k < points.size()) {
        size_t far = k;  // the next point of the path is always reachable
        while (far + 1 < points.size() && line_clear(anchor, points[far + 1])) ++far;
        corners.push_back(points[far]);
        anchor = points[far];
        k = far + 1;
    }
    return complete;
}

}  // namespace eh
