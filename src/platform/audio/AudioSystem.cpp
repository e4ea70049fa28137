/*
 * Turns the game's sound calls into commands for an AudioMixer and decides which thread pulls the
 * mix out. With a device open, SDL's audio thread calls Mix through a callback; in capture mode
 * BeginFrame calls it on the main thread. With neither, Play, Stop and StopAll return before
 * posting, so OpenDevice or StartCapture has to succeed first. Play commands carry bare pointers
 * to clips owned here, so clips must outlive whatever is mixing them.
 */
#include "platform/audio/AudioSystem.hpp"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/log/Log.hpp"
#include "platform/loop/Engine.hpp"
#include "platform/time/Time.hpp"

namespace eng {

// Pairs an SDL device with the subsystem start behind it, so an early return from OpenDevice
// releases just what had been acquired.
struct AudioSystem::Device {
    SDL_AudioDeviceID id = 0;
    bool subsystemStarted = false;

    static void Callback(void* user, Uint8* stream, int bytes) {
        auto* mixer = static_cast<AudioMixer*>(user);
        // SDL counts bytes and Mix counts stereo frames of two floats: 4096 bytes are 512 frames.
        mixer->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
    }

    ~Device() {
        // The device goes before the subsystem it runs on; id 0 means none was opened.
        if (id != 0) SDL_CloseAudioDevice(id);
        if (subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

AudioSystem::AudioSystem() : mixer_(std::make_unique<AudioMixer>(kSampleRate)) {}

AudioSystem::~AudioSystem() {
    // The device's thread reads the mixer and the clips: it stops first.
    device_.reset();
}

AudioSystem* AudioSystem::Current() {
    return Engine::Exists() ? Engine::Current().FindSystem<AudioSystem>() : nullptr;
}

bool AudioSystem::OpenDevice() {
    if (output_ == Output::Device) return true;
    auto device = std::make_unique<Device>();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound on this machine (") + SDL_GetError() +
                     "); playing silently");
        return false;
    }
    device->subsystemStarted = true;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;  // ~11 ms: short enough that a cut is heard with its picture
    want.callback = &Device::Callback;
    // SDL keeps this bare pointer, so the mixer must outlive the open device.
    want.userdata = mixer_.get();
    SDL_AudioSpec have{};
    // The rate alone may differ from the request. SDL converts format and channels itself, so the
    // callback can count on stereo floats.
    device->id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device->id == 0) {
        Log::Warning(std::string("audio: no sound device (") + SDL_GetError() +
                     "); playing silently");
        return false;
    }
    if (have.freq != sampleRate_) {
        // Nothing plays yet, so the mixer can be remade for the device's rate.
        sampleRate_ = have.freq;
        mixer_ = std::make_unique<AudioMixer>(sampleRate_);
        SDL_CloseAudioDevice(device->id);
        want.freq = sampleRate_;
        want.userdata = mixer_.get();
        // No change is allowed this time, so the device runs at the mixer's rate: if 44100 came
        // back for 48000, both are now set up for 44100.
        device->id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device->id == 0) {
            Log::Warning(std::string("audio: the sound device refused ") +
                         std::to_string(sampleRate_) + " Hz (" + SDL_GetError() +
                         "); playing silently");
            return false;
        }
    }
    // The mixer may have just been remade, so the mute state kept here is applied to it before
    // unpausing starts the callback.
    mixer_->SetMuted(muted_ || ducked_);
    SDL_PauseAudioDevice(device->id, 0);
    device_ = std::move(device);
    output_ = Output::Device;
    Log::Info("audio: " + std::to_string(sampleRate_) + " Hz stereo on " +
              SDL_GetCurrentAudioDriver());
    return true;
}

void AudioSystem::StartCapture() {
    // Closing the device first leaves the main thread as the one caller of Mix.
    device_.reset();
    output_ = Output::Capture;
    captured_.clear();
    captureOwed_ = 0.0;
}

void AudioSystem::Register(const std::string& name, SoundClip clip) {
    // A clip the audio thread may be reading is never replaced in place.
    if (clips_.count(name)) {
        Log::Warning("audio: sound \"" + name + "\" registered twice; keeping the first");
        return;
    }
    // Each clip has its own heap allocation, so the pointer handed to the mixer stays valid while
    // the map grows.
    clips_.emplace(name, std::make_unique<SoundClip>(std::move(clip)));
}

AudioSystem::VoiceId AudioSystem::Play(const std::string& name, const PlayOptions& options) {
    if (output_ == Output::None) return 0;
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        if (std::find(unknownReported_.begin(), unknownReported_.end(), name) ==
            unknownReported_.end()) {
            unknownReported_.push_back(name);
            Log::Warning("audio: no sound called \"" + name + "\"; skipped");
        }
        return 0;
    }
    SoundCommand command;
    command.kind = SoundCommand::Kind::Play;
    // Ids start at 1, which leaves 0 free to mean that nothing was played.
    command.voice = nextVoice_++;
    command.clip = it->second.get();
    // The variation is a fraction of the requested volume: 0.5 with a variation of 0.1 gives 0.45
    // to 0.55.
    command.volume =
        options.volume * (1.0f + random_.Range(-options.volumeVariation, options.volumeVariation));
    // The floor keeps a large variation from bringing the pitch to zero or below.
    command.pitch = std::max(0.05f, options.pitch * (1.0f + random_.Range(-options.pitchVariation,
                                                                          options.pitchVariation)));
    command.loop = options.loop;
    command.world = options.world;
    if (!mixer_->Post(command)) {
        // Reported once per AudioSystem, so a burst of sounds cannot flood the log.
        if (!queueFullReported_) Log::Warning("audio: command queue full; a sound was dropped");
        queueFullReported_ = true;
        return 0;
    }
    return command.voice;
}

void AudioSystem::Stop(VoiceId voice) {
    if (output_ == Output::None || voice == 0) return;
    SoundCommand command;
    command.kind = SoundCommand::Kind::Stop;
    command.voice = voice;
    mixer_->Post(command);
}

void AudioSystem::StopAll() {
    if (output_ == Output::None) return;
    SoundCommand command;
    command.kind = SoundCommand::Kind::StopAll;
    mixer_->Post(command);
}

void AudioSystem::SetMasterVolume(float volume) {
    mixer_->SetMasterVolume(volume);
}

void AudioSystem::SetMuted(bool muted) {
    muted_ = muted;
    mixer_->SetMuted(muted_ || ducked_);
}

void AudioSystem::SetDucked(bool ducked) {
    ducked_ = ducked;
    // The two flags are kept apart and combined here, so ending the duck leaves a player's mute in
    // force.
    mixer_->SetMuted(muted_ || ducked_);
}

void AudioSystem::PlayClick() {
    if (clickSound_.empty()) return;
    PlayOptions o;
    o.world = false;
    o.volume = 0.7f;
    Play(clickSound_, o);
}

void AudioSystem::BeginFrame() {
    mixer_->SetWorldRate(Time::timeScale());
    if (output_ != Output::Capture) return;
    // The frame just ended, heard at its real length.
    captureOwed_ += static_cast<double>(Time::unscaledDeltaTime()) * sampleRate_;
    // Whole frames are mixed and the fraction is carried over, so capture does not drift from game
    // time: 1/144 s at 48000 Hz owes about 333.33 frames, mixes 333 and keeps a third.
    const int frames = static_cast<int>(captureOwed_);
    if (frames <= 0) return;
    captureOwed_ -= frames;
    const std::size_t start = captured_.size();
    captured_.resize(start + 2 * static_cast<std::size_t>(frames));
    mixer_->Mix(captured_.data() + start, frames);
}

}  // namespace eng
