/*
 * Builds levels 1 to 60 from the shipped data and checks that each one can be played through: it
 * has enemies, the expected difficulty, a last stop inside the finish trigger and nothing solid in
 * the camera's way. The path check follows the stops in order and asks PathBlocked about each
 * pair, which splits a jump into short straight pieces and hands them to Blocked for raycasts. An
 * empty string means a clear way; otherwise the text names the obstacle.
 */
#include <gtest/gtest.h>

#include "levels/OwnStore.hpp"

#include <memory>
#include <string>
#include <vector>

#include "camera/CamJumpKontrol.hpp"
#include "content/levels/LevelBuilderSetup.hpp"
#include "content/levels/LevelData.hpp"
#include "core/Anahtarlar.hpp"
#include "levels/BolumUretim.hpp"
#include "levels/FinishBina.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/math/Ray.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/storage/StoredSettings.hpp"

namespace {

using eng::Vec3;
using game::BolumUretim;

// A building wall or roof between two points of the camera's path.
std::string Blocked(Vec3 a, Vec3 b) {
    const Vec3 d = b - a;
    const float length = glm::length(d);
    // Two stops at the same point have no direction, and dividing by their distance would give an
    // unusable ray.
    if (length < 1e-4f) return {};
    for (const eng::RaycastHit& hit : eng::Physics::RaycastAll(eng::Ray(a, d / length), length)) {
        eng::Collider* c = hit.collider.get();
        // Counts only colliders tagged as building and without a body, so enemies and loose
        // objects on the way do not block it.
        if (c && !hit.body && c->gameObject()->CompareTag("Bina")) {
            return c->gameObject()->name() + " of " +
                   c->transform()->parent()->gameObject()->name();
        }
    }
    return {};
}

// The camera's way from stop a to stop b: an arc when a is a jump pad, else a straight line.
std::string PathBlocked(const eng::Transform& a, const eng::Transform& b) {
    if (!a.gameObject()->CompareTag("Ziplangac")) return Blocked(a.position(), b.position());
    // The arc's centre lies half a unit below the middle of the two stops, which makes the arc
    // bend upwards. For level stops 20 apart the radius is about 10.01, so the top is about 9.5
    // above them. Exactly in the middle, the two directions would be opposite and the way round
    // undefined.
    const Vec3 c = (a.position() + b.position()) * 0.5f - Vec3(0.0f, 0.5f, 0.0f);
    Vec3 previous = a.position();
    // Rays are straight, so the arc is tested as 24 short chords, each starting where the last one
    // ended.
    for (int i = 1; i <= 24; ++i) {
        const Vec3 p = c + eng::math::Slerp(a.position() - c, b.position() - c, i / 24.0f);
        if (std::string wall = Blocked(previous, p); !wall.empty()) return wall;
        previous = p;
    }
    return {};
}

TEST(ShippedLevels, EveryLevelBuildsWithEnemiesAndAClearWayToTheFinish) {
    levels_test::OwnStore store;
    for (int level = 1; level <= 60; ++level) {
        // Must be stored before the scene runs, since the builder picks its level from here.
        eng::StoredSettings::Instance().SetInt(game::Anahtarlar::Level, level);
        // The builder with the shipped data, and the progress bar it reports to.
        eng::HeadlessHost host(1.0 / 60.0);
        eng::Ref<BolumUretim> builder;
        eng::Ref<game::LevelGosterge> lg;
        host.LoadScene([&] {
            lg = eng::SceneObject::Create("LevelGosterge")->AddComponent<game::LevelGosterge>();
            builder = eng::SceneObject::Create("Bolum")->AddComponent<BolumUretim>();
            content::SetUpLevelBuilder(*builder, content::LoadLevelData(),
                                       std::make_shared<content::LevelPalette>());
        });
        host.RunFrames(2);

        EXPECT_GT(BolumUretim::dusmanAdet, 0) << "level " << level;
        EXPECT_EQ(BolumUretim::bolumDiff, level <= 2 ? 1 : level <= 4 ? 2 : 3);
        EXPECT_EQ(lg->mevcutDusmanAdet, BolumUretim::dusmanAdet);
        const game::DurakListesi& stops = *builder->kameraPozisyonlariListesi;
        ASSERT_GE(stops.size(), 3u);

        // The last stop lies inside the finish trigger.
        game::FinishBina* fb = game::FinishBina::fb.get();
        ASSERT_NE(fb, nullptr);
        eng::Ref<eng::BoxCollider> trigger = fb->GetComponent<eng::BoxCollider>();
        // In the building's own coordinates the test is a plain comparison with half the box size,
        // whatever the building's position and rotation. A stop exactly on the border counts as
        // outside.
        const Vec3 local = fb->transform()->InverseTransformPoint(stops.back()->position());
        EXPECT_TRUE(glm::all(glm::lessThan(glm::abs(local), trigger->size() * 0.5f)))
            << "level " << level;

        // The stop being left decides between arc and straight line, so the pairs are checked in
        // the direction of travel.
        for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
            EXPECT_EQ(PathBlocked(*stops[i], *stops[i + 1]), "")
                << "level " << level << ", stop " << i << " (" << stops[i]->gameObject()->name()
                << ") to stop " << i + 1;
        }
    }
}

}  // namespace
