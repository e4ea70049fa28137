/*
 * Solves constraint rows four at a time with SSE, each lane doing the arithmetic of a one-row
 * solver. Build cuts the rows into runs, in which a lane holds consecutive rows of one group on
 * one pair of bodies, and copies them into packed arrays; Solve passes over the runs once per
 * iteration; WriteBack stores the impulses in Bullet's rows and empties the runs. In between, the
 * impulses live in the packed copies, while velocities are read from and written to the solver
 * bodies at each run. Rows and bodies must therefore stay in place until WriteBack. Without SSE2,
 * Build refuses and Solve changes nothing.
 */
#include "platform/physics/detail/RowBlocks.hpp"

#include <cassert>
#include <climits>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace eng::detail {

// Unused lanes read and write this body, and results for bodies that must not move go here too. It
// has to start at zero: leftover memory might hold a NaN, which stays NaN when multiplied by an
// unused lane's zeros and would reach the residual.
RowBlocks::RowBlocks() {
    sink_.m_deltaLinearVelocity.setZero();
    sink_.m_deltaAngularVelocity.setZero();
}

#if defined(__SSE2__)

bool RowBlocks::Available() {
    return true;
}

namespace {

// Writes a vector as one column of the block, so that row k holds component k of all four lanes,
// which is what At loads.
void Put(float (&to)[3][4], int lane, const btVector3& v) {
    for (int k = 0; k < 3; ++k)
        to[k][lane] = v[k];
}

// The comparison is exact on purpose: multiplying by exactly 1 can be left out without changing a
// bit of the result.
bool IsOne(const btVector3& v) {
    return v.x() == 1.0f && v.y() == 1.0f && v.z() == 1.0f;
}

// Lane k of the result: x, y, z and w of the k-th vector, the four given as rows. Bullet's
// solver bodies are 248 bytes apart: every other one is not 16-byte aligned.
struct Lanes {
    __m128 x, y, z, w;
};

// The fourth float travels along as w, so that Scatter can put it back unchanged.
Lanes Gather(const btVector3& v0, const btVector3& v1, const btVector3& v2, const btVector3& v3) {
    Lanes l{_mm_loadu_ps(v0.m_floats), _mm_loadu_ps(v1.m_floats), _mm_loadu_ps(v2.m_floats),
            _mm_loadu_ps(v3.m_floats)};
    _MM_TRANSPOSE4_PS(l.x, l.y, l.z, l.w);
    return l;
}

// The second transpose undoes Gather's. It works in place, hence the parameter by value.
void Scatter(Lanes l, btVector3& v0, btVector3& v1, btVector3& v2, btVector3& v3) {
    _MM_TRANSPOSE4_PS(l.x, l.y, l.z, l.w);
    _mm_storeu_ps(v0.m_floats, l.x);
    _mm_storeu_ps(v1.m_floats, l.y);
    _mm_storeu_ps(v2.m_floats, l.z);
    _mm_storeu_ps(v3.m_floats, l.w);
}

// An aligned load: p must lie on a 16-byte boundary, so the packed rows, the runs' factors and the
// residual array need that alignment.
__m128 At(const float* p) {
    return _mm_load_ps(p);
}

// (x·x + y·y) + z·z, lane by lane: btVector3::dot's order.
__m128 Dot(const float (&n)[3][4], const Lanes& v) {
    return _mm_add_ps(_mm_add_ps(_mm_mul_ps(At(n[0]), v.x), _mm_mul_ps(At(n[1]), v.y)),
                      _mm_mul_ps(At(n[2]), v.z));
}

// Works bit by bit, so each lane of the mask must be all ones or all zeros.
__m128 Select(__m128 mask, __m128 yes, __m128 no) {
    return _mm_or_ps(_mm_and_ps(mask, yes), _mm_andnot_ps(mask, no));
}

// v += (lin · impulse) · factor, the one-row solver's linear push.
template <bool kUnitFactors>
Lanes PushLinear(const Lanes& v, const float (&lin)[3][4], const float (&factor)[3][4],
                 __m128 impulse) {
    // Works on a copy, because a masked step still needs the old velocity for Keep. w passes
    // through.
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
        // The factor meets the impulse first here, but comes last in PushLinear. Rounding depends
        // on the grouping, so both orders have to stay as they are to match the one-row solver.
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

// Packs rows from[l] up to but not including to[l] into lane l. The longest lane sets the count
// and shorter ones are padded: lanes of 3, 1 and 2 rows give a count of 3, with 0, 2 and 1 padding
// rows, and 3 in the unused fourth lane.
void RowBlocks::AddRun(const std::vector<Row>& rows, const int (&from)[4], const int (&to)[4],
                       int lanes) {
    Run& run = runs_.emplace_back();
    run.first = static_cast<int>(rows_.size());
    run.count = 0;
    run.fewestIterations = INT_MAX;
    run.unitFactors = true;
    for (int l = 0; l < 4; ++l) {
        // Lanes beyond `lanes` keep these pointers, so Take and Give can treat all four alike.
        run.readA[l] = run.readB[l] = run.writeA[l] = run.writeB[l] = &sink_;
        if (l < lanes && to[l] - from[l] > run.count) run.count = to[l] - from[l];
    }
    for (int l = 0; l < lanes; ++l) {
        // The first row speaks for its whole lane, since Build ends a stretch where the pair of
        // bodies changes.
        const Row& r = rows[static_cast<size_t>(from[l])];
        run.readA[l] = r.a;
        run.readB[l] = r.b;
        // A body that does not move is still read, but its result is thrown away, so several lanes
        // may share it.
        run.writeA[l] = r.aMoves ? r.a : &sink_;
        run.writeB[l] = r.bMoves ? r.b : &sink_;
        Put(run.linFactorA, l, r.a->m_linearFactor);
        Put(run.angFactorA, l, r.a->m_angularFactor);
        Put(run.linFactorB, l, r.b->m_linearFactor);
        Put(run.angFactorB, l, r.b->m_angularFactor);
        // One factor other than 1 in any lane puts the whole run on the path that multiplies by
        // factors, and keeps it out of the paired loops.
        run.unitFactors = run.unitFactors && IsOne(r.a->m_linearFactor) &&
                          IsOne(r.a->m_angularFactor) && IsOne(r.b->m_linearFactor) &&
                          IsOne(r.b->m_angularFactor);
    }
#ifndef NDEBUG
    // Lanes run at once: no moving body may be pushed by two of them.
    for (int l = 0; l < 4; ++l) {
        for (int k = 0; k < l; ++k) {
            for (const btSolverBody* w : {run.writeA[k], run.writeB[k]}) {
                assert(w == &sink_ || (w != run.writeA[l] && w != run.writeB[l]));
            }
        }
    }
#endif
    // Each packed row adds exactly four entries to targets_, null ones for padding; WriteBack
    // finds lanes by that count.
    for (int i = 0; i < run.count; ++i) {
        LaneRow& lr = rows_.emplace_back();  // not zeroed: every lane is written below
        for (int l = 0; l < 4; ++l) {
            if (l >= lanes || from[l] + i >= to[l]) {
                // Changes nothing: the impulse comes out +0 and every push -0, and x + -0 is x
                // for every x, signed zeros included.
                for (float(*v)[3][4] : {&lr.n1, &lr.r1, &lr.n2, &lr.r2}) {
                    for (int k = 0; k < 3; ++k)
                        (*v)[k][l] = 0.0f;
                }
                for (float(*v)[3][4] : {&lr.linA, &lr.angA, &lr.linB, &lr.angB}) {
                    for (int k = 0; k < 3; ++k)
                        (*v)[k][l] = -0.0f;
                }
                lr.rhs[l] = lr.cfm[l] = lr.jacDiagABInv[l] = lr.lower[l] = lr.upper[l] = 0.0f;
                lr.inverseDiagonal[l] = lr.applied[l] = 0.0f;
                // Padding counts as switched on in every masked step and leaves fewestIterations
                // alone, which real rows set.
                lr.iterations[l] = INT_MAX;
                targets_.push_back(nullptr);
                continue;
            }
            const Row& r = rows[static_cast<size_t>(from[l] + i)];
            const btSolverConstraint& c = *r.row;
            Put(lr.n1, l, c.m_contactNormal1);
            Put(lr.r1, l, c.m_relpos1CrossNormal);
            Put(lr.n2, l, c.m_contactNormal2);
            Put(lr.r2, l, c.m_relpos2CrossNormal);
            // The inverse mass is multiplied in once here, so a step needs only the product with
            // the impulse.
            Put(lr.linA, l, c.m_contactNormal1 * r.a->m_invMass);
            Put(lr.angA, l, c.m_angularComponentA);
            Put(lr.linB, l, c.m_contactNormal2 * r.b->m_invMass);
            Put(lr.angB, l, c.m_angularComponentB);
            lr.rhs[l] = c.m_rhs;
            lr.cfm[l] = c.m_cfm;
            lr.jacDiagABInv[l] = c.m_jacDiagABInv;
            lr.lower[l] = c.m_lowerLimit;
            lr.upper[l] = c.m_upperLimit;
            lr.inverseDiagonal[l] = r.inverseDiagonal;
            // The impulse already in the row is where the running total starts, and the limits
            // apply to that total.
            lr.applied[l] = c.m_appliedImpulse;
            lr.iterations[l] = c.m_overrideNumSolverIterations;
            // Below this iteration number no lane has to be masked.
            if (lr.iterations[l] < run.fewestIterations) run.fewestIterations = lr.iterations[l];
            targets_.push_back(r.row);
        }
    }
}

// Rows of one group must be consecutive, and rows that push a common moving body belong in one
// group, because different groups are solved at the same time. No rows at all gives true and no
// runs. After false the lists are empty, so Solve would do nothing.
bool RowBlocks::Build(const std::vector<Row>& rows) {
    runs_.clear();
    rows_.clear();
    targets_.clear();
    // Where each group's rows start; a group's rows come together.
    groupStart_.clear();
    for (size_t j = 0; j < rows.size(); ++j) {
        const Row& r = rows[j];
        // The two sides of a row are loaded and stored separately; with one moving body on both,
        // the second store would wipe out the push of the first.
        if (r.a == r.b && r.aMoves) return false;
        // Groups 7, 7, 3, 3, 3 give starts 0 and 2. The row count, 5, is appended below so that
        // the last group has an end too.
        if (j == 0 || r.group != rows[j - 1].group) groupStart_.push_back(static_cast<int>(j));
    }
    const int groups = static_cast<int>(groupStart_.size());
    groupStart_.push_back(static_cast<int>(rows.size()));
    groupNext_.assign(groupStart_.begin(), groupStart_.end() - 1);
    active_.resize(static_cast<size_t>(groups));
    for (int g = 0; g < groups; ++g)
        active_[static_cast<size_t>(g)] = g;
    // The groups take turns, four at a time, each with its next stretch of rows on one pair
    // of bodies (a joint).
    const auto samePair = [&rows](int i, int j) {
        const Row& x = rows[static_cast<size_t>(i)];
        const Row& y = rows[static_cast<size_t>(j)];
        return x.a == y.a && x.b == y.b;
    };
    size_t at = 0;
    while (!active_.empty()) {
        const size_t n = active_.size();
        // With fewer than four groups left, the other lanes stay unused: taking a group twice
        // could put one body in two lanes.
        const int lanes = n < 4 ? static_cast<int>(n) : 4;
        int from[4] = {}, to[4] = {};
        for (int l = 0; l < lanes; ++l) {
            const int g = active_[(at + static_cast<size_t>(l)) % n];
            const int end = groupStart_[static_cast<size_t>(g) + 1];
            int& next = groupNext_[static_cast<size_t>(g)];
            from[l] = next;
            // Takes at least one row, so each round makes progress. From row 2, with rows 2 to 4
            // on the same bodies and the group ending at 5, next stops at 5.
            while (++next < end && samePair(from[l], next)) {
            }
            to[l] = next;
        }
        AddRun(rows, from, to, lanes);
        Run& run = runs_.back();
        for (int l = 0; l < 4; ++l)
            run.groups[l] = l < lanes ? active_[(at + static_cast<size_t>(l)) % n] : -1;
        // Neighbouring runs may be interleaved only if they have no group in common, or one would
        // miss the other's changes to a body. With six groups, 0 1 2 3 is followed by 4 5 0 1,
        // which is not apart; with eight, by 4 5 6 7, which is. The -1 of an unused lane is
        // ignored.
        if (runs_.size() > 1) {
            Run& before = runs_[runs_.size() - 2];
            before.apartFromNext = true;
            for (const int g : before.groups) {
                for (const int h : run.groups)
                    before.apartFromNext = before.apartFromNext && (g < 0 || g != h);
            }
        }
        // Drop the groups that have run out; the turn goes on after the last one taken.
        const size_t resume = (at + static_cast<size_t>(lanes)) % n;
        // Compacts the list while following the resume position. With groups 0 to 5, resume at 4
        // and group 1 finished, the list becomes 0 2 3 4 5 and nextAt is 3, where group 4 now
        // stands.
        size_t kept = 0, nextAt = 0;
        for (size_t i = 0; i < n; ++i) {
            const int g = active_[i];
            if (i == resume) nextAt = kept;
            if (groupNext_[static_cast<size_t>(g)] < groupStart_[static_cast<size_t>(g) + 1])
                active_[kept++] = g;
        }
        active_.resize(kept);
        // If nothing is left from the resume position on, the turn goes back to the front.
        at = nextAt < kept ? nextAt : 0;
    }
    return true;
}

namespace {

// A run's bodies' velocities, lane by lane, while its rows are solved.
struct RunState {
    // Loaded once per run and carried from row to row, which works because a lane keeps the same
    // two bodies throughout its run.
    Lanes vA, wA, vB, wB;
};

template <class Run>
[[gnu::always_inline]] inline RunState Take(const Run& k) {
    return {Gather(k.readA[0]->m_deltaLinearVelocity, k.readA[1]->m_deltaLinearVelocity,
                   k.readA[2]->m_deltaLinearVelocity, k.readA[3]->m_deltaLinearVelocity),
            Gather(k.readA[0]->m_deltaAngularVelocity, k.readA[1]->m_deltaAngularVelocity,
                   k.readA[2]->m_deltaAngularVelocity, k.readA[3]->m_deltaAngularVelocity),
            Gather(k.readB[0]->m_deltaLinearVelocity, k.readB[1]->m_deltaLinearVelocity,
                   k.readB[2]->m_deltaLinearVelocity, k.readB[3]->m_deltaLinearVelocity),
            Gather(k.readB[0]->m_deltaAngularVelocity, k.readB[1]->m_deltaAngularVelocity,
                   k.readB[2]->m_deltaAngularVelocity, k.readB[3]->m_deltaAngularVelocity)};
}

// The counterpart of Take. Vectors are stored one after another, so two lanes on one moving body
// would overwrite each other; the choice of groups in Build prevents that.
template <class Run>
[[gnu::always_inline]] inline void Give(const Run& k, const RunState& s) {
    Scatter(s.vA, k.writeA[0]->m_deltaLinearVelocity, k.writeA[1]->m_deltaLinearVelocity,
            k.writeA[2]->m_deltaLinearVelocity, k.writeA[3]->m_deltaLinearVelocity);
    Scatter(s.wA, k.writeA[0]->m_deltaAngularVelocity, k.writeA[1]->m_deltaAngularVelocity,
            k.writeA[2]->m_deltaAngularVelocity, k.writeA[3]->m_deltaAngularVelocity);
    Scatter(s.vB, k.writeB[0]->m_deltaLinearVelocity, k.writeB[1]->m_deltaLinearVelocity,
            k.writeB[2]->m_deltaLinearVelocity, k.writeB[3]->m_deltaLinearVelocity);
    Scatter(s.wB, k.writeB[0]->m_deltaAngularVelocity, k.writeB[1]->m_deltaAngularVelocity,
            k.writeB[2]->m_deltaAngularVelocity, k.writeB[3]->m_deltaAngularVelocity);
}

// One row in each lane.
template <bool kMasked, bool kUnitFactors, class LaneRow, class Run>
[[gnu::always_inline]] inline void Step(RunState& s, LaneRow& r, const Run& k, int iteration,
                                        __m128& squares) {
    // The one-row solver's sums, in its order: rhs - applied·cfm, less each body's
    // (linear + angular) · jacDiagABInv, body A first.
    const __m128 sideA = _mm_add_ps(Dot(r.n1, s.vA), Dot(r.r1, s.wA));
    const __m128 sideB = _mm_add_ps(Dot(r.n2, s.vB), Dot(r.r2, s.wB));
    const __m128 applied = At(r.applied);
    const __m128 jd = At(r.jacDiagABInv);
    // This is the change of impulse before the limits apply. Regrouping the two subtractions below
    // could alter the rounding.
    __m128 delta = _mm_sub_ps(At(r.rhs), _mm_mul_ps(applied, At(r.cfm)));
    delta = _mm_sub_ps(delta, _mm_mul_ps(sideA, jd));
    delta = _mm_sub_ps(delta, _mm_mul_ps(sideB, jd));
    // The clamp: below the lower limit first, then above the upper.
    const __m128 lower = At(r.lower);
    const __m128 upper = At(r.upper);
    // Written as vector conditionals so that where the processor has blends (the tails of the
    // wide pair loop) the compiler uses them: a shorter wait than and/andnot/or.
    const __m128 sum = _mm_add_ps(applied, delta);
    const auto low = sum < lower;
    const auto high = sum > upper;
    // With rhs 2, applied 0.25, cfm 0, sideA 1, sideB 0 and jd 0.5, delta is 1.5 and sum 1.75. An
    // upper limit of 1 makes the new total 1 and cuts delta to 0.75, so the bodies receive just
    // what the total gained.
    __m128 nowApplied = low ? lower : (high ? upper : sum);
    delta = low ? _mm_sub_ps(lower, applied) : (high ? _mm_sub_ps(upper, applied) : delta);
    // Uses the delta after the clamp, so a row held at its limit reports no residual.
    const __m128 residual = _mm_mul_ps(delta, At(r.inverseDiagonal));
    __m128 square = _mm_mul_ps(residual, residual);
    if constexpr (kMasked) {
        // Lanes whose row has run its own count of iterations are left as they were.
        const __m128 on = _mm_castsi128_ps(
            _mm_cmplt_epi32(_mm_set1_epi32(iteration),
                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(r.iterations))));
        // A row with a count of 4 is on for iterations 0 to 3. After that its total and velocities
        // are kept and it adds 0 to the residual.
        nowApplied = Select(on, nowApplied, applied);
        square = _mm_and_ps(on, square);
        s.vA = Keep(on, PushLinear<kUnitFactors>(s.vA, r.linA, k.linFactorA, delta), s.vA);
        s.wA = Keep(on, PushAngular<kUnitFactors>(s.wA, r.angA, k.angFactorA, delta), s.wA);
        s.vB = Keep(on, PushLinear<kUnitFactors>(s.vB, r.linB, k.linFactorB, delta), s.vB);
        s.wB = Keep(on, PushAngular<kUnitFactors>(s.wB, r.angB, k.angFactorB, delta), s.wB);
    } else {
        (void)iteration;
        s.vA = PushLinear<kUnitFactors>(s.vA, r.linA, k.linFactorA, delta);
        s.wA = PushAngular<kUnitFactors>(s.wA, r.angA, k.angFactorA, delta);
        s.vB = PushLinear<kUnitFactors>(s.vB, r.linB, k.linFactorB, delta);
        s.wB = PushAngular<kUnitFactors>(s.wB, r.angB, k.angFactorB, delta);
    }
    // The next iteration starts from this total; the velocities go on to the next row in s.
    _mm_store_ps(r.applied, nowApplied);
    squares = _mm_max_ps(squares, square);
}

}  // namespace

// Solves one run for one iteration. Rows go in order, each seeing the velocities the row before it
// left, so their order affects the result. residualSq points to four aligned floats holding each
// lane's largest square so far.
template <bool kMasked, bool kUnitFactors>
void RowBlocks::SolveRun(Run& run, int iteration, float* residualSq) {
    RunState s = Take(run);
    __m128 squares = At(residualSq);
    LaneRow* const end = rows_.data() + run.first + run.count;
    for (LaneRow* row = rows_.data() + run.first; row != end; ++row)
        Step<kMasked, kUnitFactors>(s, *row, run, iteration, squares);
    _mm_store_ps(residualSq, squares);
    Give(run, s);
}

namespace {

// What is left of the longer run once the pair's shared rows are done, then both runs back.
template <class LaneRow, class Run>
[[gnu::always_inline]] inline void FinishPair(LaneRow* rows, Run& x, Run& y, RunState& sx,
                                              RunState& sy, LaneRow* rx, LaneRow* ry,
                                              __m128 squares, float* residualSq) {
    // At most one of the two loops has rows left. The iteration passed is 0 because an unmasked
    // step does not use it.
    for (LaneRow* const end = rows + x.first + x.count; rx != end; ++rx)
        Step<false, true>(sx, *rx, x, 0, squares);
    for (LaneRow* const end = rows + y.first + y.count; ry != end; ++ry)
        Step<false, true>(sy, *ry, y, 0, squares);
    _mm_store_ps(residualSq, squares);
    Give(x, sx);
    Give(y, sy);
}

// Two runs of different groups side by side: each run's rows wait on each other's results,
// the two runs do not, so the core works on one while the other waits.
template <class LaneRow, class Run>
[[gnu::always_inline]] inline void PairBody(LaneRow* rows, Run& x, Run& y, float* residualSq) {
    // Both runs are loaded before either is written back, which is correct only while they share
    // no moving body.
    RunState sx = Take(x);
    RunState sy = Take(y);
    __m128 squares = At(residualSq);
    LaneRow* rx = rows + x.first;
    LaneRow* ry = rows + y.first;
    // Runs of 5 and 3 rows share three rounds; FinishPair then does the last two rows of x.
    const int both = x.count < y.count ? x.count : y.count;
    for (int i = 0; i < both; ++i) {
        Step<false, true>(sx, *rx++, x, 0, squares);
        Step<false, true>(sy, *ry++, y, 0, squares);
    }
    FinishPair(rows, x, y, sx, sy, rx, ry, squares, residualSq);
}

// Where the processor has 256-bit registers, the two runs share them while both have rows:
// run x in the low four lanes, run y in the high four, each lane doing the same operations as
// in `Step`, so the row loop issues half the arithmetic.
struct WideLanes {
    // There is no w here: it waits in the RunState the values came from.
    __m256 x, y, z;
};
struct WideState {
    WideLanes vA, wA, vB, wB;
};

// The target attribute allows AVX instructions even when the rest is built for plain SSE2. Code
// marked like this may run only after the processor check in SolveRunPair.
[[gnu::target("avx"), gnu::always_inline]] inline __m256 Join(__m128 low, __m128 high) {
    return _mm256_insertf128_ps(_mm256_castps128_ps256(low), high, 1);
}

// The two halves come from different rows, which need not be neighbours in memory, so they are
// loaded separately. Each address needs 16-byte alignment.
[[gnu::target("avx"), gnu::always_inline]] inline __m256 At2(const float* low, const float* high) {
    return Join(_mm_load_ps(low), _mm_load_ps(high));
}

[[gnu::target("avx"), gnu::always_inline]] inline WideLanes Join(const Lanes& low,
                                                                 const Lanes& high) {
    return {Join(low.x, high.x), Join(low.y, high.y), Join(low.z, high.z)};
}

// Back into each run's lanes; w is not touched by the rows.
[[gnu::target("avx"), gnu::always_inline]] inline void Split(const WideLanes& v, Lanes& low,
                                                             Lanes& high) {
    low.x = _mm256_castps256_ps128(v.x);
    low.y = _mm256_castps256_ps128(v.y);
    low.z = _mm256_castps256_ps128(v.z);
    high.x = _mm256_extractf128_ps(v.x, 1);
    high.y = _mm256_extractf128_ps(v.y, 1);
    high.z = _mm256_extractf128_ps(v.z, 1);
}

[[gnu::target("avx"), gnu::always_inline]] inline __m256 WideDot(const float (&nx)[3][4],
                                                                 const float (&ny)[3][4],
                                                                 const WideLanes& v) {
    // The sums are grouped as in Dot, so each lane rounds the same way.
    return _mm256_add_ps(
        _mm256_add_ps(_mm256_mul_ps(At2(nx[0], ny[0]), v.x), _mm256_mul_ps(At2(nx[1], ny[1]), v.y)),
        _mm256_mul_ps(At2(nx[2], ny[2]), v.z));
}

// v += lin · impulse, for unit factors: both pushes of `Step` reduce to this.
[[gnu::target("avx"), gnu::always_inline]] inline void WidePush(WideLanes& v,
                                                                const float (&lx)[3][4],
                                                                const float (&ly)[3][4],
                                                                __m256 impulse) {
    v.x = _mm256_add_ps(v.x, _mm256_mul_ps(At2(lx[0], ly[0]), impulse));
    v.y = _mm256_add_ps(v.y, _mm256_mul_ps(At2(lx[1], ly[1]), impulse));
    v.z = _mm256_add_ps(v.z, _mm256_mul_ps(At2(lx[2], ly[2]), impulse));
}

// `Step<false, true>` for a row of each run.
template <class LaneRow>
[[gnu::target("avx"), gnu::always_inline]] inline void WideStep(WideState& s, LaneRow& x,
                                                                LaneRow& y, __m256& squares) {
    // In every wide value here, lanes 0 to 3 belong to x and 4 to 7 to y. Factors and masks are
    // left out, so both runs must have unit factors and no row past its own count.
    const __m256 sideA = _mm256_add_ps(WideDot(x.n1, y.n1, s.vA), WideDot(x.r1, y.r1, s.wA));
    const __m256 sideB = _mm256_add_ps(WideDot(x.n2, y.n2, s.vB), WideDot(x.r2, y.r2, s.wB));
    const __m256 applied = At2(x.applied, y.applied);
    const __m256 jd = At2(x.jacDiagABInv, y.jacDiagABInv);
    __m256 delta = _mm256_sub_ps(At2(x.rhs, y.rhs), _mm256_mul_ps(applied, At2(x.cfm, y.cfm)));
    delta = _mm256_sub_ps(delta, _mm256_mul_ps(sideA, jd));
    delta = _mm256_sub_ps(delta, _mm256_mul_ps(sideB, jd));
    const __m256 lower = At2(x.lower, y.lower);
    const __m256 upper = At2(x.upper, y.upper);
    const __m256 sum = _mm256_add_ps(applied, delta);
    // As conditionals, like `Step`'s: the blend built-ins get split into lanes here.
    const auto low = sum < lower;
    const auto high = sum > upper;
    const __m256 nowApplied = low ? lower : (high ? upper : sum);
    delta = low ? _mm256_sub_ps(lower, applied) : (high ? _mm256_sub_ps(upper, applied) : delta);
    const __m256 residual = _mm256_mul_ps(delta, At2(x.inverseDiagonal, y.inverseDiagonal));
    WidePush(s.vA, x.linA, y.linA, delta);
    WidePush(s.wA, x.angA, y.angA, delta);
    WidePush(s.vB, x.linB, y.linB, delta);
    WidePush(s.wB, x.angB, y.angB, delta);
    // The new totals go back to two separate rows, hence two half stores.
    _mm_store_ps(x.applied, _mm256_castps256_ps128(nowApplied));
    _mm_store_ps(y.applied, _mm256_extractf128_ps(nowApplied, 1));
    squares = _mm256_max_ps(squares, _mm256_mul_ps(residual, residual));
}

template <class LaneRow, class Run>
[[gnu::target("avx"), gnu::always_inline]] inline void PairWideBody(LaneRow* rows, Run& x, Run& y,
                                                                    float* residualSq) {
    RunState sx = Take(x);
    RunState sy = Take(y);
    LaneRow* rx = rows + x.first;
    LaneRow* ry = rows + y.first;
    const int both = x.count < y.count ? x.count : y.count;
    __m128 squares = At(residualSq);
    {
        WideState w{Join(sx.vA, sy.vA), Join(sx.wA, sy.wA), Join(sx.vB, sy.vB), Join(sx.wB, sy.wB)};
        // Both halves start from the same maxima, and the larger of the two is taken lane by lane
        // after the loop.
        __m256 wideSquares = Join(squares, squares);
        for (int i = 0; i < both; ++i)
            WideStep(w, *rx++, *ry++, wideSquares);
        // Fills x, y and z only; sx and sy still hold the w from Take, which Give writes back.
        Split(w.vA, sx.vA, sy.vA);
        Split(w.wA, sx.wA, sy.wA);
        Split(w.vB, sx.vB, sy.vB);
        Split(w.wB, sx.wB, sy.wB);
        squares =
            _mm_max_ps(_mm256_castps256_ps128(wideSquares), _mm256_extractf128_ps(wideSquares, 1));
    }
    FinishPair(rows, x, y, sx, sy, rx, ry, squares, residualSq);
}

// A normal function with the AVX target, because the always-inlined body can be expanded only in a
// caller that allows the same instructions.
template <class LaneRow, class Run>
[[gnu::target("avx")]] void PairWide(LaneRow* rows, Run& x, Run& y, float* residualSq) {
    PairWideBody(rows, x, y, residualSq);
}

// The same loop where there are 32 vector registers: the two runs' velocities (12 registers)
// then stay in registers instead of going through the stack every row. Those processors have
// fused multiply-adds, which round once instead of twice: not wanted here.
template <class LaneRow, class Run>
[[gnu::target("avx512f,avx512vl"), gnu::optimize("fp-contract=off")]] void PairWideMoreRegisters(
    LaneRow* rows, Run& x, Run& y, float* residualSq) {
    PairWideBody(rows, x, y, residualSq);
}

// The processor is asked once, on the first call, and the answer is kept.
bool HasWideRegisters() {
    static const bool has = __builtin_cpu_supports("avx");
    return has;
}

// Both features are needed: the second is what makes the 32 registers usable at 256-bit width.
bool HasMoreRegisters() {
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl");
    return has;
}

}  // namespace

// Prefers the variant with most registers and falls back to SSE; the three do the same operations
// in each lane. The runs must share no group, have unit factors and be below their fewest
// iterations, which Solve checks first.
void RowBlocks::SolveRunPair(Run& x, Run& y, float* residualSq) {
    if (HasMoreRegisters()) {
        PairWideMoreRegisters(rows_.data(), x, y, residualSq);
    } else if (HasWideRegisters()) {
        PairWide(rows_.data(), x, y, residualSq);
    } else {
        PairBody(rows_.data(), x, y, residualSq);
    }
}

// One iteration over the runs in the order Build made them. It returns the larger of the given
// residual and the largest squared residual of any lane.
btScalar RowBlocks::Solve(int iteration, btScalar residualSq) {
    alignas(16) float squares[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    const size_t runs = runs_.size();
    // A plain run needs neither factors nor masks, the one case the paired loops are written for.
    const auto plain = [iteration](const Run& run) {
        return run.unitFactors && iteration < run.fewestIterations;
    };
    for (size_t i = 0; i < runs; ++i) {
        Run& run = runs_[i];
        if (run.apartFromNext && i + 1 < runs && plain(run) && plain(runs_[i + 1])) {
            SolveRunPair(run, runs_[i + 1], squares);
            // The pair used up two runs, so the second is skipped here.
            ++i;
        } else if (iteration < run.fewestIterations) {
            // Whether masks and factors are needed is settled per run, outside the row loop. A run
            // whose fewest count is 10 goes unmasked through iteration 9 and is masked from 10 on.
            if (run.unitFactors) {
                SolveRun<false, true>(run, iteration, squares);
            } else {
                SolveRun<false, false>(run, iteration, squares);
            }
        } else if (run.unitFactors) {
            SolveRun<true, true>(run, iteration, squares);
        } else {
            SolveRun<true, false>(run, iteration, squares);
        }
    }
    for (const float s : squares)
        residualSq = btMax(residualSq, s);
    return residualSq;
}

// Entry i belongs to lane i % 4 of packed row i / 4, so entry 6 is lane 2 of row 1. Padding has no
// target. Emptying the lists afterwards makes a further Solve do nothing until the next Build.
void RowBlocks::WriteBack() {
    for (size_t i = 0; i < targets_.size(); ++i) {
        if (btSolverConstraint* row = targets_[i])
            row->m_appliedImpulse = rows_[i / 4].applied[i % 4];
    }
    runs_.clear();
    rows_.clear();
    targets_.clear();
}

#else

bool RowBlocks::Available() {
    return false;
}

// Answers as for rows that cannot be packed, so a caller can handle both cases the same way.
bool RowBlocks::Build(const std::vector<Row>&) {
    return false;
}

// Hands the residual back unchanged, just as the SSE version does when it has no runs.
btScalar RowBlocks::Solve(int, btScalar residualSq) {
    return residualSq;
}

void RowBlocks::WriteBack() {}

#endif

}  // namespace eng::detail
