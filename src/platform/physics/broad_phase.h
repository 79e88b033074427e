// Finding what may touch without testing every two colliders.
//
// Moving colliders: a uniform grid over the ground plane, rebuilt every step by a counting
// sort of the colliders by the cell of their boxes' lower corner. Cells are as wide as the
// widest box (at least `cell`, at most `max_cell`; wider boxes are tested against all), so a
// box only meets the boxes of its own and its neighbouring cells, each pair once, and a step
// costs in proportion to the colliders, not their square. Static colliders: a fixed grid of
// lists, rebuilt only when the static world changes.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/shape.h"

namespace eh {

class BroadPhase {
public:
    void set_cell(float cell) { cell_ = cell > 0.05f ? cell : 0.05f; }
    float cell() const { return cell_; }
    void set_max_cell(float cell) { max_cell_ = cell > cell_ ? cell : cell_; }
    // Every two boxes that overlap, once each.
    void find(const std::vector<Bounds>& boxes, std::vector<std::pair<uint32_t, uint32_t>>& out);

private:
    struct Entry {
        uint32_t index;
        int32_t cx, cz;
        uint32_t bucket;
    };
    float cell_ = 1.0f;
    float max_cell_ = 8.0f;
    std::vector<Entry> entries_, sorted_;
    std::vector<uint32_t> starts_, cursor_;
    std::vector<uint32_t> oversize_;
};

class StaticGrid {
public:
    void build(const std::vector<Bounds>& boxes);
    // The boxes that may overlap `box`, each once.
    void query(const Bounds& box, std::vector<uint32_t>& out);

private:
    float cell_ = 4, x0_ = 0, z0_ = 0;
    int nx_ = 0, nz_ = 0;
    std::vector<uint32_t> starts_, items_;
    std::vector<uint32_t> stamp_;
    uint32_t query_ = 0;
    std::vector<Bounds> boxes_;
};

// A set of 64-bit keys (never 0), each with a small value: open addressing, rebuilt each step.
class PairTable {
public:
    void reset(size_t expected);
    void insert(uint64_t key, uint32_t value);
    // The value of the key, or -1.
    int64_t find(uint64_t key) const;

private:
    std::vector<uint64_t> keys_;
    std::vector<uint32_t> values_;
    size_t mask_ = 0;
};

}  // namespace eh
