#pragma once

namespace eng::detail {

// Broadphase categories. A pair meets only when each one's mask holds the other's category.
enum Category : int {
    kNoCategory = 0,
    kDynamicSolid = 1,
    kStaticSolid = 2,
    kKinematicSolid = 4,
    kBodyTrigger = 8,  // trigger collider moving with a body (dynamic or kinematic)
    kStaticTrigger = 16,
};

// Static and kinematic solids never meet each other (no contact between two unmovable things),
// but triggers meet everything once at least one side has a body.
constexpr int MaskFor(int category) {
    switch (category) {
        case kDynamicSolid:
        case kBodyTrigger:
            return kDynamicSolid | kStaticSolid | kKinematicSolid | kBodyTrigger | kStaticTrigger;
        case kStaticSolid:
            return kDynamicSolid | kBodyTrigger;
        case kKinematicSolid:
            return kDynamicSolid | kBodyTrigger | kStaticTrigger;
        case kStaticTrigger:
            return kDynamicSolid | kKinematicSolid | kBodyTrigger;
        default:
            return 0;
    }
}

// What a Bullet collision object's user pointer is, by its user index.
enum ProxyKind : int { kProxyNone = 0, kProxyBody = 1, kProxyCollider = 2 };

}  // namespace eng::detail
