/*
 * Pins down which callbacks a component gets, in what order and how often. Components append lines
 * such as "a.Awake" to a journal vector shared by reference, the host steps frames, and the tests
 * compare the journal whole or filtered through Only. Awake and OnEnable arrive while a scene is
 * built or an object becomes active; Start and the per-frame callbacks arrive from Step. Small
 * extra components cover types that override few callbacks, fields set by a prefab, and a callback
 * that throws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/HeadlessHost.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/SceneApi.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;

// Records every callback into a shared journal as "<label>.<callback>".
class Recorder : public eng::Component {
public:
    // order is fixed at construction and handed to the loop by ExecutionOrder: lower values run
    // earlier, and equal values keep the order of creation.
    Recorder(std::vector<std::string>& journal, std::string label, int order = 0)
        : journal_(journal), label_(std::move(label)), order_(order) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    int ExecutionOrder() const override { return order_; }
    int seenField = 0;

private:
    // Recorders that share a journal append to the same vector, so an entry's position is its
    // place in the overall order of calls.
    void Note(const char* what) { journal_.push_back(label_ + "." + what); }
    std::vector<std::string>& journal_;
    std::string label_;
    int order_;
};

// Keeps the entries that end in suffix, in their order. The leading dot in a suffix matters:
// "Update" alone would also match "a.FixedUpdate" and "a.LateUpdate".
std::vector<std::string> Only(const std::vector<std::string>& journal, const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& s : journal) {
        // The length test comes first because the unsigned subtraction would wrap around for an
        // entry shorter than the suffix.
        if (s.size() >= suffix.size() &&
            s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(s);
    }
    return out;
}

TEST(Lifecycle, FirstFrameOrderIsAwakeEnableStartThenSteps) {
    eng::HeadlessHost host(0.02);
    std::vector<std::string> j;
    host.LoadScene([&] { SceneObject::Create("a")->AddComponent<Recorder>(j, "a"); });
    // Both callbacks are done by the time LoadScene returns, before any frame has run.
    ASSERT_EQ(j, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    host.Step();
    // Guards the index reads below: ASSERT leaves the test here, where EXPECT would go on to read
    // past the end.
    ASSERT_GE(j.size(), 6u);
    EXPECT_EQ(j[2], "a.Start");
    EXPECT_EQ(j[3], "a.FixedUpdate");
    EXPECT_EQ(j[4], "a.Update");
    EXPECT_EQ(j[5], "a.LateUpdate");
}

TEST(Lifecycle, ObjectCreatedInactiveAwakensAtFirstActivation) {
    eng::HeadlessHost host;
    std::vector<std::string> j;
    Ref<SceneObject> obj;
    host.LoadScene([&] {
        obj = SceneObject::Create("shop");
        // The object has to be off before the component is added, so that adding it triggers no
        // Awake.
        obj->SetActive(false);
        obj->AddComponent<Recorder>(j, "p");
    });
    host.RunFrames(3);
    EXPECT_TRUE(j.empty());
    obj->SetActive(true);
    // Activation makes both calls inside SetActive, without waiting for a frame.
    EXPECT_EQ(j, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    obj->SetActive(false);
    obj->SetActive(true);
    // After two activations with one deactivation between them, Awake has still run once, while
    // OnEnable and OnDisable follow the switch each time.
    EXPECT_EQ(Only(j, ".Awake").size(), 1u);
    EXPECT_EQ(Only(j, ".OnEnable").size(), 2u);
    EXPECT_EQ(Only(j, ".OnDisable").size(), 1u);
}

TEST(Lifecycle, InactiveParentHidesChildAndDisabledComponentGetsNoSteps) {
    eng::HeadlessHost host;
    std::vector<std::string> j;
    Ref<SceneObject> parent, child;
    Ref<Recorder> rec;
    host.LoadScene([&] {
        parent = SceneObject::Create("parent");
        child = SceneObject::Create("child", parent->transform());
        rec = child->AddComponent<Recorder>(j, "c");
    });
    host.Step();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    // Drops the lines recorded so far, so an empty journal afterwards means that the step itself
    // called nothing.
    j.clear();
    host.Step();
    EXPECT_TRUE(j.empty());
    parent->SetActive(true);
    rec->SetEnabled(false);
    host.Step();
    // Each switch adds its line at once. The step adds none, because the component is disabled
    // even though its object is active again.
    EXPECT_EQ(j, (std::vector<std::string>{"c.OnEnable", "c.OnDisable"}));
}

TEST(Lifecycle, ExecutionOrderThenCreationOrder) {
    eng::HeadlessHost host;
    std::vector<std::string> j;
    host.LoadScene([&] {
        auto o = SceneObject::Create("o");
        // The order of adding differs from the expected one: -5 moves to the front, 10 to the
        // back, and the two zeros stay as created.
        o->AddComponent<Recorder>(j, "late", 10);
        o->AddComponent<Recorder>(j, "first", 0);
        o->AddComponent<Recorder>(j, "early", -5);
        o->AddComponent<Recorder>(j, "second", 0);
    });
    host.Step();
    EXPECT_EQ(Only(j, ".Update"), (std::vector<std::string>{"early.Update", "first.Update",
                                                            "second.Update", "late.Update"}));
    EXPECT_EQ(Only(j, ".Start"), (std::vector<std::string>{"early.Start", "first.Start",
                                                           "second.Start", "late.Start"}));
}

// The loop stops calling a frame callback a component's type does not override; one that is
// overridden anywhere in its class chain keeps running every frame, in the usual order.
class UpdatesOnly : public eng::Component {
public:
    UpdatesOnly(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    void Update() override { journal_.push_back(label_ + ".Update"); }

private:
    std::vector<std::string>& journal_;
    std::string label_;
};
// Overrides nothing itself, so a check that looked only at the most derived class would miss the
// Update it inherits.
class InheritsUpdate : public UpdatesOnly {
public:
    using UpdatesOnly::UpdatesOnly;
};
// Overrides no callback, so the loop may drop it entirely. It also serves as the silent base of
// LateBelowQuiet.
class Quiet : public eng::Component {};
// Its override sits below a base that has none: what holds for Quiet must not be carried over to
// types derived from it.
class LateBelowQuiet : public Quiet {
public:
    explicit LateBelowQuiet(std::vector<std::string>& journal) : journal_(journal) {}
    void LateUpdate() override { journal_.push_back("grand.LateUpdate"); }

private:
    std::vector<std::string>& journal_;
};

TEST(Lifecycle, OverriddenFrameCallbacksRunEveryFrameWhateverTheirNeighbours) {
    eng::HeadlessHost host;
    std::vector<std::string> j;
    host.LoadScene([&] {
        auto o = SceneObject::Create("o");
        // Quiet goes first and the other types are mixed, so dropping one component's callback
        // would show if it skipped or reordered a neighbour.
        o->AddComponent<Quiet>();
        o->AddComponent<UpdatesOnly>(j, "own");
        o->AddComponent<LateBelowQuiet>(j);
        o->AddComponent<InheritsUpdate>(j, "inherited");
        o->AddComponent<Recorder>(j, "all");
    });
    host.RunFrames(3);
    std::vector<std::string> frame = {"own.Update", "inherited.Update", "all.Update"};
    std::vector<std::string> updates;
    for (int i = 0; i < 3; ++i)
        updates.insert(updates.end(), frame.begin(), frame.end());
    EXPECT_EQ(Only(j, ".Update"), updates);
    EXPECT_EQ(Only(j, ".LateUpdate"),
              (std::vector<std::string>{"grand.LateUpdate", "all.LateUpdate", "grand.LateUpdate",
                                        "all.LateUpdate", "grand.LateUpdate", "all.LateUpdate"}));
    // Recorder alone overrides FixedUpdate here, so both filters must find the same entries. How
    // many fixed steps fit into three frames is left open, as long as there is at least one.
    EXPECT_EQ(Only(j, ".FixedUpdate").size(), Only(j, "all.FixedUpdate").size());
    EXPECT_FALSE(Only(j, "all.FixedUpdate").empty());
}

TEST(Lifecycle, PrefabFieldsAreSetBeforeAwake) {
    eng::HeadlessHost host;
    std::vector<std::string> j;
    int seenInAwake = -1;
    struct Reader : eng::Component {
        int value = 0;
        int* out = nullptr;
        void Awake() override { *out = value; }
    };
    // The fields are assigned after AddComponent, so Instantiate has to hold Awake back until they
    // are set. Run earlier, Awake would write through a null out.
    eng::Prefab prefab("thing", [&](Ref<SceneObject> root) {
        auto r = root->AddComponent<Reader>();
        r->out = &seenInAwake;
        r->value = 7;
    });
    host.LoadScene([] {});
    Ref<SceneObject> made = eng::Instantiate(prefab, eng::Vec3(1, 2, 3), eng::kIdentity);
    EXPECT_EQ(seenInAwake, 7);
    EXPECT_EQ(made->name(), "thing");
    EXPECT_FLOAT_EQ(made->transform()->position().y, 2.0f);
}

TEST(Lifecycle, ExceptionInCallbackIsLoggedAndFrameGoesOn) {
    eng::HeadlessHost host;
    struct Thrower : eng::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    std::vector<std::string> j;
    host.LoadScene([&] {
        SceneObject::Create("bad")->AddComponent<Thrower>();
        SceneObject::Create("good")->AddComponent<Recorder>(j, "g");
    });
    // The captured log is static and outlives a test, so an older entry could satisfy the check
    // below.
    eng::Log::ClearCaptured();
    host.Step();
    EXPECT_TRUE(eng::Log::Contains("Thrower on 'bad' threw in Update: boom"));
    // The thrower was created first, so its exception comes before the good object's Update. One
    // Update and one LateUpdate show that the same frame was carried through.
    EXPECT_EQ(Only(j, ".Update").size(), 1u);
    EXPECT_EQ(Only(j, ".LateUpdate").size(), 1u);
}

}  // namespace
