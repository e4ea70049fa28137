#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

#include "StorageTestSupport.hpp"
#include "platform/storage/StoredSettings.hpp"

namespace {

using eng::StoredSettings;
using storage_test::TempDir;

// Child: count upwards from the stored pair, writing "counter" alone, then the pair ("pairUp",
// "pairDown") = (n, -n) in one transaction, and report n through the pipe once both calls have
// returned. Never returns.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int reportFd) {
    StoredSettings settings(file);
    std::int32_t n = settings.IsInMemory() ? -1 : settings.GetInt("pairUp");
    if (n < 0) {
        (void)!write(reportFd, &n, sizeof n);
        _exit(1);
    }
    for (;;) {
        ++n;
        settings.SetInt("counter", n);
        settings.SetInts({{"pairUp", n}, {"pairDown", -n}});
        if (write(reportFd, &n, sizeof n) != sizeof n) _exit(1);
    }
}

bool WaitReadable(int fd, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, timeoutMs) == 1;
}

// Every value the child acknowledged before it died; the last one is the highest.
std::int32_t LastAcknowledged(int fd, std::int32_t previous) {
    std::int32_t last = previous;
    std::int32_t value = 0;
    while (read(fd, &value, sizeof value) == sizeof value)
        last = value;
    return last;
}

TEST(StoredSettingsCrashTest, KillAtRandomMomentsLosesNoAcknowledgedWrite) {
    TempDir dir;
    const auto file = dir.Path() / "settings.db";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::int32_t up = 0;
    int killedMidWrites = 0;

    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteUntilKilled(file, fds[1]);
        }
        close(fds[1]);

        // Mostly kill in the middle of the writes; now and then while the child is still
        // opening (and recovering) the store.
        const bool duringOpen = random() % 5 == 0;
        if (!duringOpen && WaitReadable(fds[0], 5000)) ++killedMidWrites;
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped by itself";

        const std::int32_t acknowledged = LastAcknowledged(fds[0], up);
        close(fds[0]);
        ASSERT_GE(acknowledged, up) << "child fell back to memory";

        StoredSettings settings(file);
        ASSERT_FALSE(settings.IsInMemory());
        // Nothing acknowledged is lost; at most one write beyond it can have landed.
        up = settings.GetInt("pairUp");
        ASSERT_GE(up, acknowledged);
        ASSERT_LE(up, acknowledged + 1);
        ASSERT_EQ(settings.GetInt("pairDown"), -up);
        const int counter = settings.GetInt("counter");
        ASSERT_TRUE(counter == up || counter == up + 1) << counter << " vs " << up;
    }
    EXPECT_TRUE(storage_test::SetAsideFiles(dir.Path()).empty());
    EXPECT_GT(killedMidWrites, 50);
    EXPECT_GT(up, 120);
}

}  // namespace
