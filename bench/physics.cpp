// One physics step of N standing ragdolls (11 bodies, 10 driven six-axis joints each) on a
// ground box: through the engine layer (scene objects, components, transform write-back,
// events) and the same scene written directly on Bullet with the engine's solver, in the same
// run.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/app/HeadlessHost.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/SixAxisJoint.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/physics/detail/RowSolver.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"

namespace {

using eng::Vec3;

constexpr float kStep = 0.02f;
constexpr float kSpring = 1000.0f;
constexpr float kDamper = 40.0f;
// At 0.02 s a step this is one simulated second, run before the timing on both sides.
constexpr int kSettleSteps = 50;

enum class Kind { Box, Capsule, Sphere };

// One row of the ragdoll table that both scenes are built from, so a change here alters the two
// sides alike. Positions are relative to the ragdoll's origin, not to the parent part.
struct Part {
    const char* name;
    int parent;  // -1 for the pelvis
    Kind kind;
    Vec3 size;      // box: full size; capsule: radius, height (caps included); sphere: radius
    Vec3 position;  // of the centre, standing, for a ragdoll at the origin
    Vec3 anchor;    // joint point, local to the part
    float mass;
};

// A parent must stand before its children, because both builders look it up among the parts
// already made. Anchors have to meet the parent's end: lowerArmL's joint is at 1.07 + 0.15 = 1.22,
// the bottom of upperArmL at 1.38 - 0.16. The pelvis must stay first, since the raw benchmark
// finds it by index.
const Part kParts[] = {
    {"pelvis", -1, Kind::Box, {0.32f, 0.2f, 0.2f}, {0, 1.0f, 0}, {0, 0, 0}, 10},
    {"spine", 0, Kind::Box, {0.34f, 0.45f, 0.2f}, {0, 1.325f, 0}, {0, -0.225f, 0}, 12},
    {"head", 1, Kind::Sphere, {0.12f, 0, 0}, {0, 1.69f, 0}, {0, -0.135f, 0}, 4},
    {"upperArmL", 1, Kind::Capsule, {0.05f, 0.32f, 0}, {-0.23f, 1.38f, 0}, {0, 0.16f, 0}, 2},
    {"lowerArmL", 3, Kind::Capsule, {0.045f, 0.3f, 0}, {-0.23f, 1.07f, 0}, {0, 0.15f, 0}, 1.5f},
    {"upperArmR", 1, Kind::Capsule, {0.05f, 0.32f, 0}, {0.23f, 1.38f, 0}, {0, 0.16f, 0}, 2},
    {"lowerArmR", 5, Kind::Capsule, {0.045f, 0.3f, 0}, {0.23f, 1.07f, 0}, {0, 0.15f, 0}, 1.5f},
    {"thighL", 0, Kind::Capsule, {0.07f, 0.45f, 0}, {-0.1f, 0.675f, 0}, {0, 0.225f, 0}, 6},
    {"shinL", 7, Kind::Box, {0.1f, 0.45f, 0.22f}, {-0.1f, 0.225f, 0.03f}, {0, 0.225f, -0.03f}, 4},
    {"thighR", 0, Kind::Capsule, {0.07f, 0.45f, 0}, {0.1f, 0.675f, 0}, {0, 0.225f, 0}, 6},
    {"shinR", 9, Kind::Box, {0.1f, 0.45f, 0.22f}, {0.1f, 0.225f, 0.03f}, {0, 0.225f, -0.03f}, 4},
};
constexpr int kPartCount = static_cast<int>(sizeof(kParts) / sizeof(kParts[0]));

// Lays the ragdolls out six to a row, 2 apart. The integer division picks the row: number 7 stands
// at (2, 0, 2). Thirty of them span 0 to 10 in x and 0 to 8 in z, centred on the ground box.
Vec3 RagdollOrigin(int i) {
    return {static_cast<float>(i % 6) * 2.0f, 0.0f, (i / 6) * 2.0f};
}

// --- Through the engine layer -----------------------------------------------------------

void BuildEngineScene(int ragdolls) {
    using namespace eng;
    Ref<SceneObject> ground = SceneObject::Create("ground");
    // The box is 1 high, so a centre at -0.5 puts its top at y = 0, where the shins end.
    ground->transform()->SetPosition({5, -0.5f, 4});
    ground->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
    for (int r = 0; r < ragdolls; ++r) {
        std::vector<Ref<SceneObject>> objects;
        for (const Part& p : kParts) {
            Ref<Transform> parent =
                p.parent < 0 ? Ref<Transform>() : objects[p.parent]->transform();
            Ref<SceneObject> o = SceneObject::Create(p.name, parent);
            // Set as a world position after parenting, because the table does not measure from the
            // parent part.
            o->transform()->SetPosition(RagdollOrigin(r) + p.position);
            switch (p.kind) {
                case Kind::Box:
                    o->AddComponent<BoxCollider>()->SetSize(p.size);
                    break;
                case Kind::Sphere:
                    o->AddComponent<SphereCollider>()->SetRadius(p.size.x);
                    break;
                case Kind::Capsule: {
                    Ref<CapsuleCollider> c = o->AddComponent<CapsuleCollider>();
                    c->SetRadius(p.size.x);
                    c->SetHeight(p.size.y);
                    break;
                }
            }
            o->AddComponent<Body>()->SetMass(p.mass);
            if (p.parent >= 0) {
                Ref<SixAxisJoint> joint = o->AddComponent<SixAxisJoint>();
                joint->SetAnchor(p.anchor);
                // The parent's body already exists, as its row was handled in an earlier pass of
                // this loop.
                joint->SetConnectedBody(objects[p.parent]->GetComponent<Body>());
                joint->SetAngularDrive(kSpring, kDamper);
            }
            objects.push_back(o);
        }
    }
}

void BM_RagdollStep(benchmark::State& state) {
    const int ragdolls = static_cast<int>(state.range(0));
    eng::HeadlessHost host(kStep);
    host.LoadScene([&] { BuildEngineScene(ragdolls); });
    eng::PhysicsWorld& world = eng::PhysicsWorld::Get();
    // Standing still, the ragdolls would fall asleep and cost nothing: keep them awake, as a
    // walking gang is (both sides do it once per body and step).
    std::vector<eng::Body*> bodies;
    // The pointers are collected once and used in each step, so the scene must keep its bodies for
    // the whole run. The ground has a collider but no Body and is left out.
    for (const auto& o : host.engine().scene().objects()) {
        if (eng::Body* b = o->GetComponent<eng::Body>().get()) bodies.push_back(b);
    }
    // Calls the physics step directly instead of host.Step(), so the rest of the frame loop is not
    // measured.
    auto step = [&] {
        for (eng::Body* b : bodies)
            b->WakeUp();
        world.PhysicsStep(kStep);
    };
    for (int i = 0; i < kSettleSteps; ++i)
        step();
    for (auto _ : state)
        step();
    state.counters["bodies"] = ragdolls * kPartCount;
    // Mean pelvis height at the end: about 1.0 while the ragdolls stand.
    double height = 0.0;
    for (const auto& o : host.engine().scene().objects()) {
        if (o->name() == "pelvis") height += o->transformRef().position().y;
    }
    state.counters["pelvisY"] = height / ragdolls;
}

// --- Directly on Bullet ---------------------------------------------------------------------

struct RawScene {
    // Order matters here. The world holds pointers to the four members above it, so they must be
    // built first and destroyed last. The shapes, bodies, joints and ground come after the world
    // and die before it, which is why the destructor has to unhook them first.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    eng::detail::ConstraintSolver solver;  // the engine's solver: the same rows, to the bit
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btGeneric6DofSpring2Constraint>> joints;
    std::unique_ptr<btCollisionObject> ground;

    explicit RawScene(int ragdolls) {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.getSolverInfo().m_numIterations = 20;
        world.getSolverInfo().m_minimumSolverBatchSize = eng::detail::kAllIslandsInOneSolve;
        // Bullet takes half extents, so this is the same 40 x 1 x 40 box as in the engine scene.
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(20, 0.5f, 20)));
        ground = std::make_unique<btCollisionObject>();
        ground->setCollisionShape(shapes.back().get());
        ground->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(5, -0.5f, 4)));
        world.addCollisionObject(ground.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        // Same angular drag as an engine body (0.05 per second, as a per-step fraction).
        const float angularDamping = 1.0f - std::pow(1.0f / (1.0f + 0.05f * kStep), 1.0f / kStep);
        for (int r = 0; r < ragdolls; ++r) {
            // Index of this ragdoll's pelvis. Parent numbers in the table count from it, so in the
            // second ragdoll parent 1 is body 12.
            const std::size_t first = bodies.size();
            for (const Part& p : kParts) {
                btCollisionShape* shape = nullptr;
                switch (p.kind) {
                    case Kind::Box: {
                        const btVector3 half(p.size.x * 0.5f, p.size.y * 0.5f, p.size.z * 0.5f);
                        auto box = std::make_unique<btBoxShape>(half);
                        // The margin is a fifth of the smallest half extent, at most 0.04. A shin
                        // 0.1 wide has a half extent of 0.05 and gets 0.01.
                        box->setMargin(std::min(0.04f, 0.2f * half[half.minAxis()]));
                        // The plain pointer is taken before the move and stays valid, since the
                        // shape itself stays where it is on the heap when its owner changes or the
                        // vector grows.
                        shape = box.get();
                        shapes.push_back(std::move(box));
                        break;
                    }
                    case Kind::Sphere:
                        shapes.push_back(std::make_unique<btSphereShape>(p.size.x));
                        shape = shapes.back().get();
                        break;
                    case Kind::Capsule:
                        // Bullet's capsule height leaves out the caps, while the table's includes
                        // them: an upper arm of 0.32 with radius 0.05 becomes 0.22.
                        shapes.push_back(
                            std::make_unique<btCapsuleShape>(p.size.x, p.size.y - 2 * p.size.x));
                        shape = shapes.back().get();
                        break;
                }
                btVector3 inertia;
                shape->calculateLocalInertia(p.mass, inertia);
                // With no motion state, the body takes its pose from the start transform, which
                // begins as identity, so setting the origin is enough.
                btRigidBody::btRigidBodyConstructionInfo info(p.mass, nullptr, shape, inertia);
                const Vec3 at = RagdollOrigin(r) + p.position;
                info.m_startWorldTransform.setOrigin(btVector3(at.x, at.y, at.z));
                auto body = std::make_unique<btRigidBody>(info);
                // Bullet multiplies angular velocity by (1 - damping) to the power of the step
                // time. The value, about 0.049, therefore gives a factor of 1 / 1.001 for a 0.02 s
                // step.
                body->setDamping(0.0f, angularDamping);
                body->setSleepingThresholds(0.1f, 0.1f);
                world.addRigidBody(body.get());
                bodies.push_back(std::move(body));
                if (p.parent < 0) continue;
                btRigidBody& parent = *bodies[first + static_cast<std::size_t>(p.parent)];
                btRigidBody& child = *bodies.back();
                // The joint frame sits at the child's anchor, unrotated in the world. Expressed in
                // both bodies' own space while they stand, it makes the standing pose the one
                // where the joint angles are zero, which Step() drives towards.
                const btTransform joint(
                    btQuaternion::getIdentity(),
                    child.getWorldTransform() * btVector3(p.anchor.x, p.anchor.y, p.anchor.z));
                auto c = std::make_unique<btGeneric6DofSpring2Constraint>(
                    parent, child, parent.getWorldTransform().inverse() * joint,
                    child.getWorldTransform().inverse() * joint, RO_XYZ);
                // Equal limits lock the three linear axes, holding the joint together. In the next
                // loop a lower limit above the upper one leaves the angular axes free for the
                // drive.
                for (int i = 0; i < 3; ++i)
                    c->setLimit(i, 0, 0);
                for (int i = 3; i < 6; ++i)
                    c->setLimit(i, 1, -1);
                // The flag turns off collision between the two linked bodies, which touch or
                // overlap at the joint.
                world.addConstraint(c.get(), true);
                joints.push_back(std::move(c));
            }
        }
    }

    ~RawScene() {
        // Joints go before bodies, because removing a constraint still reaches into the two bodies
        // it links.
        for (auto& j : joints)
            world.removeConstraint(j.get());
        for (auto& b : bodies)
            world.removeRigidBody(b.get());
        world.removeCollisionObject(ground.get());
    }

    // The implicit spring-damper drive towards the rest pose, as the engine's joints do it.
    void Step() {
        // With the constants above, stiffness is 20, the denominator 60 and erp one third: a joint
        // 0.3 rad off its rest pose is given a target speed of 5 rad/s.
        const float stiffness = kStep * kSpring;
        const float denominator = stiffness + kDamper;
        const float erp = stiffness / denominator;
        for (auto& j : joints) {
            btGeneric6DofSpring2Constraint& c = *j;
            // Refreshes the axes and angles from the current poses. Without it the reads below
            // would use those of the previous solve.
            c.calculateTransforms();
            const btRigidBody& a = c.getRigidBodyA();
            const btRigidBody& b = c.getRigidBodyB();
            for (int i = 0; i < 3; ++i) {
                const btVector3 axis = c.getAxis(i);
                // How easily the two bodies together turn about this axis. It depends on their
                // current orientation, so it is worked out again in each step.
                const float inverseInertia = axis.dot(a.getInvInertiaTensorWorld() * axis) +
                                             axis.dot(b.getInvInertiaTensorWorld() * axis);
                btRotationalLimitMotor2* motor = c.getRotationalLimitMotor(i);
                motor->m_enableMotor = true;
                // The remainder wraps the angle to within half a turn, so the drive takes the
                // short way round.
                motor->m_targetVelocity = erp * std::remainder(-c.getAngle(i), 2 * SIMD_PI) / kStep;
                // The limit is too high to be reached in practice. The drive's softness comes from
                // the CFM set below, where 3 + i skips the three linear axes.
                motor->m_maxMotorForce = 3.0e38f;
                c.setParam(BT_CONSTRAINT_CFM, 1.0f / (denominator * kStep * inverseInertia), 3 + i);
            }
        }
        for (auto& b : bodies)
            b->activate(true);
        // Zero substeps makes Bullet take exactly one step of the given length, with no time
        // carried over to the next call.
        world.stepSimulation(kStep, 0, kStep);
    }
};

void BM_RawRagdollStep(benchmark::State& state) {
    const int ragdolls = static_cast<int>(state.range(0));
    RawScene scene(ragdolls);
    for (int i = 0; i < kSettleSteps; ++i)
        scene.Step();
    for (auto _ : state)
        scene.Step();
    state.counters["bodies"] = ragdolls * kPartCount;
    double height = 0.0;
    for (int r = 0; r < ragdolls; ++r) {
        // Bodies are stored ragdoll by ragdoll in table order, so ragdoll 2 has its pelvis at
        // index 22.
        const auto& pelvis = *scene.bodies[static_cast<std::size_t>(r * kPartCount)];
        height += pelvis.getWorldTransform().getOrigin().y();
    }
    // Comparable with the engine benchmark's counter of the same name: the timings only compare
    // like with like while both sides stand.
    state.counters["pelvisY"] = height / ragdolls;
}

}  // namespace

BENCHMARK(BM_RagdollStep)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRagdollStep)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
