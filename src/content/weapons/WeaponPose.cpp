#include "content/weapons/WeaponPose.hpp"

#include <algorithm>

#include "platform/math/MathUtil.hpp"

namespace content {

eng::Quat PicturePose() {
    const float s = 0.70710678f;
    // Model +z (the tip) to the upper right, model +y to the upper left, model +x to the camera.
    return eng::math::LookRotation(eng::Vec3(s, s, 0.0f), eng::Vec3(-s, s, 0.0f));
}

PictureFrame FrameOf(const eng::Mesh& mesh, eng::Quat pose) {
    eng::Vec2 lo(1e9f), hi(-1e9f);
    for (const eng::Vec3& v : mesh.vertices()) {
        const eng::Vec3 p = pose * v;
        lo = glm::min(lo, eng::Vec2(p));
        hi = glm::max(hi, eng::Vec2(p));
    }
    if (lo.x > hi.x) return {};
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

}  // namespace content
