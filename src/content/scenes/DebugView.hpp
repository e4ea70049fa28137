/*
 * Holds the main camera at the pose in the environment variable LEVEL_VIEW, "x,y,z,pitch,yaw" with
 * angles in degrees; fewer than five numbers change nothing.
 */
#pragma once
#include <cstdlib>
#include <cstdio>
#include "platform/scene/Component.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/math/MathUtil.hpp"
namespace content {
class DebugView : public eng::Component {
public:
    // Runs after lower orders, so their camera moves don't overwrite this pose.
    int ExecutionOrder() const override { return 5000; }
    void LateUpdate() override {
        const char* v = std::getenv("LEVEL_VIEW");
        if (!v) return;
        float x, y, z, p, yaw;
        if (std::sscanf(v, "%f,%f,%f,%f,%f", &x, &y, &z, &p, &yaw) != 5) return;
        auto cam = eng::Camera::main();
        if (!cam) return;
        cam->transform()->SetPosition({x, y, z});
        cam->transform()->SetRotation(eng::math::Euler(p, yaw, 0));
    }
};
}
