/*
 * Checks sound output by measuring the mixed samples instead of playing them. Generated sine clips
 * go into a mixer or the audio system, and the interleaved stereo that comes out is judged by its
 * pitch and its loudness. Posted commands take effect when the mixer next mixes, so the mixer
 * tests post first and then mix a stretch of time. The audio system tests cover both a missing
 * device and a capture buffer filled as frames run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "platform/app/HeadlessHost.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/SoundRecipe.hpp"
#include "platform/time/Time.hpp"

namespace {

// Half amplitude leaves headroom, and the phase starts at zero. The length is cut to whole
// samples: 0.1 s at 48000 Hz is about 4800.
eng::SoundClip Sine(float hz, float seconds, int rate = 48000) {
    eng::SoundClip c;
    c.sampleRate = rate;
    c.samples.resize(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < c.samples.size(); ++i) {
        c.samples[i] = 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * hz * i / rate);
    }
    return c;
}

// Upward zero crossings per second of the left channel: the pitch of a sine.
float Pitch(const std::vector<float>& stereo, int rate) {
    // Left samples sit at the even indexes, so the loop steps by two and the length is halved to
    // get frames. Half a second at 1000 Hz has about 500 crossings in 24000 frames: 500 * 48000 /
    // 24000 = 1000.
    int crossings = 0;
    for (std::size_t i = 2; i < stereo.size(); i += 2) {
        if (stereo[i - 2] < 0.0f && stereo[i] >= 0.0f) ++crossings;
    }
    return crossings * static_cast<float>(rate) / (stereo.size() / 2);
}

// The bounds index single floats, not stereo frames, so a time offset must be doubled. The end is
// clamped to the buffer, and an empty range gives 0 instead of dividing by zero.
float Rms(const std::vector<float>& stereo, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, stereo.size());
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i)
        sum += stereo[i] * stereo[i];
    return to > from ? static_cast<float>(std::sqrt(sum / (to - from))) : 0.0f;
}

// Holds two floats per frame while Mix takes the count of frames. Each call moves the mixer on, so
// successive calls hear successive stretches of sound.
std::vector<float> MixSeconds(eng::AudioMixer& mixer, float seconds) {
    std::vector<float> out(2 * static_cast<std::size_t>(seconds * mixer.sampleRate()));
    mixer.Mix(out.data(), static_cast<int>(out.size() / 2));
    return out;
}

TEST(AudioMixer, SlowMotionLowersWorldSoundsButNotInterfaceSounds) {
    const eng::SoundClip tone = Sine(1000.0f, 1.0f);
    struct Case {
        bool world;
        float worldRate;
        float expectedHz;
    };
    for (const Case c : {Case{true, 1.0f, 1000.0f}, Case{true, 0.5f, 500.0f},
                         Case{false, 0.5f, 1000.0f}, Case{true, 0.25f, 250.0f}}) {
        // A new mixer for each case keeps the looping voice of the last one out of the
        // measurement.
        eng::AudioMixer mixer(48000);
        mixer.SetWorldRate(c.worldRate);
        eng::SoundCommand play;
        play.clip = &tone;
        play.voice = 1;
        play.world = c.world;
        play.loop = true;
        ASSERT_TRUE(mixer.Post(play));
        // Crossings are whole numbers, so half a second resolves pitch to 2 Hz; the 2% margin
        // leaves 5 Hz even for the 250 Hz case.
        EXPECT_NEAR(Pitch(MixSeconds(mixer, 0.5f), 48000), c.expectedHz, c.expectedHz * 0.02f)
            << "world " << c.world << " at rate " << c.worldRate;
    }
}

TEST(AudioMixer, MuteIsSilentAndVoicesEndOrLoopOrStop) {
    const eng::SoundClip tone = Sine(440.0f, 0.1f);
    eng::AudioMixer mixer(48000);
    eng::SoundCommand play;
    play.clip = &tone;
    play.voice = 7;
    mixer.Post(play);
    EXPECT_GT(Rms(MixSeconds(mixer, 0.05f)), 0.1f);
    // Half of the 0.1 s clip was heard above. Float 9600 is frame 4800, 0.1 s into this mix, well
    // after the remaining 0.05 s has run out.
    EXPECT_EQ(Rms(MixSeconds(mixer, 0.2f), 9600), 0.0f);  // the clip has ended
    EXPECT_EQ(mixer.activeVoices(), 0);

    play.loop = true;
    mixer.Post(play);
    MixSeconds(mixer, 0.3f);
    EXPECT_EQ(mixer.activeVoices(), 1);  // looping past its length
    mixer.SetMuted(true);
    const std::vector<float> muted = MixSeconds(mixer, 0.2f);
    EXPECT_LT(Rms(muted, muted.size() / 2), 1e-4f);  // after the short glide, nothing
    eng::SoundCommand stop;
    stop.kind = eng::SoundCommand::Kind::Stop;
    stop.voice = 7;
    // The voice loops, so it would not end by itself; the stop finds it by its number, 7, at the
    // next mix.
    mixer.Post(stop);
    MixSeconds(mixer, 0.01f);
    EXPECT_EQ(mixer.activeVoices(), 0);
}

TEST(AudioMixer, AFullQueueDropsCommandsInsteadOfWaiting) {
    const eng::SoundClip tone = Sine(440.0f, 0.1f);
    eng::AudioMixer mixer(48000);
    eng::SoundCommand play;
    play.clip = &tone;
    int accepted = 0;
    for (int i = 0; i < 5000; ++i)
        accepted += mixer.Post(play) ? 1 : 0;
    // Nothing is mixed between the posts, so the queue never drains: it takes 1024 and refuses the
    // other 3976 at once.
    EXPECT_EQ(accepted, 1024);
    // More plays than voices: the oldest give way, the mix stays within [-1, 1].
    for (float s : MixSeconds(mixer, 0.05f))
        ASSERT_LE(std::fabs(s), 1.0f);
    EXPECT_EQ(mixer.activeVoices(), eng::AudioMixer::kVoices);
}

TEST(SoundRecipe, RendersSeededFiniteSoundsAtTheirPeak) {
    eng::SoundRecipe r;
    eng::SoundLayer noise;
    noise.wave = eng::SoundLayer::Wave::Noise;
    noise.length = 0.3f;
    noise.lowpassStart = 2000.0f;
    noise.lowpassEnd = 300.0f;
    noise.highpass = 100.0f;
    eng::SoundLayer tone;
    tone.startHz = 880.0f;
    tone.endHz = 220.0f;
    tone.delay = 0.2f;
    tone.length = 0.4f;
    // The layers overlap: the tone starts at 0.2 s, before the noise ends at 0.3 s, and runs to
    // 0.6 s, which sets the length of the whole clip.
    r.layers = {noise, tone};
    r.peak = 0.7f;
    const eng::SoundClip a = eng::RenderSound(r, 48000);
    EXPECT_NEAR(static_cast<double>(a.samples.size()), 0.6 * 48000, 1.0);  // delay + length
    float loudest = 0.0f;
    for (float s : a.samples) {
        ASSERT_TRUE(std::isfinite(s));
        loudest = std::max(loudest, std::fabs(s));
    }
    EXPECT_NEAR(loudest, 0.7f, 1e-5f);
    EXPECT_EQ(eng::RenderSound(r, 48000).samples, a.samples);  // same seed, same sound
    r.seed = 2;
    EXPECT_NE(eng::RenderSound(r, 48000).samples, a.samples);
}

TEST(AudioSystem, WithoutADeviceEverythingIsSilentAndNothingBreaks) {
    // The variable belongs to the whole process: it must be set before the device is opened and is
    // removed at the end so later tests don't inherit it.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    eng::HeadlessHost host;
    eng::AudioSystem& audio = host.engine().System<eng::AudioSystem>();
    EXPECT_FALSE(audio.OpenDevice());
    EXPECT_EQ(audio.output(), eng::AudioSystem::Output::None);
    audio.Register("beep", Sine(440.0f, 0.1f));
    // 0 means no voice was started, for a known sound as for an unknown one, and Stop accepts it.
    EXPECT_EQ(audio.Play("beep"), 0u);
    EXPECT_EQ(audio.Play("never registered"), 0u);
    audio.Stop(0);
    audio.SetMuted(true);
    host.RunFrames(5);
    unsetenv("SDL_AUDIODRIVER");
}

TEST(AudioSystem, CaptureFollowsTheFramesAndTheTimeScale) {
    eng::HeadlessHost host(1.0 / 50.0);
    eng::AudioSystem& audio = host.engine().System<eng::AudioSystem>();
    audio.StartCapture();
    audio.Register("tone", Sine(800.0f, 2.0f));
    host.RunFrames(10);
    // Each frame mixes the one before it: 0.2 s of real time, less the first frame.
    EXPECT_NEAR(static_cast<double>(audio.captured().size()), 2.0 * 48000 * 0.18, 4.0);
    EXPECT_EQ(Rms(audio.captured()), 0.0f);

    eng::PlayOptions world;
    world.loop = true;
    audio.ClearCapture();
    eng::Time::SetTimeScale(0.5f);
    EXPECT_NE(audio.Play("tone", world), 0u);
    host.RunFrames(26);
    // Drops 960 stereo frames, one 20 ms step, because the first frame mixes the time before the
    // sound began. The 25 left make half a second, about 200 crossings at the halved pitch of 400
    // Hz.
    std::vector<float> heard(audio.captured().begin() + 2 * 960, audio.captured().end());
    EXPECT_NEAR(Pitch(heard, 48000), 400.0f, 12.0f);
    eng::Time::SetTimeScale(1.0f);
}

}  // namespace
