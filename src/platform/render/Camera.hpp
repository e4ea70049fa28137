#pragma once

#include <vector>

#include "platform/math/Ray.hpp"
#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"

namespace eng {

enum class CameraClear { SolidColor, DepthOnly, Nothing };

// A perspective camera looking along its object's +z, +y up. Screen points are pixels with the
// origin bottom-left; the viewport is the whole screen (Screen::width/height), headless too.
class Camera final : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.55f, 0.75f, 0.92f, 1.0f};
    CameraClear clearFlags = CameraClear::SolidColor;
    float depth = 0.0f;  // cameras draw in increasing depth

    // The first enabled camera whose object is tagged "MainCamera"; null when there is none.
    static Ref<Camera> main();
    // Enabled cameras in drawing order.
    static std::vector<Ref<Camera>> allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // A camera drawing into an offscreen picture takes the picture's size (and so its aspect)
    // instead of the screen's; 0 or less in either goes back to the screen.
    void SetTargetSize(int width, int height);

    // Settings clamped to something drawable (fov in [1, 179], 0 < near < far).
    float SafeFieldOfView() const;
    float SafeNear() const;
    float SafeFar() const;

    Mat4 worldToCameraMatrix() const;  // ignores the transform's scale
    Mat4 projectionMatrix() const;     // camera +z maps into the screen
    Mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // A ray from the near plane through the pixel (z of a Vec3 is ignored).
    Ray ScreenPointToRay(Vec2 pixel) const;
    Ray ScreenPointToRay(Vec3 pixel) const { return ScreenPointToRay(Vec2(pixel)); }
    // x, y in pixels; z is the distance in front of the camera along its forward axis.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Inverse of WorldToScreenPoint: z is the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // Like the screen versions with x, y in [0, 1].
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Ray ViewportPointToRay(Vec2 viewport) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    int targetWidth_ = 0;
    int targetHeight_ = 0;

    Vec3 DirectionThroughViewport(Vec2 viewport) const;  // camera space, z = 1
};

}  // namespace eng
