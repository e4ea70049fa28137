/*
 * Captures the mixed audio of a headless roof and judges it by loudness, so no sound device or
 * reference recording is needed. The first test compares the samples before a stroke with those
 * after it. The second mutes the game, reopens the settings file as a restart would and checks
 * that the mute is still there.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "RoofFixture.hpp"
#include "content/sound/GameSounds.hpp"
#include "core/Ses.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/storage/StoredSettings.hpp"

namespace {

float Rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0.0;
    // The loop stops at the end of the samples but the divisor stays to - from, so a range that
    // runs past the end reads quieter than it was.
    for (std::size_t i = from; i < to && i < s.size(); ++i)
        sum += s[i] * s[i];
    return to > from ? static_cast<float>(std::sqrt(sum / (to - from))) : 0.0f;
}

struct HeardRoof {
    e2e::RoofFixture f{{{0.0f, 0.0f, 5.0f}}};
    eng::AudioSystem& audio = f.host.engine().System<eng::AudioSystem>();

    HeardRoof() {
        audio.StartCapture();
        content::RegisterGameSounds(audio);
    }
    std::size_t now() const { return audio.captured().size(); }
};

TEST(Sound, AStrokeIsHeardWhenTheKatanaFliesAndCutsAndNotBefore) {
    // A mute left in the settings by an earlier run would silence the stroke.
    eng::StoredSettings::Instance().DeleteAll();
    HeardRoof r;
    r.f.host.RunSeconds(0.5);
    const std::size_t stroke = r.now();
    EXPECT_EQ(Rms(r.audio.captured(), 0, stroke), 0.0f) << "a quiet roof makes no sound";

    r.f.Kaydir(r.f.Boyun(0), 80.0f);
    ASSERT_TRUE(r.f.AtisiBitir());
    r.f.host.RunSeconds(0.3);
    ASSERT_FALSE(r.f.Yasiyor(0));
    // The whoosh starts with the throw and the cut follows within the flight.
    const std::size_t tenth = 2 * 4800;
    float loudest = 0.0f;
    // Windows are measured one by one, because a short cut averaged over the whole recording would
    // be thinned by the silence around it.
    for (std::size_t at = stroke; at + tenth <= r.now(); at += tenth) {
        loudest = std::max(loudest, Rms(r.audio.captured(), at, at + tenth));
    }
    EXPECT_GT(loudest, 0.05f);
}

TEST(Sound, MutingIsSilentAndSurvivesARestart) {
    // A store of its own: other test processes share the default one.
    const auto file = std::filesystem::temp_directory_path() /
                      ("sound-mute-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    eng::StoredSettings::Reopen(file);
    {
        HeardRoof r;
        game::Ses::SessizYap(true);
        r.f.Kaydir(r.f.Boyun(0), 80.0f);
        ASSERT_TRUE(r.f.AtisiBitir());
        r.f.host.RunSeconds(0.5);
        const std::vector<float>& heard = r.audio.captured();
        // After the mute's few-millisecond glide, nothing.
        EXPECT_LT(Rms(heard, 2 * 480, heard.size()), 1e-4f);
    }
    // Opening the same file again makes the next checks depend on what was written to it.
    eng::StoredSettings::Reopen(file);
    EXPECT_TRUE(game::Ses::Sessiz());
    HeardRoof again;
    EXPECT_TRUE(again.audio.muted());
    game::Ses::SessizYap(false);
    EXPECT_FALSE(again.audio.muted());
    // The default store goes back in before the file and its write-ahead-log companions are
    // deleted, so nothing still has them open.
    eng::StoredSettings::Reopen(eng::StoredSettings::DefaultPath());
    for (const char* end : {"", "-wal", "-shm"})
        std::filesystem::remove(file.string() + end);
}

}  // namespace
