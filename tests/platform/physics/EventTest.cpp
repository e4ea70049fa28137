/*
 * Checks which trigger and contact events reach an object's components, in what order and how
 * often. Recorder components turn callbacks into text such as "trigger-enter ball", and the tests
 * count those lines or collapse repeats to compare whole sequences. The events come while the
 * scene steps, so a test places its objects, adds recorders, steps and then reads them. Later
 * tests change things during a contact, by adding handlers or bodies, removing objects, throwing
 * from a handler or loading another scene.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsScene.hpp"
#include "platform/log/Log.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/SceneApi.hpp"

namespace eng::test {
namespace {

// Writes every physics event it gets as "<event> <other object>".
class Recorder : public Component {
public:
    // Kept in order of arrival and never cleared here, so counts run over the recorder's whole
    // life.
    std::vector<std::string> events;
    bool throwOnStay = false;

    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    // Drops only repeats that follow one another. Enter, stay, stay, exit becomes three entries,
    // but a second enter after a stay would still show, so a flickering contact is not hidden.
    std::vector<std::string> Distinct() const {
        std::vector<std::string> out;
        for (const std::string& e : events) {
            if (out.empty() || out.back() != e) out.push_back(e);
        }
        return out;
    }

    void OnTriggerEnter(Ref<Collider> other) override { Add("trigger-enter", other); }
    // The event is written down before the throw, so a failing handler still leaves a trace.
    void OnTriggerStay(Ref<Collider> other) override {
        Add("trigger-stay", other);
        if (throwOnStay) throw std::runtime_error("handler failed");
    }
    void OnTriggerExit(Ref<Collider> other) override { Add("trigger-exit", other); }
    void OnCollisionEnter(const Collision& c) override { Add("contact-enter", c.collider); }
    // Only stays save the full collision. After an exit, lastCollision therefore still holds the
    // last stay.
    void OnCollisionStay(const Collision& c) override {
        Add("contact-stay", c.collider);
        lastCollision = c;
    }
    void OnCollisionExit(const Collision& c) override { Add("contact-exit", c.collider); }

    Collision lastCollision;

private:
    void Add(const char* what, Ref<Collider> other) {
        // A missing collider is written as a question mark, so recording never dereferences null.
        events.push_back(std::string(what) + " " + (other ? other->name() : std::string("?")));
    }
};

// The box has no body of its own, so it is a static trigger.
Ref<SceneObject> TriggerBox(Vec3 position, Vec3 size) {
    Ref<SceneObject> o = PhysicsScene::Box("trigger", position, size, false);
    o->GetComponent<Collider>()->SetTrigger(true);
    return o;
}

TEST(EventTest, TriggerSeesEnterStayExitInOrderOnBothObjects) {
    PhysicsScene scene;
    Ref<SceneObject> trigger = TriggerBox({0, 0, 0}, {4, 1, 4});
    Ref<Recorder> onTrigger = trigger->AddComponent<Recorder>();
    Ref<Recorder> disabled = trigger->AddComponent<Recorder>();
    // The disabled recorder is expected to hear the same sequence as the enabled one: switching a
    // component off does not stop its physics callbacks.
    disabled->SetEnabled(false);
    Ref<SceneObject> ball = PhysicsScene::Ball("ball", {0, 3, 0}, 0.25f, true);
    Ref<Recorder> onBall = ball->AddComponent<Recorder>();
    // The ball overlaps the trigger while its centre is between y = 0.75 and -0.75. It falls
    // through that stretch in about 0.2 seconds, roughly ten steps, so several stays must lie
    // between the enter and the exit.
    scene.Steps(80);

    const std::vector<std::string> expected = {"trigger-enter ball", "trigger-stay ball",
                                               "trigger-exit ball"};
    EXPECT_EQ(onTrigger->Distinct(), expected);
    EXPECT_EQ(onTrigger->Count("trigger-enter ball"), 1);
    EXPECT_GT(onTrigger->Count("trigger-stay ball"), 2);
    EXPECT_EQ(disabled->Distinct(), expected);
    EXPECT_EQ(onBall->Distinct(),
              (std::vector<std::string>{"trigger-enter trigger", "trigger-stay trigger",
                                        "trigger-exit trigger"}));
}

TEST(EventTest, TriggersMeetKinematicBodiesBothWays) {
    PhysicsScene scene;
    // A static trigger and a kinematic body moved through it.
    Ref<SceneObject> trigger = TriggerBox({0, 0, 0}, {1, 1, 1});
    Ref<Recorder> seen = trigger->AddComponent<Recorder>();
    Ref<SceneObject> mover = PhysicsScene::Box("mover", {-3, 0, 0}, {0.5f, 0.5f, 0.5f}, true);
    mover->GetComponent<Body>()->SetKinematic(true);
    // A kinematic trigger (a blade) moved through a static box.
    Ref<SceneObject> blade = PhysicsScene::Box("blade", {-3, 5, 0}, {0.5f, 0.5f, 0.5f}, true);
    blade->GetComponent<Body>()->SetKinematic(true);
    blade->GetComponent<Collider>()->SetTrigger(true);
    Ref<Recorder> cuts = blade->AddComponent<Recorder>();
    PhysicsScene::Box("crate", {0, 5, 0}, {1, 1, 1}, false);
    // Sixty moves of 0.1 carry both movers from x = -3 to 3, right through the boxes at x = 0.
    // They overlap those boxes between about -0.75 and 0.75. The two lanes are 5 apart in y, so
    // they do not affect each other.
    for (int i = 0; i < 60; ++i) {
        mover->transform()->Translate({0.1f, 0, 0}, Space::World);
        blade->transform()->Translate({0.1f, 0, 0}, Space::World);
        scene.Steps(1);
    }
    EXPECT_EQ(seen->Distinct(),
              (std::vector<std::string>{"trigger-enter mover", "trigger-stay mover",
                                        "trigger-exit mover"}));
    EXPECT_EQ(cuts->Distinct(),
              (std::vector<std::string>{"trigger-enter crate", "trigger-stay crate",
                                        "trigger-exit crate"}));
}

TEST(EventTest, TouchingBodiesGetContactStayThenExit) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    Ref<SceneObject> bottom = PhysicsScene::Box("bottom", {0, 0.5f, 0}, {1, 1, 1}, true);
    // The top box starts exactly on the bottom one, with both faces at y = 1, so a contact exists
    // from the beginning and must be entered just once.
    Ref<SceneObject> top = PhysicsScene::Box("top", {0, 1.5f, 0}, {1, 1, 1}, true);
    Ref<Recorder> onTop = top->AddComponent<Recorder>();
    Ref<Recorder> onBottom = bottom->AddComponent<Recorder>();
    scene.Steps(20);
    EXPECT_EQ(onTop->Count("contact-enter bottom"), 1);
    EXPECT_GT(onTop->Count("contact-stay bottom"), 10);
    EXPECT_GT(onBottom->Count("contact-stay ground"), 10);
    EXPECT_EQ(onTop->Count("contact-exit bottom"), 0);
    // The resting contact points up at the top box from the bottom one.
    ASSERT_GT(onTop->lastCollision.contactCount(), 0);
    EXPECT_NEAR(onTop->lastCollision.contacts[0].normal.y, 1.0f, 1e-3f);
    EXPECT_EQ(onTop->lastCollision.body, bottom->GetComponent<Body>());
    EXPECT_EQ(onTop->lastCollision.gameObject, bottom);

    // The jump parts the boxes without a gradual separation, and both sides must still get exactly
    // one exit.
    top->transform()->SetPosition({5, 5, 0});
    scene.Steps(2);
    EXPECT_EQ(onTop->Count("contact-exit bottom"), 1);
    EXPECT_EQ(onBottom->Count("contact-exit top"), 1);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(onTop->events.back().rfind("contact-", 0), 0u);
}

// Delivery skips what no component of an object handles; a handler added later, or one
// beside components that handle nothing, still hears every contact.
class Inert : public Component {};

TEST(EventTest, AHandlerAddedBesideInertComponentsHearsTheNextContacts) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    Ref<SceneObject> box = PhysicsScene::Box("box", {0, 0.5f, 0}, {1, 1, 1}, true);
    box->AddComponent<Inert>();
    scene.Steps(10);  // resting: stays are delivered to components that do nothing with them
    Ref<Recorder> late = box->AddComponent<Recorder>();
    box->AddComponent<Inert>();
    scene.Steps(10);
    // One stay for each of the ten steps, so the late handler misses nothing, not even in the
    // first step after it was added.
    EXPECT_EQ(late->Count("contact-stay ground"), 10);
    // The points are there again, and they are this step's: they follow the box as it slides.
    box->GetComponent<Body>()->SetVelocity({6, 0, 0});
    scene.Steps(10);
    const float x = box->transform()->position().x;
    // The box has to slide this far for the next check to tell fresh points from old ones. Its
    // half width is 0.5, so current points lie near its centre, while a point kept from the start
    // at x = -0.5 would be more than 1.2 away.
    ASSERT_GT(x, 0.7f);
    ASSERT_GT(late->lastCollision.contactCount(), 0);
    for (const ContactPoint& c : late->lastCollision.contacts)
        EXPECT_LT(std::abs(c.point.x - x), 0.8f);
    // Two steps pass with no handler on the box, so delivery may stop. The new recorder must then
    // bring it back from its first step on.
    Destroy(late);
    scene.Steps(2);
    Ref<Recorder> again = box->AddComponent<Recorder>();
    scene.Steps(5);
    EXPECT_EQ(again->Count("contact-stay ground"), 5);
}

TEST(EventTest, ABodyHearsTheContactsOfItsChildColliders) {
    PhysicsScene scene;
    Ref<SceneObject> ground = PhysicsScene::Ground();
    Ref<Recorder> onGround = ground->AddComponent<Recorder>();
    Ref<SceneObject> root = SceneObject::Create("root");
    root->transform()->SetPosition({0, 1, 0});
    // The root has a body but no collider; what it touches the ground with is the foot below it.
    root->AddComponent<Body>();
    Ref<Recorder> onRoot = root->AddComponent<Recorder>();
    Ref<SceneObject> foot =
        PhysicsScene::Box("foot", {0, 0.5f, 0}, {1, 0.2f, 1}, false, root->transform());
    Ref<Recorder> onFoot = foot->AddComponent<Recorder>();
    scene.Steps(30);
    EXPECT_GT(onRoot->Count("contact-stay ground"), 5);
    // Both the object with the body and the one with the collider hear the same contact, equally
    // often.
    EXPECT_EQ(onRoot->Count("contact-stay ground"), onFoot->Count("contact-stay ground"));
    EXPECT_EQ(onRoot->lastCollision.thisCollider, foot->GetComponent<Collider>());

    // The foot gets a body of its own while it stands: the same touching pair now names
    // that body, and the root hears no more of it.
    Ref<Body> footBody = foot->AddComponent<Body>();
    // This step lets the contact pass to the new body. The root's count is read only afterwards,
    // because it may still grow until then.
    scene.Steps(1);
    const int rootHeard = onRoot->Count("contact-stay ground");
    scene.Steps(5);
    EXPECT_EQ(onRoot->Count("contact-stay ground"), rootHeard);
    // The foot never left the ground, so a change of body alone must not look like a separation.
    EXPECT_EQ(onFoot->Count("contact-exit ground"), 0);
    EXPECT_EQ(onFoot->lastCollision.gameObject, ground);
    EXPECT_EQ(onGround->lastCollision.body, footBody);
}

TEST(EventTest, ExitsAreSentWhenAColliderOrObjectGoesAway) {
    PhysicsScene scene;
    Ref<SceneObject> trigger = TriggerBox({0, 0, 0}, {4, 4, 4});
    Ref<Recorder> seen = trigger->AddComponent<Recorder>();
    Ref<SceneObject> a = PhysicsScene::Ball("a", {-1, 0, 0}, 0.25f, true);
    Ref<SceneObject> b = PhysicsScene::Ball("b", {1, 0, 0}, 0.25f, true);
    Ref<SceneObject> c = PhysicsScene::Ball("c", {0, 1, 0}, 0.25f, true);
    Ref<SceneObject> d = PhysicsScene::Ball("d", {0, -1, 0}, 0.25f, true);
    Ref<Recorder> onD = d->AddComponent<Recorder>();
    // Without gravity the balls stay inside the trigger, so an exit can only come from the changes
    // made below.
    for (auto& o : {a, b, c, d})
        o->GetComponent<Body>()->SetUseGravity(false);
    scene.Steps(2);
    ASSERT_EQ(seen->Count("trigger-enter a") + seen->Count("trigger-enter b") +
                  seen->Count("trigger-enter c") + seen->Count("trigger-enter d"),
              4);
    // Four ways to leave without moving: the collider is switched off, the body is removed, the
    // object is destroyed, the object is deactivated. Each must give the trigger exactly one exit.
    a->GetComponent<Collider>()->SetEnabled(false);
    Destroy(b->GetComponent<Body>());  // its collider stays, now static: still inside
    Destroy(c);
    d->SetActive(false);
    scene.Steps(2);
    EXPECT_EQ(seen->Count("trigger-exit d"), 1);
    EXPECT_EQ(onD->Count("trigger-exit trigger"), 0);  // switched off: no calls
    EXPECT_EQ(seen->Count("trigger-exit a"), 1);
    EXPECT_EQ(seen->Count("trigger-exit c"), 1);  // destruction takes effect at the next step
    EXPECT_EQ(seen->Count("trigger-exit b"), 1);  // static-static pairs do not meet
    EXPECT_EQ(seen->events.back().rfind("trigger-exit", 0), 0u);
}

TEST(EventTest, AThrowingHandlerIsLoggedAndTheStepGoesOn) {
    PhysicsScene scene;
    Log::ClearCaptured();
    Ref<SceneObject> trigger = TriggerBox({0, 0, 0}, {4, 4, 4});
    Ref<Recorder> bad = trigger->AddComponent<Recorder>();
    bad->throwOnStay = true;
    // This second recorder on the same object shows that the throw in the first does not keep the
    // event from the others.
    Ref<Recorder> good = trigger->AddComponent<Recorder>();
    Ref<SceneObject> ball = PhysicsScene::Ball("ball", {0, 0, 0}, 0.25f, true);
    scene.Steps(5);
    EXPECT_TRUE(Log::Contains("handler failed"));
    // Of the five steps the first may bring only the enter, which leaves at least four stays.
    EXPECT_GE(good->Count("trigger-stay ball"), 4);
    // Five steps of free fall are about 0.05, so passing -0.04 means that no step was lost to the
    // exception.
    EXPECT_LT(ball->transform()->position().y, -0.04f);  // still simulated
}

TEST(EventTest, SceneUnloadDropsEverything) {
    PhysicsScene scene;
    Ref<SceneObject> ball;
    // The objects are made inside the load callback so that they belong to this scene and go with
    // it. The reference to the ball is declared outside so that it can be examined afterwards.
    scene.host.LoadScene([&] {
        TriggerBox({0, 0, 0}, {4, 4, 4})->AddComponent<Recorder>();
        ball = PhysicsScene::Ball("ball", {0, 0, 0}, 0.25f, true);
    });
    scene.Steps(3);
    Ref<Recorder> fresh;
    scene.host.LoadScene([&] { fresh = SceneObject::Create("fresh")->AddComponent<Recorder>(); });
    // A reference held across the load compares equal to null once its object is gone.
    EXPECT_EQ(ball, nullptr);
    scene.Steps(3);
    // The trigger and the ball were overlapping when the scene was replaced. No event left over
    // from them may reach the new scene, and the ray through their old place must find nothing.
    EXPECT_TRUE(fresh->events.empty());
    EXPECT_TRUE(Physics::RaycastAll(Ray({0, 10, 0}, {0, -1, 0})).empty());
}

}  // namespace
}  // namespace eng::test
