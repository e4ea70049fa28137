#pragma once

#include <btBulletDynamicsCommon.h>

#include <utility>
#include <vector>

#include "platform/physics/detail/RowBlocks.hpp"

namespace eng::detail {

// Bullet as built for Linux and the browser solves each constraint row with plain scalar
// code: the solver's inner loop and most of a ragdoll step. These do the same products on
// the vector unit (SSE2 on x86, where every 64-bit machine has it) and the sums in Bullet's
// order, so the results are the same to the bit; elsewhere they are null and Bullet's own
// rows stay.
btSingleConstraintRowSolver VectorRowSolver();            // equality rows, with bounds
btSingleConstraintRowSolver VectorRowSolverLowerLimit();  // contact rows: a lower bound only

// For btContactSolverInfo::m_minimumSolverBatchSize: every island of a step in one solve, so
// that the rows of many ragdolls are there to run side by side. Islands share no moving body,
// so each one's rows see what they would see solved on its own.
inline constexpr int kAllIslandsInOneSolve = 1 << 30;

// Bullet's sequential impulse solver with those rows. The solver resets its row functions
// whenever its mode changes, so they are put back before every solve.
class ConstraintSolver : public btSequentialImpulseConstraintSolver {
protected:
    btScalar solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int numBodies,
                                               btPersistentManifold** manifolds, int numManifolds,
                                               btTypedConstraint** constraints, int numConstraints,
                                               const btContactSolverInfo& info,
                                               btIDebugDraw* debugDrawer) override;
    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                  btPersistentManifold** manifolds, int numManifolds,
                                  btTypedConstraint** constraints, int numConstraints,
                                  const btContactSolverInfo& info,
                                  btIDebugDraw* debugDrawer) override;

private:
    void GroupIndependentRows();
    void MakeGroups();
    void TakeTurns();

    // Joint rows group by group (or in turns, see TakeTurns), holding their row and bodies
    // in the pools and 1 / m_jacDiagABInv (the same each iteration).
    std::vector<RowBlocks::Row> jointOrder_;
    RowBlocks blocks_;  // the same rows four at a time, while a solve runs
    // Used by the iteration on vector units only: whether the rows are in blocks_, and the
    // pools jointOrder_ points into.
    [[maybe_unused]] bool inBlocks_ = false;
    [[maybe_unused]] const btSolverBody* orderedBodies_ = nullptr;
    [[maybe_unused]] const btSolverConstraint* orderedRows_ = nullptr;
    // The grouping: stretches of one joint's rows, group by group, each one's group, and what
    // it was made from (see GroupIndependentRows).
    std::vector<int> byGroup_, groupOfRow_, groupedShape_;
    std::vector<int> stretchStart_;  // this solve's stretches, in solve order
    // Scratch, kept to avoid allocating each step.
    std::vector<int> shape_, root_, groupOf_, groupStart_, groupEnd_, rowGroup_, active_;
    std::vector<RowBlocks::Row> turns_;
    std::vector<std::pair<int, int>> obsoleteBodies_;  // each joint's two solver bodies
};

}  // namespace eng::detail
