/*
 * Gives the physics tests a running engine and quick ways to fill it. A test makes one
 * PhysicsScene, places objects through the static helpers, and calls Steps to move time on.
 */
#pragma once

#include <string>

#include "platform/app/HeadlessHost.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

namespace eng::test {

// A headless engine whose frames are exactly one physics step long, with helpers to place
// boxes and spheres.
struct PhysicsScene {
    HeadlessHost host{0.02};

    PhysicsWorld& world() { return PhysicsWorld::Get(); }

    // Runs whole physics steps of the current step length.
    void Steps(int n) {
        // The time scale is divided out because the host takes unscaled time: a 0.001 s step at
        // scale 0.05 needs a frame of 0.02 s. It is worked out on each call, so a test may change
        // the step or scale between calls, but the scale must not be zero.
        host.SetFrameSeconds(Time::fixedDeltaTime() / Time::timeScale());
        host.RunFrames(n);
    }

    // Without a body of its own, a box under a parent that has one adds its collider to that body.
    static Ref<SceneObject> Box(const std::string& name, Vec3 position, Vec3 size, bool withBody,
                                Ref<Transform> parent = {}) {
        Ref<SceneObject> o = SceneObject::Create(name, parent);
        o->transform()->SetPosition(position);
        o->AddComponent<BoxCollider>()->SetSize(size);
        if (withBody) o->AddComponent<Body>();
        return o;
    }

    static Ref<SceneObject> Ball(const std::string& name, Vec3 position, float radius,
                                 bool withBody) {
        Ref<SceneObject> o = SceneObject::Create(name);
        o->transform()->SetPosition(position);
        o->AddComponent<SphereCollider>()->SetRadius(radius);
        if (withBody) o->AddComponent<Body>();
        return o;
    }

    // One metre thick and centred at y = -0.5, so its top is at y = 0.
    static Ref<SceneObject> Ground() { return Box("ground", {0, -0.5f, 0}, {40, 1, 40}, false); }
};

}  // namespace eng::test
