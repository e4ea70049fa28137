#include "platform/physics/detail/RowSolver.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::detail {

#if defined(__SSE2__)
namespace {

__m128 Load(const btVector3& v) {
    return _mm_loadu_ps(v.m_floats);
}

// x, y and z lanes: the fourth float of a btVector3 is padding and may hold anything.
__m128 Xyz(__m128 v) {
    return _mm_and_ps(v, _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1)));
}

// J · Δv over both bodies. The four products (linear and angular, of each body) run side by
// side; the sums keep Bullet's own order ((x + y) + z per product, as btVector3::dot, then
// linear + angular per body, each body taken off on its own), so a step comes out bit for bit
// as Bullet's scalar rows make it.
[[gnu::always_inline]] inline btScalar RowImpulse(const btSolverBody& a, const btSolverBody& b,
                                                  const btSolverConstraint& c) {
    const __m128 p = _mm_mul_ps(Load(c.m_contactNormal1), Load(a.m_deltaLinearVelocity));
    const __m128 q = _mm_mul_ps(Load(c.m_relpos1CrossNormal), Load(a.m_deltaAngularVelocity));
    const __m128 r = _mm_mul_ps(Load(c.m_contactNormal2), Load(b.m_deltaLinearVelocity));
    const __m128 s = _mm_mul_ps(Load(c.m_relpos2CrossNormal), Load(b.m_deltaAngularVelocity));
    // Transposed: lane k of xs, ys, zs holds the x, y, z term of product k (p, q, r, s).
    const __m128 pq01 = _mm_unpacklo_ps(p, q);
    const __m128 rs01 = _mm_unpacklo_ps(r, s);
    const __m128 pq23 = _mm_unpackhi_ps(p, q);
    const __m128 rs23 = _mm_unpackhi_ps(r, s);
    const __m128 xs = _mm_movelh_ps(pq01, rs01);
    const __m128 ys = _mm_movehl_ps(rs01, pq01);
    const __m128 zs = _mm_movelh_ps(pq23, rs23);
    const __m128 dots = _mm_add_ps(_mm_add_ps(xs, ys), zs);
    // Lane 0: linear + angular of body A; lane 2: of body B.
    const __m128 sides = _mm_add_ps(dots, _mm_shuffle_ps(dots, dots, _MM_SHUFFLE(3, 3, 1, 1)));
    const float sideA = _mm_cvtss_f32(sides);
    const float sideB = _mm_cvtss_f32(_mm_movehl_ps(sides, sides));
    btScalar delta = c.m_rhs - btScalar(c.m_appliedImpulse) * c.m_cfm;
    delta -= sideA * c.m_jacDiagABInv;
    delta -= sideB * c.m_jacDiagABInv;
    return delta;
}

[[gnu::always_inline]] inline void Push(btSolverBody& body, const btVector3& linear,
                                        const btVector3& angular, float impulse) {
    if (!body.m_originalBody) return;
    const __m128 i = _mm_set1_ps(impulse);
    btVector3& dv = body.m_deltaLinearVelocity;
    btVector3& dw = body.m_deltaAngularVelocity;
    const __m128 lin = _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(Load(linear), Load(body.m_invMass)), i),
                                  Load(body.m_linearFactor));
    const __m128 ang = _mm_mul_ps(Load(angular), _mm_mul_ps(i, Load(body.m_angularFactor)));
    _mm_storeu_ps(dv.m_floats, _mm_add_ps(Load(dv), Xyz(lin)));
    _mm_storeu_ps(dw.m_floats, _mm_add_ps(Load(dw), Xyz(ang)));
}

// Both return the impulse the row applied; the row's residual is that over its J M⁻¹ Jᵀ.
[[gnu::always_inline]] inline btScalar ApplyRow(btSolverBody& a, btSolverBody& b,
                                                const btSolverConstraint& c) {
    btScalar delta = RowImpulse(a, b, c);
    const btScalar sum = btScalar(c.m_appliedImpulse) + delta;
    if (sum < c.m_lowerLimit) {
        delta = c.m_lowerLimit - c.m_appliedImpulse;
        c.m_appliedImpulse = c.m_lowerLimit;
    } else if (sum > c.m_upperLimit) {
        delta = c.m_upperLimit - c.m_appliedImpulse;
        c.m_appliedImpulse = c.m_upperLimit;
    } else {
        c.m_appliedImpulse = sum;
    }
    Push(a, c.m_contactNormal1, c.m_angularComponentA, delta);
    Push(b, c.m_contactNormal2, c.m_angularComponentB, delta);
    return delta;
}

[[gnu::always_inline]] inline btScalar ApplyRowLowerLimit(btSolverBody& a, btSolverBody& b,
                                                          const btSolverConstraint& c) {
    btScalar delta = RowImpulse(a, b, c);
    const btScalar sum = btScalar(c.m_appliedImpulse) + delta;
    if (sum < c.m_lowerLimit) {
        delta = c.m_lowerLimit - c.m_appliedImpulse;
        c.m_appliedImpulse = c.m_lowerLimit;
    } else {
        c.m_appliedImpulse = sum;
    }
    Push(a, c.m_contactNormal1, c.m_angularComponentA, delta);
    Push(b, c.m_contactNormal2, c.m_angularComponentB, delta);
    return delta;
}

btScalar SolveRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& c) {
    return ApplyRow(a, b, c) * (btScalar(1) / c.m_jacDiagABInv);
}

btScalar SolveRowLowerLimit(btSolverBody& a, btSolverBody& b, const btSolverConstraint& c) {
    return ApplyRowLowerLimit(a, b, c) * (btScalar(1) / c.m_jacDiagABInv);
}

}  // namespace

btSingleConstraintRowSolver VectorRowSolver() {
    return &SolveRow;
}

btSingleConstraintRowSolver VectorRowSolverLowerLimit() {
    return &SolveRowLowerLimit;
}

#else

btSingleConstraintRowSolver VectorRowSolver() {
    return nullptr;
}

btSingleConstraintRowSolver VectorRowSolverLowerLimit() {
    return nullptr;
}

#endif

btScalar ConstraintSolver::solveGroupCacheFriendlyIterations(
    btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
    btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& info,
    btIDebugDraw* debugDrawer) {
    if (btSingleConstraintRowSolver rows = VectorRowSolver()) setConstraintRowSolverGeneric(rows);
    if (btSingleConstraintRowSolver rows = VectorRowSolverLowerLimit()) {
        setConstraintRowSolverLowerLimit(rows);
    }
    const btScalar result = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyIterations(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer);
    blocks_.WriteBack();  // the joint rows' impulses, for Bullet's finish
    return result;
}

// A joint row changes the velocities of its two bodies only, and bodies that do not move
// (static, kinematic, the solver's fixed body) get nothing from a row. Rows fall into groups
// that share no moving body (each ragdoll is one); a group's rows keep their order. Rows of
// different groups can then be solved side by side (RowBlocks) or take turns (TakeTurns):
// either way each row sees the velocities it would see in Bullet's order.
//
// A joint's rows come one after another. The grouping depends only on which bodies each joint
// ties and which of them move, not on how many rows a joint gives this step (limits come and
// go), so it is kept from step to step and made again only when that changes.
void ConstraintSolver::GroupIndependentRows() {
    const int rows = m_tmpSolverNonContactConstraintPool.size();
    const int bodies = m_tmpSolverBodyPool.size();
    const auto moves = [this](int id) {
        const btCollisionObject* body = m_tmpSolverBodyPool[id].m_originalBody;
        return body && !body->isStaticOrKinematicObject();
    };
    // Stretches of rows of one joint, in solve order, and what the grouping is made from:
    // each stretch's bodies, and whether each body moves.
    stretchStart_.clear();
    shape_.clear();
    shape_.push_back(bodies);
    const void* joint = nullptr;
    for (int j = 0; j < rows; ++j) {
        const btSolverConstraint& c =
            m_tmpSolverNonContactConstraintPool[m_orderNonContactConstraintPool[j]];
        if (j == 0 || c.m_originalContactPoint != joint ||
            c.m_solverBodyIdA != shape_[shape_.size() - 2] || c.m_solverBodyIdB != shape_.back()) {
            joint = c.m_originalContactPoint;
            stretchStart_.push_back(j);
            shape_.push_back(c.m_solverBodyIdA);
            shape_.push_back(c.m_solverBodyIdB);
        }
    }
    stretchStart_.push_back(rows);
    for (int i = 0; i < bodies; ++i)
        shape_.push_back(moves(i) ? 1 : 0);
    if (shape_ != groupedShape_) {
        groupedShape_.swap(shape_);
        MakeGroups();
    }
    jointOrder_.clear();
    for (size_t k = 0; k < byGroup_.size(); ++k) {
        const int stretch = byGroup_[k];
        for (int j = stretchStart_[static_cast<size_t>(stretch)];
             j < stretchStart_[static_cast<size_t>(stretch) + 1]; ++j) {
            btSolverConstraint& c =
                m_tmpSolverNonContactConstraintPool[m_orderNonContactConstraintPool[j]];
            jointOrder_.push_back({&c, &m_tmpSolverBodyPool[c.m_solverBodyIdA],
                                   &m_tmpSolverBodyPool[c.m_solverBodyIdB],
                                   moves(c.m_solverBodyIdA), moves(c.m_solverBodyIdB),
                                   groupOfRow_[k], btScalar(1) / c.m_jacDiagABInv});
        }
    }
}

// Union-find over the moving bodies the joints tie, then each group's stretches, in Bullet's
// order, one group after another (byGroup_, with each entry's group in groupOfRow_).
void ConstraintSolver::MakeGroups() {
    const std::vector<int>& shape = groupedShape_;
    const int bodies = shape[0];
    const int stretches = static_cast<int>(stretchStart_.size()) - 1;
    const auto bodyA = [&shape](int s) { return shape[static_cast<size_t>(1 + 2 * s)]; };
    const auto bodyB = [&shape](int s) { return shape[static_cast<size_t>(2 + 2 * s)]; };
    const auto moves = [&shape, stretches](int id) {
        return shape[static_cast<size_t>(1 + 2 * stretches + id)] != 0;
    };
    root_.resize(static_cast<size_t>(bodies));
    for (int i = 0; i < bodies; ++i)
        root_[static_cast<size_t>(i)] = i;
    const auto find = [this](int i) {
        while (root_[static_cast<size_t>(i)] != i) {
            root_[static_cast<size_t>(i)] =
                root_[static_cast<size_t>(root_[static_cast<size_t>(i)])];
            i = root_[static_cast<size_t>(i)];
        }
        return i;
    };
    for (int s = 0; s < stretches; ++s) {
        if (moves(bodyA(s)) && moves(bodyB(s)))
            root_[static_cast<size_t>(find(bodyA(s)))] = find(bodyB(s));
    }
    // Group of each stretch, in Bullet's order; stretches touching nothing that moves form
    // one more group (key `bodies`), they depend on nothing.
    groupOf_.assign(static_cast<size_t>(bodies) + 1, -1);
    groupStart_.clear();
    rowGroup_.resize(static_cast<size_t>(stretches));
    for (int s = 0; s < stretches; ++s) {
        const int key = moves(bodyA(s))   ? find(bodyA(s))
                        : moves(bodyB(s)) ? find(bodyB(s))
                                          : bodies;
        int& group = groupOf_[static_cast<size_t>(key)];
        if (group < 0) {
            group = static_cast<int>(groupStart_.size());
            groupStart_.push_back(0);
        }
        ++groupStart_[static_cast<size_t>(group)];
        rowGroup_[static_cast<size_t>(s)] = group;
    }
    // Counts to start offsets, then each group's stretches in order into its own run.
    int offset = 0;
    for (int& start : groupStart_) {
        const int count = start;
        start = offset;
        offset += count;
    }
    byGroup_.resize(static_cast<size_t>(stretches));
    groupOfRow_.resize(static_cast<size_t>(stretches));
    for (int s = 0; s < stretches; ++s) {
        const int group = rowGroup_[static_cast<size_t>(s)];
        const int at = groupStart_[static_cast<size_t>(group)]++;
        byGroup_[static_cast<size_t>(at)] = s;
        groupOfRow_[static_cast<size_t>(at)] = group;
    }
}

// The groups take turns, one row each; a group that has run out drops from the round.
// Consecutive rows then rarely wait on each other's result, which is what bounds the solver's
// speed when they run one after another on one pair of bodies.
void ConstraintSolver::TakeTurns() {
    turns_.clear();
    std::vector<int>& next = groupStart_;  // each group's next row in jointOrder_
    std::vector<int>& end = groupEnd_;
    next.clear();
    end.clear();
    for (size_t k = 0; k < jointOrder_.size(); ++k) {
        if (k == 0 || jointOrder_[k].group != jointOrder_[k - 1].group) {
            next.push_back(static_cast<int>(k));
            if (k > 0) end.push_back(static_cast<int>(k));
        }
    }
    end.push_back(static_cast<int>(jointOrder_.size()));
    active_.resize(next.size());
    for (size_t g = 0; g < next.size(); ++g)
        active_[g] = static_cast<int>(g);
    while (!active_.empty()) {
        size_t kept = 0;
        for (const int g : active_) {
            int& at = next[static_cast<size_t>(g)];
            turns_.push_back(jointOrder_[static_cast<size_t>(at++)]);
            if (at < end[static_cast<size_t>(g)]) active_[kept++] = g;
        }
        active_.resize(kept);
    }
    jointOrder_.swap(turns_);
}

btScalar ConstraintSolver::solveSingleIteration(int iteration, btCollisionObject** bodies,
                                                int numBodies, btPersistentManifold** manifolds,
                                                int numManifolds, btTypedConstraint** constraints,
                                                int numConstraints, const btContactSolverInfo& info,
                                                btIDebugDraw* debugDrawer) {
#if defined(__SSE2__)
    // Bullet's own iteration, with the rows called in place rather than through two calls
    // each, and the joint rows of independent groups of bodies taken in turn (see
    // InterleaveIndependentRows): every row sees the velocities it would see in Bullet's order,
    // so the result is the same to the bit. Only the modes the world uses take this path;
    // shuffled or interleaved contact orders stay with Bullet.
    const int otherOrder =
        SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS;
    if ((info.m_solverMode & otherOrder) == 0 && m_resolveSingleConstraintRowGeneric == &SolveRow &&
        m_resolveSingleConstraintRowLowerLimit == &SolveRowLowerLimit) {
        btSolverBody* pool = m_tmpSolverBodyPool.size() ? &m_tmpSolverBodyPool[0] : nullptr;
        btScalar residualSq = 0.f;
        const auto note = [&residualSq](btScalar residual) {
            residualSq = btMax(residualSq, residual * residual);
        };
        const int joints = m_tmpSolverNonContactConstraintPool.size();
        // The order holds pointers into the pools: made again if either has moved.
        const btSolverConstraint* rows = joints ? &m_tmpSolverNonContactConstraintPool[0] : nullptr;
        if (iteration == 0 || static_cast<int>(jointOrder_.size()) != joints ||
            orderedBodies_ != pool || orderedRows_ != rows) {
            // Only the body pool can move within a solve (a joint's body first met in the
            // per-iteration loop below); the rows keep their impulses across the rebuild.
            if (orderedRows_ == rows) blocks_.WriteBack();
            GroupIndependentRows();
            orderedBodies_ = pool;
            orderedRows_ = rows;
            inBlocks_ = blocks_.Build(jointOrder_);
            if (!inBlocks_) TakeTurns();
        }
        if (inBlocks_) {
            residualSq = blocks_.Solve(iteration, residualSq);
        } else {
            for (const RowBlocks::Row& row : jointOrder_) {
                if (iteration < row.row->m_overrideNumSolverIterations)
                    note(ApplyRow(*row.a, *row.b, *row.row) * row.inverseDiagonal);
            }
        }
        if (iteration >= info.m_numIterations) return residualSq;
        // A joint's solver bodies are looked up (and made, if new) in the first iteration;
        // later lookups give the same bodies, so they are kept for the rest of the solve.
        if (iteration == 0) obsoleteBodies_.assign(static_cast<size_t>(numConstraints), {-1, -1});
        for (int j = 0; j < numConstraints; ++j) {
            if (!constraints[j]->isEnabled()) continue;
            std::pair<int, int>& ids = obsoleteBodies_[static_cast<size_t>(j)];
            if (ids.first < 0) {
                ids.first = getOrInitSolverBody(constraints[j]->getRigidBodyA(), info.m_timeStep);
                ids.second = getOrInitSolverBody(constraints[j]->getRigidBodyB(), info.m_timeStep);
            }
            constraints[j]->solveConstraintObsolete(
                m_tmpSolverBodyPool[ids.first], m_tmpSolverBodyPool[ids.second], info.m_timeStep);
        }
        pool = m_tmpSolverBodyPool.size() ? &m_tmpSolverBodyPool[0] : nullptr;
        const int contacts = m_tmpSolverContactConstraintPool.size();
        for (int j = 0; j < contacts; ++j) {
            const btSolverConstraint& c =
                m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[j]];
            note(SolveRowLowerLimit(pool[c.m_solverBodyIdA], pool[c.m_solverBodyIdB], c));
        }
        const int frictions = m_tmpSolverContactFrictionConstraintPool.size();
        for (int j = 0; j < frictions; ++j) {
            btSolverConstraint& c =
                m_tmpSolverContactFrictionConstraintPool[m_orderFrictionConstraintPool[j]];
            const btScalar total =
                m_tmpSolverContactConstraintPool[c.m_frictionIndex].m_appliedImpulse;
            if (total > btScalar(0)) {
                c.m_lowerLimit = -(c.m_friction * total);
                c.m_upperLimit = c.m_friction * total;
                note(SolveRow(pool[c.m_solverBodyIdA], pool[c.m_solverBodyIdB], c));
            }
        }
        const int rolling = m_tmpSolverContactRollingFrictionConstraintPool.size();
        for (int j = 0; j < rolling; ++j) {
            btSolverConstraint& c = m_tmpSolverContactRollingFrictionConstraintPool[j];
            const btScalar total =
                m_tmpSolverContactConstraintPool[c.m_frictionIndex].m_appliedImpulse;
            if (total > btScalar(0)) {
                btScalar magnitude = c.m_friction * total;
                if (magnitude > c.m_friction) magnitude = c.m_friction;
                c.m_lowerLimit = -magnitude;
                c.m_upperLimit = magnitude;
                note(SolveRow(pool[c.m_solverBodyIdA], pool[c.m_solverBodyIdB], c));
            }
        }
        return residualSq;
    }
#endif
    return btSequentialImpulseConstraintSolver::solveSingleIteration(
        iteration, bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info,
        debugDrawer);
}

}  // namespace eng::detail
