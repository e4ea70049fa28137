/*
 * Assembles the hostage figure out of nested pivots and simple meshes, and describes its movement
 * with five short clips joined in a state machine. HostagePrefab makes the materials and the
 * controller up front, then returns a prefab whose lambda builds the object tree under a given
 * root and fills in the fields of Rehine. The clips reach the pivots only through path strings
 * such as "Kalca/Govde/SolKol", so a pivot renamed or moved in the lambda must be changed in the
 * clips as well. HostageColourSets stands apart and supplies clothes and hair materials.
 */
#include "content/levels/HostagePrefab.hpp"

#include "content/meshes/MeshShapes.hpp"
#include "levels/Rehine.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/AnimationCurve.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/Transform.hpp"

namespace content {
namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::Ref;
using eng::SceneObject;
using eng::Vec3;

// Height of the "Kalca" pivot at rest, also used as the base of the hip curves in Cheer, Run and
// Sit, so that figure and clips agree. It fits the leg length: the shoes are placed 0.86 below the
// pivot, which puts them 0.04 above the root.
constexpr float kHipHeight = 0.9f;

// Hangs a visible piece under a parent, at a position local to that parent. The renderer is
// returned so that the caller can keep it in one of the Rehine fields.
Ref<eng::MeshRenderer> Part(Ref<SceneObject> parent, const char* name, Vec3 at,
                            std::shared_ptr<eng::Mesh> mesh,
                            std::shared_ptr<eng::Material> material) {
    Ref<SceneObject> o = SceneObject::Create(name, parent->transform());
    o->transform()->SetLocalPosition(at);
    o->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
    Ref<eng::MeshRenderer> r = o->AddComponent<eng::MeshRenderer>();
    r->SetSharedMaterial(std::move(material));
    return r;
}

// An empty joint without a mesh. Its position is the point that its children turn about, which is
// why limb meshes are offset downwards from it.
Ref<SceneObject> Pivot(Ref<SceneObject> parent, const char* name, Vec3 at) {
    Ref<SceneObject> o = SceneObject::Create(name, parent->transform());
    o->transform()->SetLocalPosition(at);
    return o;
}

// Goes from a to b and back to a, so a looping clip has no jump at the seam. Wave(1.2f, -5, 5)
// gives -5 at 0 s, 5 at 0.6 s and -5 again at 1.2 s.
AnimationCurve Wave(float period, float a, float b) {
    return AnimationCurve({{0.0f, a}, {period * 0.5f, b}, {period, a}});
}

std::shared_ptr<AnimationClip> Idle() {
    auto c = AnimationClip::Create("Bekle", eng::WrapMode::Loop);
    // Hands tied behind the back, swaying from foot to foot.
    c->SetCurve("Kalca/Govde/SolKol", "localEulerAngles.x", AnimationCurve::Constant(0, 1.2f, 25));
    c->SetCurve("Kalca/Govde/SagKol", "localEulerAngles.x", AnimationCurve::Constant(0, 1.2f, 25));
    // Left and right take opposite signs about z, which mirrors the arms; about x both take the
    // same 25 degrees.
    c->SetCurve("Kalca/Govde/SolKol", "localEulerAngles.z", AnimationCurve::Constant(0, 1.2f, -12));
    c->SetCurve("Kalca/Govde/SagKol", "localEulerAngles.z", AnimationCurve::Constant(0, 1.2f, 12));
    // Arms and head are children of "Govde" and sway with it, while the legs hang from "Kalca" and
    // stay put.
    c->SetCurve("Kalca/Govde", "localEulerAngles.z", Wave(1.2f, -5, 5));
    return c;
}

std::shared_ptr<AnimationClip> Cheer() {
    auto c = AnimationClip::Create("Sevin", eng::WrapMode::Loop);
    // The hips rise from 0.9 to 1.25 at 0.25 s and are back at 0.9 at 0.5 s. The arm curves share
    // this period, so the arms reach 170 degrees at the top of the hop.
    c->SetCurve("Kalca", "localPosition.y", Wave(0.5f, kHipHeight, kHipHeight + 0.35f));
    c->SetCurve("Kalca/Govde/SolKol", "localEulerAngles.z", Wave(0.5f, -150, -170));
    c->SetCurve("Kalca/Govde/SagKol", "localEulerAngles.z", Wave(0.5f, 150, 170));
    return c;
}

std::shared_ptr<AnimationClip> Run() {
    auto c = AnimationClip::Create("Kos", eng::WrapMode::Loop);
    // One stride. Every curve of the clip spans the same p, which keeps limbs and hips in step
    // from loop to loop.
    const float p = 0.45f;
    c->SetCurve("Kalca/SolBacak", "localEulerAngles.x", Wave(p, -40, 40));
    c->SetCurve("Kalca/SagBacak", "localEulerAngles.x", Wave(p, 40, -40));
    // Each arm swings against the leg on its own side: at time 0 the left leg is at -40 and the
    // left arm at 45.
    c->SetCurve("Kalca/Govde/SolKol", "localEulerAngles.x", Wave(p, 45, -45));
    c->SetCurve("Kalca/Govde/SagKol", "localEulerAngles.x", Wave(p, -45, 45));
    c->SetCurve("Kalca/Govde", "localEulerAngles.x", AnimationCurve::Constant(0, p, 12));
    // Two rises per stride, at 0.1125 s and 0.3375 s, each halfway in time between two extremes of
    // the legs.
    c->SetCurve("Kalca", "localPosition.y",
                AnimationCurve({{0, kHipHeight},
                                {p * 0.25f, kHipHeight + 0.1f},
                                {p * 0.5f, kHipHeight},
                                {p * 0.75f, kHipHeight + 0.1f},
                                {p, kHipHeight}}));
    return c;
}

// Only poses the limbs, over 0.3 s. No curve here moves the hips, so the clip itself lifts
// nothing.
std::shared_ptr<AnimationClip> Jump() {
    auto c = AnimationClip::Create("Zipla", eng::WrapMode::Once);
    c->SetCurve("Kalca/SolBacak", "localEulerAngles.x", AnimationCurve::EaseInOut(0, 0, 0.3f, -60));
    c->SetCurve("Kalca/SagBacak", "localEulerAngles.x", AnimationCurve::EaseInOut(0, 0, 0.3f, -50));
    c->SetCurve("Kalca/Govde/SolKol", "localEulerAngles.z",
                AnimationCurve::EaseInOut(0, 0, 0.3f, -120));
    c->SetCurve("Kalca/Govde/SagKol", "localEulerAngles.z",
                AnimationCurve::EaseInOut(0, 0, 0.3f, 120));
    return c;
}

std::shared_ptr<AnimationClip> Sit() {
    auto c = AnimationClip::Create("Otur", eng::WrapMode::Once);
    // The hips sink from 0.9 to 0.5 while the legs turn to -85 degrees, nearly level, in the same
    // 0.4 s.
    c->SetCurve("Kalca", "localPosition.y", AnimationCurve::EaseInOut(0, kHipHeight, 0.4f, 0.5f));
    c->SetCurve("Kalca/SolBacak", "localEulerAngles.x",
                AnimationCurve::EaseInOut(0, -40, 0.4f, -85));
    c->SetCurve("Kalca/SagBacak", "localEulerAngles.x",
                AnimationCurve::EaseInOut(0, -40, 0.4f, -85));
    // Waving from the raft.
    c->SetCurve(
        "Kalca/Govde/SagKol", "localEulerAngles.z",
        AnimationCurve({{0, 60}, {0.4f, 150}, {0.8f, 120}, {1.2f, 150}, {1.6f, 120}, {2.0f, 150}}));
    return c;
}

// The transitions run one way: "Bekle" leads to "Sevin" or straight to "Kos", then come "Zipla"
// and "Otur", which has no way out. Parameters and states are separate names even where they
// match: "Win" leads to "Sevin", and "Oturma" leads to "Otur".
std::shared_ptr<eng::AnimatorController> Controller() {
    auto m = eng::AnimatorController::Create();
    for (const char* p : {"Win", "Kos", "Zipla", "Oturma"})
        m->AddParameter(p);
    m->AddState("Bekle", Idle());
    m->AddState("Sevin", Cheer());
    m->AddState("Kos", Run());
    m->AddState("Zipla", Jump());
    m->AddState("Otur", Sit());
    m->AddTransition("Bekle", "Sevin", {{"Win", true}});
    m->AddTransition("Bekle", "Kos", {{"Kos", true}});
    m->AddTransition("Sevin", "Kos", {{"Kos", true}});
    m->AddTransition("Kos", "Zipla", {{"Zipla", true}});
    m->AddTransition("Zipla", "Otur", {{"Oturma", true}});
    return m;
}

}  // namespace

std::vector<game::RehineRenkSeti> HostageColourSets() {
    const eng::Color clothes[] = {{0.95f, 0.55f, 0.2f, 1}, {0.3f, 0.6f, 0.95f, 1},
                                  {0.9f, 0.3f, 0.55f, 1},  {0.35f, 0.8f, 0.45f, 1},
                                  {0.95f, 0.85f, 0.3f, 1}, {0.6f, 0.4f, 0.9f, 1}};
    const eng::Color hair[] = {{0.2f, 0.12f, 0.08f, 1}, {0.85f, 0.65f, 0.3f, 1},
                               {0.1f, 0.1f, 0.12f, 1},  {0.6f, 0.25f, 0.1f, 1},
                               {0.35f, 0.2f, 0.1f, 1},  {0.9f, 0.9f, 0.85f, 1}};
    std::vector<game::RehineRenkSeti> sets;
    // One index picks from both tables, so another set needs an entry in each of them and a higher
    // bound here.
    for (int i = 0; i < 6; ++i) {
        sets.push_back({std::make_shared<eng::Material>("rehine giysi", clothes[i]),
                        std::make_shared<eng::Material>("rehine sac", hair[i])});
    }
    return sets;
}

eng::Prefab HostagePrefab(LevelPalette& palette) {
    auto skin = std::make_shared<eng::Material>("ten", eng::Color(0.96f, 0.78f, 0.62f, 1.0f));
    auto shirt = palette.Get("trim");
    auto trousers = palette.Get("navy");
    auto shoes = palette.Get("tar");
    auto sign = palette.Get("signYellow");
    auto mark = palette.Get("signRed");
    auto pole = palette.Get("wood");
    auto controller = Controller();
    // The capture is by value, so the lambda holds its own shared pointers to the materials and
    // the one controller, and does not use the palette after this function returns.
    return eng::Prefab("Rehine", [=](Ref<SceneObject> root) {
        Ref<game::Rehine> rehine = root->AddComponent<game::Rehine>();
        Ref<SceneObject> kalca = Pivot(root, "Kalca", Vec3(0, kHipHeight, 0));
        Ref<SceneObject> govde = Pivot(kalca, "Govde", Vec3(0, 0.05f, 0));
        rehine->giysiMat1 = Part(govde, "GovdeMesh", Vec3(0),
                                 MeshShapes::Capsule(0.24f, 0.75f, 1, Vec3(0, 0.33f, 0)), shirt);
        Ref<SceneObject> kafa = Pivot(govde, "Kafa", Vec3(0, 0.88f, 0));
        Part(kafa, "KafaMesh", Vec3(0), MeshShapes::Ellipsoid(Vec3(0.2f, 0.23f, 0.2f)), skin);
        // The hair is slightly wider than the head (0.215 against 0.2) and sits higher and further
        // back, so it covers the crown and leaves the face free. It starts out in the shirt
        // material; sacMat keeps the renderer.
        rehine->sacMat = Part(kafa, "Sac", Vec3(0, 0.08f, -0.03f),
                              MeshShapes::Ellipsoid(Vec3(0.215f, 0.17f, 0.215f)), shirt);
        // s is both the side and the sign of x: -1 puts "SolKol" at -0.3 and 1 puts "SagKol" at
        // 0.3.
        for (int s : {-1, 1}) {
            Ref<SceneObject> kol =
                Pivot(govde, s < 0 ? "SolKol" : "SagKol", Vec3(s * 0.3f, 0.6f, 0));
            Ref<eng::MeshRenderer> r =
                Part(kol, "KolMesh", Vec3(0),
                     MeshShapes::Capsule(0.08f, 0.6f, 1, Vec3(0, -0.27f, 0)), shirt);
            Part(kol, "El", Vec3(0, -0.6f, 0), MeshShapes::Ellipsoid(Vec3(0.08f)), skin);
            if (s > 0) rehine->giysiMat2 = r;
        }
        for (int s : {-1, 1}) {
            Ref<SceneObject> bacak =
                Pivot(kalca, s < 0 ? "SolBacak" : "SagBacak", Vec3(s * 0.12f, 0.0f, 0));
            Ref<eng::MeshRenderer> r =
                Part(bacak, "BacakMesh", Vec3(0),
                     MeshShapes::Capsule(0.1f, 0.85f, 1, Vec3(0, -0.42f, 0)), trousers);
            Ref<eng::MeshRenderer> ayakkabi = Part(bacak, "Ayakkabi", Vec3(0, -0.86f, 0.06f),
                                                   MeshShapes::Box(Vec3(0.16f, 0.1f, 0.3f)), shoes);
            if (s > 0) rehine->giysiMat3 = ayakkabi;
            (void)r;
        }
        // The help sign: a yellow board with a red mark, over the head.
        Ref<SceneObject> tabela = Pivot(root, "Tabela", Vec3(0, 2.35f, 0));
        Part(tabela, "Pano", Vec3(0), MeshShapes::Box(Vec3(0.75f, 0.75f, 0.06f)), sign);
        // The two pieces of the mark are moved 0.05 along z to stand out from the board. At z 0
        // these 0.05 deep boxes would vanish inside its 0.06.
        Part(tabela, "Isaret", Vec3(0, 0.08f, 0.05f), MeshShapes::Box(Vec3(0.12f, 0.36f, 0.05f)),
             mark);
        Part(tabela, "Nokta", Vec3(0, -0.22f, 0.05f), MeshShapes::Box(Vec3(0.12f, 0.12f, 0.05f)),
             mark);
        Part(tabela, "Sap", Vec3(0, -0.55f, 0), MeshShapes::Box(Vec3(0.05f, 0.4f, 0.05f)), pole);
        // The sign is a child of the root and not of "Kalca", so the hopping and leaning in the
        // clips leave it still.
        rehine->canvas = tabela;
        // The animator belongs on the root because the clip paths start at its child "Kalca".
        Ref<eng::Animator> anim = root->AddComponent<eng::Animator>();
        anim->SetController(controller);
        rehine->anim = anim;
    });
}

}  // namespace content
