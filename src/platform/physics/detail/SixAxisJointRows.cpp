#include "platform/physics/detail/SixAxisJointRows.hpp"

#include <bit>
#include <cstring>

namespace eng::detail {
namespace {

// Rad/s a limit row must be from acting before it is left out: covers what the other rows,
// contacts and torques can change of the joint's rate within one solve.
constexpr float kSlack = 2.0f;
// Bullet's six-axis joint emits at most four rows per axis.
constexpr int kMaxRows = 24;

// The order in which Bullet lays out the angular axes' rows.
void AxisOrder(RotateOrder order, int out[3]) {
    static constexpr int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                          {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    const int o = static_cast<int>(order);
    for (int i = 0; i < 3; ++i)
        out[i] = kOrders[o >= 0 && o < 6 ? o : 0][i];
}

}  // namespace

void SixAxisJointRows::getInfo1(btConstraintInfo1* info) {
    btGeneric6DofSpring2Constraint::getInfo1(info);
    fullRows_ = info->m_numConstraintRows;
    dropped_ = 0;
    droppedCount_ = 0;
    if (!(rate_ > 0.0f) || !(erp_ > 0.0f) || fullRows_ > kMaxRows) return;
    const btVector3& spinA = m_rbA.getAngularVelocity();
    const btVector3& spinB = m_rbB.getAngularVelocity();
    int order[3];
    AxisOrder(m_rotateOrder, order);
    int row = 0;
    for (int axis : order) {
        const btRotationalLimitMotor2& m = m_angularLimits[axis];
        if (m.m_currentLimit == 4) {
            const int flags = m_flags >> ((axis + 3) * BT_6DOF_FLAGS_AXIS_SHIFT2);
            const float erp = (flags & BT_6DOF_FLAGS_ERP_STOP2) ? m.m_stopERP : erp_;
            if (m.m_bounce == 0.0f) {
                const btVector3 a = getAxis(axis);
                const float rate = spinA.dot(a) - spinB.dot(a);
                // The low stop's row pushes only once the rate falls below its target, the
                // high stop's once the rate rises above its own.
                const float lowTarget = -rate_ * erp * m.m_currentLimitError;
                const float highTarget = -rate_ * erp * m.m_currentLimitErrorHi;
                if (rate - lowTarget > kSlack) dropped_ |= 1u << row;
                if (highTarget - rate > kSlack) dropped_ |= 1u << (row + 1);
            }
            row += 2;
        } else if (m.m_currentLimit != 0) {
            row += 1;
        }
        if (m.m_enableMotor) row += 1;
        if (m.m_enableSpring) row += 1;
    }
    droppedCount_ = std::popcount(dropped_);
    info->m_numConstraintRows -= droppedCount_;
}

void SixAxisJointRows::getInfo2(btConstraintInfo2* info) {
    erp_ = info->erp;
    if (dropped_ == 0) {
        btGeneric6DofSpring2Constraint::getInfo2(info);
        return;
    }
    // Bullet's rows in full, laid out as the solver lays them, then only those kept.
    btSolverConstraint rows[kMaxRows];
    for (btSolverConstraint& r : rows) {
        std::memset(static_cast<void*>(&r), 0, sizeof(r));
        r.m_lowerLimit = -SIMD_INFINITY;
        r.m_upperLimit = SIMD_INFINITY;
    }
    rows[0].m_cfm = info->cfm[0];
    btConstraintInfo2 full = *info;
    full.rowskip = sizeof(btSolverConstraint) / sizeof(btScalar);
    full.m_J1linearAxis = rows[0].m_contactNormal1.m_floats;
    full.m_J1angularAxis = rows[0].m_relpos1CrossNormal.m_floats;
    full.m_J2linearAxis = rows[0].m_contactNormal2.m_floats;
    full.m_J2angularAxis = rows[0].m_relpos2CrossNormal.m_floats;
    full.m_constraintError = &rows[0].m_rhs;
    full.cfm = &rows[0].m_cfm;
    full.m_lowerLimit = &rows[0].m_lowerLimit;
    full.m_upperLimit = &rows[0].m_upperLimit;
    btGeneric6DofSpring2Constraint::getInfo2(&full);

    const int skip = info->rowskip;
    int out = 0;
    for (int r = 0; r < fullRows_; ++r) {
        if (dropped_ & (1u << r)) continue;
        const btSolverConstraint& s = rows[r];
        const int o = out * skip;
        for (int k = 0; k < 3; ++k) {
            info->m_J1linearAxis[o + k] = s.m_contactNormal1[k];
            info->m_J1angularAxis[o + k] = s.m_relpos1CrossNormal[k];
            if (info->m_J2linearAxis) info->m_J2linearAxis[o + k] = s.m_contactNormal2[k];
            if (info->m_J2angularAxis) info->m_J2angularAxis[o + k] = s.m_relpos2CrossNormal[k];
        }
        info->m_constraintError[o] = s.m_rhs;
        info->cfm[o] = s.m_cfm;
        info->m_lowerLimit[o] = s.m_lowerLimit;
        info->m_upperLimit[o] = s.m_upperLimit;
        ++out;
    }
}

}  // namespace eng::detail
