/*
 * Builds small levels from made-up templates and checks what the level builder produces: its name,
 * difficulty, enemy total, building positions and camera stops. Level stores a level number, loads
 * a scene holding one builder and runs a single frame, after which the tests read the results.
 * Some results are static members of BolumUretim, so they describe the Level built last; the stops
 * and positions come from the builder object itself. The templates carry their identity in name
 * and enemy count, which makes a wrong pick show up twice.
 */
#include <gtest/gtest.h>

#include "levels/OwnStore.hpp"

#include <string>
#include <vector>

#include "core/Anahtarlar.hpp"
#include "levels/BinaUretim.hpp"
#include "levels/BolumUretim.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/storage/StoredSettings.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;
using game::BolumUretim;

std::string Numbered(std::string prefix, int i) {
    prefix += std::to_string(i);
    return prefix;
}

// A template with two stops and `enemies` enemies.
eng::Prefab Template(const std::string& name, int enemies) {
    // The enemy count is captured by value because the prefab keeps this function and runs it
    // after Template has returned.
    return eng::Prefab(name, [enemies](Ref<SceneObject> root) {
        Ref<game::BinaUretim> b = root->AddComponent<game::BinaUretim>();
        b->dusmanAdet = enemies;
        for (int i = 0; i < 2; ++i) {
            Ref<SceneObject> stop = SceneObject::Create(Numbered("stop", i), root->transform());
            stop->transform()->SetLocalPosition(eng::Vec3(0.0f, 3.0f, 1.0f + i));
            b->kameraPozisyonListesi.push_back(stop->transform());
        }
    });
}

struct Level {
    // Declared before the host, so the private store is open before the scene exists and outlives
    // it on destruction.
    levels_test::OwnStore store;
    eng::HeadlessHost host{1.0 / 60.0};
    Ref<BolumUretim> builder;

    explicit Level(int level, int spacing = 80, int templates = 16) {
        // The builder reads the stored level on its first frame.
        eng::StoredSettings::Instance().SetInt(game::Anahtarlar::Level, level);
        host.LoadScene([&] {
            builder = SceneObject::Create("Bolum")->AddComponent<BolumUretim>();
            builder->binalarArasiMesafe = spacing;
            builder->uretilecekBinaAdet = 3;
            // T<i> holds i + 1 enemies, so a name tells which template was used.
            for (int i = 0; i < templates; ++i) {
                builder->binalarSablonListesi.push_back(Template(Numbered("T", i), i + 1));
            }
            // The start and finish hold large enemy counts that the expected totals leave out:
            // level 1 must report the tutorial's 7, not 57 or 117.
            builder->baslangicBinasiSablon = Template("Start", 50);
            builder->bitisBinasiSablon = Template("Finish", 60);
            builder->birinciBolumBinasi = Template("Tutorial", 7);
            const game::BolumIndisSeti all[] = {
                {0, 0, 0}, {1, 2, 3}, {4, 4, 4}, {5, 6, 7}, {9, 9, 9}};
            builder->bolumIndisSetleri.assign(std::begin(all), std::end(all));
        });
        // One frame is enough for the builder to read its fields and place the buildings, so they
        // must all be set inside LoadScene.
        host.RunFrames(1);
    }
    std::vector<eng::Vec3> Positions() const {
        std::vector<eng::Vec3> out;
        for (int i = 0; i < builder->transform()->childCount(); ++i) {
            Ref<eng::Transform> c = builder->transform()->GetChild(i);
            // Objects marked for destruction can still be listed as children, so they are left out
            // of the positions.
            if (!c->gameObject()->IsMarkedForDestroy()) out.push_back(c->position());
        }
        return out;
    }
};

TEST(BolumUretim, EachLevelShapeNamesCountsAndPlacesItsBuildings) {
    struct Case {
        int level;
        std::string name;
        int difficulty;
        int enemies;
        std::vector<float> z;  // start, fighting buildings, finish
    };
    // Spacing 80 and three buildings: the finish at 3.3 × 80, 130 nearer for one building.
    const Case cases[] = {
        {1, "FirstLevel", 1, 7, {40, 80, 170}},
        {2, "T9", 1, 10, {40, 80, 134}},
        {3, "T3+T0", 2, 5, {40, 80, 160, 264}},
        {4, "T14+T1", 2, 17, {40, 80, 160, 264}},
        // Five sets: level 5 plays set 4, level 6 set 0 again; later indices count in the
        // shortened list.
        {5, "T9+T10+T11", 3, 33, {40, 80, 160, 240, 264}},
        {6, "T0+T1+T2", 3, 6, {40, 80, 160, 240, 264}},
        {7, "T1+T3+T5", 3, 12, {40, 80, 160, 240, 264}},
        {11, "T0+T1+T2", 3, 6, {40, 80, 160, 240, 264}},
    };
    // Level 7 plays set {1, 2, 3}. Index 1 takes T1 and leaves T0, T2, T3 and so on; index 2 is
    // then T3; with that gone too, index 3 is T5. Their enemies are 2 + 4 + 6 = 12. Two-building
    // levels 3 and 4 add up in the same way: T3 and T0 give 4 + 1 = 5.
    for (const Case& c : cases) {
        Level l(c.level);
        EXPECT_EQ(BolumUretim::bolumIsim, c.name) << c.level;
        EXPECT_EQ(BolumUretim::bolumDiff, c.difficulty) << c.level;
        EXPECT_EQ(BolumUretim::dusmanAdet, c.enemies) << c.level;
        const std::vector<eng::Vec3> at = l.Positions();
        ASSERT_EQ(at.size(), c.z.size()) << c.level;
        for (std::size_t i = 0; i < at.size(); ++i) {
            EXPECT_NEAR(at[i].z, c.z[i], 1e-3f) << "level " << c.level << " building " << i;
            // Fighting buildings may be shifted sideways by a whole number of units, up to 20 in
            // level 1 and 5 elsewhere. The first and last building get a limit of 0, so they must
            // stand exactly on the centre line.
            const bool fighting = i > 0 && i + 1 < at.size();
            const float xRange = c.level == 1 ? 20.0f : 5.0f;
            EXPECT_LE(std::abs(at[i].x), fighting ? xRange : 0.0f);
            EXPECT_EQ(at[i].x, std::round(at[i].x));
        }
        // One stop of the start, every stop of each fighting building, one of the finish.
        const auto& stops = *l.builder->kameraPozisyonlariListesi;
        // With two stops per template, level 5 has five buildings and 2 + 2 × 3 = 8 stops.
        ASSERT_EQ(stops.size(), 2 + 2 * (c.z.size() - 2)) << c.level;
        EXPECT_EQ(stops.front()->parent()->gameObject()->name(), "Start");
        EXPECT_EQ(stops.front()->gameObject()->name(), "stop0");
        EXPECT_EQ(stops.back()->parent()->gameObject()->name(), "Finish");
        EXPECT_EQ(stops.back()->gameObject()->name(), "stop0");
        // Fighting buildings stand turned half-way round; the start and finish do not.
        const Ref<eng::Transform> first = l.builder->transform()->GetChild(1);
        EXPECT_NEAR(eng::math::ToEuler(first->rotation()).y, 180.0f, 1e-3f);
        EXPECT_NEAR(eng::math::ToEuler(l.builder->transform()->GetChild(0)->rotation()).y, 0.0f,
                    1e-3f);
    }
}

TEST(BolumUretim, OddSpacingPutsTheStartAtTheTruncatedHalf) {
    // Half of 45 is cut to 22 by whole-number division, while the finish keeps its fraction: 3.3 ×
    // 45 = 148.5.
    Level l(3, 45);
    EXPECT_NEAR(l.Positions().front().z, 22.0f, 1e-4f);
    EXPECT_NEAR(l.Positions().back().z, 3.3f * 45.0f, 1e-3f);
}

TEST(BolumUretim, AnIndexPastTheShortenedListSkipsThatBuildingOnly) {
    // Level 5 plays {9, 9, 9}: with 11 templates the third index is past the list left.
    Level l(5, 80, 11);
    // T0 to T10 are available. Index 9 takes T9, then T10 from the ten left; nine remain, so the
    // last valid index is 8 and the third 9 finds nothing. The name keeps its trailing plus, the
    // enemies are 10 + 11 = 21, and the finish is still built.
    EXPECT_EQ(BolumUretim::bolumIsim, "T9+T10+");
    EXPECT_EQ(BolumUretim::dusmanAdet, 21);
    EXPECT_EQ(l.builder->kameraPozisyonlariListesi->size(), 2u + 4u);
    EXPECT_EQ(l.builder->kameraPozisyonlariListesi->back()->parent()->gameObject()->name(),
              "Finish");
}

}  // namespace
