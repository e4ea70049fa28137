#include "platform/physics/detail/RowBlocks.hpp"

#include <cassert>
#include <climits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::detail {

RowBlocks::RowBlocks() {
    sink_.m_deltaLinearVelocity.setZero();
    sink_.m_deltaAngularVelocity.setZero();
}

#if defined(__SSE2__)

bool RowBlocks::Available() {
    return true;
}

namespace {

void Put(float (&to)[3][4], int lane, const btVector3& v) {
    for (int k = 0; k < 3; ++k)
        to[k][lane] = v[k];
}

bool IsOne(const btVector3& v) {
    return v.x() == 1.0f && v.y() == 1.0f && v.z() == 1.0f;
}

// Lane k of the result: x, y, z and w of the k-th vector, the four given as rows. Bullet's
// solver bodies are 248 bytes apart: every other one is not 16-byte aligned.
struct Lanes {
    __m128 x, y, z, w;
};

Lanes Gather(const btVector3& v0, const btVector3& v1, const btVector3& v2, const btVector3& v3) {
    Lanes l{_mm_loadu_ps(v0.m_floats), _mm_loadu_ps(v1.m_floats), _mm_loadu_ps(v2.m_floats),
            _mm_loadu_ps(v3.m_floats)};
    _MM_TRANSPOSE4_PS(l.x, l.y, l.z, l.w);
    return l;
}

void Scatter(Lanes l, btVector3& v0, btVector3& v1, btVector3& v2, btVector3& v3) {
    _MM_TRANSPOSE4_PS(l.x, l.y, l.z, l.w);
    _mm_storeu_ps(v0.m_floats, l.x);
    _mm_storeu_ps(v1.m_floats, l.y);
    _mm_storeu_ps(v2.m_floats, l.z);
    _mm_storeu_ps(v3.m_floats, l.w);
}

__m128 At(const float* p) {
    return _mm_load_ps(p);
}

// (x·x + y·y) + z·z, lane by lane: btVector3::dot's order.
__m128 Dot(const float (&n)[3][4], const Lanes& v) {
    return _mm_add_ps(_mm_add_ps(_mm_mul_ps(At(n[0]), v.x), _mm_mul_ps(At(n[1]), v.y)),
                      _mm_mul_ps(At(n[2]), v.z));
}

__m128 Select(__m128 mask, __m128 yes, __m128 no) {
    return _mm_or_ps(_mm_and_ps(mask, yes), _mm_andnot_ps(mask, no));
}

// v += (lin · impulse) · factor, the one-row solver's linear push.
template <bool kUnitFactors>
Lanes PushLinear(const Lanes& v, const float (&lin)[3][4], const float (&factor)[3][4],
                 __m128 impulse) {
    Lanes out = v;
    __m128* axes[3] = {&out.x, &out.y, &out.z};
    for (int k = 0; k < 3; ++k) {
        __m128 d = _mm_mul_ps(At(lin[k]), impulse);
        if constexpr (!kUnitFactors) d = _mm_mul_ps(d, At(factor[k]));
        *axes[k] = _mm_add_ps(*axes[k], d);
    }
    return out;
}

// v += ang · (impulse · factor), its angular push.
template <bool kUnitFactors>
Lanes PushAngular(const Lanes& v, const float (&ang)[3][4], const float (&factor)[3][4],
                  __m128 impulse) {
    Lanes out = v;
    __m128* axes[3] = {&out.x, &out.y, &out.z};
    for (int k = 0; k < 3; ++k) {
        const __m128 scale = kUnitFactors ? impulse : _mm_mul_ps(impulse, At(factor[k]));
        *axes[k] = _mm_add_ps(*axes[k], _mm_mul_ps(At(ang[k]), scale));
    }
    return out;
}

Lanes Keep(__m128 mask, const Lanes& changed, const Lanes& old) {
    return {Select(mask, changed.x, old.x), Select(mask, changed.y, old.y),
            Select(mask, changed.z, old.z), old.w};
}

}  // namespace

bool RowBlocks::Build(const std::vector<Row>& rows) {
    blocks_.clear();
    for (const Row& r : rows) {
        if (r.a == r.b && r.aMoves) {
            blocks_.clear();
            return false;
        }
    }
    int lanes = 4;
    int groups[4] = {};
    for (const Row& r : rows) {
        bool taken = lanes == 4;
        for (int l = 0; l < lanes && !taken; ++l)
            taken = groups[l] == r.group;
        if (taken) {
            Block& b = blocks_.emplace_back();
            for (int l = 0; l < 4; ++l) {
                b.readA[l] = b.readB[l] = b.writeA[l] = b.writeB[l] = &sink_;
                b.iterations[l] = INT_MAX;
            }
            b.fewestIterations = INT_MAX;
            b.unitFactors = true;
            lanes = 0;
        }
        Block& b = blocks_.back();
        const int l = lanes++;
        groups[l] = r.group;
        const btSolverConstraint& c = *r.row;
        Put(b.n1, l, c.m_contactNormal1);
        Put(b.r1, l, c.m_relpos1CrossNormal);
        Put(b.n2, l, c.m_contactNormal2);
        Put(b.r2, l, c.m_relpos2CrossNormal);
        Put(b.linA, l, c.m_contactNormal1 * r.a->m_invMass);
        Put(b.angA, l, c.m_angularComponentA);
        Put(b.linB, l, c.m_contactNormal2 * r.b->m_invMass);
        Put(b.angB, l, c.m_angularComponentB);
        Put(b.linFactorA, l, r.a->m_linearFactor);
        Put(b.angFactorA, l, r.a->m_angularFactor);
        Put(b.linFactorB, l, r.b->m_linearFactor);
        Put(b.angFactorB, l, r.b->m_angularFactor);
        b.unitFactors = b.unitFactors && IsOne(r.a->m_linearFactor) &&
                        IsOne(r.a->m_angularFactor) && IsOne(r.b->m_linearFactor) &&
                        IsOne(r.b->m_angularFactor);
        b.rhs[l] = c.m_rhs;
        b.cfm[l] = c.m_cfm;
        b.jacDiagABInv[l] = c.m_jacDiagABInv;
        b.lower[l] = c.m_lowerLimit;
        b.upper[l] = c.m_upperLimit;
        b.inverseDiagonal[l] = r.inverseDiagonal;
        b.applied[l] = c.m_appliedImpulse;
        b.iterations[l] = c.m_overrideNumSolverIterations;
        if (c.m_overrideNumSolverIterations < b.fewestIterations)
            b.fewestIterations = c.m_overrideNumSolverIterations;
        b.readA[l] = r.a;
        b.readB[l] = r.b;
        b.writeA[l] = r.aMoves ? r.a : &sink_;
        b.writeB[l] = r.bMoves ? r.b : &sink_;
        b.rows[l] = r.row;
#ifndef NDEBUG
        // Lanes run at once: no moving body may be pushed by two of them.
        for (int k = 0; k < l; ++k) {
            for (const btSolverBody* w : {b.writeA[k], b.writeB[k]}) {
                assert(w == &sink_ || (w != b.writeA[l] && w != b.writeB[l]));
            }
        }
#endif
    }
    return true;
}

template <bool kMasked, bool kUnitFactors>
void RowBlocks::SolveBlock(Block& block, int iteration, float* residualSq) {
    Block& k = block;
    const Lanes dvA = Gather(k.readA[0]->m_deltaLinearVelocity, k.readA[1]->m_deltaLinearVelocity,
                             k.readA[2]->m_deltaLinearVelocity, k.readA[3]->m_deltaLinearVelocity);
    const Lanes dwA =
        Gather(k.readA[0]->m_deltaAngularVelocity, k.readA[1]->m_deltaAngularVelocity,
               k.readA[2]->m_deltaAngularVelocity, k.readA[3]->m_deltaAngularVelocity);
    const Lanes dvB = Gather(k.readB[0]->m_deltaLinearVelocity, k.readB[1]->m_deltaLinearVelocity,
                             k.readB[2]->m_deltaLinearVelocity, k.readB[3]->m_deltaLinearVelocity);
    const Lanes dwB =
        Gather(k.readB[0]->m_deltaAngularVelocity, k.readB[1]->m_deltaAngularVelocity,
               k.readB[2]->m_deltaAngularVelocity, k.readB[3]->m_deltaAngularVelocity);
    // The one-row solver's sums, in its order: rhs - applied·cfm, less each body's
    // (linear + angular) · jacDiagABInv, body A first.
    const __m128 sideA = _mm_add_ps(Dot(k.n1, dvA), Dot(k.r1, dwA));
    const __m128 sideB = _mm_add_ps(Dot(k.n2, dvB), Dot(k.r2, dwB));
    const __m128 applied = At(k.applied);
    const __m128 jd = At(k.jacDiagABInv);
    __m128 delta = _mm_sub_ps(At(k.rhs), _mm_mul_ps(applied, At(k.cfm)));
    delta = _mm_sub_ps(delta, _mm_mul_ps(sideA, jd));
    delta = _mm_sub_ps(delta, _mm_mul_ps(sideB, jd));
    // The clamp: below the lower limit first, then above the upper.
    const __m128 lower = At(k.lower);
    const __m128 upper = At(k.upper);
    const __m128 sum = _mm_add_ps(applied, delta);
    const __m128 low = _mm_cmplt_ps(sum, lower);
    const __m128 high = _mm_andnot_ps(low, _mm_cmpgt_ps(sum, upper));
    __m128 nowApplied = Select(low, lower, Select(high, upper, sum));
    delta =
        Select(low, _mm_sub_ps(lower, applied), Select(high, _mm_sub_ps(upper, applied), delta));
    const Lanes nvA = PushLinear<kUnitFactors>(dvA, k.linA, k.linFactorA, delta);
    const Lanes nwA = PushAngular<kUnitFactors>(dwA, k.angA, k.angFactorA, delta);
    const Lanes nvB = PushLinear<kUnitFactors>(dvB, k.linB, k.linFactorB, delta);
    const Lanes nwB = PushAngular<kUnitFactors>(dwB, k.angB, k.angFactorB, delta);
    const __m128 residual = _mm_mul_ps(delta, At(k.inverseDiagonal));
    __m128 square = _mm_mul_ps(residual, residual);
    if constexpr (kMasked) {
        // Lanes whose row has run its own count of iterations are left as they were.
        const __m128 on = _mm_castsi128_ps(
            _mm_cmplt_epi32(_mm_set1_epi32(iteration),
                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(k.iterations))));
        nowApplied = Select(on, nowApplied, applied);
        square = _mm_and_ps(on, square);
        _mm_store_ps(k.applied, nowApplied);
        _mm_store_ps(residualSq, _mm_max_ps(At(residualSq), square));
        Scatter(Keep(on, nvA, dvA), k.writeA[0]->m_deltaLinearVelocity,
                k.writeA[1]->m_deltaLinearVelocity, k.writeA[2]->m_deltaLinearVelocity,
                k.writeA[3]->m_deltaLinearVelocity);
        Scatter(Keep(on, nwA, dwA), k.writeA[0]->m_deltaAngularVelocity,
                k.writeA[1]->m_deltaAngularVelocity, k.writeA[2]->m_deltaAngularVelocity,
                k.writeA[3]->m_deltaAngularVelocity);
        Scatter(Keep(on, nvB, dvB), k.writeB[0]->m_deltaLinearVelocity,
                k.writeB[1]->m_deltaLinearVelocity, k.writeB[2]->m_deltaLinearVelocity,
                k.writeB[3]->m_deltaLinearVelocity);
        Scatter(Keep(on, nwB, dwB), k.writeB[0]->m_deltaAngularVelocity,
                k.writeB[1]->m_deltaAngularVelocity, k.writeB[2]->m_deltaAngularVelocity,
                k.writeB[3]->m_deltaAngularVelocity);
    } else {
        (void)iteration;
        _mm_store_ps(k.applied, nowApplied);
        _mm_store_ps(residualSq, _mm_max_ps(At(residualSq), square));
        Scatter(nvA, k.writeA[0]->m_deltaLinearVelocity, k.writeA[1]->m_deltaLinearVelocity,
                k.writeA[2]->m_deltaLinearVelocity, k.writeA[3]->m_deltaLinearVelocity);
        Scatter(nwA, k.writeA[0]->m_deltaAngularVelocity, k.writeA[1]->m_deltaAngularVelocity,
                k.writeA[2]->m_deltaAngularVelocity, k.writeA[3]->m_deltaAngularVelocity);
        Scatter(nvB, k.writeB[0]->m_deltaLinearVelocity, k.writeB[1]->m_deltaLinearVelocity,
                k.writeB[2]->m_deltaLinearVelocity, k.writeB[3]->m_deltaLinearVelocity);
        Scatter(nwB, k.writeB[0]->m_deltaAngularVelocity, k.writeB[1]->m_deltaAngularVelocity,
                k.writeB[2]->m_deltaAngularVelocity, k.writeB[3]->m_deltaAngularVelocity);
    }
}

btScalar RowBlocks::Solve(int iteration, btScalar residualSq) {
    alignas(16) float squares[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (Block& block : blocks_) {
        if (iteration < block.fewestIterations) {
            if (block.unitFactors) {
                SolveBlock<false, true>(block, iteration, squares);
            } else {
                SolveBlock<false, false>(block, iteration, squares);
            }
        } else if (block.unitFactors) {
            SolveBlock<true, true>(block, iteration, squares);
        } else {
            SolveBlock<true, false>(block, iteration, squares);
        }
    }
    for (const float s : squares)
        residualSq = btMax(residualSq, s);
    return residualSq;
}

void RowBlocks::WriteBack() {
    for (const Block& block : blocks_) {
        for (int l = 0; l < 4; ++l) {
            if (block.rows[l]) block.rows[l]->m_appliedImpulse = block.applied[l];
        }
    }
    blocks_.clear();
}

#else

bool RowBlocks::Available() {
    return false;
}

bool RowBlocks::Build(const std::vector<Row>&) {
    return false;
}

btScalar RowBlocks::Solve(int, btScalar residualSq) {
    return residualSq;
}

void RowBlocks::WriteBack() {}

#endif

}  // namespace eng::detail
