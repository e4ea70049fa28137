/*
 * Prepares a run over random roofs and leaves their making to LevelKontrolcu, which gets templates
 * and a start and an end marker. RandomLevelRoute then copies the generator's stops to
 * CamJumpKontrol and gathers each building's enemies into a gang; it needs the generator's lists
 * filled by its own Start. LevelFlow waits for the tap that sets the camera controller going.
 */
#include "content/scenes/RandomLevelScene.hpp"

#include <memory>

#include "camera/CamJumpKontrol.hpp"
#include "content/enemy/EnemyPrefab.hpp"
#include "content/levels/BuildingPrefab.hpp"
#include "content/levels/LevelData.hpp"
#include "content/levels/MeshBatch.hpp"
#include "content/palette/DeadMaterials.hpp"
#include "content/rig/CameraRig.hpp"
#include "content/scenes/LevelFlow.hpp"
#include "content/scenes/LevelHud.hpp"
#include "core/GameControl.hpp"
#include "enemies/DusmanCetesi.hpp"
#include "levels/LevelKontrolcu.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/scene/Transform.hpp"
#include "ui/UIKontrol.hpp"

namespace content {
namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;

// The generator turns its buildings by (-90, 90, 0): templates are made so that this stands
// them upright, their contents placed through the inverse turn.
const eng::Quat kTurn = eng::math::Euler(-90.0f, 90.0f, 0.0f);

// The parent's turn cancels the inverse one, in position as in rotation: kTurn * (Inverse(kTurn) *
// upright) = upright. A stop given as (0, 2.4, -6) so ends 2.4 above the building's origin. Use it
// only directly under the turned root; one level deeper the inverse would be applied twice.
Ref<SceneObject> Child(Ref<SceneObject> parent, const char* name, Vec3 upright) {
    Ref<SceneObject> o = SceneObject::Create(name, parent->transform());
    o->transform()->SetLocalPosition(eng::math::Inverse(kTurn) * upright);
    o->transform()->SetLocalRotation(eng::math::Inverse(kTurn));
    return o;
}

// BuildPart fills the batch before Build makes an object of it, so their order matters. The
// position is taken as upright, so `under` must stand upright too: a marker, or the Model child of
// a building.
void Roof(Ref<SceneObject> under, Vec3 top, Vec3 size, const StyleData& style,
          const std::shared_ptr<LevelPalette>& palette) {
    const PartData roof{
        .kind = std::string("roof"), .at = top, .size = size, .parapet = std::string("lr")};
    MeshBatch batch;
    BuildPart(roof, style, false, batch, under, *palette);
    batch.Build("Gorunum", under->transform(), *palette);
}

// First child: the camera stop; second: where the enemies stand; then the building itself.
eng::Prefab RandomBuilding(const char* name, StyleData style, float width,
                           std::shared_ptr<LevelPalette> palette) {
    // The recipe may run after the scene's builder has returned, so it captures copies; the shared
    // pointer keeps the palette alive.
    return eng::Prefab(name, [=](Ref<SceneObject> root) {
        // RandomLevelRoute::Start takes child 0 as the stop, so nothing may be made before it.
        Child(root, "Durak", Vec3(0.0f, 2.4f, -6.0f));
        Child(root, "DusmanYeri", Vec3(0.0f, kEnemyPelvisHeight, 5.0f));
        Ref<SceneObject> model = Child(root, "Model", Vec3(0.0f));
        Roof(model, Vec3(0.0f), Vec3(width, 150.0f, 22.0f), style, palette);
    });
}

eng::Prefab Wall(std::shared_ptr<LevelPalette> palette) {
    return eng::Prefab("Duvar", [palette](Ref<SceneObject> root) {
        MeshBatch batch;
        // The drawn box and the collider below repeat the same centre and size: with height 1.8
        // and centre 0.9 the wall stands on y = 0. Change both together.
        batch.Box(Vec3(0.0f, 0.9f, 0.0f), Vec3(5.0f, 1.8f, 0.6f), "trim");
        batch.Build("Gorunum", root->transform(), *palette);
        Ref<SceneObject> c = SceneObject::Create("Carpisma", root->transform());
        c->transform()->SetLocalPosition(Vec3(0.0f, 0.9f, 0.0f));
        c->AddComponent<eng::BoxCollider>()->SetSize(Vec3(5.0f, 1.8f, 0.6f));
    });
}

// Hands the generator's stops to the stage controller and makes each building's enemies the
// gang of its stop.
class RandomLevelRoute : public eng::Component {
public:
    eng::Ref<game::LevelKontrolcu> uretici;
    eng::Ref<game::CamJumpKontrol> kontrol;

    // Ahead of components with a higher order, so their Start finds the stops and gangs in place.
    int ExecutionOrder() const override { return -50; }

    void Start() override {
        game::LevelKontrolcu* u = uretici.get();
        game::CamJumpKontrol* k = kontrol.get();
        if (!u || !k) return;
        k->camPosList->clear();
        for (const Ref<SceneObject>& durak : u->camPosList) {
            if (durak) k->camPosList->push_back(durak->transform());
        }
        for (const Ref<SceneObject>& bina : u->binalar) {
            Ref<eng::Transform> durak = bina->transform()->GetChild(0);
            if (!durak) continue;
            Ref<game::DusmanCetesi> cete = durak->gameObject()->AddComponent<game::DusmanCetesi>();
            // Enemies are picked by tag from the building's direct children, so one nested deeper
            // would be missed. A building without enemies still gets a gang, an empty one.
            for (int i = 0; i < bina->transform()->childCount(); ++i) {
                Ref<SceneObject> c = bina->transform()->GetChild(i)->gameObject();
                if (c->CompareTag("Rakip")) cete->dusmanlar->push_back(c);
            }
        }
    }
};

}  // namespace

void BuildRandomLevelScene() {
    EnsureDeadMaterials();
    auto palette = std::make_shared<LevelPalette>();
    eng::RenderSettings::Current().fog = true;
    eng::RenderSettings::Current().fogStartDistance = 70.0f;
    eng::RenderSettings::Current().fogEndDistance = 320.0f;

    Ref<game::GameControl> gc =
        SceneObject::Create("GameControl")->AddComponent<game::GameControl>();
    gc->dusmanAltSinir = 6;
    LevelHud hud = BuildLevelHud();

    // The first style names no roof and so keeps StyleData's default. It also dresses the start
    // marker, and the third style the end marker.
    StyleData a;
    a.walls = "brick";
    StyleData b;
    b.walls = "teal";
    b.roof = "gravel";
    StyleData c;
    c.walls = "stucco";
    c.roof = "roofRed";

    // The markers and their stops, with a roof under each.
    Ref<SceneObject> gen = SceneObject::Create("LevelKontrolcu");
    // Both markers are unturned and 10 up, so their stops, 2.4 higher, lie at y = 12.4; the camera
    // rig below starts at the first of these.
    Ref<SceneObject> start = SceneObject::Create("Baslangic", gen->transform());
    start->transform()->SetLocalPosition(Vec3(0.0f, 10.0f, 0.0f));
    SceneObject::Create("Durak", start->transform())
        ->transform()
        ->SetLocalPosition(Vec3(0, 2.4f, 0));
    Roof(start, Vec3(0.0f), Vec3(18.0f, 150.0f, 18.0f), a, palette);
    Ref<SceneObject> end = SceneObject::Create("Bitis", gen->transform());
    end->transform()->SetLocalPosition(Vec3(0.0f, 10.0f, 60.0f));
    SceneObject::Create("Durak", end->transform())->transform()->SetLocalPosition(Vec3(0, 2.4f, 0));
    Roof(end, Vec3(0.0f), Vec3(18.0f, 150.0f, 18.0f), c, palette);

    Ref<game::LevelKontrolcu> uretici = gen->AddComponent<game::LevelKontrolcu>();
    uretici->binaSablonList = {RandomBuilding("Blok", a, 20.0f, palette),
                               RandomBuilding("Kule", b, 16.0f, palette),
                               RandomBuilding("Cati", c, 24.0f, palette)};
    uretici->dusmanSablon = EnemyPrefab();
    uretici->duvarSablon = Wall(palette);

    CameraRig rig = BuildCameraRig(Vec3(0.0f, 12.4f, 0.0f), eng::kForward);
    rig.camera->backgroundColor = eng::Color(0.98f, 0.74f, 0.58f, 1.0f);
    gc->oyuncu = rig.oyuncu;
    gc->meshKontrol = rig.meshKontrol;
    gc->silahSistem = rig.silahSistem;
    rig.kontrol->yukseklik = 2.4f;

    Ref<RandomLevelRoute> route = gen->AddComponent<RandomLevelRoute>();
    route->uretici = uretici;
    route->kontrol = rig.kontrol;

    Ref<LevelFlow> flow = SceneObject::Create("LevelFlow")->AddComponent<LevelFlow>();
    flow->kontrol = rig.kontrol;
    flow->prompt = hud.prompt;
    // Being static, the flag would keep its value from an earlier scene. Cleared here, it waits
    // for LevelFlow's first accepted tap.
    game::UIKontrol::basladi = false;
}

}  // namespace content
