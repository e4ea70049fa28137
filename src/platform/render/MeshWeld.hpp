#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Types.hpp"

namespace eng {

// Which vertices of a mesh sit at exactly the same place (bit for bit, -0 = +0): the outline
// welds their normals so hard edges do not open gaps in the silhouette.
struct MeshWeld {
    std::vector<int> roots;   // per vertex, the lowest index at the same place
    std::vector<int> shared;  // the vertices whose place another vertex shares, ascending

    // By hashing the positions.
    static MeshWeld Of(const std::vector<Vec3>& positions);
};

// Groups points by exact position with an open-addressing table of 4-byte slots, small enough
// to stay in the nearest cache for the few thousand points of a cut's section. Its lists are
// reused between calls.
class WeldTable {
public:
    // The points positions[indices[j]] (positions[j] without indices), in order.
    void Group(const std::vector<Vec3>& positions, const int* indices, std::size_t count);
    // The first point at the same place as point j (j itself when it is the first).
    int first(std::size_t j) const { return first_[j]; }
    // Whether another point shares point j's place.
    bool shared(std::size_t j) const { return count_[static_cast<std::size_t>(first_[j])] > 1; }

private:
    struct Key {
        std::uint32_t x, y, z;
    };
    std::vector<std::uint32_t> slots_;  // j + 1 of the first point at a place; 0 = empty
    std::vector<Key> keys_;
    std::vector<int> first_;
    std::vector<int> count_;
};

}  // namespace eng
