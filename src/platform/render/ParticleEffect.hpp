#pragma once

#include <vector>

#include "platform/math/Random.hpp"
#include "platform/render/BillboardRenderer.hpp"

namespace eng {

struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle
    int count = 10;
};

enum class ParticleShape { Point, Sphere, Hemisphere, Cone };

struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color startColor;
    float startSize;
    float size;
    Color color;
    float rotation;  // degrees in the screen plane
    float spin;      // degrees per second
    float age;
    float lifetime;
};

// Camera-facing quads emitted in world space from the object's position, by bursts at given
// times of each cycle and continuously at a rate. Simulated in game time in Update (headless
// too); drawn by the renderer.
class ParticleEffect final : public BillboardRenderer {
public:
    // Emission.
    float duration = 1.0f;  // length of one cycle in seconds
    bool looping = false;
    bool playOnAwake = true;    // starts whenever the effect becomes active and enabled
    float rateOverTime = 0.0f;  // particles per second while a cycle runs
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;

    // Where and which way particles start (shape axes are in the object's local space).
    ParticleShape shape = ParticleShape::Cone;
    Vec3 direction{0.0f, 1.0f, 0.0f};  // axis of the cone and the hemisphere
    float coneAngle = 25.0f;           // degrees from the axis
    float radius = 0.0f;               // emitting volume

    // Each particle picks its start values at random in these ranges.
    FloatRange lifetime{1.0f, 1.0f};
    FloatRange speed{5.0f, 5.0f};
    FloatRange size{0.1f, 0.1f};
    FloatRange startRotation{0.0f, 0.0f};
    FloatRange spin{0.0f, 0.0f};
    std::vector<Color> colors{{1.0f, 1.0f, 1.0f, 1.0f}};  // picked one at random

    // Motion and change over a particle's life.
    float gravityModifier = 0.0f;  // times 9.81 m/s² downwards
    float drag = 0.0f;             // fraction of speed lost per second
    float endSizeScale = 1.0f;     // size at death relative to the start
    float endAlpha = 1.0f;         // opacity at death relative to the start
    bool useEndColor = false;      // fade towards endColor instead of only changing alpha
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};

    // Starts a cycle. While the current cycle is still emitting this does nothing; once it has
    // finished (particles may still be flying) a new cycle begins.
    void Play();
    // Stops emitting; live particles fly on unless clear is set.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits count particles now, playing or not.
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const;
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    void Seed(std::uint64_t seed) { random_.Seed(seed); }

    // Moves the simulation on by dt seconds (Update does this with the frame time).
    void Simulate(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void AppendGeometry(const CameraView& view, std::vector<BillboardVertex>& out) const override;

private:
    void SpawnOne();
    Vec3 PickDirection(Vec3& offset);
    float Pick(FloatRange range);

    std::vector<Particle> particles_;
    Random random_;
    bool playing_ = false;
    bool emittingCycle_ = false;
    float cycleTime_ = 0.0f;
    float rateCarry_ = 0.0f;
};

}  // namespace eng
