/*
 * Checks when meshes and materials are shared and when they are copied, and that world bounds
 * follow a transform. The material test works on a plain value; the other tests use the Drawing
 * fixture, which loads an empty scene before they create objects. The filter and renderer tests
 * follow one path: assign a shared asset, read it through the accessor that gives the component
 * its own instance, then compare pointers to see whether a copy was made.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/app/HeadlessHost.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/SceneApi.hpp"

namespace {

using eng::Material;
using eng::Mesh;
using eng::Vec3;

class Drawing : public ::testing::Test {
protected:
    Drawing() {
        host.LoadScene([] {});
    }
    eng::HeadlessHost host;
};

TEST(MaterialValues, CloneCopiesEverythingIntoASeparateInstance) {
    Material m("Skin", {0.1f, 0.2f, 0.3f, 1}, eng::Shading::Unlit);
    m.SetFloat("_ControlTime", 2.5f);
    m.SetVector("_ModelOrigin", {1, 2, 3, 0});
    m.SetMainTextureOffset({0.5f, 1});
    auto c = m.Clone();
    EXPECT_EQ("Skin (Instance)", c->name());
    EXPECT_EQ(m.color(), c->color());
    EXPECT_EQ(eng::Shading::Unlit, c->shading());
    EXPECT_FLOAT_EQ(2.5f, c->GetFloat("_ControlTime"));
    EXPECT_EQ(eng::Vec4(1, 2, 3, 0), c->GetVector("_ModelOrigin"));
    EXPECT_EQ(eng::Vec2(0.5f, 1), c->mainTextureOffset());
    c->SetColor({1, 1, 1, 1});
    EXPECT_NE(m.color(), c->color());
    // A name that was never set reads as zero instead of failing.
    EXPECT_FLOAT_EQ(0.0f, m.GetFloat("missing"));
    EXPECT_FALSE(m.HasVector("missing"));
}

TEST_F(Drawing, FilterCopiesTheSharedMeshOnFirstAccessOnly) {
    auto shared = std::make_shared<Mesh>();
    shared->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    auto a = eng::SceneObject::Create("a")->AddComponent<eng::MeshFilter>();
    auto b = eng::SceneObject::Create("b")->AddComponent<eng::MeshFilter>();
    a->SetSharedMesh(shared);
    b->SetSharedMesh(shared);

    auto own = a->mesh();
    EXPECT_NE(shared, own);
    EXPECT_EQ(own, a->mesh());  // the same copy later
    // The first access puts the copy in place of the shared mesh, so both accessors now return the
    // same object.
    EXPECT_EQ(own, a->sharedMesh());
    // The write goes to the copy only: vertex 0 of the shared mesh, which b still uses, must stay
    // at (0, 0, 0).
    own->SetVertices({{5, 5, 5}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_EQ(Vec3(0.0f), shared->vertices()[0]);
    EXPECT_EQ(shared, b->sharedMesh());

    auto given = std::make_shared<Mesh>();
    b->SetMesh(given);
    EXPECT_EQ(given, b->mesh());  // taken as its own, no copy
    b->SetSharedMesh(given);
    EXPECT_NE(given, b->mesh());  // shared again: copied on access

    auto empty = eng::SceneObject::Create("c")->AddComponent<eng::MeshFilter>();
    // A filter that was given no mesh hands out an empty one rather than null. The assertion stops
    // the test here because the next line dereferences the result.
    ASSERT_TRUE(empty->mesh());
    EXPECT_EQ(0, empty->mesh()->vertexCount());
}

TEST_F(Drawing, RendererMakesItsOwnInstancesOnceAndCopiesOthersMaterials) {
    auto shared = std::make_shared<Material>("Skin");
    auto inner = std::make_shared<Material>("Inside");
    auto r1 = eng::SceneObject::Create("a")->AddComponent<eng::MeshRenderer>();
    auto r2 = eng::SceneObject::Create("b")->AddComponent<eng::MeshRenderer>();
    EXPECT_EQ(nullptr, r1->material());
    r1->SetSharedMaterials({shared, inner});

    auto own = r1->material();
    EXPECT_NE(shared, own);
    EXPECT_EQ(own, r1->material());
    EXPECT_EQ(own, r1->sharedMaterial());
    EXPECT_EQ(inner, r1->sharedMaterials()[1]);  // only slot 0 so far
    // Asking for the whole list fills in the slots not yet copied: slot 0 keeps the instance it
    // already has, and slot 1 changes from inner to a copy.
    const auto& all = r1->materials();
    EXPECT_EQ(own, all[0]);
    EXPECT_NE(inner, all[1]);
    EXPECT_EQ("Inside (Instance)", all[1]->name());

    // Keeping its own instance in a new list does not copy it again.
    r1->SetSharedMaterials({own, inner});
    EXPECT_EQ(own, r1->material());

    // Another renderer's instance is shared until this one asks for its own.
    r2->SetMaterial(own);
    EXPECT_EQ(own, r2->sharedMaterial());
    // The suffix is added once per copy, so copying an instance shows it twice.
    auto copy = r2->material();
    EXPECT_NE(own, copy);
    EXPECT_EQ("Skin (Instance) (Instance)", copy->name());
}

TEST_F(Drawing, RendererBoundsFollowTheTransform) {
    auto o = eng::SceneObject::Create("box");
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-1, -1, -1}, {1, 1, 1}});
    o->AddComponent<eng::MeshFilter>()->SetSharedMesh(mesh);
    auto r = o->AddComponent<eng::MeshRenderer>();
    o->transform()->SetPosition({10, 0, 0});
    o->transform()->SetLocalScale({2, 1, 1});
    // The mesh has half extents (1, 1, 1). Scaling makes them (2, 1, 1), and the quarter turn
    // about y swaps x and z, giving (1, 1, 2) around x = 10.
    o->transform()->SetRotation(eng::Quat(glm::radians(Vec3(0, 90, 0))));
    const eng::Bounds b = r->bounds();
    EXPECT_NEAR(10.0f, b.center.x, 1e-5f);
    EXPECT_NEAR(1.0f, b.extents.x, 1e-5f);  // the long side now runs along z
    EXPECT_NEAR(2.0f, b.extents.z, 1e-5f);
}

}  // namespace
