// The hand-held blade's trigger work per physics step: the blade held inside a gang of three
// enemies standing in its reach (each of their body parts inside the trigger, cuts disabled by
// a camera flight so the same work repeats), and held in reach with cutting armed.
#include <benchmark/benchmark.h>

#include <vector>

#include "camera/KameraHareket.hpp"
#include "content/enemy/EnemyPrefab.hpp"
#include "content/scenes/RoofScene.hpp"
#include "content/sword/HandSword.hpp"
#include "cutting/KesimTrig.hpp"
#include "enemies/DusmanCetesi.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/Transform.hpp"
#include "slicing/KesmeAlgoritmalari.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;

struct Reach {
    eng::HeadlessHost host{0.02};
    content::RoofScene s;
    content::HandSword sword;
    std::vector<Ref<eng::Collider>> parts;

    Reach() {
        content::RoofSceneOptions o;
        o.enemyFeet = {Vec3(0.0f, 0.0f, -18.0f)};
        o.wakeDelay = -1.0f;
        host.LoadScene([&] {
            s = content::BuildRoofScene(o);
            sword = content::AttachHandSword(s.rig.kamera, s.rig.kameraHareket);
        });
        host.RunFrames(50);  // the sword settles
        // Three enemies of the gang standing on the blade: torsos along it.
        const eng::Transform& bicak = *sword.bicak->transform();
        const eng::Prefab prefab = content::EnemyPrefab();
        for (const float along : {0.35f, 0.7f, 1.05f}) {
            const Ref<SceneObject> e =
                eng::Instantiate(prefab, Vec3(0.0f), eng::math::Euler(0.0f, 180.0f, 0.0f));
            const Vec3 govde = e->transform()->GetChild(2)->position();
            e->transform()->SetPosition(bicak.position() + along * bicak.forward() - govde);
            s.cete->dusmanlar->push_back(e);
            for (const Ref<eng::Collider>& c :
                 e->transform()->GetComponentsInChildren<eng::Collider>()) {
                parts.push_back(c);
            }
        }
        host.input().PressAt(eng::Vec2(270.0f, 400.0f));
        host.input().NextFrame();
    }
};

// One physics step of the blade's world with the finger down: trigger stays of the gang's
// parts delivered to the blade, each sorted by tag; the camera is flying, so nothing is cut
// and every step does the same work.
void BM_BladeStepGangInReach(benchmark::State& state) {
    // First show that the gang is in reach: armed, one step cuts some of it.
    int cuts = 0;
    {
        Reach armed;
        const int before = game::KesmeAlgoritmalari::kesmeIslemiAdedi;
        armed.host.RunFrames(4);
        cuts = game::KesmeAlgoritmalari::kesmeIslemiAdedi - before;
    }
    Reach r;
    r.s.rig.kameraHareket->yeniMekan = true;
    r.host.RunFrames(1);
    for (auto _ : state)
        r.host.Step();
    state.counters["parts"] = static_cast<double>(r.parts.size());
    state.counters["cuts_when_armed"] = cuts;
}
BENCHMARK(BM_BladeStepGangInReach)->Unit(benchmark::kMicrosecond);

// The trigger's own work alone: every part of the gang handed to the armed blade once (box
// spacing and tags decide; the enemies' parts are tagged untouchable here so no cut runs).
void BM_BladeTriggerSortGang(benchmark::State& state) {
    Reach r;
    for (const Ref<eng::Collider>& c : r.parts)
        c->object().SetTag("Untagged");
    r.host.Step();
    game::KesimTrig& trig = *r.sword.kesimTrig;
    for (auto _ : state) {
        for (const Ref<eng::Collider>& c : r.parts)
            trig.OnTriggerStay(c);
    }
    state.counters["parts"] = static_cast<double>(r.parts.size());
}
BENCHMARK(BM_BladeTriggerSortGang)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
