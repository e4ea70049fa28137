/*
 * Checks transform maths and hierarchy changes with placements small enough to work out by hand.
 * Each test loads an empty scene, places parents and children through the setters, then reads
 * world or local values back. Vectors are compared within kVecTol, since rotations bring in
 * rounding.
 */
#include <gtest/gtest.h>

#include "platform/app/HeadlessHost.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/scene/SceneApi.hpp"
#include "support/VectorExpect.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;

constexpr float kVecTol = 1e-4f;

TEST(Transform, WorldValuesThroughParents) {
    eng::HeadlessHost host;
    host.LoadScene([] {});
    auto parent = SceneObject::Create("p")->transform();
    auto child = SceneObject::Create("c", parent)->transform();
    parent->SetPosition({1, 0, 0});
    parent->SetRotation(eng::math::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    child->SetLocalPosition({0, 0, 1});
    // Local (0, 0, 1) is scaled to (0, 0, 2), turned 90 degrees about y to (2, 0, 0), then moved
    // by the parent to (3, 0, 0).
    testsupport::ExpectNear(child->position(), {3, 0, 0}, kVecTol);
    testsupport::ExpectNear(child->forward(), {1, 0, 0}, kVecTol);
    testsupport::ExpectNear(child->lossyScale(), {2, 2, 2}, kVecTol);
    testsupport::ExpectNear(parent->InverseTransformPoint(child->position()), {0, 0, 1}, kVecTol);
    // Directions ignore scale and position: the length stays 1 despite the parent's scale of 2.
    testsupport::ExpectNear(child->TransformDirection({0, 0, 1}), {1, 0, 0}, kVecTol);
    testsupport::ExpectNear(child->InverseTransformDirection({1, 0, 0}), {0, 0, 1}, kVecTol);
}

TEST(Transform, SetParentKeepsOrResetsWorldPlacement) {
    eng::HeadlessHost host;
    host.LoadScene([] {});
    auto parent = SceneObject::Create("p")->transform();
    parent->SetPosition({0, 5, 0});
    parent->SetRotation(eng::math::Euler(0, 45, 0));
    auto a = SceneObject::Create("a")->transform();
    a->SetPosition({1, 1, 1});
    // With true the world position holds and the local one is recomputed; with false, as for b
    // below, the local numbers hold and the parent carries the object along.
    a->SetParent(parent, true);
    testsupport::ExpectNear(a->position(), {1, 1, 1}, kVecTol);
    auto b = SceneObject::Create("b")->transform();
    b->SetPosition({1, 1, 1});
    b->SetParent(parent, false);
    testsupport::ExpectNear(b->localPosition(), {1, 1, 1}, kVecTol);
    testsupport::ExpectNear(b->position(), parent->TransformPoint({1, 1, 1}), kVecTol);
    EXPECT_EQ(a->GetSiblingIndex(), 0);
    b->SetAsFirstSibling();
    EXPECT_EQ(b->GetSiblingIndex(), 0);
    // a was at index 0 until b moved to the front.
    EXPECT_EQ(parent->GetChild(1), a);
}

TEST(Transform, LookAtTranslateRotateAndChangeStamp) {
    eng::HeadlessHost host;
    host.LoadScene([] {});
    auto parent = SceneObject::Create("p")->transform();
    auto t = SceneObject::Create("t", parent)->transform();
    t->LookAt(Vec3(0, 0, -5));
    testsupport::ExpectNear(t->forward(), {0, 0, -1}, kVecTol);
    t->SetRotation(eng::kIdentity);
    t->Rotate(Vec3(0, 90, 0));
    // After the quarter turn forward is +x, so this moves to (1, 0, 0); the same vector in world
    // space then adds 1 to z.
    t->Translate(Vec3(0, 0, 1));  // self space: along the new forward
    testsupport::ExpectNear(t->position(), {1, 0, 0}, kVecTol);
    t->Translate(Vec3(0, 0, 1), eng::Space::World);
    testsupport::ExpectNear(t->position(), {1, 0, 1}, kVecTol);
    auto stamp = t->changeStamp();
    parent->SetPosition({0, 1, 0});  // moving the parent moves the child
    // The child itself was not touched, yet its stamp has to differ, or a world pose cached
    // against it would go stale unnoticed.
    EXPECT_NE(t->changeStamp(), stamp);
}

}  // namespace
