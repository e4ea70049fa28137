#pragma once

#include <vector>

namespace eng {

// A mono sound in memory, samples in [-1, 1]. Clips never change once registered, so the audio
// thread reads them without a lock.
struct SoundClip {
    std::vector<float> samples;
    int sampleRate = 48000;

    float seconds() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f;
    }
};

}  // namespace eng
