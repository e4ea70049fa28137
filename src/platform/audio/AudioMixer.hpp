#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "platform/audio/SoundClip.hpp"
#include "platform/audio/SpscQueue.hpp"

namespace eng {

struct SoundCommand {
    enum class Kind : std::uint8_t { Play, Stop, StopAll };
    Kind kind = Kind::Play;
    std::uint32_t voice = 0;  // id the main thread chose, so it never waits for an answer
    const SoundClip* clip = nullptr;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool world = true;  // in the game world: follows the time scale
};

// Mixes up to kVoices sounds into interleaved stereo floats. Commands and the shared levels
// (master volume, mute, the world's rate) come from the main thread without locks; Mix runs on
// the audio thread (or on the main thread when a test captures the output).
class AudioMixer {
public:
    static constexpr int kVoices = 32;

    explicit AudioMixer(int sampleRate) : sampleRate_(sampleRate) {}

    // Main thread.
    bool Post(const SoundCommand& command) { return commands_.Push(command); }
    void SetMasterVolume(float volume) { master_.store(volume, std::memory_order_relaxed); }
    void SetMuted(bool muted) { muted_.store(muted, std::memory_order_relaxed); }
    void SetWorldRate(float rate) { worldRate_.store(rate, std::memory_order_relaxed); }
    int sampleRate() const { return sampleRate_; }

    // Audio thread: fills `frames` stereo frames.
    void Mix(float* out, int frames);
    int activeVoices() const { return active_.load(std::memory_order_relaxed); }

private:
    struct Voice {
        const SoundClip* clip = nullptr;
        std::uint32_t id = 0;
        double position = 0.0;  // in clip samples
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool world = true;
        std::uint64_t started = 0;
    };

    void Apply(const SoundCommand& command);

    int sampleRate_;
    SpscQueue<SoundCommand, 1024> commands_;
    std::atomic<float> master_{1.0f};
    std::atomic<bool> muted_{false};
    std::atomic<float> worldRate_{1.0f};
    std::atomic<int> active_{0};
    std::array<Voice, kVoices> voices_{};
    std::uint64_t playCount_ = 0;
    float gain_ = 1.0f;  // smoothed master gain, so muting never clicks
};

}  // namespace eng
