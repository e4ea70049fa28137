#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/SoundClip.hpp"

namespace eng {

// A sound described in a few numbers and rendered at start, so no sound file can go missing.
// Each layer is one oscillator or noise source with its own pitch sweep, envelope and filters;
// the layers are summed and normalised to `peak`.
struct SoundLayer {
    enum class Wave : std::uint8_t { Sine, Triangle, Square, Saw, Noise };
    Wave wave = Wave::Sine;
    float startHz = 440.0f;
    float endHz = 440.0f;  // exponential sweep from start to end over the layer's length
    float gain = 1.0f;
    float delay = 0.0f;         // seconds before the layer starts
    float attack = 0.005f;      // linear rise
    float hold = 0.0f;          // full level after the attack
    float decay = 0.2f;         // exponential fall's time constant after the hold
    float length = 0.5f;        // the layer stops here (a short fade avoids a click)
    float lowpassStart = 0.0f;  // Hz; 0 leaves the layer unfiltered
    float lowpassEnd = 0.0f;
    float highpass = 0.0f;  // Hz; 0: none
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;  // fraction of the pitch
    float tremoloHz = 0.0f;
    float tremoloDepth = 0.0f;  // 0..1
};

struct SoundRecipe {
    std::vector<SoundLayer> layers;
    float peak = 0.8f;
    std::uint32_t seed = 1;  // noise is seeded: a sound is the same on every run
};

SoundClip RenderSound(const SoundRecipe& recipe, int sampleRate);

}  // namespace eng
