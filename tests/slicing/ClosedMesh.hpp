/*
 * Tests whether a triangle mesh is closed by merging nearby vertices into groups and then looking
 * for each directed edge's opposite. A lone triangle with distinct corners yields 3.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "platform/math/Types.hpp"

namespace slicetest {

// Number of directed edges without a twin running the other way, once vertices closer than
// `weld` are merged (edges that collapse to a point are dropped). Zero for a closed, consistently
// wound surface.
inline std::size_t OpenEdges(const std::vector<eng::Vec3>& vertices,
                             const std::vector<int>& triangles, float weld) {
    const std::size_t n = vertices.size();
    std::vector<int> root(n);
    std::iota(root.begin(), root.end(), 0);
    auto find = [&](int i) {
        // Follows parents to the group's representative and shortens the path on the way, which
        // keeps later lookups quick.
        while (root[i] != i)
            i = root[i] = root[root[i]];
        return i;
    };
    std::vector<int> byX(n);
    std::iota(byX.begin(), byX.end(), 0);
    std::sort(byX.begin(), byX.end(), [&](int a, int b) { return vertices[a].x < vertices[b].x; });
    for (std::size_t i = 0; i < n; ++i) {
        const eng::Vec3 p = vertices[byX[i]];
        // Sorted by x, so the scan can stop at the first vertex more than weld away in x. Merging
        // chains: vertices farther apart than weld still join through others between them.
        for (std::size_t j = i + 1; j < n && vertices[byX[j]].x - p.x <= weld; ++j) {
            if (glm::distance(p, vertices[byX[j]]) <= weld) root[find(byX[i])] = find(byX[j]);
        }
    }
    std::vector<std::uint64_t> forward, backward;
    auto key = [](int a, int b) {
        // The cast to 32 unsigned bits keeps b's sign from spilling into a's half.
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) |
               static_cast<std::uint32_t>(b);
    };
    for (std::size_t k = 0; k + 2 < triangles.size(); k += 3) {
        const int c[3] = {find(triangles[k]), find(triangles[k + 1]), find(triangles[k + 2])};
        for (int e = 0; e < 3; ++e) {
            const int a = c[e], b = c[(e + 1) % 3];
            if (a == b) continue;
            forward.push_back(key(a, b));
            backward.push_back(key(b, a));
        }
    }
    std::sort(forward.begin(), forward.end());
    std::sort(backward.begin(), backward.end());
    // Repeats count: two copies of an edge need two opposite ones.
    std::vector<std::uint64_t> unmatched;
    std::set_difference(forward.begin(), forward.end(), backward.begin(), backward.end(),
                        std::back_inserter(unmatched));
    return unmatched.size();
}

}  // namespace slicetest
