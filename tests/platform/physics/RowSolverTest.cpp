// The engine's constraint solver against Bullet's own, on raw Bullet worlds: it reorders rows
// that cannot affect each other and solves them in its own code, and must come out the same
// to the bit.
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/physics/detail/RowSolver.hpp"

namespace {

struct RawWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    std::unique_ptr<btConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    btBoxShape limbShape{btVector3(0.1f, 0.5f, 0.1f)};
    btBoxShape groundShape{btVector3(20, 0.5f, 20)};
    std::vector<std::unique_ptr<btDefaultMotionState>> states;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;

    // `groundChains` chains stand on the ground; with `ownCounts` some joints set their own
    // number of solver iterations, fewer or more than the world's.
    explicit RawWorld(std::unique_ptr<btConstraintSolver> s, int groundChains = 4,
                      bool ownCounts = false)
        : solver(std::move(s)) {
        world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, solver.get(),
                                                          &config);
        world->setGravity(btVector3(0, -9.81f, 0));
        // A ground the limbs fall onto, and a kinematic bar two chains hang from: neither
        // joins the chains into one group.
        Add(0.0f, groundShape, btVector3(0, -0.5f, 0));
        btRigidBody& bar = Add(0.0f, limbShape, btVector3(0, 2.6f, 4));
        bar.setCollisionFlags(bar.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        bar.setActivationState(DISABLE_DEACTIVATION);
        for (int i = 0; i < groundChains; ++i)
            Chain(static_cast<float>(i % 4) * 1.5f - 2.0f, -2.0f * static_cast<float>(i / 4),
                  nullptr, i);
        Chain(-0.6f, 4.0f, &bar, 4);
        Chain(0.6f, 4.0f, &bar, 5);
        if (ownCounts) {
            for (size_t j = 0; j < joints.size(); j += 3)
                joints[j]->setOverrideNumSolverIterations(j % 2 ? 7 : 26);
        }
    }
    ~RawWorld() {
        for (auto& j : joints)
            world->removeConstraint(j.get());
        for (auto& b : bodies)
            world->removeRigidBody(b.get());
    }

    btRigidBody& Add(float mass, btCollisionShape& shape, const btVector3& at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        states.push_back(
            std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
        bodies.push_back(std::make_unique<btRigidBody>(mass, states.back().get(), &shape, inertia));
        world->addRigidBody(bodies.back().get());
        return *bodies.back();
    }

    // An upper limb on a driven, limited six-axis joint (to the world or to `anchor`) and a
    // lower limb on a cone joint, each chain started swinging its own way.
    void Chain(float x, float z, btRigidBody* anchor, int seed) {
        // The chains on the world stand with their lower limb's end on the ground.
        const float y = anchor ? 2.0f : 1.5f;
        btRigidBody& upper = Add(1.0f, limbShape, btVector3(x, y, z));
        btRigidBody& lower = Add(0.6f, limbShape, btVector3(x, y - 1.0f, z));
        const btTransform top(btQuaternion::getIdentity(), btVector3(0, 0.5f, 0));
        const btTransform bottom(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0));
        std::unique_ptr<btGeneric6DofSpring2Constraint> hip;
        if (anchor) {
            hip = std::make_unique<btGeneric6DofSpring2Constraint>(
                *anchor, upper, btTransform(btQuaternion::getIdentity(), btVector3(x, -0.1f, 0)),
                top);
        } else {
            hip = std::make_unique<btGeneric6DofSpring2Constraint>(
                upper, btTransform(btQuaternion::getIdentity(), btVector3(0, 0.5f, 0)));
        }
        for (int i = 0; i < 3; ++i)
            hip->setLimit(i, 0, 0);
        hip->setLimit(3, -0.5f, 0.8f);
        hip->setLimit(4, -0.3f, 0.3f);
        hip->setLimit(5, 1, -1);
        for (int i = 3; i < 6; ++i) {
            hip->enableSpring(i, true);
            hip->setStiffness(i, 300.0f);
            hip->setDamping(i, 20.0f);
        }
        // Half the knees name the lower limb first: a chain's rows then start from either body.
        auto knee = seed % 2 ? std::make_unique<btConeTwistConstraint>(lower, upper, top, bottom)
                             : std::make_unique<btConeTwistConstraint>(upper, lower, bottom, top);
        knee->setLimit(0.6f, 0.6f, 0.4f);
        world->addConstraint(hip.get(), true);
        world->addConstraint(knee.get(), true);
        joints.push_back(std::move(hip));
        joints.push_back(std::move(knee));
        upper.setLinearVelocity(btVector3(0.5f * seed - 1.0f, 0, 2.0f - 0.7f * seed));
        lower.setAngularVelocity(btVector3(0, 1.0f + seed, 0));
    }
};

// Every body of the two worlds in the same place to the bit (and turned alike, if asked).
void ExpectSameBodies(const RawWorld& bullet, const RawWorld& engine, int step, bool basis) {
    for (size_t i = 0; i < bullet.bodies.size(); ++i) {
        const btTransform& a = bullet.bodies[i]->getWorldTransform();
        const btTransform& b = engine.bodies[i]->getWorldTransform();
        ASSERT_EQ(0,
                  std::memcmp(a.getOrigin().m_floats, b.getOrigin().m_floats, 3 * sizeof(btScalar)))
            << "body " << i << ", step " << step;
        for (int r = 0; basis && r < 3; ++r) {
            ASSERT_EQ(0, std::memcmp(a.getBasis()[r].m_floats, b.getBasis()[r].m_floats,
                                     3 * sizeof(btScalar)))
                << "body " << i << ", step " << step;
        }
    }
}

TEST(RowSolverTest, ChainsComeOutAsBulletSolvesThemToTheBit) {
    RawWorld bullet(std::make_unique<btSequentialImpulseConstraintSolver>());
    RawWorld engine(std::make_unique<eng::detail::ConstraintSolver>());
    bool touched = false;
    for (int step = 0; step < 150; ++step) {
        for (RawWorld* w : {&bullet, &engine}) {
            btTransform t = w->bodies[1]->getWorldTransform();
            t.setOrigin(btVector3(0.01f * step, 2.6f, 4));  // the kinematic bar slides along
            w->bodies[1]->getMotionState()->setWorldTransform(t);
            w->world->stepSimulation(0.02f, 0);
        }
        for (int m = 0; m < bullet.dispatcher.getNumManifolds(); ++m)
            touched =
                touched || bullet.dispatcher.getManifoldByIndexInternal(m)->getNumContacts() > 0;
        ASSERT_NO_FATAL_FAILURE(ExpectSameBodies(bullet, engine, step, true));
    }
    EXPECT_TRUE(touched);  // the limbs met the ground: contact rows were solved too
}

// A joint that ties a body to itself would put both its pushes on one body within a lane:
// such a solve takes the rows one at a time, in turns, and still comes out to the bit.
TEST(RowSolverTest, AJointOnOneBodyTakesTheRowsOneAtATime) {
    RawWorld bullet(std::make_unique<btSequentialImpulseConstraintSolver>());
    RawWorld engine(std::make_unique<eng::detail::ConstraintSolver>());
    for (RawWorld* w : {&bullet, &engine}) {
        btRigidBody& limb = *w->bodies[2];
        w->joints.push_back(std::make_unique<btPoint2PointConstraint>(
            limb, limb, btVector3(0, 0.5f, 0), btVector3(0.05f, 0.45f, 0)));
        w->world->addConstraint(w->joints.back().get(), true);
    }
    for (int step = 0; step < 60; ++step) {
        for (RawWorld* w : {&bullet, &engine})
            w->world->stepSimulation(0.02f, 0);
        ASSERT_NO_FATAL_FAILURE(ExpectSameBodies(bullet, engine, step, false));
    }
}

// Fourteen chains: enough groups for the rows of two joints' worth of groups to be solved at
// once, and joints that stop early or go on after the world's iterations.
TEST(RowSolverTest, ManyChainsWithTheirOwnIterationCountsComeOutToTheBit) {
    RawWorld bullet(std::make_unique<btSequentialImpulseConstraintSolver>(), 12, true);
    RawWorld engine(std::make_unique<eng::detail::ConstraintSolver>(), 12, true);
    for (int step = 0; step < 100; ++step) {
        for (RawWorld* w : {&bullet, &engine})
            w->world->stepSimulation(0.02f, 0);
        ASSERT_NO_FATAL_FAILURE(ExpectSameBodies(bullet, engine, step, true));
    }
}

}  // namespace
