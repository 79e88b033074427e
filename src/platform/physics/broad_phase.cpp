// Finding what may touch: the grid of moving colliders, the static grid, the pair table.
#include "platform/physics/broad_phase.h"

#include <algorithm>
#include <cmath>

namespace eh {

namespace {

// floor(v / cell), clamped far out (and 0 for NaN) so no float ever overflows an int.
int32_t cell_coord(float v, float inv_cell) {
    float g = v * inv_cell;
    // The negated comparison is also true for NaN, which g != g then picks out. The limit leaves
    // room for the neighbour offsets of one added later.
    if (!(g > -1e8f)) return g != g ? 0 : -100000000;
    if (!(g < 1e8f)) return 100000000;
    // The cast truncates toward zero, so negatives may need one less: -1.5 becomes -1, then -2,
    // while -2.0 stays -2.
    int32_t i = static_cast<int32_t>(g);
    return g < static_cast<float>(i) ? i - 1 : i;
}

uint32_t cell_hash(int32_t cx, int32_t cz) {
    // Going through uint32_t gives negative coordinates a defined bit pattern, and the differing
    // multipliers keep (1, 2) and (2, 1) from hashing alike by symmetry.
    uint64_t h = static_cast<uint64_t>(static_cast<uint32_t>(cx)) * 0x9E3779B97F4A7C15ull ^
                 static_cast<uint64_t>(static_cast<uint32_t>(cz)) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<uint32_t>(h >> 32);
}

size_t pow2_at_least(size_t n) {
    // A power of two lets callers wrap an index with & (size - 1) instead of a division: 17 gives
    // 32, and anything up to 16 gives 16.
    size_t p = 16;
    while (p < n) p <<= 1;
    return p;
}

uint64_t mix(uint64_t k) {
    // The table uses just the low bits of the result, so the shifts fold the key's high half down
    // into them.
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdull;
    k ^= k >> 33;
    return k;
}

}  // namespace

void BroadPhase::find(const std::vector<Bounds>& boxes, std::vector<std::pair<uint32_t, uint32_t>>& out) {
    // Cells as wide as the widest box (within reason): two boxes that overlap then have their
    // lower corners in the same or neighbouring cells.
    float cell = cell_;
    for (const Bounds& b : boxes) {
        float ext = std::max(b.max.x - b.min.x, b.max.z - b.min.z);
        if (ext > cell && ext <= max_cell_) cell = ext;
    }
    const float inv = 1.0f / cell;
    entries_.clear();
    oversize_.clear();
    int32_t x0 = 0, x1 = 0, z0 = 0, z1 = 0;
    for (uint32_t i = 0; i < boxes.size(); ++i) {
        const Bounds& b = boxes[i];
        // A wider box could reach past the neighbouring cells, so it stays out of the grid.
        // Indices are pushed in ascending order, which the binary search below depends on.
        if (!(std::max(b.max.x - b.min.x, b.max.z - b.min.z) <= max_cell_)) {
            oversize_.push_back(i);
            continue;
        }
        Entry e{i, cell_coord(b.min.x, inv), cell_coord(b.min.z, inv), 0};
        if (entries_.empty()) {
            x0 = x1 = e.cx;
            z0 = z1 = e.cz;
        } else {
            x0 = std::min(x0, e.cx);
            x1 = std::max(x1, e.cx);
            z0 = std::min(z0, e.cz);
            z1 = std::max(z1, e.cz);
        }
        entries_.push_back(e);
    }
    // Cells are numbered densely over the occupied rectangle while that stays small; far-flung
    // boxes switch to hashed buckets (a bucket may then hold several cells).
    const size_t n = entries_.size();
    const int64_t w = static_cast<int64_t>(x1) - x0 + 1, d = static_cast<int64_t>(z1) - z0 + 1;
    // This bounds the buckets by the number of boxes: 10 boxes allow 104 cells, so a 10 by 10
    // rectangle is dense and an 11 by 10 one is hashed.
    const bool dense = w * d <= static_cast<int64_t>(4 * n + 64);
    const size_t nb = dense ? static_cast<size_t>(w * d) : pow2_at_least(n);
    const uint32_t mask = static_cast<uint32_t>(nb - 1);
    auto bucket_of = [&](int32_t cx, int32_t cz) -> int64_t {
        if (dense) {
            // Outside the occupied rectangle there are no boxes; -1 tells the neighbour loop to
            // skip the cell.
            if (cx < x0 || cx > x1 || cz < z0 || cz > z1) return -1;
            return (static_cast<int64_t>(cz) - z0) * w + (static_cast<int64_t>(cx) - x0);
        }
        return cell_hash(cx, cz) & mask;
    };
    // Counts go one slot up so that the running sum turns them into ranges: bucket sizes 2, 0, 1
    // become 0, 2, 2, 3, and bucket b spans starts_[b] to starts_[b + 1].
    starts_.assign(nb + 1, 0);
    for (Entry& e : entries_) {
        e.bucket = static_cast<uint32_t>(bucket_of(e.cx, e.cz));
        ++starts_[e.bucket + 1];
    }
    for (size_t b = 0; b < nb; ++b) starts_[b + 1] += starts_[b];
    sorted_.resize(n);
    // The fill advances a copy, since starts_ is still needed to delimit the buckets.
    cursor_.assign(starts_.begin(), starts_.end() - 1);
    for (const Entry& e : entries_) sorted_[cursor_[e.bucket]++] = e;
    // Each box meets the boxes of its own cell after it, and of four of its neighbours: the
    // other four neighbours meet it from their side.
    static const int32_t kDx[4] = {1, 1, 0, -1}, kDz[4] = {0, 1, 1, 1};
    auto test = [&](const Entry& a, const Entry& b) {
        if (boxes[a.index].overlaps(boxes[b.index])) out.emplace_back(a.index, b.index);
    };
    for (uint32_t p = 0; p < n; ++p) {
        const Entry& ep = sorted_[p];
        // A hashed bucket may mix cells, so coordinates are compared too. Otherwise two
        // neighbouring cells sharing a bucket would report a pair here and again in the neighbour
        // loop.
        for (uint32_t q = p + 1, t = starts_[ep.bucket + 1]; q < t; ++q)
            if (dense || (sorted_[q].cx == ep.cx && sorted_[q].cz == ep.cz)) test(ep, sorted_[q]);
        for (int k = 0; k < 4; ++k) {
            int32_t cx = ep.cx + kDx[k], cz = ep.cz + kDz[k];
            int64_t b = bucket_of(cx, cz);
            if (b < 0) continue;
            for (uint32_t q = starts_[b], t = starts_[b + 1]; q < t; ++q)
                if (dense || (sorted_[q].cx == cx && sorted_[q].cz == cz)) test(ep, sorted_[q]);
        }
    }
    for (size_t k = 0; k < oversize_.size(); ++k) {
        uint32_t o = oversize_[k];
        for (uint32_t i = 0; i < boxes.size(); ++i) {
            if (i == o) continue;
            // Two oversize boxes meet once: when the later one's turn comes.
            bool other_big = std::binary_search(oversize_.begin(), oversize_.end(), i);
            if (other_big && i > o) continue;
            // The oversize box comes first whatever its index, so callers can't rely on the order
            // within a pair. Results are appended; out is not cleared here.
            if (boxes[o].overlaps(boxes[i])) out.emplace_back(o, i);
        }
    }
}

void StaticGrid::build(const std::vector<Bounds>& boxes) {
    boxes_ = boxes;
    nx_ = nz_ = 0;
    starts_.clear();
    items_.clear();
    stamp_.assign(boxes.size(), 0);
    query_ = 0;
    if (boxes.empty()) return;
    Bounds all = boxes[0];
    for (const Bounds& b : boxes) all = all.merged(b);
    float w = all.max.x - all.min.x, d = all.max.z - all.min.z;
    // Cells grow with the world to keep the grid within 65 a side: a width of 640 gives cells of
    // 10, while a width of 100 keeps cells of 4 and needs 26.
    cell_ = std::max({4.0f, w / 64, d / 64});
    if (!(cell_ < 1e30f)) cell_ = 1e30f;
    x0_ = all.min.x;
    z0_ = all.min.z;
    nx_ = std::clamp(static_cast<int>(w / cell_) + 1, 1, 65);
    nz_ = std::clamp(static_cast<int>(d / cell_) + 1, 1, 65);
    auto range = [&](const Bounds& b, int& ix0, int& ix1, int& iz0, int& iz1) {
        // Anything beyond the grid falls into its border cells. The query clamps the same way, and
        // the two must agree or boxes would be missed.
        auto c = [&](float v, float o, int n) {
            float g = (v - o) / cell_;
            if (!(g > 0)) return 0;
            if (!(g < static_cast<float>(n - 1))) return n - 1;
            return static_cast<int>(g);
        };
        ix0 = c(b.min.x, x0_, nx_);
        ix1 = c(b.max.x, x0_, nx_);
        iz0 = c(b.min.z, z0_, nz_);
        iz1 = c(b.max.z, z0_, nz_);
    };
    starts_.assign(static_cast<size_t>(nx_) * nz_ + 1, 0);
    // A box is listed in every cell it covers, so one spanning 2 by 3 cells takes six items. This
    // pass counts and the later one fills; both must use the same range or the cursors would
    // overrun.
    for (const Bounds& b : boxes) {
        int ix0, ix1, iz0, iz1;
        range(b, ix0, ix1, iz0, iz1);
        for (int iz = iz0; iz <= iz1; ++iz)
            for (int ix = ix0; ix <= ix1; ++ix) ++starts_[static_cast<size_t>(iz) * nx_ + ix + 1];
    }
    for (size_t k = 1; k < starts_.size(); ++k) starts_[k] += starts_[k - 1];
    items_.resize(starts_.back());
    std::vector<uint32_t> cursor(starts_.begin(), starts_.end() - 1);
    for (uint32_t i = 0; i < boxes.size(); ++i) {
        int ix0, ix1, iz0, iz1;
        range(boxes[i], ix0, ix1, iz0, iz1);
        for (int iz = iz0; iz <= iz1; ++iz)
            for (int ix = ix0; ix <= ix1; ++ix) items_[cursor[static_cast<size_t>(iz) * nx_ + ix]++] = i;
    }
}

void StaticGrid::query(const Bounds& box, std::vector<uint32_t>& out) {
    out.clear();
    if (nx_ == 0) return;
    // When the counter wraps to 0, old stamps could equal new query numbers and hide boxes, so
    // they are wiped and numbering restarts at 1.
    if (++query_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        query_ = 1;
    }
    auto c = [&](float v, float o, int n) {
        float g = (v - o) / cell_;
        if (!(g > 0)) return 0;
        if (!(g < static_cast<float>(n - 1))) return n - 1;
        return static_cast<int>(g);
    };
    int ix0 = c(box.min.x, x0_, nx_), ix1 = c(box.max.x, x0_, nx_);
    int iz0 = c(box.min.z, z0_, nz_), iz1 = c(box.max.z, z0_, nz_);
    for (int iz = iz0; iz <= iz1; ++iz)
        for (int ix = ix0; ix <= ix1; ++ix) {
            size_t cell = static_cast<size_t>(iz) * nx_ + ix;
            for (uint32_t k = starts_[cell]; k < starts_[cell + 1]; ++k) {
                uint32_t i = items_[k];
                // A box spanning several cells is met once per cell. Stamping it before the
                // overlap test means that rejected boxes aren't tested again either.
                if (stamp_[i] == query_) continue;
                stamp_[i] = query_;
                if (boxes_[i].overlaps(box)) out.push_back(i);
            }
        }
}

void PairTable::reset(size_t expected) {
    // At least half the slots stay free for the expected count: 100 keys need 201, rounded up to
    // 256. Inserting never grows the table, and probing needs a free slot to end on.
    size_t n = pow2_at_least(expected * 2 + 1);
    keys_.assign(n, 0);
    values_.resize(n);
    mask_ = n - 1;
}

void PairTable::insert(uint64_t key, uint32_t value) {
    // Needs a prior reset. Key 0 marks a free slot, and inserting a key again overwrites its
    // value.
    size_t i = mix(key) & mask_;
    while (keys_[i] != 0 && keys_[i] != key) i = (i + 1) & mask_;
    keys_[i] = key;
    values_[i] = value;
}

int64_t PairTable::find(uint64_t key) const {
    if (keys_.empty()) return -1;
    size_t i = mix(key) & mask_;
    // Keys are not removed one by one, so the first free slot proves the key absent.
    while (keys_[i] != 0) {
        if (keys_[i] == key) return values_[i];
        i = (i + 1) & mask_;
    }
    return -1;
}

}  // namespace eh
