/*
 * Checks when destroyed objects and components really go away, and what references and finders
 * report before and after. Destroy only marks its target; the host's Step reaches the end of the
 * frame, where OnDestroy runs and each Ref to the target turns null, so most tests look once
 * before and once after stepping. Scene reloads follow the same timing. The Journal component
 * makes the order of removal visible by writing its object's name into a vector held by the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/HeadlessHost.hpp"
#include "platform/scene/SceneApi.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;

struct Journal : eng::Component {
    std::vector<std::string>* out = nullptr;
    int updates = 0;
    void Update() override { ++updates; }
    void OnDestroy() override { out->push_back(name()); }
};

// Sets out straight after AddComponent, because OnDestroy dereferences it without a check.
Ref<Journal> Add(Ref<SceneObject> o, std::vector<std::string>& j) {
    auto c = o->AddComponent<Journal>();
    c->out = &j;
    return c;
}

TEST(Destroy, MarksNowRemovesAtEndOfFrameChildrenFirst) {
    eng::HeadlessHost host;
    std::vector<std::string> j;
    Ref<SceneObject> parent, child;
    Ref<Journal> pj;
    host.LoadScene([&] {
        parent = SceneObject::Create("parent");
        child = SceneObject::Create("child", parent->transform());
        pj = Add(parent, j);
        Add(child, j);
    });
    host.Step();
    eng::Destroy(parent);
    EXPECT_TRUE(parent);  // still there until the end of the frame
    EXPECT_TRUE(parent->IsMarkedForDestroy());
    // Only the parent was passed to Destroy; the mark reaches its child in the same call.
    EXPECT_TRUE(child->IsMarkedForDestroy());
    EXPECT_FALSE(eng::FindObject("parent"));  // but no longer found
    int before = pj->updates;
    host.Step();
    EXPECT_EQ(before, 1);
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    // A dead Ref compares equal to nullptr, and using it throws MissingReference.
    EXPECT_EQ(parent, nullptr);
    EXPECT_EQ(j, (std::vector<std::string>{"child", "parent"}));
    EXPECT_THROW(parent->name(), eng::MissingReference);
}

TEST(Destroy, DelayedDestroyWaitsForGameTime) {
    eng::HeadlessHost host(0.1);
    std::vector<std::string> j;
    Ref<SceneObject> o;
    host.LoadScene([&] {
        o = SceneObject::Create("piece");
        Add(o, j);
    });
    eng::Destroy(o, 1.0f);
    // Nine frames of 0.1 s make 0.9 s, short of the delay, and eleven make 1.1 s. The tenth frame,
    // where rounding could go either way, is not checked.
    host.RunFrames(9);
    EXPECT_TRUE(o);
    host.RunFrames(2);
    EXPECT_FALSE(o);
}

TEST(Destroy, ComponentAloneAndReferencesToIt) {
    eng::HeadlessHost host;
    std::vector<std::string> j;
    Ref<SceneObject> o;
    Ref<Journal> c;
    host.LoadScene([&] {
        o = SceneObject::Create("keeper");
        c = Add(o, j);
    });
    // Passing the component and not its object removes it alone; the object stays.
    eng::Destroy(Ref<eng::Component>(c));
    EXPECT_FALSE(o->GetComponent<Journal>());  // skipped by finders once marked
    host.Step();
    EXPECT_FALSE(c);
    EXPECT_TRUE(o);
    EXPECT_EQ(j, (std::vector<std::string>{"keeper"}));
}

TEST(Destroy, ComponentAddedByOnDestroyLeavesWithItsObject) {
    struct Late : eng::Component {
        int updates = 0;
        void Update() override { ++updates; }
    };
    struct Adder : eng::Component {
        // Adds a component while its object is already being torn down. The newcomer has to go
        // too, or the engine would keep a component whose object is gone.
        void OnDestroy() override { gameObject()->AddComponent<Late>(); }
    };
    eng::HeadlessHost host;
    host.LoadScene([] {});
    // Taken before the object exists, so coming back to this number shows that nothing of the
    // object was left behind.
    const std::size_t before = host.engine().componentCount();
    Ref<SceneObject> o = SceneObject::Create("o");
    o->AddComponent<Adder>();
    host.Step();
    eng::Destroy(o);
    host.RunFrames(2);
    EXPECT_FALSE(o);
    EXPECT_EQ(host.engine().componentCount(), before);
}

TEST(Destroy, SlotReuseDoesNotRevive) {
    eng::HeadlessHost host;
    host.LoadScene([] {});
    Ref<SceneObject> a = SceneObject::Create("a");
    eng::Destroy(a);
    host.Step();
    Ref<SceneObject> b = SceneObject::Create("b");  // likely reuses a's slot
    // A reference that compared slots alone would now read as b. The old one has to stay null and
    // differ from b.
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    EXPECT_FALSE(a == b);
}

TEST(SceneLoad, ReloadNullsOldReferencesAndKeepsStatics) {
    static int builds = 0;  // statics survive a load
    eng::HeadlessHost host;
    std::vector<std::string> j;
    Ref<SceneObject> old;
    // The builder runs at once, giving builds = 1 and filling old, and the returned index lets the
    // scene be loaded again. It runs a second time in Step, so what it captures by reference must
    // still be alive then.
    int index = host.LoadScene([&] {
        ++builds;
        old = SceneObject::Create("level");
        Add(old, j);
    });
    // The second run of the builder overwrites old, so a copy is needed to watch the first object
    // die.
    Ref<SceneObject> kept = old;
    eng::LoadScene(index);
    EXPECT_TRUE(kept);  // the load happens at the end of the frame
    host.Step();
    EXPECT_FALSE(kept);
    EXPECT_TRUE(old);  // the builder ran again and made a fresh one
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(j, (std::vector<std::string>{"level"}));
}

TEST(Finders, TypeAndTagAcrossHierarchy) {
    eng::HeadlessHost host;
    std::vector<std::string> j;
    Ref<SceneObject> root, mid, leaf;
    host.LoadScene([&] {
        root = SceneObject::Create("root");
        mid = SceneObject::Create("mid", root->transform());
        leaf = SceneObject::Create("leaf", mid->transform());
        Add(leaf, j);
        leaf->SetTag("Rakip");
    });
    EXPECT_EQ(root->GetComponentInChildren<Journal>()->name(), "leaf");
    // The upward search begins at the object itself, so it finds leaf's own Transform and not
    // mid's.
    EXPECT_EQ(leaf->GetComponentInParent<eng::Transform>()->gameObject(), leaf);
    mid->SetActive(false);
    // leaf's own switch is still on, but an inactive parent hides it from the default search and
    // from FindWithTag. Passing true includes inactive objects.
    EXPECT_FALSE(root->GetComponentInChildren<Journal>());
    EXPECT_TRUE(root->GetComponentInChildren<Journal>(true));
    EXPECT_FALSE(eng::FindWithTag("Rakip"));
    mid->SetActive(true);
    EXPECT_EQ(eng::FindWithTag("Rakip"), leaf);
    EXPECT_EQ(root->transform()->Find("mid/leaf")->gameObject(), leaf);
    EXPECT_EQ(eng::FindObjectsOfType<Journal>().size(), 1u);
}

}  // namespace
