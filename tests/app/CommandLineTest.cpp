/*
 * Checks how the command line is parsed and how whole game runs behave in this process. The first
 * tests pass argument lists through Parse and look at the run flag, the exit code and the message.
 * The GameRun fixture turns such a list into options with a temporary data folder and hands them
 * to RunGame, then judges the exit status, the printed JSON and the captured log.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRun.hpp"
#include "app/Options.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/StorageTestSupport.hpp"

namespace {

// Puts a program name in front, as argv[0] would hold. The pointers in argv point into `args`, so
// they are taken only after the insert and are valid only until this function returns.
app::ParsedCommandLine Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "rooftop-blade");
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    return app::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

struct Refused {
    std::vector<std::string> args;
    std::string says;  // a fragment of the message
};

TEST(CommandLine, BadValuesAreRefusedWithAMessageAndStatusTwo) {
    // Each text is only a fragment: where a case gives just the option's name, the rest of the
    // wording is free to change.
    const Refused cases[] = {
        {{"--frames", "-5"}, "--frames must be 0 (no limit) or more, not -5"},
        {{"--frames", "ten"}, "--frames"},
        {{"--width", "0"}, "--width must be between 64 and 16384 pixels, not 0"},
        {{"--height", "-1170"}, "--height must be between"},
        {{"--width", "100000"}, "--width must be between"},
        {{"--scene", "nosuch"}, "unknown scene 'nosuch'; the scenes are: level, "},
        {{"--scene", "demo", "--autoplay"}, "--autoplay plays these scenes: level"},
        {{"--ads", "fill=2"}, "--ads: 'fill=2': expected a value from 0 to 1"},
        {{"--no-such-option"}, "--no-such-option"},
        {{"--screenshot"}, "--screenshot"},
        {{"--icon", "i.png", "--size", "8"}, "--size must be between 16 and 4096 pixels, not 8"},
        {{"--weapon", "Spoon"}, "unknown weapon 'Spoon'; the weapons are: Katana, Dadao, "},
    };
    for (const Refused& c : cases) {
        // Names the failing case by its first two arguments; some cases have only one.
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        const app::ParsedCommandLine parsed = Parse(c.args);
        EXPECT_FALSE(parsed.run);
        EXPECT_EQ(parsed.exitCode, 2);
        EXPECT_NE(parsed.output.find(c.says), std::string::npos) << parsed.output;
    }
}

TEST(CommandLine, GoodValuesRunAndHelpListsTheScenes) {
    const app::ParsedCommandLine defaults = Parse({});
    ASSERT_TRUE(defaults.run);
    EXPECT_EQ(defaults.options.scene, "level");
    EXPECT_EQ(defaults.options.frames, 0);
    EXPECT_FALSE(defaults.options.headless);

    // 64 and 16384 are the two ends of the range named in the refusal message, so this shows that
    // both ends are accepted.
    const app::ParsedCommandLine set = Parse({"--scene", "ragdoll", "--headless", "--frames", "30",
                                              "--width", "64", "--height", "16384"});
    ASSERT_TRUE(set.run) << set.output;
    EXPECT_EQ(set.options.scene, "ragdoll");
    EXPECT_EQ(set.options.frames, 30);
    EXPECT_EQ(set.options.width, 64);
    EXPECT_EQ(set.options.height, 16384);

    const app::ParsedCommandLine help = Parse({"--help"});
    EXPECT_FALSE(help.run);
    // Help does not start the game either, but it is no error: status 0, not 2.
    EXPECT_EQ(help.exitCode, 0);
    for (const char* word : {"--scene", "roof", "ragdoll", "demo", "--frames", "--data-dir"})
        EXPECT_NE(help.output.find(word), std::string::npos) << word;
}

class GameRun : public ::testing::Test {
protected:
    void SetUp() override { eng::Log::ClearCaptured(); }
    // TearDown runs before dir_ is destroyed, so the log file is closed before the folder goes.
    void TearDown() override { eng::Log::CloseFile(); }

    app::Options Options(std::vector<std::string> args) {
        const app::ParsedCommandLine parsed = Parse(std::move(args));
        // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return
        // void.
        EXPECT_TRUE(parsed.run) << parsed.output;
        app::Options o = parsed.options;
        o.dataDir = dir_.Path().string();
        return o;
    }

    storage_test::TempDir dir_;
};

// Reads the integer after the first "key": in the text. The 3 skips two quotes and the colon: for
// "frames":1500 the number starts 6 + 3 characters on. A missing key gives -1, which fails the
// comparisons below.
int Number(const std::string& json, const std::string& key) {
    const std::size_t at = json.find("\"" + key + "\":");
    if (at == std::string::npos) return -1;
    return std::atoi(json.c_str() + at + key.size() + 3);
}

TEST_F(GameRun, HeadlessAutoplayPlaysRoundAfterRoundUntilTheFrameCount) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(
        app::RunGame(Options({"--scene", "roof", "--headless", "--autoplay", "--frames", "1500"})),
        0);
    const std::string json = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Number(json, "frames"), 1500) << json;
    // Only the frame count is exact; rounds and kills are lower bounds, so changes in play do not
    // break the test.
    EXPECT_GE(Number(json, "rounds"), 2) << json;
    EXPECT_GE(Number(json, "enemies_killed"), 4) << json;
}

TEST_F(GameRun, UnwritableDataFolderIsAClearWarningAndPlayGoesOn) {
    // A plain file stands where a parent folder is needed, so creating the folder fails whatever
    // rights the user has.
    storage_test::WriteBytes(dir_.Path() / "a-file", "not a folder");
    app::Options o = Options({"--headless", "--frames", "5"});
    o.dataDir = (dir_.Path() / "a-file" / "saves").string();
    // Captured only to keep the JSON out of the test output.
    testing::internal::CaptureStdout();
    EXPECT_EQ(app::RunGame(o), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(eng::Log::Contains("[warning] data folder " + o.dataDir + ": cannot create it"));
    EXPECT_TRUE(eng::Log::Contains("will not be kept this session"));
}

TEST_F(GameRun, NoDisplaySaysSoAndExitsUnlessOffscreenWasAskedFor) {
    // SDL looks at these variables to choose a video driver. They stay unset for the rest of the
    // test process.
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_EQ(app::RunGame(Options({"--frames", "3"})), 1);
    EXPECT_TRUE(eng::Log::Contains("no display to open a window on"));

    const std::filesystem::path picture = dir_.Path() / "offscreen.png";
    // The same run without a display succeeds once a screenshot is asked for, and the picture must
    // exist afterwards.
    EXPECT_EQ(app::RunGame(Options({"--frames", "3", "--screenshot", picture})), 0);
    EXPECT_TRUE(std::filesystem::exists(picture));
}

}  // namespace
