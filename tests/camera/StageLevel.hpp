#pragma once

#include <vector>

#include "camera/BakmaKodu.hpp"
#include "camera/CamJump.hpp"
#include "camera/CamJumpKontrol.hpp"
#include "camera/KameraHareket.hpp"
#include "content/enemy/EnemyPrefab.hpp"
#include "content/rig/CameraRig.hpp"
#include "content/scenes/RagdollTestScene.hpp"
#include "enemies/DusmanCetesi.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/math/Random.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

namespace stagetest {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;

// A stop of the test level: where it is, and the feet of its gang (none: no gang).
struct StopSpec {
    Vec3 at;
    std::vector<Vec3> feet = {};
    bool jumpPad = false;
};

// One long roof (top at y = 0, tagged "Bina"), the camera rig and a list of stops, with
// gangs of real enemies standing still until their stop is reached.
struct StageLevel {
    eng::HeadlessHost host;
    content::CameraRig rig;
    std::vector<Ref<SceneObject>> stops;
    std::vector<Ref<game::DusmanCetesi>> gangs;  // one per stop, null where there is none
    std::vector<Ref<SceneObject>> enemies;

    explicit StageLevel(std::vector<StopSpec> specs, double frameSeconds = 1.0 / 60.0)
        : host(frameSeconds) {
        eng::Random::Shared().Seed(7);
        host.LoadScene([&] {
            content::BuildTestRoof(Vec3(0.0f, 0.0f, 60.0f), Vec3(30.0f, 1.0f, 160.0f));
            const eng::Prefab prefab = content::EnemyPrefab();
            for (std::size_t i = 0; i < specs.size(); ++i) {
                Ref<SceneObject> s = SceneObject::Create("Durak " + std::to_string(i));
                s->transform()->SetPosition(specs[i].at);
                if (specs[i].jumpPad) s->SetTag("Ziplangac");
                Ref<game::DusmanCetesi> g;
                if (!specs[i].feet.empty()) {
                    g = s->AddComponent<game::DusmanCetesi>();
                    for (const Vec3& f : specs[i].feet) {
                        Ref<SceneObject> e = eng::Instantiate(
                            prefab, f + Vec3(0.0f, content::kEnemyPelvisHeight, 0.0f),
                            eng::math::Euler(0.0f, 180.0f, 0.0f));
                        g->dusmanlar->push_back(e);
                        enemies.push_back(e);
                    }
                }
                stops.push_back(s);
                gangs.push_back(g);
            }
            rig = content::BuildCameraRig(specs.empty() ? Vec3(0.0f, 2.4f, 0.0f) : specs[0].at);
            for (const Ref<SceneObject>& s : stops)
                rig.kontrol->camPosList->push_back(s->transform());
        });
        host.RunFrames(2);
    }

    game::CamJumpKontrol& kontrol() { return *rig.kontrol; }
    game::CamJump& jump() { return *rig.camJump; }
    Vec3 Kamera() const { return rig.kamera->transform()->position(); }
    bool Arrive(int sira, int maxFrames = 600) {
        return host.RunUntil([&] { return kontrol().sira == sira && jump().ziplandi; }, maxFrames);
    }
};

}  // namespace stagetest
