/*
 * Cuts a mesh by a plane into a negative and a positive side, with plain loops over vertices and
 * triangles. Vertices are scaled and given a side first; then whole triangles are copied to their
 * side, while crossing ones wait for a second loop that cuts them in three. Both loops share the
 * two index tables, so a corner placed by a whole triangle is reused by a cut one. The cut points
 * collected on the way are finally turned into the cap. The order of the appends fixes the
 * numbering and is therefore part of the result.
 */
#pragma once

// The split as it was before its passes were reorganised for speed: one pass placing each
// corner on its first use, per side a table of where each vertex went. Kept as the reference
// the faster split must match exactly (positions, numbering, triangles, caps).

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/math/Plane.hpp"
#include "platform/render/Mesh.hpp"
#include "slicing/Ext.hpp"
#include "slicing/KaydiKolayNokta.hpp"
#include "slicing/KesimTamponu.hpp"

namespace slicetest {

// The two surface counts are taken just before the cap is built, so they mark where the surface's
// own vertices end. When a side stays empty the split returns false with the other side's lists
// still filled and the counts and caps at their defaults.
struct ReferenceSplitResult {
    std::vector<eng::Vec3> negVertices, posVertices;
    std::vector<int> negTriangles, posTriangles;
    std::vector<int> negCap, posCap;
    std::vector<game::KaydiKolayNokta> capPoints;
    std::vector<game::KesimTamponu::KesimNoktalari> cutPoints;
    std::size_t negSurfaceVertices = 0, posSurfaceVertices = 0;
};

namespace reference {

using eng::Vec3;

inline bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Solves dot(n, a + (b - a) * t) + d * nLen = 0 for t. With n = (0, 1, 0), d = 0 and heights -1
// and 3, num is 1 and den 4, so t = 0.25. The result may lie outside 0..1 or be infinite; EdgeCut
// clamps it.
inline bool Parameter(Vec3 a, Vec3 b, Vec3 n, float d, float nLen, float& t) {
    const float num = -(glm::dot(n, a) + d * nLen);
    const float den = glm::dot(n, b - a);
    if (den == 0.0f) return false;
    t = num / den;
    return !std::isnan(t);
}

inline Vec3 EdgeCut(Vec3 a, Vec3 b, Vec3 n, float d, float nLen) {
    float t = 0.0f;
    // A false return may have left NaN in t, so it is set again; t = 0 yields the first point.
    if (!Parameter(a, b, n, d, nLen, t)) t = 0.0f;
    if (!(t >= 0.0f)) t = 0.0f;
    if (!(t <= 1.0f)) t = 1.0f;
    const Vec3 p = a + (b - a) * t;
    // Between far ends b - a can overflow a float, as from -3e38 to 3e38; doubles hold that
    // difference.
    if (Finite(p)) return p;
    const glm::dvec3 da(a);
    return Vec3(da + (glm::dvec3(b) - da) * static_cast<double>(t));
}

// Neighbouring triangles walk their common edge in opposite directions, and rounding would give
// them slightly different points. Sorting the ends by x, then y, then z makes both compute the
// same bits, so no gap opens.
inline Vec3 SharedEdgeCut(Vec3 a, Vec3 b, Vec3 n, float d, float nLen) {
    const bool ordered = a.x < b.x || (a.x == b.x && (a.y < b.y || (a.y == b.y && a.z < b.z)));
    return ordered ? EdgeCut(a, b, n, d, nLen) : EdgeCut(b, a, n, d, nLen);
}

// Refers straight into the position and index tables, so an index written to indis stays there for
// later triangles. The tables must not be resized while a Copy is in use.
struct Copy {
    const Vec3& pos;
    int& indis;
};

}  // namespace reference

// False when a side got no vertices (as BolVeKapat).
// `capBuffers` as the split's own: the ring table's size (which the cap's starting corner depends
// on) follows the cuts it has seen.
inline bool ReferenceSplit(const eng::Mesh& mesh, eng::Vec3 scale, const eng::Plane& plane,
                           game::KapakTamponu& capBuffers, ReferenceSplitResult& r) {
    using game::Ext;
    using game::KaydiKolayNokta;
    using reference::Copy;
    using reference::Vec3;
    r = ReferenceSplitResult{};
    const std::vector<Vec3>& source = mesh.vertices();
    const std::size_t V = source.size();
    const Vec3 n = plane.normal;
    const float d = plane.distance;
    const float nLen = glm::length(n);
    // Finite components are not enough: 1e30 squared overflows and makes the length infinite,
    // while tiny ones can underflow to a length of zero.
    bool valid = reference::Finite(n) && std::isfinite(d) && nLen > 0.0f && std::isfinite(nLen);
    valid =
        valid && reference::Finite(scale) && scale.x != 0.0f && scale.y != 0.0f && scale.z != 0.0f;
    if (!valid) return false;

    // Larger than 3, the highest sum of three usable corners, so one invalid corner is enough to
    // push a triangle past the branches below and drop it.
    constexpr std::uint8_t kInvalid = 4;
    std::vector<Vec3> scaled(V);
    std::vector<std::uint8_t> side(V);
    for (std::size_t i = 0; i < V; ++i) {
        const Vec3 s = source[i] * scale;
        scaled[i] = s;
        // The comparison is strict: a vertex exactly on the plane belongs to the negative side.
        side[i] =
            reference::Finite(s) ? static_cast<std::uint8_t>(glm::dot(n, s) + d > 0.0f) : kInvalid;
    }
    std::vector<int> negIndex(V, -1), posIndex(V, -1);
    struct Crossing {
        int c1, c2, c3;
    };
    // Kept back until the whole triangles of every sub-mesh are placed, so these come first in the
    // numbering.
    std::vector<Crossing> crossing;
    for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
        const std::vector<int>& t = mesh.GetTriangles(sub);
        for (std::size_t k = 0; k + 2 < t.size(); k += 3) {
            const int a = t[k], b = t[k + 1], c = t[k + 2];
            const int sum = side[a] + side[b] + side[c];
            if (sum == 0) {
                for (int i : {a, b, c})
                    Ext::SurayaEkle(Copy{scaled[i], negIndex[i]}, r.negVertices, r.negTriangles);
            } else if (sum == 3) {
                for (int i : {a, b, c})
                    Ext::SurayaEkle(Copy{scaled[i], posIndex[i]}, r.posVertices, r.posTriangles);
            } else if (sum < kInvalid) {
                crossing.push_back({a, b, c});
            }
        }
    }
    for (const Crossing& u : crossing) {
        const int s1 = side[u.c1], s2 = side[u.c2], s3 = side[u.c3];
        int lone, ap1, ap2, pairSide;
        // One corner differs from the other two. (ap1, ap2, lone) is a rotation of (c1, c2, c3),
        // which keeps the winding: sides 0, 1, 0 give lone = c2, ap1 = c3, ap2 = c1.
        if (s1 == s2) {
            lone = u.c3, ap1 = u.c1, ap2 = u.c2, pairSide = s1;
        } else if (s2 != s3) {
            lone = u.c2, ap1 = u.c3, ap2 = u.c1, pairSide = s3;
        } else {
            lone = u.c1, ap1 = u.c2, ap2 = u.c3, pairSide = s2;
        }
        KaydiKolayNokta e1(reference::SharedEdgeCut(scaled[ap1], scaled[lone], n, d, nLen));
        KaydiKolayNokta e2(reference::SharedEdgeCut(scaled[ap2], scaled[lone], n, d, nLen));
        const bool pairPositive = pairSide == 1;
        auto pairCopy = [&](int i) {
            return pairPositive ? Copy{scaled[i], posIndex[i]} : Copy{scaled[i], negIndex[i]};
        };
        auto loneCopy = [&](int i) {
            return pairPositive ? Copy{scaled[i], negIndex[i]} : Copy{scaled[i], posIndex[i]};
        };
        auto& pairVertices = pairPositive ? r.posVertices : r.negVertices;
        auto& pairTriangles = pairPositive ? r.posTriangles : r.negTriangles;
        auto& loneVertices = pairPositive ? r.negVertices : r.posVertices;
        auto& loneTriangles = pairPositive ? r.negTriangles : r.posTriangles;
        // The pair's side is the quad ap1, ap2, e2, e1, split along the diagonal from ap1 to e2.
        Ext::SurayaEkle(pairCopy(ap1), pairVertices, pairTriangles);
        Ext::SurayaEkle(pairCopy(ap2), pairVertices, pairTriangles);
        Ext::SurayaEkle(e2, pairVertices, pairTriangles);
        Ext::SurayaEkle(pairCopy(ap1), pairVertices, pairTriangles);
        Ext::SurayaEkle(e2, pairVertices, pairTriangles);
        Ext::SurayaEkle(e1, pairVertices, pairTriangles);
        game::KesimTamponu::KesimNoktalari at{ap1,      ap2, lone, e1.indis,
                                              e2.indis, 0,   0,    pairPositive};
        // Back to unplaced, so the lone side gets its own vertices for the same two points.
        e1.indis = -1;
        e2.indis = -1;
        Ext::SurayaEkle(e2, loneVertices, loneTriangles);
        Ext::SurayaEkle(loneCopy(lone), loneVertices, loneTriangles);
        Ext::SurayaEkle(e1, loneVertices, loneTriangles);
        at.tenha1 = e1.indis;
        at.tenha2 = e2.indis;
        r.cutPoints.push_back(at);
        e1.indis = -1;
        e2.indis = -1;
        // The pair is ordered along the cut edge as the negative side's triangle walks it,
        // whichever side holds two corners, so the cap's segments agree in direction.
        r.capPoints.push_back(pairPositive ? e1 : e2);
        r.capPoints.push_back(pairPositive ? e2 : e1);
    }
    if (r.posVertices.empty() || r.negVertices.empty()) return false;
    r.negSurfaceVertices = r.negVertices.size();
    r.posSurfaceVertices = r.posVertices.size();
    if (!r.capPoints.empty()) {
        game::KapakUcgenCifti cap;
        Ext::KapakOlusturUcgenleriDondur(r.capPoints, n, r.negVertices, r.posVertices, cap,
                                         capBuffers);
        r.negCap = cap.negUcgenler;
        r.posCap = cap.pozUcgenler;
    }
    return true;
}

}  // namespace slicetest
