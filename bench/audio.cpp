#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/SoundRecipe.hpp"

namespace {

eng::SoundClip Clip() {
    eng::SoundRecipe r;
    eng::SoundLayer noise;
    noise.wave = eng::SoundLayer::Wave::Noise;
    noise.length = 2.0f;
    noise.lowpassStart = 3000.0f;
    eng::SoundLayer tone;
    tone.startHz = 440.0f;
    tone.endHz = 110.0f;
    tone.length = 2.0f;
    r.layers = {noise, tone};
    return eng::RenderSound(r, 48000);
}

// One second of audio mixed from 32 looping voices at mixed pitches (world rate 0.5, so half of
// them resample), in the device's 512-frame blocks.
void MixSecond32Voices(benchmark::State& state) {
    const eng::SoundClip clip = Clip();
    eng::AudioMixer mixer(48000);
    mixer.SetWorldRate(0.5f);
    for (int i = 0; i < eng::AudioMixer::kVoices; ++i) {
        eng::SoundCommand play;
        play.clip = &clip;
        play.voice = static_cast<std::uint32_t>(i + 1);
        play.loop = true;
        play.world = i % 2 == 0;
        play.pitch = 0.8f + 0.02f * i;
        mixer.Post(play);
    }
    std::vector<float> block(2 * 512);
    for (auto _ : state) {
        for (int done = 0; done < 48000; done += 512)
            mixer.Mix(block.data(), 512);
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["voices"] = mixer.activeVoices();
}
BENCHMARK(MixSecond32Voices)->Unit(benchmark::kMillisecond);

// The main thread posting plays while the audio thread mixes as fast as it can: the slowest
// post shows that the game never waits for the mixer.
void PostWhileMixing(benchmark::State& state) {
    const eng::SoundClip clip = Clip();
    eng::AudioMixer mixer(48000);
    std::atomic<bool> stop{false};
    std::thread audio([&] {
        std::vector<float> block(2 * 512);
        while (!stop.load())
            mixer.Mix(block.data(), 512);
    });
    std::vector<double> times;
    times.reserve(1 << 20);
    for (auto _ : state) {
        eng::SoundCommand play;
        play.clip = &clip;
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(mixer.Post(play));
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                .count();
        if (times.size() < times.capacity()) times.push_back(us);
    }
    stop = true;
    audio.join();
    std::sort(times.begin(), times.end());
    // Percentiles, not the maximum: a pre-empted thread is the scheduler's doing, not a wait.
    state.counters["p99_post_us"] = times[times.size() * 99 / 100];
    state.counters["p99_99_post_us"] = times[times.size() * 9999 / 10000];
}
BENCHMARK(PostWhileMixing);

}  // namespace
BENCHMARK_MAIN();
