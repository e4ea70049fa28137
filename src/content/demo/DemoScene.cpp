/*
 * Fills the current scene with the renderer's exhibits and, if asked, a crowd of extra objects.
 * BuildDemoScene first sets the shared fog and light, then places the camera, ground, blocks,
 * single exhibits and the particle object. MeshObject does the repeated work of making a named
 * object with a mesh and a material, and meshes kept in local shared pointers are reused by
 * several objects. Movement comes later, from the Spinner, Orbiter and EffectShowcase components
 * attached here.
 */
#include "content/demo/DemoScene.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/demo/DemoInterface.hpp"
#include "content/demo/DemoMeshes.hpp"
#include "content/demo/EffectShowcase.hpp"
#include "content/demo/Orbiter.hpp"
#include "content/demo/Spinner.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/TrailRenderer.hpp"
#include "platform/scene/SceneApi.hpp"

namespace content {
namespace {

using eng::Color;
using eng::Material;
using eng::Mesh;
using eng::Ref;
using eng::SceneObject;
using eng::Shading;
using eng::Vec3;

const Color kSky{0.62f, 0.8f, 0.95f, 1.0f};

// Mesh and material are taken by value, so a caller can pass a shared pointer it goes on using:
// only the copy is moved from.
Ref<SceneObject> MeshObject(const char* name, std::shared_ptr<Mesh> mesh,
                            std::shared_ptr<Material> material, Vec3 position,
                            Vec3 scale = Vec3(1.0f)) {
    Ref<SceneObject> o = SceneObject::Create(name);
    o->transform()->SetPosition(position);
    o->transform()->SetLocalScale(scale);
    o->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
    o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return o;
}

void BuildCrowd(const DemoSceneOptions& options) {
    const int count = std::max(options.crowdRenderers, 0);
    if (count == 0) return;
    // An odd count gives the extra object to the cubes: 5 makes 2 capsules and 3 cubes. This
    // matches the loop below, where the odd indices are capsules.
    const int capsules = count / 2;
    const int cubes = count - capsules;
    // Capsules hold 4 * rings * segments triangles; segments = 2 * rings.
    int perCapsule = capsules > 0 ? std::max(options.crowdTriangles - cubes * 12, 0) / capsules : 0;
    // That makes 8 * rings^2 triangles, solved here for rings. For 100 renderers and 40000
    // triangles, 50 cubes take 600, each capsule gets 788, and sqrt(98.5) rounds to 10 rings, so
    // the crowd holds 40600. A budget too small for the cubes still gives one ring.
    int rings = std::max(1, static_cast<int>(std::lround(std::sqrt(perCapsule / 8.0))));
    auto capsule = DemoMeshes::Capsule(0.3f, 1.0f, rings * 2, rings);
    auto cube = DemoMeshes::Cube();
    const Color palette[] = {{0.9f, 0.35f, 0.3f, 1.0f},
                             {0.3f, 0.6f, 0.9f, 1.0f},
                             {0.95f, 0.8f, 0.3f, 1.0f},
                             {0.5f, 0.8f, 0.45f, 1.0f}};
    // Four materials serve the whole crowd. As i % 4 keeps the parity of i, cubes use entries 0
    // and 2 and capsules 1 and 3.
    std::shared_ptr<Material> materials[4];
    for (int i = 0; i < 4; ++i) {
        materials[i] = std::make_shared<Material>("Crowd", palette[i], Shading::Toon);
    }
    const int columns = 10;
    for (int i = 0; i < count; ++i) {
        int row = i / columns;
        int col = i % columns;
        // Ten columns run from x = -3.6 to 3.6, centred on the scene, and each further row stands
        // 1.2 deeper.
        Vec3 at(-3.6f + 0.8f * static_cast<float>(col), 0.5f,
                4.0f + 1.2f * static_cast<float>(row));
        bool isCapsule = i % 2 == 1;
        Ref<SceneObject> o =
            MeshObject(isCapsule ? "Crowd capsule" : "Crowd cube", isCapsule ? capsule : cube,
                       materials[i % 4], at, isCapsule ? Vec3(1.0f) : Vec3(0.5f));
        Ref<Spinner> spin = o->AddComponent<Spinner>();
        spin->degreesPerSecond = 30.0f + static_cast<float>(i % 7) * 10.0f;
    }
}

}  // namespace

void BuildDemoScene() {
    BuildDemoScene(DemoSceneOptions{});
}

void BuildDemoScene(const DemoSceneOptions& options) {
    // Held by reference, so the writes below change the current settings themselves.
    eng::RenderSettings& look = eng::RenderSettings::Current();
    look.fog = true;
    look.fogStartDistance = 14.0f;
    look.fogEndDistance = 60.0f;
    look.lightDirection = Vec3(-0.4f, -1.0f, 0.6f);

    Ref<SceneObject> cameraObject = SceneObject::Create("Main Camera");
    cameraObject->SetTag(eng::Camera::kMainCameraTag);
    Ref<eng::Camera> camera = cameraObject->AddComponent<eng::Camera>();
    camera->fieldOfView = 55.0f;
    camera->backgroundColor = kSky;
    cameraObject->transform()->SetPosition(Vec3(0.0f, 3.0f, -8.0f));
    // Must follow SetPosition, as the direction to look in depends on where the camera stands.
    cameraObject->transform()->LookAt(Vec3(0.0f, 1.3f, 0.0f));

    auto cube = DemoMeshes::Cube();
    // The slab's top lies at y = 0, the level the exhibits are placed against. Its far edge at z =
    // 60 is 68 units ahead of the camera, past the fog's end distance of 60.
    MeshObject("Ground", cube, std::make_shared<Material>("Ground", Color(0.55f, 0.6f, 0.5f, 1.0f)),
               Vec3(0.0f, -0.1f, 25.0f), Vec3(14.0f, 0.2f, 70.0f));
    // Distant blocks that fade into the sky.
    auto building = std::make_shared<Material>("Building", Color(0.75f, 0.7f, 0.65f, 1.0f));
    for (int i = 0; i < 6; ++i) {
        float z = 12.0f + 9.0f * static_cast<float>(i);
        float side = i % 2 == 0 ? -3.5f : 3.5f;
        // Gives heights 3, 4, 5, 6, 3, 4 without a random source, so the scene is the same on each
        // run. Placing the centre at h * 0.5 stands the block on the ground.
        float h = 3.0f + static_cast<float>((i * 5) % 4);
        MeshObject("Block", cube, building, Vec3(side, h * 0.5f, z), Vec3(2.5f, h, 2.5f));
    }

    Ref<SceneObject> toonCube = MeshObject(
        "Toon cube", cube, std::make_shared<Material>("Red", Color(0.9f, 0.3f, 0.25f, 1.0f)),
        Vec3(-1.15f, 1.0f, 0.3f), Vec3(1.1f));
    toonCube->transform()->SetEulerAngles(Vec3(-25.0f, 40.0f, 0.0f));
    toonCube->AddComponent<Spinner>()->degreesPerSecond = 40.0f;

    auto capsuleMesh = DemoMeshes::Capsule(0.45f, 1.9f, 24, 8, true, Color(0.2f, 0.4f, 1.0f, 1.0f),
                                           Color(0.6f, 0.95f, 1.0f, 1.0f));
    MeshObject("Toon capsule", capsuleMesh, std::make_shared<Material>("White", Color(1.0f)),
               Vec3(1.1f, 1.05f, 0.2f));

    auto faded =
        std::make_shared<Material>("Faded", Color(0.3f, 0.85f, 0.4f, 0.45f), Shading::Transparent);
    MeshObject("Faded cube", cube, faded, Vec3(0.0f, 0.75f, 2.5f), Vec3(1.5f));

    Ref<SceneObject> lineObject = SceneObject::Create("Line");
    Ref<eng::LineRenderer> line = lineObject->AddComponent<eng::LineRenderer>();
    line->SetPositions({{-1.8f, 2.6f, 0.0f},
                        {-0.9f, 3.1f, 0.0f},
                        {0.0f, 2.6f, 0.0f},
                        {0.9f, 3.1f, 0.0f},
                        {1.8f, 2.6f, 0.0f}});
    line->SetColors(Color(1.0f, 0.2f, 0.6f, 1.0f), Color(1.0f, 0.9f, 0.2f, 1.0f));
    line->startWidth = 0.08f;
    line->endWidth = 0.16f;

    // Reuses the capsule mesh at a quarter of its size. The position given here lasts only until
    // the first Orbiter::Update, which sets an absolute position around its own centre.
    Ref<SceneObject> orb = MeshObject(
        "Trail orb", capsuleMesh, std::make_shared<Material>("Orb", Color(1.0f, 0.9f, 0.3f, 1.0f)),
        Vec3(1.6f, 0.6f, 0.0f), Vec3(0.25f));
    Ref<Orbiter> orbit = orb->AddComponent<Orbiter>();
    orbit->center = Vec3(0.0f, 0.6f, 0.6f);
    orbit->radius = 1.7f;
    Ref<eng::TrailRenderer> trail = orb->AddComponent<eng::TrailRenderer>();
    // At Orbiter's default 120 degrees per second, 0.6 seconds of trail covers about 72 degrees of
    // the circle.
    trail->time = 0.6f;
    trail->startWidth = 0.18f;
    trail->endWidth = 0.0f;
    trail->startColor = Color(1.0f, 0.95f, 0.5f, 0.9f);
    trail->endColor = Color(1.0f, 0.5f, 0.1f, 0.0f);

    Ref<SceneObject> effects = SceneObject::Create("Effects");
    effects->transform()->SetPosition(Vec3(0.0f, 0.4f, 1.2f));
    // Both components must sit on the same object, because EffectShowcase finds its effect with
    // GetComponent.
    effects->AddComponent<eng::ParticleEffect>();
    effects->AddComponent<EffectShowcase>();

    // Adds nothing with the default options, whose crowdRenderers is 0.
    BuildCrowd(options);
    DemoInterface::Build();
}

}  // namespace content
