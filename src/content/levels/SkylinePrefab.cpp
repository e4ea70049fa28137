/*
 * Builds a random office tower out of boxes. The size, colours and mast are drawn from the shared
 * random generator when the prefab's callback runs, so adding or reordering draws changes what
 * later users of that generator get. The boxes go through one MeshBatch, and the callback keeps
 * the palette alive by holding a share of it.
 */
#include "content/levels/SkylinePrefab.hpp"

#include "content/levels/MeshBatch.hpp"
#include "platform/math/Random.hpp"
#include "platform/scene/SceneObject.hpp"

namespace content {
namespace {

const char* const kWalls[] = {"concrete", "navy", "stucco", "teal", "darkBrick", "sand"};
const char* const kWindows[] = {"windowBlue", "windowDark", "windowDark", "glass"};

}  // namespace

eng::Prefab SkylinePrefab(std::shared_ptr<LevelPalette> palette) {
    return eng::Prefab("UzunBina", [palette](eng::Ref<eng::SceneObject> root) {
        eng::Random& r = eng::Random::Shared();
        const float w = r.Range(10.0f, 18.0f);
        const float d = r.Range(10.0f, 18.0f);
        const float h = r.Range(22.0f, 42.0f);
        const std::string walls = kWalls[r.Range(0, 6)];
        const std::string windows = kWindows[r.Range(0, 4)];
        MeshBatch batch;
        // Height runs along +z here.
        batch.Box(eng::Vec3(0, 0, h * 0.5f), eng::Vec3(w, d, h), walls);
        // Window bands with piers between them, so the towers read as offices, not as layers.
        for (float z = 3.0f; z < h - 2.0f; z += 3.6f) {
            // Bands stand 0.06 out from each wall; with h = 22 they sit at z = 3, 6.6, 10.2, 13.8
            // and 17.4.
            batch.Box(eng::Vec3(0, 0, z), eng::Vec3(w + 0.12f, d + 0.12f, 1.1f), windows);
        }
        for (float s : {-0.5f, 0.0f, 0.5f}) {
            // Piers stand 0.15 out, past the 0.06 of the bands, so they break each band into
            // windows.
            batch.Box(eng::Vec3(s * w * 0.8f, 0, h * 0.5f), eng::Vec3(0.6f, d + 0.3f, h), walls);
            batch.Box(eng::Vec3(0, s * d * 0.8f, h * 0.5f), eng::Vec3(w + 0.3f, 0.6f, h), walls);
        }
        batch.Box(eng::Vec3(0, 0, h + 0.6f), eng::Vec3(w * 0.6f, d * 0.6f, 1.2f), "trim");
        if (r.Range(0, 3) == 0) {
            // Runs from h + 0.5 to h + 7.5, so its foot is sunk in the crown, which ends at h +
            // 1.2.
            batch.Box(eng::Vec3(0, 0, h + 4.0f), eng::Vec3(0.3f, 0.3f, 7.0f), "metal");
        }
        batch.Build("Govde", root->transform(), *palette);
    });
}

}  // namespace content
