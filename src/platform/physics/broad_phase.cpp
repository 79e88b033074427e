#include "platform/physics/broad_phase.h"

#include <algorithm>
#include <cmath>

namespace eh {

namespace {

constexpr int kMaxCellsPerBox = 64;  // a larger box is tested against every other instead

int32_t cell_coord(float v, float inv_cell) {
    float g = std::floor(v * inv_cell);
    if (!(g > -1e8f)) return -100000000;
    if (!(g < 1e8f)) return 100000000;
    return static_cast<int32_t>(g);
}

uint32_t cell_hash(int32_t cx, int32_t cz) {
    uint64_t h = static_cast<uint64_t>(static_cast<uint32_t>(cx)) * 0x9E3779B97F4A7C15ull ^
                 static_cast<uint64_t>(static_cast<uint32_t>(cz)) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<uint32_t>(h >> 32);
}

size_t pow2_at_least(size_t n) {
    size_t p = 16;
    while (p < n) p <<= 1;
    return p;
}

uint64_t mix(uint64_t k) {
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdull;
    k ^= k >> 33;
    return k;
}

}  // namespace

void BroadPhase::find(const std::vector<Bounds>& boxes, std::vector<std::pair<uint32_t, uint32_t>>& out) {
    const float inv = 1.0f / cell_;
    entries_.clear();
    oversize_.clear();
    for (uint32_t i = 0; i < boxes.size(); ++i) {
        const Bounds& b = boxes[i];
        int32_t x0 = cell_coord(b.min.x, inv), x1 = cell_coord(b.max.x, inv);
        int32_t z0 = cell_coord(b.min.z, inv), z1 = cell_coord(b.max.z, inv);
        if (static_cast<int64_t>(x1 - x0 + 1) * (z1 - z0 + 1) > kMaxCellsPerBox) {
            oversize_.push_back(i);
            continue;
        }
        for (int32_t cz = z0; cz <= z1; ++cz)
            for (int32_t cx = x0; cx <= x1; ++cx) entries_.push_back({i, cx, cz});
    }
    // Counting sort of the entries into buckets by their cell's hash.
    size_t nb = pow2_at_least(entries_.size() * 2);
    starts_.assign(nb + 1, 0);
    buckets_.resize(entries_.size());
    for (size_t e = 0; e < entries_.size(); ++e) {
        uint32_t b = cell_hash(entries_[e].cx, entries_[e].cz) & static_cast<uint32_t>(nb - 1);
        buckets_[e] = b;
        ++starts_[b + 1];
    }
    for (size_t b = 0; b < nb; ++b) starts_[b + 1] += starts_[b];
    sorted_.resize(entries_.size());
    cursor_.assign(starts_.begin(), starts_.end() - 1);
    for (size_t e = 0; e < entries_.size(); ++e) sorted_[cursor_[buckets_[e]]++] = entries_[e];
    for (size_t b = 0; b < nb; ++b) {
        uint32_t s = starts_[b], t = starts_[b + 1];
        for (uint32_t p = s; p < t; ++p) {
            const Entry& ep = sorted_[p];
            const Bounds& bp = boxes[ep.index];
            for (uint32_t q = p + 1; q < t; ++q) {
                const Entry& eq = sorted_[q];
                if (eq.cx != ep.cx || eq.cz != ep.cz) continue;  // another cell in the same bucket
                const Bounds& bq = boxes[eq.index];
                if (!bp.overlaps(bq)) continue;
                // Only in the cell holding the corner of the overlap: each pair once.
                if (cell_coord(std::fmax(bp.min.x, bq.min.x), inv) != ep.cx ||
                    cell_coord(std::fmax(bp.min.z, bq.min.z), inv) != ep.cz)
                    continue;
                out.emplace_back(ep.index, eq.index);
            }
        }
    }
    for (size_t k = 0; k < oversize_.size(); ++k) {
        uint32_t o = oversize_[k];
        for (uint32_t i = 0; i < boxes.size(); ++i) {
            if (i == o) continue;
            // Two oversize boxes meet once: when the later one's turn comes.
            bool other_big = std::binary_search(oversize_.begin(), oversize_.end(), i);
            if (other_big && i > o) continue;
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
    cell_ = std::max({4.0f, w / 64, d / 64});
    if (!(cell_ < 1e30f)) cell_ = 1e30f;
    x0_ = all.min.x;
    z0_ = all.min.z;
    nx_ = std::clamp(static_cast<int>(w / cell_) + 1, 1, 65);
    nz_ = std::clamp(static_cast<int>(d / cell_) + 1, 1, 65);
    auto range = [&](const Bounds& b, int& ix0, int& ix1, int& iz0, int& iz1) {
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
                if (stamp_[i] == query_) continue;
                stamp_[i] = query_;
                if (boxes_[i].overlaps(box)) out.push_back(i);
            }
        }
}

void PairTable::reset(size_t expected) {
    size_t n = pow2_at_least(expected * 2 + 1);
    keys_.assign(n, 0);
    values_.resize(n);
    mask_ = n - 1;
}

void PairTable::insert(uint64_t key, uint32_t value) {
    size_t i = mix(key) & mask_;
    while (keys_[i] != 0 && keys_[i] != key) i = (i + 1) & mask_;
    keys_[i] = key;
    values_[i] = value;
}

int64_t PairTable::find(uint64_t key) const {
    if (keys_.empty()) return -1;
    size_t i = mix(key) & mask_;
    while (keys_[i] != 0) {
        if (keys_[i] == key) return values_[i];
        i = (i + 1) & mask_;
    }
    return -1;
}

}  // namespace eh
