#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/math/Plane.hpp"
#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Ref.hpp"

namespace eng {
class Material;
class Mesh;
class SceneObject;
class Transform;
}  // namespace eng

namespace game {

class KesimTamponu;

// Plane splits of scene objects' meshes. The scene holds one of these components; it only resets
// the split count when it is created. Every operation is static.
//
// Kes: the part on the positive side of the plane stays on the object (local units); the part
// on the negative side goes to a new object named "<name>_kesim<count>" at the same place with
// scale 1 (its vertices in world size). Each result has sub-mesh 0 = surface, 1 = cap.
//
// Bad input never crashes and never gives non-finite vertices: triangles with a non-finite
// (scaled) corner belong to neither piece, cut points stay on their edge, and a plane with a
// zero or non-finite normal, an object with a zero or non-finite scale, or an empty mesh does not
// divide anything (the placeholder result).
class KesmeAlgoritmalari : public eng::Component {
public:
    // Split calls since the scene's component was created; ends the names of new pieces.
    static inline std::int32_t kesmeIslemiAdedi = 0;

    void Awake() override;

    // The new piece's transform, or, when the plane does not divide the mesh, that of an empty
    // placeholder at (0.01, 0.01, 0.01) destroyed after 5 s. et needs a MeshFilter and a
    // MeshRenderer (MissingReference otherwise, thrown before anything changes).
    static eng::Ref<eng::Transform> Kes(eng::Ref<eng::SceneObject> et, eng::Plane bicak);
    // As above, then parents the result to `parent`, keeping its world placement.
    static eng::Ref<eng::Transform> Kes(eng::Ref<eng::SceneObject> et, eng::Plane bicak,
                                        eng::Ref<eng::Transform> parent);

    // Box slicing: like Kes, but both pieces get convex mesh colliders and `materials` (slot 0
    // surface, slot 1 cut faces), the new piece gets a Body and no tag, both bodies are made four
    // times heavier and pushed away from the main camera. Null when the plane does not divide
    // the mesh (et then carries a new convex collider on its old mesh).
    static eng::Ref<eng::Transform> KupKes(
        eng::Ref<eng::SceneObject> et, eng::Plane bicak,
        std::span<const std::shared_ptr<eng::Material>> materials);

    // Where the line through the two points meets the plane (nokta1 when it runs parallel).
    static eng::Vec3 KesisimNoktasi(eng::Vec3 nokta1, eng::Vec3 nokta2, const eng::Plane& bicak);
    static eng::Vec3 ScaleDownFirst(eng::Vec3 value, eng::Vec3 divisor) { return value / divisor; }

    // The world plane in the frame of an object at P with rotation R, so that a scaled vertex v
    // is on its positive side exactly when P + R v is on the world plane's. A normal that is not
    // unit length is normalised (with the distance). False for a zero or non-finite plane.
    static bool NesneDuzlemi(const eng::Plane& bicak, eng::Vec3 P, eng::Quat R, eng::Plane& sonuc);

    // The split and cap alone: the mesh's vertices scaled by `scale`, divided by `nesneDuzlemi`
    // (object frame), both sides and both caps left in the buffer (KesimTamponu). True when
    // both sides received vertices.
    static bool BolVeKapat(KesimTamponu& tampon, const eng::Mesh& mesh, eng::Vec3 scale,
                           const eng::Plane& nesneDuzlemi);
};

}  // namespace game
