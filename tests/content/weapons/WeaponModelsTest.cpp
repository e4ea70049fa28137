/*
 * Builds the full weapon rack once in a headless scene, with the golf club as the shown weapon,
 * then walks its children and checks name, active flag, mesh, outline and the two effect children.
 * The child index doubles as the TumSilahlar value, so the rack must be filled in enum order.
 * Meshes go through a helper that matches directed edges and sums signed volumes.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "content/weapons/WeaponRack.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshOutline.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "ui/TumSilahlar.hpp"

namespace {

using game::TumSilahlar;

// Every edge of every shell is met once in each direction (positions compared to 0.1 mm) and
// the enclosed volume is positive: closed and wound outward, so a cut gets a cap.
void ExpectClosed(const eng::Mesh& m) {
    const auto& v = m.vertices();
    auto key = [&](int i) {
        // Rounding merges vertices that share a place but not an index, as along hard edges:
        // 0.12344 and 0.12341 both become 1234.
        const eng::Vec3 q = glm::round(v[static_cast<std::size_t>(i)] * 1e4f);
        return std::make_tuple(q.x, q.y, q.z);
    };
    std::map<std::pair<decltype(key(0)), decltype(key(0))>, int> edges;
    const std::vector<int> t = m.triangles();
    // 36 indices are 12 triangles, as many as a box needs. A failed ASSERT leaves this helper but
    // not the calling test.
    ASSERT_GE(t.size(), 36u);
    float volume = 0.0f;
    for (std::size_t i = 0; i < t.size(); i += 3) {
        for (int e = 0; e < 3; ++e) {
            const auto a = key(t[i + e]), b = key(t[i + (e + 1) % 3]);
            // A side whose ends round to the same point has no direction, so it is left out.
            if (a != b) edges[{a, b}] += 1;
        }
        // Signed volume of the tetrahedron from the origin to this triangle; on a closed mesh the
        // sum does not depend on where the origin lies.
        volume += glm::dot(v[t[i]], glm::cross(v[t[i + 1]], v[t[i + 2]])) / 6.0f;
    }
    int open = 0;
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        // Counts must match too: an edge used twice one way needs two uses the other way.
        if (back == edges.end() || back->second != count) ++open;
    }
    EXPECT_EQ(open, 0) << "edges without their opposite";
    EXPECT_GT(volume, 0.0f) << "faces wound inward";
}

TEST(WeaponModels, EveryWeaponIsAClosedModelWithOutlineAndBothEffects) {
    eng::HeadlessHost host;
    content::WeaponSet set;
    eng::Ref<eng::SceneObject> rack;
    host.LoadScene([&] {
        set = content::WeaponSet::Build();
        rack = eng::SceneObject::Create("Rack");
        content::BuildWeaponRack(set, rack->transform(), TumSilahlar::Golf);
    });
    ASSERT_EQ(rack->transform()->childCount(), game::kSilahAdedi);
    for (int i = 0; i < game::kSilahAdedi; ++i) {
        const auto w = static_cast<TumSilahlar>(i);
        SCOPED_TRACE(game::SilahAdi(w));
        auto o = rack->transform()->GetChild(i)->gameObject();
        EXPECT_EQ(o->name(), game::SilahAdi(w));
        EXPECT_EQ(o->activeSelf(), w == TumSilahlar::Golf) << "only the shown one is active";

        auto filter = o->GetComponent<eng::MeshFilter>();
        ASSERT_TRUE(filter && filter->sharedMesh());
        ExpectClosed(*filter->sharedMesh());
        // About a katana's length, so every weapon flies and cuts where the katana did.
        const eng::Bounds b = filter->sharedMesh()->bounds();
        EXPECT_GT(b.size().z, 0.8f);
        EXPECT_LT(b.size().z, 1.6f);

        auto outline = o->GetComponent<eng::MeshOutline>();
        ASSERT_TRUE(outline);
        EXPECT_EQ(outline->enabled(), w == TumSilahlar::Golf);

        // More children may follow, but the effects must come first, since they are fetched by
        // index.
        ASSERT_GE(o->transform()->childCount(), 2);
        const char* names[] = {"TekAtmaEfekt", "CokluKesimEfekt"};
        for (int c = 0; c < 2; ++c) {
            auto effect = o->transform()->GetChild(c)->gameObject();
            EXPECT_EQ(effect->name(), names[c]);
            EXPECT_FALSE(effect->activeSelf());
            EXPECT_TRUE(effect->GetComponentInChildren<eng::ParticleEffect>(true));
            EXPECT_TRUE(effect->GetComponentInChildren<eng::MeshRenderer>(true));
        }
    }
}

}  // namespace
