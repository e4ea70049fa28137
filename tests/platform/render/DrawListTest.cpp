/*
 * Checks which draws the render system collects from a scene, in what order and with which
 * settings, without a GPU. SetUp makes one main camera at the origin, and tests add cubes or
 * particles in front of it. Collect then gathers the frame and hands back its single camera pass,
 * whose opaque, transparent and billboard lists are inspected. Render settings are global to the
 * current scene, so tests change them before collecting.
 */
#include <gtest/gtest.h>

#include "content/demo/DemoMeshes.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/scene/SceneApi.hpp"

namespace eng {
namespace {

// The renderer's draw list, built headless: what the GPU backend would be given.
class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ref<SceneObject> cam = SceneObject::Create("Camera");
        cam->SetTag(Camera::kMainCameraTag);
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = Color(0.1f, 0.2f, 0.3f, 1.0f);
    }

    // Materials are matched to sub-meshes by position in the list. An empty list is allowed and
    // gives a renderer that draws nothing.
    Ref<MeshRenderer> Object(Vec3 at, std::vector<std::shared_ptr<Material>> materials,
                             std::shared_ptr<Mesh> mesh = content::DemoMeshes::Cube()) {
        Ref<SceneObject> o = SceneObject::Create("Thing");
        o->transform()->SetPosition(at);
        o->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
        Ref<MeshRenderer> r = o->AddComponent<MeshRenderer>();
        r->SetSharedMaterials(std::move(materials));
        return r;
    }

    // Expects exactly one pass, so it suits scenes with one active camera. The result refers to
    // the render system's own last frame: read it before collecting again.
    const CameraPass& Collect() {
        RenderSystem::Current().Collect();
        const FrameDrawList& f = RenderSystem::Current().lastFrame();
        EXPECT_EQ(f.passCount, 1u);
        return f.passes[0];
    }

    static std::shared_ptr<Material> Mat(Color c, Shading s = Shading::Toon) {
        return std::make_shared<Material>("m", c, s);
    }

    HeadlessHost host;
    Ref<Camera> camera;
};

TEST_F(DrawListTest, EachSubMeshGetsItsMaterialAndExtraSubMeshesTheLast) {
    auto mesh = content::DemoMeshes::Cube();
    // The index list is copied out first, because the calls below split it into three sub-meshes:
    // 6 indices (two triangles), then 12 (four triangles), then the rest.
    std::vector<int> all = mesh->GetTriangles(0);
    mesh->SetSubMeshCount(3);
    mesh->SetTriangles(std::vector<int>(all.begin(), all.begin() + 6), 0);
    mesh->SetTriangles(std::vector<int>(all.begin() + 6, all.begin() + 18), 1);
    mesh->SetTriangles(std::vector<int>(all.begin() + 18, all.end()), 2);
    auto a = Mat(Color(1, 0, 0, 1));
    auto b = Mat(Color(0, 1, 0, 1), Shading::Unlit);
    Object({0, 0, 5}, {a, b}, mesh);

    const CameraPass& pass = Collect();
    ASSERT_EQ(pass.opaque.size(), 3u);
    // Draws are filed by sub-mesh number, so the check does not depend on the order in which they
    // were collected.
    std::vector<const Material*> bySubMesh(3);
    for (const MeshDraw& d : pass.opaque)
        bySubMesh[static_cast<std::size_t>(d.subMesh)] = d.material;
    EXPECT_EQ(bySubMesh[0], a.get());
    EXPECT_EQ(bySubMesh[1], b.get());
    // Two materials for three sub-meshes: the third has none of its own and takes the last one, b.
    EXPECT_EQ(bySubMesh[2], b.get());
    // Only toon surfaces get the silhouette.
    for (const MeshDraw& d : pass.opaque)
        EXPECT_EQ(d.outline, d.material == a.get());
}

TEST_F(DrawListTest, HiddenAndOutOfViewRenderersAreSkipped) {
    auto m = Mat(Color(1.0f));
    Ref<MeshRenderer> visible = Object({0, 0, 5}, {m});
    Object({0, 0, -5}, {m});                    // behind the camera
    Object({0, 0, 5000}, {m});                  // past the far plane
    Object({200, 0, 5}, {m});                   // far off to the side
    Object({0, 0, 6}, {m})->SetEnabled(false);  // switched off
    Object({0, 0, 7}, {m})->gameObject()->SetActive(false);
    Object({0, 0, 8}, {});  // no material

    const CameraPass& pass = Collect();
    ASSERT_EQ(pass.opaque.size(), 1u);
    // Column 3 of the model matrix holds the translation, which identifies the survivor as the
    // object at z 5.
    EXPECT_EQ(pass.opaque[0].model[3], Vec4(0, 0, 5, 1));
    // Only the three objects outside the view count as culled. The disabled, inactive and
    // material-less ones are left out before that count.
    EXPECT_EQ(RenderSystem::Current().stats().culled, 3);
    // A big object whose centre is behind the camera but which reaches into view is kept.
    Object({0, 0, -3}, {m})->transform()->SetLocalScale(Vec3(10.0f));
    // The cube is one unit wide, so at scale 10 it spans z from -8 to 2. It joins the visible
    // object from the first part, which makes two.
    EXPECT_EQ(Collect().opaque.size(), 2u);
    (void)visible;
}

TEST_F(DrawListTest, SeeThroughDrawsGoLastFarthestFirstAndOpaqueNearestFirst) {
    auto solid = Mat(Color(1.0f));
    auto faded = Mat(Color(1, 1, 1, 0.5f));                       // a toon colour faded out
    auto glass = Mat(Color(1.0f), Shading::Transparent);          // transparent by kind
    auto gone = Mat(Color(1, 1, 1, 0.0f), Shading::Transparent);  // nothing to see
    // Both pairs are created in the opposite order to the one expected, so a list left in creation
    // order would fail.
    Object({0, 0, 9}, {solid});
    Object({0, 0, 4}, {solid});
    Object({0, 0, 6}, {faded});
    Object({0, 0, 12}, {glass});
    Object({0, 0, 5}, {gone});

    const CameraPass& pass = Collect();
    // Depth 4 comes before 9, which lets near surfaces hide far ones early. See-through surfaces
    // go the other way, 12 before 6, because blending needs what lies behind to be drawn already.
    // The fully faded object appears in neither list.
    ASSERT_EQ(pass.opaque.size(), 2u);
    EXPECT_LT(pass.opaque[0].viewDepth, pass.opaque[1].viewDepth);
    ASSERT_EQ(pass.transparent.size(), 2u);
    EXPECT_EQ(pass.transparent[0].material, glass.get());
    EXPECT_EQ(pass.transparent[1].material, faded.get());
    for (const MeshDraw& d : pass.transparent)
        EXPECT_FALSE(d.outline);
}

TEST_F(DrawListTest, OutlineAndFogFollowTheSceneSettings) {
    auto plain = Mat(Color(1.0f));
    auto noOutline = Mat(Color(1.0f));
    noOutline->SetFloat("_Outline", 0.0f);
    auto thick = Mat(Color(1.0f));
    thick->SetFloat("_OutlineWidth", 5.0f);
    // Depths 5, 6 and 7 fix the order of the opaque list, so indices 0, 1 and 2 below are plain,
    // noOutline and thick.
    Object({0, 0, 5}, {plain});
    Object({0, 0, 6}, {noOutline});
    Object({0, 0, 7}, {thick});
    RenderSettings::Current().fogUsesCameraBackground = true;

    const CameraPass& pass = Collect();
    ASSERT_EQ(pass.opaque.size(), 3u);
    EXPECT_TRUE(pass.opaque[0].outline);
    // A material that sets no width of its own takes the scene's; thick overrides it with 5.
    EXPECT_FLOAT_EQ(pass.opaque[0].outlineWidth, RenderSettings::Current().outlineWidth);
    EXPECT_FALSE(pass.opaque[1].outline);
    EXPECT_FLOAT_EQ(pass.opaque[2].outlineWidth, 5.0f);
    EXPECT_EQ(pass.fogColor, camera->backgroundColor);

    RenderSettings::Current().fogUsesCameraBackground = false;
    RenderSettings::Current().fogColor = Color(1, 0, 0, 1);
    // The scene switch wins over the materials: even thick, with its own width, loses its outline.
    RenderSettings::Current().outline = false;
    const CameraPass& again = Collect();
    EXPECT_EQ(again.fogColor, Color(1, 0, 0, 1));
    for (const MeshDraw& d : again.opaque)
        EXPECT_FALSE(d.outline);
}

// Uses values that differ from the defaults, so the checks after loading show that the settings
// were reset and not merely kept.
TEST_F(DrawListTest, SettingsResetWhenASceneLoads) {
    RenderSettings::Current().fog = true;
    RenderSettings::Current().toonBands = 2;
    host.LoadScene([] {});
    EXPECT_FALSE(RenderSettings::Current().fog);
    EXPECT_EQ(RenderSettings::Current().toonBands, 3);
    // The camera died with the old scene.
    RenderSystem::Current().Collect();
    // Zero passes are expected here, which is why the test calls the render system directly and
    // not the fixture's Collect, which expects one.
    EXPECT_EQ(RenderSystem::Current().lastFrame().passCount, 0u);
}

TEST_F(DrawListTest, ParticlesBecomeCameraFacingQuads) {
    Ref<SceneObject> o = SceneObject::Create("Sparks");
    o->transform()->SetPosition(Vec3(0, 0, 10));
    Ref<ParticleEffect> fx = o->AddComponent<ParticleEffect>();
    // Without automatic play, the three emitted particles are the only ones. Zero speed keeps them
    // at the emitter's depth of 10, and no frame runs before collecting.
    fx->playOnAwake = false;
    fx->size = {0.5f, 0.5f};
    fx->speed = {0.0f, 0.0f};
    fx->Emit(3);
    const CameraPass& pass = Collect();
    ASSERT_EQ(pass.billboards.size(), 1u);
    // 3 particles * 2 triangles * 3 vertices = 18.
    EXPECT_EQ(pass.billboards[0].count, 18u);  // two triangles per particle
    // Every corner lies in the plane facing the camera, half a size from the centre each way.
    for (const BillboardVertex& v : pass.billboardVertices) {
        EXPECT_NEAR(v.position.z, 10.0f, 1e-5f);
        EXPECT_NEAR(std::abs(v.position.x), 0.25f, 1e-5f);
        EXPECT_NEAR(std::abs(v.position.y), 0.25f, 1e-5f);
    }
}

}  // namespace
}  // namespace eng
