#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>

namespace eng::detail {

// Bullet's six-axis spring joint gives every limited axis two limit rows each step, whether or
// not the joint can reach either stop. A limit row only acts once the joint turns towards its
// stop faster than the stop's error correction allows (erp * distance / step); one that is far
// from that this step is left out of the solve. The rows that stay are Bullet's own, value for
// value.
class SixAxisJointRows final : public btGeneric6DofSpring2Constraint {
public:
    using btGeneric6DofSpring2Constraint::btGeneric6DofSpring2Constraint;

    // The coming step's length: until it is known every row is kept.
    void SetStep(float step) { rate_ = step > 0.0f ? 1.0f / step : 0.0f; }
    int droppedRows() const { return droppedCount_; }

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;

private:
    float rate_ = 0.0f;
    float erp_ = 0.0f;  // the solver's, seen at the last solve
    int fullRows_ = 0;
    int droppedCount_ = 0;
    std::uint32_t dropped_ = 0;  // one bit per row of Bullet's full layout
};

}  // namespace eng::detail
