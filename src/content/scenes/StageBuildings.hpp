#pragma once

#include "platform/math/Types.hpp"
#include "platform/scene/SceneObject.hpp"

namespace content {

struct BuildingLook {
    eng::Color wall{0.85f, 0.78f, 0.66f, 1.0f};
    eng::Color roof{0.62f, 0.62f, 0.66f, 1.0f};
    eng::Color trim{0.45f, 0.42f, 0.4f, 1.0f};
    bool props = true;  // air conditioners, a water tank, vents along the sides
};

// A city block whose flat roof (tagged "Bina", with a low parapet) has its top face centred at
// `roofCenter`, `footprint` wide (x) and deep (z); walls run 30 m down, with rows of windows.
eng::Ref<eng::SceneObject> BuildBuilding(const char* name, eng::Vec3 roofCenter,
                                         eng::Vec2 footprint, const BuildingLook& look);

// Far towers on both sides and the street below, for the skyline.
void BuildCityBackdrop(float fromZ, float toZ);

// A round pad with arrows on a roof, where the camera leaps to the next roof.
eng::Ref<eng::SceneObject> BuildJumpPad(eng::Vec3 roofPoint);

// A finish arch with a chequered banner across the roof.
eng::Ref<eng::SceneObject> BuildFinishArch(eng::Vec3 roofPoint);

}  // namespace content
