/*
 * Configures a particle effect for one of several looks by writing its fields; starting and
 * stopping it is left to the caller. Each recipe calls Base first and then overrides what differs.
 * Base gives no speed, lifetime, size or colours, so a new recipe must set these itself or it
 * keeps the values of the one before.
 */
#include "content/demo/ParticleRecipes.hpp"

namespace content {
namespace {

using eng::BillboardLook;
using eng::BlendMode;
using eng::Color;
using eng::ParticleEffect;
using eng::ParticleShape;

// Clears what an earlier recipe may have left: without it, the looping of IceVapour or the
// additive blend of Explosion would carry over. endColor can keep its old value because
// useEndColor is switched off.
void Base(ParticleEffect& e) {
    e.playOnAwake = false;
    e.looping = false;
    e.duration = 1.0f;
    e.rateOverTime = 0.0f;
    e.bursts.clear();
    e.shape = ParticleShape::Cone;
    e.direction = eng::kUp;
    e.coneAngle = 25.0f;
    e.radius = 0.0f;
    e.startRotation = {0.0f, 0.0f};
    e.spin = {0.0f, 0.0f};
    e.gravityModifier = 0.0f;
    e.drag = 0.0f;
    e.endSizeScale = 1.0f;
    e.endAlpha = 1.0f;
    e.useEndColor = false;
    e.look = BillboardLook::Round;
    e.blend = BlendMode::Alpha;
}

}  // namespace

void ParticleRecipes::Confetti(ParticleEffect& e) {
    Base(e);
    e.bursts = {{0.0f, 90}};
    e.coneAngle = 35.0f;
    e.radius = 0.2f;
    e.speed = {6.0f, 10.0f};
    e.lifetime = {2.0f, 3.0f};
    e.size = {0.12f, 0.2f};
    e.startRotation = {0.0f, 360.0f};
    e.spin = {-400.0f, 400.0f};
    e.gravityModifier = 0.35f;
    e.drag = 1.2f;
    e.endAlpha = 0.4f;
    e.colors = {{0.95f, 0.2f, 0.25f, 1.0f}, {1.0f, 0.85f, 0.1f, 1.0f}, {0.2f, 0.8f, 0.3f, 1.0f},
                {0.2f, 0.5f, 1.0f, 1.0f},   {1.0f, 0.45f, 0.8f, 1.0f}, {1.0f, 0.55f, 0.1f, 1.0f}};
    e.look = BillboardLook::Solid;
}

void ParticleRecipes::BloodSpray(ParticleEffect& e) {
    Base(e);
    e.duration = 0.3f;
    e.bursts = {{0.0f, 45}};
    e.coneAngle = 28.0f;
    e.speed = {3.0f, 7.0f};
    e.lifetime = {0.5f, 0.9f};
    e.size = {0.06f, 0.14f};
    e.gravityModifier = 1.0f;
    e.endSizeScale = 0.6f;
    e.colors = {
        {0.65f, 0.02f, 0.05f, 1.0f}, {0.85f, 0.05f, 0.08f, 1.0f}, {0.5f, 0.0f, 0.03f, 1.0f}};
}

void ParticleRecipes::Explosion(ParticleEffect& e) {
    Base(e);
    e.duration = 0.2f;
    e.bursts = {{0.0f, 60}};
    e.shape = ParticleShape::Sphere;
    e.radius = 0.3f;
    e.speed = {4.0f, 9.0f};
    e.lifetime = {0.35f, 0.8f};
    e.size = {0.4f, 0.9f};
    e.drag = 3.0f;
    // Puffs swell as they age, the largest from 0.9 to 1.98, while the zero alpha of endColor
    // fades them out.
    e.endSizeScale = 2.2f;
    e.useEndColor = true;
    e.endColor = {0.35f, 0.05f, 0.02f, 0.0f};
    e.colors = {{1.0f, 0.95f, 0.6f, 1.0f}, {1.0f, 0.7f, 0.15f, 1.0f}, {1.0f, 0.45f, 0.05f, 1.0f}};
    e.look = BillboardLook::Soft;
    e.blend = BlendMode::Additive;
}

void ParticleRecipes::CoinFountain(ParticleEffect& e) {
    Base(e);
    e.duration = 1.5f;
    // Over the 1.5 seconds this adds about 45 coins to the 10 of the burst, some 55 in all.
    e.rateOverTime = 30.0f;
    e.bursts = {{0.0f, 10}};
    e.coneAngle = 18.0f;
    e.speed = {6.0f, 9.0f};
    e.lifetime = {1.2f, 1.6f};
    e.size = {0.18f, 0.25f};
    e.gravityModifier = 1.2f;
    e.colors = {{1.0f, 0.82f, 0.15f, 1.0f}, {1.0f, 0.9f, 0.35f, 1.0f}, {0.9f, 0.65f, 0.1f, 1.0f}};
}

void ParticleRecipes::IceVapour(ParticleEffect& e) {
    Base(e);
    e.looping = true;
    e.duration = 2.0f;
    // With lifetimes averaging 2 seconds, this rate keeps about 60 puffs alive at a time.
    e.rateOverTime = 30.0f;
    e.coneAngle = 40.0f;
    e.radius = 0.4f;
    e.speed = {0.3f, 0.8f};
    e.lifetime = {1.5f, 2.5f};
    e.size = {0.3f, 0.6f};
    e.gravityModifier = -0.02f;
    e.endSizeScale = 2.0f;
    e.endAlpha = 0.0f;
    e.colors = {{0.8f, 0.95f, 1.0f, 0.5f}, {0.9f, 0.97f, 1.0f, 0.4f}};
    e.look = BillboardLook::Soft;
}

}  // namespace content
