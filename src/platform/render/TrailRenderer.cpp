/*
 * Records where a moving object has been and turns those points into a ribbon that changes width
 * and colour with age. LateUpdate sets the clock, drops expired points and adds new ones;
 * AppendGeometry then reads that same clock, so ages match the last update.
 */
#include "platform/render/TrailRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/loop/Engine.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/render/Ribbon.hpp"
#include "platform/scene/Transform.hpp"

namespace eng {

void TrailRenderer::LateUpdate() {
    now_ = Engine::Current().clocks().gameTime;
    float life = std::isfinite(time) && time > 0.0f ? time : 0.0f;
    while (!points_.empty() && now_ - points_.front().born > life)
        points_.pop_front();
    if (!emitting) return;
    Vec3 here = transform()->position();
    if (!math::IsFinite(here)) return;
    // The first point is always recorded. A negative distance counts as 0, which adds a point
    // every frame even at rest.
    if (points_.empty() ||
        glm::length(here - points_.back().position) >= std::max(minVertexDistance, 0.0f)) {
        points_.push_back({here, now_});
    }
}

void TrailRenderer::AppendGeometry(const CameraView& view,
                                   std::vector<BillboardVertex>& out) const {
    if (points_.empty()) return;
    float life = std::isfinite(time) && time > 0.0f ? time : 0.0f;
    if (life <= 0.0f) return;
    std::vector<RibbonPoint> strip;
    strip.reserve(points_.size() + 1);
    auto add = [&](Vec3 p, double born) {
        // Age as a fraction of life: 0.1 s of 0.4 gives 0.25, so a width going from 0.2 to 0 is
        // 0.15 there.
        float f = math::Clamp01(static_cast<float>((now_ - born) / life));
        strip.push_back({p, math::Lerp(startWidth, endWidth, f) * widthMultiplier,
                         math::Lerp(startColor, endColor, f)});
    };
    // Head first: the object's current position, then the recorded points newest to oldest.
    if (emitting) {
        // back() is valid because an empty trail returned earlier. A head equal to the newest
        // point would only add a zero-length segment.
        Vec3 head = transform()->position();
        if (math::IsFinite(head) && !math::Equal(head, points_.back().position)) add(head, now_);
    }
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        add(it->position, it->born);
    Ribbon::Append(strip, view, out);
}

}  // namespace eng
