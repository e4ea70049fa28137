/*
 * Turns a camera's settings and its object's transform into matrices, rays and point conversions,
 * and looks cameras up in the render system's list, which OnEnable and OnDisable keep up to date.
 * The projection matrix and the point conversions share the same clamped field of view and aspect,
 * so picking agrees with what is drawn. Nothing is cached: size, transform and settings are read
 * again on each call.
 */
#include "platform/render/Camera.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/device/Screen.hpp"
#include "platform/loop/Engine.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/scene/Transform.hpp"

namespace eng {

Ref<Camera> Camera::main() {
    RenderSystem* system =
        Engine::Exists() ? Engine::Current().FindSystem<RenderSystem>() : nullptr;
    if (!system) return {};
    // Takes the first match in the system's list order; depth plays no part here.
    for (const Ref<Camera>& c : system->cameras()) {
        Camera* cam = c.get();
        if (cam && cam->IsActiveAndEnabled() && cam->CompareTag(kMainCameraTag)) return c;
    }
    return {};
}

std::vector<Ref<Camera>> Camera::allCameras() {
    std::vector<Ref<Camera>> out;
    RenderSystem* system =
        Engine::Exists() ? Engine::Current().FindSystem<RenderSystem>() : nullptr;
    if (!system) return out;
    for (const Ref<Camera>& c : system->cameras()) {
        if (c && c->IsActiveAndEnabled()) out.push_back(c);
    }
    // Stable, so cameras of equal depth keep the system's list order from call to call. The
    // comparison can dereference freely because null entries were left out above.
    std::stable_sort(out.begin(), out.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
        return a->depth < b->depth;
    });
    return out;
}

void Camera::OnEnable() {
    RenderSystem::Current().AddCamera(Ref<Camera>(this));
}
void Camera::OnDisable() {
    RenderSystem::Current().RemoveCamera(Ref<Camera>(this));
}

int Camera::pixelWidth() const {
    return targetWidth_ > 0 ? targetWidth_ : Screen::width();
}
int Camera::pixelHeight() const {
    return targetHeight_ > 0 ? targetHeight_ : Screen::height();
}
void Camera::SetTargetSize(int width, int height) {
    // Both sizes are kept or neither, so a target width is never paired with the screen's height:
    // (512, 0) stores 0 and 0.
    const bool valid = width > 0 && height > 0;
    targetWidth_ = valid ? width : 0;
    targetHeight_ = valid ? height : 0;
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

float Camera::SafeFieldOfView() const {
    // NaN has to be caught first, since std::clamp would hand it straight back.
    if (!std::isfinite(fieldOfView)) return 60.0f;
    return std::clamp(fieldOfView, 1.0f, 179.0f);
}

float Camera::SafeNear() const {
    return std::isfinite(nearClipPlane) && nearClipPlane > 1e-4f ? nearClipPlane : 1e-4f;
}

float Camera::SafeFar() const {
    float n = SafeNear();
    // The 0.1% margin keeps far beyond near, so the projection never divides by a zero depth
    // range. With near 0.3, a far of 0.3 fails the test against 0.3003 and becomes 300.
    return std::isfinite(farClipPlane) && farClipPlane > n * 1.001f ? farClipPlane : n * 1000.0f;
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = *transform();
    Mat4 cameraToWorld = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(cameraToWorld);
}

Mat4 Camera::projectionMatrix() const {
    // Left-handed: camera space +z is depth, mapped to [-1, 1] as GL expects.
    return glm::perspectiveLH_NO(glm::radians(SafeFieldOfView()), aspect(), SafeNear(), SafeFar());
}

Vec3 Camera::DirectionThroughViewport(Vec2 viewport) const {
    // Half the view's height at depth 1. With a field of view of 60 and an aspect of 2, tanHalf is
    // about 0.577, so viewport (1, 0.5) gives (1.155, 0, 1).
    float tanHalf = std::tan(glm::radians(SafeFieldOfView()) * 0.5f);
    return {(viewport.x * 2.0f - 1.0f) * tanHalf * aspect(), (viewport.y * 2.0f - 1.0f) * tanHalf,
            1.0f};
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    const Transform& t = *transform();
    Vec3 local = DirectionThroughViewport(viewport);
    Quat rot = t.rotation();
    // local has z = 1, so scaling it by the near distance lands on the near plane itself, also for
    // rays towards the corners.
    Vec3 origin = t.position() + rot * (local * SafeNear());
    return Ray(origin, rot * local);
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    return ViewportPointToRay(
        {pixel.x / static_cast<float>(pixelWidth()), pixel.y / static_cast<float>(pixelHeight())});
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Transform& t = *transform();
    Vec3 local = glm::inverse(t.rotation()) * (world - t.position());
    float z = local.z;
    // Keeps the divisor away from zero without changing its sign. The z returned below is the
    // untouched one: a negative value means the point is behind the camera, where x and y come out
    // mirrored.
    float safeZ = std::fabs(z) < 1e-7f ? (z < 0.0f ? -1e-7f : 1e-7f) : z;
    float tanHalf = std::tan(glm::radians(SafeFieldOfView()) * 0.5f);
    float nx = local.x / (safeZ * tanHalf * aspect());
    float ny = local.y / (safeZ * tanHalf);
    return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Transform& t = *transform();
    Vec2 viewport{screen.x / static_cast<float>(pixelWidth()),
                  screen.y / static_cast<float>(pixelHeight())};
    // The direction is not normalised: its z of 1 makes screen.z a depth along the forward axis,
    // not a distance along the ray. A z of 0 gives the camera's position for each pixel.
    return t.position() + t.rotation() * (DirectionThroughViewport(viewport) * screen.z);
}

}  // namespace eng
