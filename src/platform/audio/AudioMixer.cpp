/*
 * Turns posted sound commands into a stereo block. Each Mix call first applies the waiting
 * commands, then adds every active voice into the cleared buffer, and last applies the master gain
 * and the limiter. Voices and the smoothed gain carry over between calls and belong to the mixing
 * thread alone; other threads reach them through the queue and the atomics.
 */
#include "platform/audio/AudioMixer.hpp"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Gentle limiter: linear up to 0.8, then eased towards 1 so that a pile of voices never clips.
float Limit(float x) {
    const float a = std::fabs(x);
    if (a <= 0.8f) return x;
    const float over = (a - 0.8f) / 0.2f;
    // The curve meets the straight part at 0.8 with the same slope and nears 1 without passing it:
    // an input of 1.0 gives 0.9, and 1.2 gives about 0.933.
    const float limited = 0.8f + 0.2f * (over / (1.0f + over));
    return x < 0.0f ? -limited : limited;
}

}  // namespace

void AudioMixer::Apply(const SoundCommand& command) {
    switch (command.kind) {
        case SoundCommand::Kind::Play: {
            if (!command.clip || command.clip->samples.empty()) return;
            // A free voice, else the oldest one gives way.
            Voice* slot = &voices_[0];
            for (Voice& v : voices_) {
                if (!v.clip) {
                    slot = &v;
                    break;
                }
                // Start numbers only grow, so the smallest marks the oldest voice. A free voice
                // found later in the loop still wins.
                if (v.started < slot->started) slot = &v;
            }
            *slot = Voice{command.clip,  command.voice, 0.0,           command.volume,
                          command.pitch, command.loop,  command.world, ++playCount_};
            return;
        }
        case SoundCommand::Kind::Stop:
            for (Voice& v : voices_) {
                if (v.clip && v.id == command.voice) v.clip = nullptr;
            }
            return;
        case SoundCommand::Kind::StopAll:
            for (Voice& v : voices_)
                v.clip = nullptr;
            return;
    }
}

void AudioMixer::Mix(float* out, int frames) {
    while (auto command = commands_.Pop())
        Apply(*command);
    std::fill(out, out + 2 * frames, 0.0f);

    const float target = muted_.load(std::memory_order_relaxed)
                             ? 0.0f
                             : std::clamp(master_.load(std::memory_order_relaxed), 0.0f, 1.0f);
    // The lower bound keeps world sounds moving: a rate of 0 plays them at a twentieth of their
    // speed.
    const float world = std::clamp(worldRate_.load(std::memory_order_relaxed), 0.05f, 4.0f);
    int active = 0;
    for (Voice& v : voices_) {
        if (!v.clip) continue;
        const std::vector<float>& s = v.clip->samples;
        const double length = static_cast<double>(s.size());
        // Clip samples to advance per output frame. A 24000 Hz clip in a 48000 Hz mixer, at pitch
        // 1 and world rate 0.5, advances 0.25.
        const double step = static_cast<double>(v.pitch) * (v.world ? world : 1.0f) *
                            v.clip->sampleRate / sampleRate_;
        for (int i = 0; i < frames; ++i) {
            // Interpolation needs the next sample too, so an unlooped clip of 100 samples ends at
            // position 99; at 98.5 it still blends samples 98 and 99 equally.
            if (v.position >= length - 1.0) {
                if (!v.loop) {
                    v.clip = nullptr;
                    break;
                }
                v.position = std::fmod(v.position, length - 1.0);
            }
            const auto at = static_cast<std::size_t>(v.position);
            const float frac = static_cast<float>(v.position - static_cast<double>(at));
            const float sample = (s[at] + (s[at + 1] - s[at]) * frac) * v.volume;
            out[2 * i] += sample;
            out[2 * i + 1] += sample;
            v.position += step;
        }
        // Counted after mixing, so a voice that ended within this block is left out.
        if (v.clip) ++active;
    }
    active_.store(active, std::memory_order_relaxed);

    // The master gain glides over ~5 ms so that muting and volume changes never click.
    const float glide = 1.0f - std::exp(-1.0f / (0.005f * static_cast<float>(sampleRate_)));
    for (int i = 0; i < frames; ++i) {
        // At 48000 Hz each frame closes about 1/240 of the remaining gap, so some 63% is covered
        // after 240 frames.
        gain_ += (target - gain_) * glide;
        // The gain comes before the limiter, so a low master volume can bring a loud sum back into
        // the linear range.
        out[2 * i] = Limit(out[2 * i] * gain_);
        out[2 * i + 1] = Limit(out[2 * i + 1] * gain_);
    }
}

}  // namespace eng
