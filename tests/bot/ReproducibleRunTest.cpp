/*
 * Runs the built game as a child process and compares what separate runs print and log. Play
 * starts each run in an emptied data folder, so earlier saves cannot cause a difference, and
 * gathers the level lines, the summary and the event log. The tests then require equal results for
 * equal seeds and for a replayed recording, a row of won levels without getting stuck, and a clear
 * refusal of a damaged recording.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A status of -1 means that the process could not be started or did not exit normally.
struct GameRun {
    int status = -1;
    std::vector<std::string> levelLines;  // one per level, in order
    std::string summary;
    std::vector<std::string> events;  // event log lines without their time and session
};

// For the shell that popen starts: spaces in a path survive, but the text must not contain a
// single quote itself.
std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

// Without the fields that differ between any two runs by design.
std::string WithoutClockFields(const std::string& line) {
    // Cuts the line from the time field to its end, so whatever follows that field is not compared
    // either.
    const std::size_t at = line.find(",\"time\":\"");
    return at == std::string::npos ? line : line.substr(0, at);
}

// The game binary in a fresh data folder, headless; its per-level lines, summary and event log.
GameRun Play(const std::string& name, const std::string& args) {
    // The process id keeps test processes running side by side apart, and the name separates the
    // runs within one test.
    const fs::path dir =
        fs::temp_directory_path() / ("bot-run-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string command = Quote(GAME_BINARY) + " --headless --data-dir " +
                                Quote(dir.string()) + " " + args + " 2>/dev/null";
    GameRun run;
    FILE* out = popen(command.c_str(), "r");
    if (!out) return run;
    std::array<char, 4096> buffer{};
    std::string text;
    // A line longer than the buffer arrives in pieces and is joined again by appending. Reading to
    // the end before pclose lets the child write all its output.
    while (fgets(buffer.data(), buffer.size(), out))
        text += buffer.data();
    const int raw = pclose(out);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("{\"level\":", 0) == 0) run.levelLines.push_back(line);
        if (line.find("\"summary\":true") != std::string::npos) run.summary = line;
    }
    // If there is no log file, the event list stays empty.
    std::ifstream events(dir / "events.jsonl");
    for (std::string line; std::getline(events, line);)
        run.events.push_back(WithoutClockFields(line));
    fs::remove_all(dir);
    return run;
}

TEST(ReproducibleRun, OneSeedGivesTheSameLevelsAndEventsAndAnotherSeedDiffers) {
    const GameRun a = Play("a", "--autoplay --levels 3 --seed 7");
    const GameRun b = Play("b", "--autoplay --levels 3 --seed 7");
    const GameRun c = Play("c", "--autoplay --levels 3 --seed 8");
    ASSERT_EQ(a.status, 0) << a.summary;
    ASSERT_EQ(a.levelLines.size(), 3u) << a.summary;
    EXPECT_EQ(a.levelLines, b.levelLines);
    // Two empty logs would also compare equal, so the log must hold something first.
    EXPECT_FALSE(a.events.empty());
    EXPECT_EQ(a.events, b.events);
    EXPECT_NE(a.levelLines, c.levelLines);
}

TEST(ReproducibleRun, ARecordedLevelReplaysToTheSameLineAndEvents) {
    // Kept outside the data folders, because Play deletes its own folder before the replay needs
    // the recording.
    const fs::path file =
        fs::temp_directory_path() / ("bot-run-" + std::to_string(::getpid()) + ".replay");
    const GameRun played = Play("rec", "--autoplay --levels 1 --seed 3 --record " + Quote(file));
    // No seed or level count is passed, so the replay has to take them from the recording.
    const GameRun again = Play("rep", "--replay " + Quote(file));
    ASSERT_EQ(played.status, 0);
    ASSERT_EQ(played.levelLines.size(), 1u);
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.levelLines, played.levelLines);
    EXPECT_EQ(again.events, played.events);
    fs::remove(file);
}

TEST(BotRun, PlaysLevelsInARowWithoutGettingStuck) {
    const GameRun run = Play("levels", "--autoplay --levels " + std::to_string(GAME_BOT_LEVELS));
    EXPECT_EQ(run.status, 0) << run.summary;
    // The comma ends the number: "won":3, does not match "won":30.
    EXPECT_NE(run.summary.find("\"won\":" + std::to_string(GAME_BOT_LEVELS) + ","),
              std::string::npos)
        << run.summary;
    EXPECT_NE(run.summary.find("\"stuck\":false"), std::string::npos) << run.summary;
    for (const std::string& line : run.levelLines) {
        // Lost levels are allowed here; only a level left unfinished fails.
        EXPECT_EQ(line.find("\"result\":\"unfinished\""), std::string::npos) << line;
    }
}

TEST(ReproducibleRun, ABrokenRecordingIsRefusedWithItsLine) {
    const fs::path file =
        fs::temp_directory_path() / ("bot-bad-" + std::to_string(::getpid()) + ".replay");
    std::ofstream(file)
        << "{\"recording\":1,\"seed\":1,\"args\":[],\"settings\":{}}\n{\"f\":\"x\"}\n";
    // Standard error is joined to the pipe, so the message is found on whichever stream it is
    // printed.
    const std::string command = Quote(GAME_BINARY) + " --replay " + Quote(file.string()) + " 2>&1";
    FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::array<char, 4096> buffer{};
    std::string text;
    while (fgets(buffer.data(), buffer.size(), out))
        text += buffer.data();
    const int raw = pclose(out);
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    // The first line of the file is the header, so the message must point to the second.
    EXPECT_NE(text.find("line 2"), std::string::npos) << text;
    fs::remove(file);
}

}  // namespace
