#pragma once

#include <cstdint>
#include <vector>

#include "content/enemy/EnemyPrefab.hpp"
#include "content/scenes/RagdollTestScene.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/math/Random.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

namespace enemytest {

// A roof tagged "Bina" with its top at y = 0, a main camera at (0, 1.8, -6) looking along +z,
// and enemies facing it.
struct EnemyScene {
    eng::HeadlessHost host{1.0 / 60.0};
    eng::Ref<eng::SceneObject> camera;
    std::vector<eng::Ref<eng::SceneObject>> enemies;

    explicit EnemyScene(std::vector<eng::Vec3> feet = {eng::Vec3(0.0f, 0.0f, 4.0f)},
                        std::uint64_t seed = 1) {
        // The first stepping leg is drawn at random; a fixed draw keeps each test repeatable.
        eng::Random::Shared().Seed(seed);
        host.LoadScene([this, feet] {
            content::BuildTestRoof(eng::Vec3(0.0f), eng::Vec3(30.0f, 1.0f, 40.0f));
            camera = eng::SceneObject::Create("Main Camera");
            camera->SetTag(eng::Camera::kMainCameraTag);
            camera->transform()->SetPosition({0.0f, 1.8f, -6.0f});
            camera->AddComponent<eng::Camera>();
            const eng::Prefab prefab = content::EnemyPrefab();
            for (eng::Vec3 f : feet) {
                enemies.push_back(
                    eng::Instantiate(prefab, f + eng::Vec3(0.0f, content::kEnemyPelvisHeight, 0.0f),
                                     eng::math::Euler(0.0f, 180.0f, 0.0f)));
            }
        });
    }

    eng::Ref<game::RagdolKontrol> Rk(std::size_t i = 0) const {
        return enemies[i]->GetComponent<game::RagdolKontrol>();
    }
    eng::Vec3 Pos(std::size_t i = 0) const { return enemies[i]->transform()->position(); }
    // Horizontal distance from the camera.
    float DistanceToCamera(std::size_t i = 0) const {
        eng::Vec3 d = Pos(i) - camera->transform()->position();
        d.y = 0.0f;
        return glm::length(d);
    }
    // Angle in degrees between the torso's up axis and world up.
    float TorsoTilt(std::size_t i = 0) const {
        eng::Ref<eng::Transform> torso = enemies[i]->transform()->Find("GovdeVeUzuv");
        return eng::math::Angle(torso->up(), eng::kUp);
    }
};

}  // namespace enemytest
