/*
 * Renders a recipe into a mono clip, one layer at a time, each added into a shared buffer that is
 * finally scaled to the requested peak. Every sample of a layer passes through oscillator,
 * low-pass, high-pass, envelope and tremolo in that order. Filter and phase state start afresh for
 * each layer, while the noise state runs on from one layer to the next, so reordering noise layers
 * changes the result.
 */
#include "platform/audio/SoundRecipe.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kEdgeFade = 0.004f;  // seconds faded in and out at a layer's ends

// One-pole filters: cheap, never unstable, and enough for noise colouring and soft tones.
float OnePoleCoefficient(float hz, float sampleRate) {
    // Gives the share of the gap to the input closed per sample: 1000 Hz at 48000 gives about
    // 0.12.
    return 1.0f - std::exp(-kTwoPi * hz / sampleRate);
}

float Wave(SoundLayer::Wave wave, float phase, std::uint32_t& noise) {
    switch (wave) {
        case SoundLayer::Wave::Sine:
            return std::sin(kTwoPi * phase);
        case SoundLayer::Wave::Triangle:
            // Phase 0 gives 1 and phase 0.5 gives -1.
            return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        case SoundLayer::Wave::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case SoundLayer::Wave::Saw:
            return 2.0f * phase - 1.0f;
        case SoundLayer::Wave::Noise:
            // Unsigned overflow wraps by definition, so the sequence repeats exactly for a given
            // seed.
            noise = noise * 1664525u + 1013904223u;
            // The top 24 bits fit a float exactly and map to -1 up to just below 1.
            return static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
    }
    return 0.0f;
}

}  // namespace

SoundClip RenderSound(const SoundRecipe& recipe, int sampleRate) {
    SoundClip clip;
    clip.sampleRate = sampleRate;
    float total = 0.0f;
    for (const SoundLayer& l : recipe.layers)
        total = std::max(total, l.delay + l.length);
    const auto frames = static_cast<std::size_t>(std::ceil(total * sampleRate));
    clip.samples.assign(frames, 0.0f);
    const float rate = static_cast<float>(sampleRate);

    std::uint32_t noise = recipe.seed * 2654435761u + 1u;
    for (const SoundLayer& l : recipe.layers) {
        // Also keeps the division by length below from meeting zero.
        if (l.length <= 0.0f) continue;
        const auto first = static_cast<std::size_t>(l.delay * rate);
        const auto count = static_cast<std::size_t>(l.length * rate);
        float phase = 0.0f, low = 0.0f, highState = 0.0f;
        const float highA = l.highpass > 0.0f ? OnePoleCoefficient(l.highpass, rate) : 0.0f;
        // A sweep needs two positive ends; otherwise the pitch stays at startHz. From 880 to 440
        // the ratio is 0.5, which gives about 622 Hz halfway.
        const float ratio = l.startHz > 0.0f && l.endHz > 0.0f ? l.endHz / l.startHz : 1.0f;
        for (std::size_t i = 0; i < count && first + i < frames; ++i) {
            const float t = static_cast<float>(i) / rate;
            const float u = t / l.length;
            float hz = l.startHz * std::pow(ratio, u);
            if (l.vibratoDepth > 0.0f)
                hz *= 1.0f + l.vibratoDepth * std::sin(kTwoPi * l.vibratoHz * t);
            // Phase is accumulated rather than computed from time, so a changing pitch does not
            // make the wave jump.
            phase += hz / rate;
            phase -= std::floor(phase);
            float x = Wave(l.wave, phase, noise);
            if (l.lowpassStart > 0.0f) {
                const float cutoff =
                    l.lowpassStart *
                    std::pow((l.lowpassEnd > 0.0f ? l.lowpassEnd : l.lowpassStart) / l.lowpassStart,
                             u);
                low += (x - low) * OnePoleCoefficient(cutoff, rate);
                x = low;
            }
            if (highA > 0.0f) {
                // High-pass as the input minus its own low-passed copy.
                highState += (x - highState) * highA;
                const float high = x - highState;
                x = high;
            }
            float env = 1.0f;
            if (t < l.attack) {
                env = t / l.attack;
            } else if (t > l.attack + l.hold) {
                // One decay constant after the hold the level is about 0.37; the minimum avoids
                // dividing by zero.
                env = std::exp(-(t - l.attack - l.hold) / std::max(l.decay, 1e-4f));
            }
            // A layer with an attack already rises from zero, so adding 1 switches off the extra
            // fade-in. The fade-out applies to both kinds: 1 ms before the end it allows at most
            // 0.25.
            env *= std::min({1.0f, t / kEdgeFade + (l.attack > 0.0f ? 1.0f : 0.0f),
                             (l.length - t) / kEdgeFade});
            if (l.tremoloDepth > 0.0f) {
                // The factor swings between 1 and 1 - tremoloDepth, so tremolo only lowers the
                // level.
                env *= 1.0f - l.tremoloDepth * 0.5f * (1.0f + std::sin(kTwoPi * l.tremoloHz * t));
            }
            clip.samples[first + i] += x * env * l.gain;
        }
    }
    float loudest = 0.0f;
    for (float s : clip.samples)
        loudest = std::max(loudest, std::fabs(s));
    // Silence stays as it is, since there is no peak to divide by.
    if (loudest > 0.0f) {
        const float scale = recipe.peak / loudest;
        for (float& s : clip.samples)
            s *= scale;
    }
    return clip;
}

}  // namespace eng
