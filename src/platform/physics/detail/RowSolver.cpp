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

// The products run side by side; the sums keep Bullet's own order ((x + y) + z, as in
// btVector3::dot), so a step comes out bit for bit as Bullet's scalar rows make it.
float Sum3(__m128 products) {
    alignas(16) float p[4];
    _mm_store_ps(p, products);
    return p[0] + p[1] + p[2];
}

// J · Δv of one body's side of the row.
float SideVelocity(const btVector3& normal, const btVector3& arm, const btSolverBody& body) {
    return Sum3(_mm_mul_ps(Load(normal), Load(body.m_deltaLinearVelocity))) +
           Sum3(_mm_mul_ps(Load(arm), Load(body.m_deltaAngularVelocity)));
}

btScalar RowImpulse(const btSolverBody& a, const btSolverBody& b, const btSolverConstraint& c) {
    btScalar delta = c.m_rhs - btScalar(c.m_appliedImpulse) * c.m_cfm;
    delta -= SideVelocity(c.m_contactNormal1, c.m_relpos1CrossNormal, a) * c.m_jacDiagABInv;
    delta -= SideVelocity(c.m_contactNormal2, c.m_relpos2CrossNormal, b) * c.m_jacDiagABInv;
    return delta;
}

void Push(btSolverBody& body, const btVector3& linear, const btVector3& angular, float impulse) {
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

btScalar SolveRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& c) {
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
    return delta * (btScalar(1) / c.m_jacDiagABInv);
}

btScalar SolveRowLowerLimit(btSolverBody& a, btSolverBody& b, const btSolverConstraint& c) {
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
    return delta * (btScalar(1) / c.m_jacDiagABInv);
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
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyIterations(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer);
}

}  // namespace eng::detail
