#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace eng::detail {

// Joint rows packed four to a block, one row in each lane of the vector unit, so that four
// rows of bodies that share no moving body are solved by one run of instructions. Each lane
// does exactly what the one-row solver does, operation for operation, so a solve comes out
// the same to the bit. The rows' constant data is laid out lane by lane once per solve, and
// the rows' impulses are kept here while the solve runs (`WriteBack` returns them).
class RowBlocks {
public:
    struct Row {
        btSolverConstraint* row;
        btSolverBody* a;
        btSolverBody* b;
        bool aMoves;  // a body that does not move (static, kinematic, fixed) gets nothing
        bool bMoves;
        int group;  // rows of one group share moving bodies and must run in order
        btScalar inverseDiagonal;
    };

    RowBlocks();

    // False where there is no vector unit (the browser build): rows then go one at a time.
    static bool Available();

    // Packs `rows`, in solve order; a row goes into the current block unless that block is
    // full or already holds a row of its group. False (and nothing kept) if a row ties a
    // moving body to itself: its two pushes would land on one body within a lane.
    bool Build(const std::vector<Row>& rows);
    // One pass over every row in order; returns the largest squared residual, `residualSq`
    // included.
    btScalar Solve(int iteration, btScalar residualSq);
    // The impulses back into the rows, then forgets them.
    void WriteBack();
    bool Empty() const { return blocks_.empty(); }

private:
    struct alignas(16) Block {
        float n1[3][4], r1[3][4], n2[3][4], r2[3][4];          // J, per body: linear, angular
        float linA[3][4], angA[3][4], linB[3][4], angB[3][4];  // M⁻¹ Jᵀ: n * 1/m, I⁻¹ (r × n)
        float linFactorA[3][4], angFactorA[3][4], linFactorB[3][4], angFactorB[3][4];
        float rhs[4], cfm[4], jacDiagABInv[4], lower[4], upper[4], inverseDiagonal[4];
        float applied[4];
        int iterations[4];       // the row's own iteration count
        btSolverBody* readA[4];  // where each lane's bodies' velocities are read
        btSolverBody* readB[4];
        btSolverBody* writeA[4];  // and written: the sink for a body that does not move
        btSolverBody* writeB[4];
        btSolverConstraint* rows[4];  // null for an unused lane
        int fewestIterations;
        bool unitFactors;  // every body of the block has linear and angular factors of one
    };

    template <bool kMasked, bool kUnitFactors>
    static void SolveBlock(Block& block, int iteration, float* residualSq);

    std::vector<Block> blocks_;
    // Pushes to bodies that do not move land here; unused lanes read and write it. Every
    // push it gets is zero, so it stays zero.
    btSolverBody sink_{};
};

}  // namespace eng::detail
