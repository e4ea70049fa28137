#pragma once

#include "platform/math/Types.hpp"
#include "platform/render/Mesh.hpp"
#include "ui/TumSilahlar.hpp"

namespace content {

// How each weapon model sits on the hand-held sword's blade object: the grip in the hand (at the
// blade object's origin, a little behind it), the striking end at the far end of the blade's
// trigger, so every weapon reaches as far as the trigger cuts.
class HandSwordPose {
public:
    // The blade's trigger box on the blade object (its local z runs along the weapon).
    static constexpr float kBladeLength = 1.05f;
    static constexpr float kTriggerStart = 0.14f;
    static inline const eng::Vec3 kTriggerSize{0.12f, 0.22f, kBladeLength + 0.1f};
    static inline const eng::Vec3 kTriggerCenter{0.0f, 0.0f, kTriggerStart + kBladeLength * 0.5f};

    // Where the hand holds the model and where its striking line ends, in the model's space
    // (its z runs from grip to tip, y across the blade).
    struct Grip {
        float z;         // the hand, along the model
        float y = 0.0f;  // and across it
        // The far end of the striking line as (y, z); (0, 0): the middle of the model's far
        // end (a curved blade then leans to bring its tip onto the line).
        eng::Vec2 tip{0.0f};
    };
    static Grip GripOf(game::TumSilahlar weapon);

    // The model's local position, rotation and uniform scale on the blade object. The model
    // is rolled a quarter turn about its length, its flat to the view: the blade object's
    // up axis (the cut plane's, pointing into the scene) runs through the model's thickness.
    struct Placement {
        eng::Vec3 position{0.0f};
        eng::Quat rotation = eng::kIdentity;
        float scale = 1.0f;
        eng::Vec3 Apply(eng::Vec3 modelPoint) const {
            return position + rotation * (modelPoint * scale);
        }
    };
    static Placement Of(game::TumSilahlar weapon, const eng::Mesh& model);

    static constexpr float kHandZ = -0.06f;  // the hand on the blade object
    static constexpr float kTipZ = kTriggerStart + kBladeLength + 0.05f;  // the striking end
};

}  // namespace content
