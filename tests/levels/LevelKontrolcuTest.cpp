/*
 * Runs the random level generator with fixed seeds and checks the rules its result must keep
 * whatever is drawn. Generator seeds the shared random source, then loads a scene with a start
 * marker, an end marker, three building prefabs and a lower limit for enemies. The tests read the
 * generated lists straight after loading, without running a frame. A preset enemy count other than
 * zero is the switch that leaves the lists empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameControl.hpp"
#include "levels/LevelKontrolcu.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/math/Random.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/Transform.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;

eng::Prefab Building(const char* name) {
    return eng::Prefab(name, [](Ref<SceneObject> root) {
        SceneObject::Create("Durak", root->transform());
        SceneObject::Create("DusmanYeri", root->transform())
            ->transform()
            ->SetLocalPosition(Vec3(0.0f, 1.0f, 3.0f));
    });
}

struct Generator {
    eng::HeadlessHost host{1.0 / 60.0};
    Ref<game::LevelKontrolcu> gen;

    Generator(int altSinir, int preset, std::uint64_t seed) {
        // Seeding comes before loading because the generator draws its numbers while the scene
        // loads; the same seed then gives the same level.
        eng::Random::Shared().Seed(seed);
        host.LoadScene([&] {
            Ref<game::GameControl> gc =
                SceneObject::Create("GameControl")->AddComponent<game::GameControl>();
            gc->dusmanAltSinir = altSinir;
            Ref<SceneObject> o = SceneObject::Create("Uretici");
            for (const char* marker : {"Baslangic", "Bitis"}) {
                Ref<SceneObject> m = SceneObject::Create(marker, o->transform());
                SceneObject::Create("Durak", m->transform());
            }
            // Child 1 is the end marker, because the loop above creates the start first. It is
            // moved 40 units ahead of the start.
            o->transform()->GetChild(1)->SetLocalPosition(Vec3(0.0f, 0.0f, 40.0f));
            gen = o->AddComponent<game::LevelKontrolcu>();
            gen->binaSablonList = {Building("A"), Building("B"), Building("C")};
            gen->dusmanSablon =
                eng::Prefab("Dusman", [](Ref<SceneObject> r) { r->SetTag("Rakip"); });
            gen->duvarSablon = eng::Prefab("Duvar", [](Ref<SceneObject>) {});
            gen->dusmanAdet = preset;
        });
    }
};

TEST(LevelKontrolcu, StopsRunFromStartThroughEachBuildingToTheEndWithEnoughEnemies) {
    // Twelve seeds with two limits give 24 levels, so the rules are tried on different building
    // counts and picks.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        for (int altSinir : {0, 9}) {
            Generator g(altSinir, 0, seed);
            const game::LevelKontrolcu& k = *g.gen;
            const int a = static_cast<int>(k.binalar.size());
            ASSERT_GE(a, 2);
            ASSERT_LE(a, 4);
            ASSERT_EQ(k.camPosList.size(), static_cast<std::size_t>(a + 2));
            EXPECT_EQ(k.camPosList.front()->transform()->parent()->gameObject()->name(),
                      "Baslangic");
            EXPECT_EQ(k.camPosList.back()->transform()->parent()->gameObject()->name(), "Bitis");
            int enemies = 0;
            for (int n = 0; n < a; ++n) {
                const Ref<SceneObject>& bina = k.binalar[static_cast<std::size_t>(n)];
                // Stop 0 belongs to the start marker, so building n owns stop n + 1.
                EXPECT_EQ(k.camPosList[static_cast<std::size_t>(n + 1)]->transform()->parent(),
                          bina->transform());
                // The name ends in the building's index; one digit is enough because there are at
                // most four buildings.
                EXPECT_EQ(bina->name().back(), static_cast<char>('0' + n));
                for (int i = 0; i < bina->transform()->childCount(); ++i) {
                    enemies += bina->transform()->GetChild(i)->gameObject()->CompareTag("Rakip");
                }
            }
            EXPECT_EQ(enemies, k.dusmanAdet);
            // With a limit of 0 there must still be at least as many enemies as buildings; with a
            // limit of 9 there must be nine or more.
            EXPECT_GE(k.dusmanAdet, std::max(altSinir, a)) << "seed " << seed;
        }
    }
}

TEST(LevelKontrolcu, APresetEnemyCountTurnsTheGeneratorOff) {
    Generator g(5, 3, 1);
    EXPECT_TRUE(g.gen->camPosList.empty());
    EXPECT_TRUE(g.gen->binalar.empty());
    EXPECT_EQ(g.gen->dusmanAdet, 3);
}

}  // namespace
