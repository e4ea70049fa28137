#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/SoundClip.hpp"
#include "platform/loop/EngineSystem.hpp"
#include "platform/math/Random.hpp"

namespace eng {

struct PlayOptions {
    float volume = 1.0f;
    float pitch = 1.0f;
    float pitchVariation = 0.0f;   // each play picks a pitch within ± this fraction
    float volumeVariation = 0.0f;  // likewise for the volume
    bool loop = false;
    bool world = true;  // a sound of the game world: slow motion lowers and slows it
};

// The game's sounds. Clips are registered by name once (they outlive scenes); Play posts a
// command to the mixer, which runs on SDL's audio thread: the main thread never waits on it.
// Without a device (headless, or a machine without audio) plays are silent; tests capture the
// mix in step with the frames instead.
class AudioSystem final : public EngineSystem {
public:
    enum class Output { None, Device, Capture };
    using VoiceId = std::uint32_t;

    static constexpr int kSampleRate = 48000;

    AudioSystem();
    ~AudioSystem() override;

    // Opens SDL's audio device; false (logged once) when there is none: play goes on silently.
    bool OpenDevice();
    // Mixes on the main thread, each frame's real length, into captured().
    void StartCapture();
    Output output() const { return output_; }
    int sampleRate() const { return sampleRate_; }

    void Register(const std::string& name, SoundClip clip);
    bool Has(const std::string& name) const { return clips_.count(name) != 0; }
    // 0 when nothing plays (no output, or a name never registered: logged once per name).
    VoiceId Play(const std::string& name, const PlayOptions& options = {});
    void Stop(VoiceId voice);
    // The interface's tap: every button plays it when one is set.
    void SetClickSound(std::string name) { clickSound_ = std::move(name); }
    void PlayClick();
    void StopAll();

    void SetMasterVolume(float volume);
    void SetMuted(bool muted);
    bool muted() const { return muted_; }
    // Silences everything while something else owns the screen (a full-screen advert), without
    // touching the player's own mute switch.
    void SetDucked(bool ducked);
    bool ducked() const { return ducked_; }

    // Interleaved stereo samples mixed so far in capture mode.
    const std::vector<float>& captured() const { return captured_; }
    void ClearCapture() { captured_.clear(); }

    void BeginFrame() override;

    // The running engine's audio, or null when it has none.
    static AudioSystem* Current();

private:
    struct Device;

    Output output_ = Output::None;
    int sampleRate_ = kSampleRate;
    std::unique_ptr<AudioMixer> mixer_;
    std::unique_ptr<Device> device_;
    std::map<std::string, std::unique_ptr<SoundClip>> clips_;
    std::vector<std::string> unknownReported_;
    std::string clickSound_;
    std::vector<float> captured_;
    double captureOwed_ = 0.0;  // frames of audio not yet mixed in capture mode
    VoiceId nextVoice_ = 1;
    bool muted_ = false;
    bool ducked_ = false;
    bool queueFullReported_ = false;
    Random random_;
};

}  // namespace eng
