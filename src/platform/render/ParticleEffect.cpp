/*
 * Spawns, moves and ages particles on the CPU and turns them into camera-facing quads. Update
 * passes the frame time to Simulate, which first moves and removes the live particles and then
 * walks the emission cycle, calling Emit for bursts and for the steady rate. Two flags hold the
 * state: emittingCycle_ is true while a cycle emits, and playing_ stays true until no particle is
 * left, unless Stop ends both. AppendGeometry reads the particle list and changes nothing in the
 * effect.
 */
#include "platform/render/ParticleEffect.hpp"

#include <algorithm>
#include <cmath>

#include "platform/math/MathUtil.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

namespace eng {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kShortestLoop = 0.01f;  // a zero-length looping cycle would never end a frame

bool Finite(float v) {
    return std::isfinite(v);
}

}  // namespace

void ParticleEffect::Awake() {
    // Each effect gets its own stream so effects do not disturb the game's random numbers.
    auto h = handle();
    // The slot goes into the upper 32 bits, apart from the generation. This replaces any seed set
    // earlier, so a call to Seed has to come after Awake to last.
    random_.Seed((static_cast<std::uint64_t>(h.slot) << 32) ^ h.generation ^ 0x9e3779b97f4a7c15ULL);
}

void ParticleEffect::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleEffect::OnDisable() {
    Stop(true);
}

void ParticleEffect::Update() {
    Simulate(Time::deltaTime());
}

void ParticleEffect::Play() {
    if (emittingCycle_) return;
    playing_ = true;
    emittingCycle_ = true;
    cycleTime_ = 0.0f;
    rateCarry_ = 0.0f;
}

void ParticleEffect::Stop(bool clear) {
    playing_ = false;
    emittingCycle_ = false;
    if (clear) Clear();
}

bool ParticleEffect::isEmitting() const {
    return emittingCycle_;
}

void ParticleEffect::Emit(int count) {
    for (int i = 0; i < count; ++i)
        SpawnOne();
}

float ParticleEffect::Pick(FloatRange range) {
    // A NaN or infinite bound gives 0. A reversed or single-value range gives min without using up
    // a random number, so {5, 5} is exactly 5.
    if (!Finite(range.min) || !Finite(range.max)) return 0.0f;
    if (range.max <= range.min) return range.min;
    return random_.Range(range.min, range.max);
}

Vec3 ParticleEffect::PickDirection(Vec3& offset) {
    Vec3 axis = math::Normalized(direction);
    // A direction without length gives no axis, so up is used.
    if (axis == Vec3(0.0f)) axis = kUp;
    float r = std::max(radius, 0.0f);
    switch (shape) {
        case ParticleShape::Point:
            offset = Vec3(0.0f);
            return random_.OnUnitSphere();
        case ParticleShape::Sphere: {
            Vec3 d = random_.OnUnitSphere();
            // The distance is an even pick from 0 to radius, which places starts more densely near
            // the centre than at the rim.
            offset = d * (r * random_.Value());
            return d;
        }
        case ParticleShape::Hemisphere: {
            Vec3 d = random_.OnUnitSphere();
            // Directions below the base plane are mirrored to the axis side, so one draw is
            // enough.
            if (glm::dot(d, axis) < 0.0f) d = glm::reflect(d, axis);
            offset = d * (r * random_.Value());
            return d;
        }
        case ParticleShape::Cone:
            break;
    }
    // Uniform over the spherical cap within coneAngle of the axis.
    float angle = glm::radians(std::clamp(Finite(coneAngle) ? coneAngle : 0.0f, 0.0f, 180.0f));
    // Equal slices of height on a sphere have equal area, so an even pick of z from cosMin to 1
    // spreads directions evenly. At 25 degrees z starts at about 0.906; at 180 it starts at -1 and
    // covers the whole sphere.
    float cosMin = std::cos(angle);
    float z = cosMin + (1.0f - cosMin) * random_.Value();
    float phi = random_.Value() * 6.2831853f;
    float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
    Quat toAxis = math::FromToRotation(kForward, axis);
    Vec3 d = toAxis * Vec3(s * std::cos(phi), s * std::sin(phi), z);
    // The square root spreads starts evenly over the disc's area. The direction uses the same phi,
    // so particles lean outwards from where they start.
    float diskR = r * std::sqrt(random_.Value());
    offset = toAxis * Vec3(diskR * std::cos(phi), diskR * std::sin(phi), 0.0f);
    return d;
}

void ParticleEffect::SpawnOne() {
    // When the list is full the request is dropped, and no live particle is replaced. A negative
    // maximum counts as 0.
    if (static_cast<int>(particles_.size()) >= std::max(maxParticles, 0)) return;
    const Transform& t = *transform();
    Vec3 offset(0.0f);
    Vec3 localDir = PickDirection(offset);
    Quat rot = t.rotation();
    Particle p{};
    p.position = t.position() + rot * offset;
    p.velocity = rot * localDir * Pick(speed);
    p.startColor =
        colors.empty()
            ? Color(1.0f)
            : colors[static_cast<std::size_t>(random_.Range(0, static_cast<int>(colors.size())))];
    p.color = p.startColor;
    p.startSize = std::max(Pick(size), 0.0f);
    p.size = p.startSize;
    p.rotation = Pick(startRotation);
    p.spin = Pick(spin);
    p.age = 0.0f;
    p.lifetime = Pick(lifetime);
    // The negated test also refuses NaN. A lifetime above 0 keeps the division by it in Simulate
    // valid.
    if (!(p.lifetime > 0.0f) || !math::IsFinite(p.position) || !math::IsFinite(p.velocity)) return;
    particles_.push_back(p);
}

void ParticleEffect::Simulate(float dt) {
    // A zero, negative or NaN step changes nothing, not even the cycle.
    if (!(dt > 0.0f) || !Finite(dt)) return;
    const Vec3 gravity(0.0f, -kGravity * (Finite(gravityModifier) ? gravityModifier : 0.0f), 0.0f);
    // With drag 2 and a step of 0.1 s, 0.8 of the speed is kept. The floor at 0 stops a long step
    // from reversing the motion.
    const float keep = std::max(0.0f, 1.0f - (Finite(drag) ? drag : 0.0f) * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        float f = math::Clamp01(p.age / p.lifetime);
        p.size = p.startSize * math::LerpUnclamped(1.0f, endSizeScale, f);
        Color end = useEndColor ? endColor : Color(Vec3(p.startColor), p.startColor.w * endAlpha);
        p.color = math::Lerp(p.startColor, end, f);
    }
    // Runs before emission, so the room freed here is available to this step's new particles,
    // which then start unmoved at age 0.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emittingCycle_) {
        // A cycle of length 0 that does not loop still gets one pass, so its bursts at time 0
        // fire.
        float length = std::max(Finite(duration) ? duration : 0.0f, looping ? kShortestLoop : 0.0f);
        float remaining = dt;
        // Walk the cycle, wrapping when looping, firing each burst whose time is crossed.
        for (int pass = 0; pass < 1000 && emittingCycle_ && remaining > 0.0f; ++pass) {
            float from = cycleTime_;
            float to = std::min(from + remaining, length);
            for (const ParticleBurst& b : bursts) {
                // The span leaves out its end, so a burst on the border of two steps fires once,
                // in the later one. The last span of a cycle includes its end, so a burst at 1 s
                // in a 1 s cycle still fires.
                bool crossed =
                    b.time >= from && (b.time < to || (to >= length && b.time <= length));
                if (crossed) Emit(b.count);
            }
            if (Finite(rateOverTime) && rateOverTime > 0.0f) {
                // Fractions carry over between steps: at 30 per second and 0.016 s steps the carry
                // reads 0.48, 0.96, 1.44, then one particle is emitted and 0.44 stays.
                rateCarry_ += rateOverTime * (to - from);
                int whole = static_cast<int>(rateCarry_);
                rateCarry_ -= static_cast<float>(whole);
                Emit(whole);
            }
            // What is left goes to the next cycle: at 0.9 s of a looping 1 s cycle, a 0.3 s step
            // ends at 0.2 s.
            remaining -= to - from;
            cycleTime_ = to;
            if (to >= length) {
                if (looping) {
                    cycleTime_ = 0.0f;
                } else {
                    emittingCycle_ = false;
                }
            }
        }
    }
    if (!emittingCycle_ && playing_ && particles_.empty()) playing_ = false;
}

void ParticleEffect::AppendGeometry(const CameraView& view,
                                    std::vector<BillboardVertex>& out) const {
    out.reserve(out.size() + particles_.size() * 6);
    for (const Particle& p : particles_) {
        float a = glm::radians(p.rotation);
        float c = std::cos(a);
        float s = std::sin(a);
        float h = p.size * 0.5f;
        // Half-size edges, turned in the screen plane by the particle's rotation. The corners p ±
        // r ± u form two triangles that share the v0 to v2 diagonal.
        Vec3 r = (view.right * c + view.up * s) * h;
        Vec3 u = (view.up * c - view.right * s) * h;
        BillboardVertex v0{p.position - r - u, p.color, {0.0f, 0.0f}};
        BillboardVertex v1{p.position + r - u, p.color, {1.0f, 0.0f}};
        BillboardVertex v2{p.position + r + u, p.color, {1.0f, 1.0f}};
        BillboardVertex v3{p.position - r + u, p.color, {0.0f, 1.0f}};
        out.push_back(v0);
        out.push_back(v1);
        out.push_back(v2);
        out.push_back(v0);
        out.push_back(v2);
        out.push_back(v3);
    }
}

}  // namespace eng
