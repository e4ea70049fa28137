#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace eng::detail {

// Joint rows of four groups that share no moving body, solved side by side in the four lanes
// of the vector unit. Each lane does exactly what the one-row solver does, operation for
// operation, so a solve comes out the same to the bit. A joint's rows all act on the same
// two bodies, so the lanes take one joint each (a run): the bodies' velocities are gathered
// into the lanes once, every row of the run works on them there, and they are written back
// once. The rows' constant data is laid out lane by lane once per solve, and their impulses
// are kept here while the solve runs (`WriteBack` returns them).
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

    // Packs `rows`: each group's rows together, in solve order. False (and nothing kept) if a row
    // ties a moving body to itself: its two pushes would land on one body within a lane.
    bool Build(const std::vector<Row>& rows);
    // One pass over every row, each group's in order; returns the largest squared residual,
    // `residualSq` included.
    btScalar Solve(int iteration, btScalar residualSq);
    // The impulses back into the rows, then forgets them.
    void WriteBack();
    bool Empty() const { return runs_.empty(); }

private:
    // One row in each lane. A lane with no row left in its run gets one that changes nothing.
    struct alignas(16) LaneRow {
        LaneRow() {}                                   // left unset: Build writes every lane
        float n1[3][4], r1[3][4], n2[3][4], r2[3][4];  // J, per body: linear, angular
        float linA[3][4], angA[3][4], linB[3][4], angB[3][4];  // M⁻¹ Jᵀ: n / m, I⁻¹ (r × n)
        float rhs[4], cfm[4], jacDiagABInv[4], lower[4], upper[4], inverseDiagonal[4];
        float applied[4];
        int iterations[4];  // the row's own iteration count
    };
    struct alignas(16) Run {
        float linFactorA[3][4], angFactorA[3][4], linFactorB[3][4], angFactorB[3][4];
        btSolverBody* readA[4];  // where each lane's bodies' velocities are read
        btSolverBody* readB[4];
        btSolverBody* writeA[4];  // and written: the sink for a body that does not move
        btSolverBody* writeB[4];
        int first;  // its rows in rows_
        int count;
        int fewestIterations;
        int groups[4];       // -1 for an unused lane
        bool unitFactors;    // every body of the run has linear and angular factors of one
        bool apartFromNext;  // the next run shares no group with it: the two may overlap
    };

    template <bool kMasked, bool kUnitFactors>
    void SolveRun(Run& run, int iteration, float* residualSq);
    void SolveRunPair(Run& x, Run& y, float* residualSq);
    void AddRun(const std::vector<Row>& rows, const int (&from)[4], const int (&to)[4], int lanes);

    std::vector<LaneRow> rows_;
    std::vector<btSolverConstraint*> targets_;  // per lane row: the row it solves, or null
    std::vector<Run> runs_;
    // Scratch of Build.
    std::vector<int> groupStart_, groupNext_, active_;
    // Pushes to bodies that do not move land here; unused lanes read and write it. Every
    // push it gets is zero, so it stays zero.
    btSolverBody sink_;
};

}  // namespace eng::detail
