#pragma once

#include <memory>

#include "platform/math/Plane.hpp"
#include "platform/math/Types.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

// Turns a stroke through an enemy's body part into severed pieces. The plane goes through the
// stroke's three world points; the part is chosen by the hit object's name.
class Kesilme : public eng::Component {
public:
    // Single-throw power-up: a limb cut kills too.
    static bool tekAtma;

    static bool KesmeVoid(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c,
                          eng::Ref<eng::SceneObject> KesilenObje);
    static bool KafaKes(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c,
                        eng::Ref<eng::SceneObject> KesilenObje);
    static bool GovdeKes(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c,
                         eng::Ref<eng::SceneObject> KesilenObje);
    static bool ElKolBacak(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c,
                           eng::Ref<eng::SceneObject> KesilenObje);

    // Pieces nearer to the world origin than this count as a failed split.
    static constexpr float kGecersizParcaUzakligi = 1.0f;
    static constexpr float kParcaOmru = 10.0f;
    static constexpr float kKafaItme = 4000.0f;
    static constexpr float kTekAtmaItme = 100000.0f;
};

}  // namespace game
