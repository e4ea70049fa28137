/*
 * Compares the enemy built by the test scene with a table of the hierarchy that other code
 * addresses by position, name and tag, then checks the geometry of its meshes. Table paths are
 * lists of child indices, so reordering children breaks the contract even if every name survives.
 * A single walk resolves each path and compares components, joint links and colliders; separate
 * checks cover the references held by the enemy component. The mesh test needs no table: it visits
 * the mesh filters and tests whether each surface is closed and faces outward.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <tuple>

#include "EnemyScene.hpp"
#include "enemies/LookAtController.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/ConstantForce.hpp"
#include "platform/physics/LimbJoint.hpp"
#include "platform/physics/SixAxisJoint.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleEffect.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Transform;

enum class Joint { None, SixAxis, Limb };
enum class Shape { None, Box, Capsule, Sphere };

// One expected object in the enemy's hierarchy. Intermediate objects may be left out of the table,
// as "2/1/0" is, yet they still have to exist for deeper paths to resolve.
struct Node {
    // "0/1/0" means the root's first child, then its second child, then that one's first child; an
    // empty string is the root itself.
    const char* path;  // child indices from the root
    const char* name;
    const char* tag;
    bool body;
    Joint joint;
    // Read only when a joint is expected. There an empty string means the root's body, not a
    // missing connection.
    const char* connectedTo;  // path of the joint's connected body
    Shape collider;
    // Covers the renderer and the filter together; an object with just one of them fails.
    bool mesh;
};

// What severing, target selection and the enemy component address.
const Node kContract[] = {
    {"", "Dusman", "Rakip", true, Joint::None, "", Shape::Box, false},
    {"0", "LeftUpLeg", "VucutRigid", true, Joint::SixAxis, "", Shape::Capsule, false},
    {"0/0", "sol_bacak_ust", "Untagged", false, Joint::None, "", Shape::None, true},
    {"0/1", "LeftLeg", "VucutRigid", true, Joint::SixAxis, "0", Shape::Capsule, false},
    {"0/1/0", "sol_bacak_eklem", "Untagged", false, Joint::None, "", Shape::None, true},
    {"0/1/1", "LeftFoot", "Untagged", false, Joint::None, "", Shape::Box, true},
    {"1", "RightUpLeg", "VucutRigid", true, Joint::SixAxis, "", Shape::Capsule, false},
    {"1/0", "sag_bacak_ust", "Untagged", false, Joint::None, "", Shape::None, true},
    {"1/1", "RightLeg", "VucutRigid", true, Joint::SixAxis, "1", Shape::Capsule, false},
    {"1/1/0", "sag_bacak_eklem", "Untagged", false, Joint::None, "", Shape::None, true},
    {"1/1/1", "RightFoot", "Untagged", false, Joint::None, "", Shape::Box, true},
    {"2", "GovdeVeUzuv", "VucutRigid", true, Joint::SixAxis, "", Shape::Box, false},
    {"2/0", "govde", "Untagged", false, Joint::None, "", Shape::None, true},
    {"2/1", "UstGovde", "Untagged", false, Joint::None, "", Shape::None, false},
    {"2/1/0/0", "LeftArm", "VucutRigid", true, Joint::Limb, "2", Shape::Capsule, false},
    {"2/1/0/0/0", "sol_kol_ust", "Untagged", false, Joint::None, "", Shape::None, true},
    {"2/1/0/0/1", "LeftForeArm", "VucutRigid", true, Joint::Limb, "2/1/0/0", Shape::Capsule, false},
    {"2/1/0/0/1/0", "sol_kol_alt", "Untagged", false, Joint::None, "", Shape::None, true},
    {"2/1/0/0/1/1", "LeftHand", "Untagged", false, Joint::None, "", Shape::None, true},
    {"2/1/1", "Neck", "Untagged", true, Joint::Limb, "2", Shape::Box, true},
    {"2/1/1/0", "Head", "VucutRigid", false, Joint::None, "", Shape::Sphere, false},
    {"2/1/1/0/0", "kafa", "Untagged", false, Joint::None, "", Shape::None, true},
    {"2/1/1/0/1", "HeadTop", "Untagged", false, Joint::None, "", Shape::None, true},
    {"2/1/2/0", "RightArm", "VucutRigid", true, Joint::Limb, "2", Shape::Capsule, false},
    {"2/1/2/0/0", "sag_kol_ust", "Untagged", false, Joint::None, "", Shape::None, true},
    {"2/1/2/0/1", "RightForeArm", "VucutRigid", true, Joint::Limb, "2/1/2/0", Shape::Capsule,
     false},
    {"2/1/2/0/1/0", "sag_kol_alt", "Untagged", false, Joint::None, "", Shape::None, true},
    {"2/1/2/0/1/1", "RightHand", "Untagged", false, Joint::None, "", Shape::None, true},
    {"2/1/2/0/1/1/0", "Bicak", "Untagged", false, Joint::None, "", Shape::None, true},
    {"2/1/2/0/1/1/1", "Bicak", "Untagged", false, Joint::None, "", Shape::None, true},
    {"3", "kalca", "Untagged", false, Joint::None, "", Shape::None, true},
    {"4", "Buz", "Untagged", false, Joint::None, "", Shape::None, true},
    {"5", "BuzEfekt", "Untagged", false, Joint::None, "", Shape::None, false},
};

// Follows one child index per path segment and stops early at a null child, which is then
// returned. An empty path yields no segments, so the root's transform comes back. Segments must be
// numeric, because std::stoi throws otherwise.
Ref<Transform> At(const Ref<SceneObject>& root, const std::string& path) {
    Ref<Transform> t = root->transform();
    std::stringstream in(path);
    std::string step;
    while (t && std::getline(in, step, '/'))
        t = t->GetChild(std::stoi(step));
    return t;
}

// Reports the first collider type found in the order box, capsule, sphere, so a second collider of
// another type would go unnoticed.
Shape ShapeOf(const SceneObject& o) {
    if (o.GetComponent<eng::BoxCollider>()) return Shape::Box;
    if (o.GetComponent<eng::CapsuleCollider>()) return Shape::Capsule;
    if (o.GetComponent<eng::SphereCollider>()) return Shape::Sphere;
    return Shape::None;
}

// Gives an empty reference when the object has neither joint type, so callers check for a joint
// first.
Ref<eng::Body> ConnectedBody(const SceneObject& o) {
    if (auto j = o.GetComponent<eng::SixAxisJoint>()) return j->connectedBody();
    if (auto j = o.GetComponent<eng::LimbJoint>()) return j->connectedBody();
    return {};
}

TEST(EnemyPrefab, HierarchyIsTheContract) {
    enemytest::EnemyScene s;
    const Ref<SceneObject> root = s.enemies[0];
    for (const Node& n : kContract) {
        SCOPED_TRACE(std::string("path '") + n.path + "' " + n.name);
        Ref<Transform> t = At(root, n.path);
        // Stops the test here, because the next line dereferences the result.
        ASSERT_TRUE(t);
        const SceneObject& o = *t->gameObject();
        EXPECT_EQ(o.name(), n.name);
        EXPECT_EQ(o.tag(), n.tag);
        EXPECT_EQ(static_cast<bool>(o.GetComponent<eng::Body>()), n.body);
        EXPECT_EQ(static_cast<bool>(o.GetComponent<eng::SixAxisJoint>()),
                  n.joint == Joint::SixAxis);
        EXPECT_EQ(static_cast<bool>(o.GetComponent<eng::LimbJoint>()), n.joint == Joint::Limb);
        if (n.joint != Joint::None) {
            EXPECT_EQ(ConnectedBody(o),
                      At(root, n.connectedTo)->gameObject()->GetComponent<eng::Body>());
        }
        EXPECT_EQ(ShapeOf(o), n.collider);
        EXPECT_EQ(static_cast<bool>(o.GetComponent<eng::MeshRenderer>()), n.mesh);
        EXPECT_EQ(static_cast<bool>(o.GetComponent<eng::MeshFilter>()), n.mesh);
    }
    // Matches the eleven table rows marked with a body, so an extra body on an object outside the
    // table is caught too.
    EXPECT_EQ(root->GetComponentsInChildren<eng::Body>().size(), 11u);

    // The pieces the enemy component and the torso cut reach for.
    Ref<game::RagdolKontrol> rk = root->GetComponent<game::RagdolKontrol>();
    ASSERT_TRUE(rk);
    EXPECT_TRUE(root->GetComponent<game::LookAtController>());
    EXPECT_EQ(rk->UylukSol, At(root, "0")->gameObject()->GetComponent<eng::SixAxisJoint>());
    EXPECT_EQ(rk->UylukSag, At(root, "1")->gameObject()->GetComponent<eng::SixAxisJoint>());
    EXPECT_EQ(rk->silah1, At(root, "2/1/2/0/1/1/0")->gameObject());
    EXPECT_EQ(rk->silah2, At(root, "2/1/2/0/1/1/1")->gameObject());
    // The enemy's pull is looked up by a search through its children. That search is unambiguous
    // only while the torso holds the sole ConstantForce, which the count below guards.
    EXPECT_EQ(root->GetComponentInChildren<eng::ConstantForce>(),
              At(root, "2")->gameObject()->GetComponent<eng::ConstantForce>());
    EXPECT_EQ(root->GetComponentsInChildren<eng::ConstantForce>().size(), 1u);

    // Reached by child index even though it starts inactive, because the ice effect switches it on
    // later.
    EXPECT_EQ(rk->buzObje, At(root, "4")->gameObject());
    EXPECT_FALSE(rk->buzObje->activeSelf());
    EXPECT_EQ(At(root, "5")->gameObject()->GetComponents<eng::ParticleEffect>().size(), 2u);

    // Body materials fade: their instances are named "toon 1 ...".
    for (const auto& r : root->GetComponentsInChildren<eng::MeshRenderer>()) {
        // The knives and the ice shell don't use the fading body material.
        if (r->gameObject()->name() == "Bicak" || r->gameObject()->name() == "Buz") continue;
        EXPECT_EQ(r->material()->name().substr(0, 6), "toon 1") << r->gameObject()->name();
    }
}

// Every shell closed and wound outward, so a cut through any part gets a cap.
TEST(EnemyPrefab, MeshesAreClosedAndOutward) {
    enemytest::EnemyScene s;
    for (const auto& f : s.enemies[0]->GetComponentsInChildren<eng::MeshFilter>(true)) {
        SCOPED_TRACE(f->gameObject()->name());
        const eng::Mesh& m = *f->sharedMesh();
        const std::vector<eng::Vec3>& v = m.vertices();
        // Identifies a vertex by its position rounded to 1/10000 unit, so copies of a corner that
        // exist for separate normals or texture coordinates count as one point. For example,
        // 0.12341 and 0.12344 both become 1234. Comparing indices instead would report open edges
        // along every such seam.
        auto key = [&](int i) {
            const eng::Vec3 q = glm::round(v[static_cast<std::size_t>(i)] * 1e4f);
            return std::make_tuple(q.x, q.y, q.z);
        };
        // Counts directed edges, so a to b and b to a are separate entries.
        std::map<std::tuple<decltype(key(0)), decltype(key(0))>, int> edges;
        const std::vector<int> t = m.triangles();
        // An empty mesh would otherwise pass the edge loop without checking anything.
        ASSERT_FALSE(t.empty());
        float volume = 0.0f;
        for (std::size_t i = 0; i < t.size(); i += 3) {
            for (int e = 0; e < 3; ++e) {
                const auto a = key(t[i + e]), b = key(t[i + (e + 1) % 3]);
                // Corners that round to the same point form an edge of no length, which has no
                // neighbour to match.
                if (a == b) continue;
                edges[{a, b}] += 1;
            }
            const eng::Vec3 p0 = v[t[i]], p1 = v[t[i + 1]], p2 = v[t[i + 2]];
            // Adds the signed volume of the tetrahedron between the origin and this triangle.
            // Corners (1,0,0), (0,1,0), (0,0,1) give 1/6, and swapping two of them gives -1/6.
            // Over a closed surface the parts outside the shape cancel, leaving its enclosed
            // volume.
            volume += glm::dot(p0, glm::cross(p1, p2)) / 6.0f;
        }
        for (const auto& [edge, count] : edges) {
            // On a closed surface with consistent winding, neighbouring triangles cross a shared
            // edge in opposite directions. Each directed edge therefore needs its reverse, the
            // same number of times; a hole leaves an edge with no reverse, and a flipped triangle
            // upsets the match.
            const auto back = edges.find({std::get<1>(edge), std::get<0>(edge)});
            ASSERT_TRUE(back != edges.end()) << "open edge";
            EXPECT_EQ(back->second, count);
        }
        // Matching edges alone would also accept a shell turned entirely inside out; its volume
        // would be negative.
        EXPECT_GT(volume, 0.0f);
    }
}

}  // namespace
