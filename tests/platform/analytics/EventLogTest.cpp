/*
 * Checks that analytics events reach a log file as one JSON object per line, and what the sink
 * does when the file grows too large or cannot be written. Reporting only buffers; Flush writes,
 * and the tests read the file back through Lines. A last test covers forcing the network
 * reachability value and releasing it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/analytics/Analytics.hpp"
#include "platform/analytics/EventLogSink.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/device/Reachability.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/StorageTestSupport.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// A malformed line throws and fails the test, while a missing file gives an empty list.
// ordered_json keeps keys in file order, which the parameter-order check depends on.
std::vector<ordered_json> Lines(const fs::path& file) {
    std::vector<ordered_json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        out.push_back(ordered_json::parse(line));
    return out;
}

TEST(EventLogTest, OneLinePerEventWithParametersInOrderTimeAndSession) {
    // Declared before the host and so destroyed after it: the folder outlives the engine that logs
    // into it.
    storage_test::TempDir dir;
    eng::HeadlessHost host;
    eng::Analytics& a = host.engine().System<eng::Analytics>();
    a.UseEventLog(dir.Path() / "events.jsonl");
    eng::AnalyticsParameters p;
    // The keys are not alphabetical, so sorting them would be noticed. The quotes and newline test
    // escaping, as a raw newline would split the event over two lines.
    p.Add("zeta", 1).Add("alpha", "two \"quoted\"\n").Add("mid", -3);
    a.ReportEvent("level_start", p);
    a.ReportEvent("rate_us", eng::AnalyticsParameters().Add("rate_result", 5));
    EXPECT_FALSE(fs::exists(dir.Path() / "events.jsonl")) << "buffered until the flush";
    a.Flush();

    const auto lines = Lines(dir.Path() / "events.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "level_start");
    std::vector<std::string> keys;
    for (const auto& [k, v] : lines[0]["params"].items())
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(lines[0]["params"]["alpha"], "two \"quoted\"\n");
    EXPECT_TRUE(lines[0]["params"]["mid"].is_number_integer());
    EXPECT_EQ(lines[0]["params"]["mid"], -3);
    const std::string time = lines[0]["time"];
    EXPECT_EQ(time.size(), 24u) << time;  // 2026-01-02T03:04:05.678Z
    EXPECT_EQ(time.back(), 'Z');
    EXPECT_EQ(lines[0]["session"], a.sessionId());
    EXPECT_EQ(lines[1]["session"], a.sessionId());
    EXPECT_EQ(a.sessionId().size(), 32u);
}

TEST(EventLogTest, TheLogRotatesPastItsLimitSoItNeverHoldsMoreThanTwice) {
    storage_test::TempDir dir;
    const fs::path file = dir.Path() / "events.jsonl";
    eng::EventLogSink sink(file, 2000);
    // The 100-character placement makes 200 events exceed 20,000 bytes, which forces many
    // rotations at a limit of 2000.
    eng::AnalyticsEvent e{"video_ads_watch",
                          eng::AnalyticsParameters().Add("placement", std::string(100, 'x')),
                          "2026-01-01T00:00:00.000Z", "s"};
    for (int i = 0; i < 200; ++i) {
        sink.Report(e);
        sink.Flush();
        // This overload throws if the file is absent, so the current log must exist after each
        // flush, including one that rotates.
        std::uintmax_t total = fs::file_size(file);
        if (fs::exists(sink.rotatedPath())) total += fs::file_size(sink.rotatedPath());
        // Two files of 2000 bytes, plus 400 for lines that cross the limit. Staying below 4400
        // throughout also means older rotated content is discarded.
        ASSERT_LT(total, 2 * 2000 + 400u);
    }
    EXPECT_TRUE(fs::exists(sink.rotatedPath()));
    EXPECT_FALSE(Lines(file).empty());
    EXPECT_EQ(Lines(sink.rotatedPath()).back()["event"], "video_ads_watch");
}

TEST(EventLogTest, AnUnwritableLogIsReportedOnceAndTheLinesWaitForIt) {
    storage_test::TempDir dir;
    // A regular file in place of the parent folder makes creating the log fail whatever
    // permissions the test runs with.
    std::ofstream(dir.Path() / "blocker") << "a file where the folder should be";
    const fs::path file = dir.Path() / "blocker" / "events.jsonl";
    eng::EventLogSink sink(file);
    eng::Log::ClearCaptured();
    eng::AnalyticsEvent e{"level_start", {}, "t", "s"};
    for (int i = 0; i < 5; ++i) {
        sink.Report(e);
        sink.Flush();
    }
    int warnings = 0;
    for (const std::string& line : eng::Log::Captured()) {
        if (line.find("cannot write the event log") != std::string::npos) ++warnings;
    }
    EXPECT_EQ(warnings, 1);
    // A failed flush keeps its lines, so five attempts leave five waiting, yet only the first
    // failure is logged.
    EXPECT_EQ(sink.buffered(), 5u);

    fs::remove(dir.Path() / "blocker");  // the folder becomes writable
    sink.Report(e);
    sink.Flush();
    // The five waiting lines and the new one are written by the same flush.
    EXPECT_EQ(Lines(file).size(), 6u);
    EXPECT_EQ(sink.buffered(), 0u);
}

TEST(EventLogTest, TheBufferOfAnUnwritableLogStaysBounded) {
    storage_test::TempDir dir;
    std::ofstream(dir.Path() / "blocker") << "x";
    eng::EventLogSink sink(dir.Path() / "blocker" / "events.jsonl");
    // Goes 50 lines over the cap. Only the count is checked, not which lines are given up.
    for (std::size_t i = 0; i < eng::EventLogSink::kMaxBufferedLines + 50; ++i) {
        sink.Report({"e", {}, "t", "s"});
        sink.Flush();
    }
    EXPECT_EQ(sink.buffered(), eng::EventLogSink::kMaxBufferedLines);
}

TEST(ReachabilityTest, AForcedValueHoldsUntilClearedThenTheInterfacesAnswer) {
    eng::HeadlessHost host;
    eng::Reachability::Force(eng::NetworkReachability::NotReachable);
    EXPECT_FALSE(eng::Reachability::Reachable());
    eng::Reachability::Force(eng::NetworkReachability::ViaCarrierDataNetwork);
    EXPECT_EQ(eng::Reachability::Current(), eng::NetworkReachability::ViaCarrierDataNetwork);
    // The forced value is static state, so clearing it also keeps it from leaking into later
    // tests.
    eng::Reachability::Force(std::nullopt);
    // Compared with a live query because the answer depends on the machine running the test.
    EXPECT_EQ(eng::Reachability::Current(), eng::Reachability::FromInterfaces());
}

}  // namespace
