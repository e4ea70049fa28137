#pragma once

#include "platform/loop/EngineSystem.hpp"
#include "platform/math/Types.hpp"

namespace eng {

// Scene-wide look: the one directional light, the toon bands, the outline and the fog.
struct SceneLook {
    // The direction the light travels (towards the lit surfaces), need not be unit length.
    Vec3 lightDirection{-0.35f, -1.0f, 0.55f};
    Color lightColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Toon shading: two or three bands of brightness picked by how directly a face is lit.
    int toonBands = 3;
    float midBrightness = 0.8f;
    float shadowBrightness = 0.6f;

    // Silhouette drawn around opaque toon meshes; width in pixels at 1170 px screen height.
    bool outline = true;
    float outlineWidth = 2.0f;
    Color outlineColor{0.08f, 0.07f, 0.1f, 1.0f};

    // Linear fog by distance from the camera, towards the camera's background colour unless
    // fogUsesCameraBackground is off.
    bool fog = false;
    float fogStartDistance = 30.0f;
    float fogEndDistance = 150.0f;
    bool fogUsesCameraBackground = true;
    Color fogColor{0.55f, 0.75f, 0.92f, 1.0f};
};

// The current scene's look. Reset to the defaults whenever a scene unloads, so each scene sets
// what it wants while building.
class RenderSettings final : public EngineSystem, public SceneLook {
public:
    static RenderSettings& Current();

    void Reset() { static_cast<SceneLook&>(*this) = SceneLook{}; }
    void OnSceneUnload() override { Reset(); }
};

}  // namespace eng
