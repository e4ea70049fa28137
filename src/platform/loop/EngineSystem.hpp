#pragma once

namespace eng {

// A service the frame loop drives at fixed points (physics world, renderer, interface, SDKs).
// Systems live as long as the Engine; they must drop per-scene state in OnSceneUnload.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}                   // after input is read
    virtual void DeliverNotifications() {}         // SDK callbacks queued since the last frame
    virtual void BeforePhysicsStep(float step) {}  // after FixedUpdates
    virtual void PhysicsStep(float step) {}        // step the world, send contact events
    virtual void Draw() {}                         // after LateUpdates
    virtual void OnSceneUnload() {}                // once the old scene's objects are gone
    virtual int DrawOrder() const { return 0; }    // lower draws first (3D before interface)
};

}  // namespace eng
