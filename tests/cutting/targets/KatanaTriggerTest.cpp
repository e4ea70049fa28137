/*
 * Checks that KatanaTrigger spawns its blood prefab once on entering an object tagged VucutRigid,
 * and not for another tag. The katana is moved by its transform from empty space to a box and then
 * to an arm, and a few frames run after each move so that physics can report the contact. The
 * count covers the whole scene, so each stop builds on the one before.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "cutting/KatanaTrigger.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/loop/Engine.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;

int KanSayisi() {
    int n = 0;
    for (const auto& o : eng::Engine::Current().scene().objects()) {
        // Instances carry the prefab's name, so the literal must match the one given to Prefab
        // below.
        if (o->name() == "Kan") ++n;
    }
    return n;
}

TEST(KatanaTriggerTest, BloodOnlyWhereTheBladeEntersABodyPart) {
    eng::HeadlessHost host;
    Ref<SceneObject> katana;
    host.LoadScene([&] {
        for (auto [ad, etiket, x] :
             {std::tuple{"kol", "VucutRigid", 0.0f}, std::tuple{"kutu", "KesimPaneli", 5.0f}}) {
            Ref<SceneObject> o = SceneObject::Create(ad);
            o->SetTag(etiket);
            o->transform()->SetPosition(Vec3(x, 0.0f, 0.0f));
            // Each target reaches 0.25 from its centre along x and the blade 0.05, so the stops at
            // 10, 5 and 0 touch nothing, the box and the arm in turn.
            o->AddComponent<eng::BoxCollider>()->SetSize(Vec3(0.5f));
        }
        katana = SceneObject::Create("Katana");
        katana->transform()->SetPosition(Vec3(10.0f, 0.0f, 0.0f));
        Ref<eng::BoxCollider> kutu = katana->AddComponent<eng::BoxCollider>();
        kutu->SetTrigger(true);
        kutu->SetSize(Vec3(0.1f, 0.1f, 0.8f));
        Ref<eng::Body> govde = katana->AddComponent<eng::Body>();
        // Kinematic, so the blade moves only when the test moves it.
        govde->SetKinematic(true);
        govde->SetUseGravity(false);
        katana->AddComponent<game::KatanaTrigger>()->kanEfekt = eng::Prefab("Kan", [](auto) {});
    });
    host.RunFrames(3);
    EXPECT_EQ(KanSayisi(), 0);

    katana->transform()->SetPosition(Vec3(5.0f, 0.0f, 0.0f));
    host.RunFrames(5);
    EXPECT_EQ(KanSayisi(), 0) << "a box is no body part";

    katana->transform()->SetPosition(Vec3(0.0f, 0.0f, 0.0f));
    host.RunFrames(5);
    ASSERT_EQ(KanSayisi(), 1) << "once on entering, not while staying";
    const Ref<SceneObject> kan = eng::Engine::Current().scene().Find("Kan");
    EXPECT_EQ(kan->transform()->position(), Vec3(0.0f));
    // Without a parent the blood stays where it was spawned when the katana moves on.
    EXPECT_TRUE(kan->transform()->parent() == nullptr);
}

}  // namespace
