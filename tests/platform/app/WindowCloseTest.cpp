#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/app/Application.hpp"
#include "platform/app/WindowHost.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/UiSystem.hpp"

// Last: X11's macros (None, Bool) clash with names in the headers above.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#if defined(__SANITIZE_ADDRESS__)
// The leak checker's view of two outside libraries in the window-loss runs: Mesa's EGL drops
// the error of its failed size query on a destroyed window (allocated in libxcb), and SDL's
// D-Bus connection leaves a read buffer behind (libdbus). Neither is ours to free, and nothing
// of the game allocates through either.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libxcb.so\nleak:libdbus-1.so\n";
}
#endif

namespace {

// The font atlas is baked while the window opens, not inside the first frame that shows text.
TEST(WindowOpen, FontAtlasIsBakedBeforeTheFirstFrame) {
    eng::WindowOptions options;
    options.offscreen = true;
    options.hidden = true;
    eng::WindowHost host(options);
    if (!host.Open()) GTEST_SKIP() << host.error();
    std::shared_ptr<eng::Font> font = eng::UiSystem::Get().defaultFont();
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->atlasBaked());
    EXPECT_EQ(host.frames(), 0);
}

// Ends the run from inside the game, as the bot does once its round is over.
struct QuitAfter : eng::Component {
    int frames = 5;
    void Update() override {
        if (--frames == 0) eng::Application::Quit();
    }
};

TEST(WindowClose, RunThatEndsEarlyStillWritesItsScreenshot) {
    const std::filesystem::path picture =
        std::filesystem::temp_directory_path() / ("early-end-" + std::to_string(getpid()) + ".png");
    eng::WindowOptions options;
    options.offscreen = true;
    options.hidden = true;
    options.frames = 600;
    options.screenshotPath = picture.string();
    eng::WindowHost host(options);
    if (!host.Open()) GTEST_SKIP() << host.error();
    host.LoadScene([] { eng::SceneObject::Create("quitter")->AddComponent<QuitAfter>(); });
    EXPECT_EQ(host.Run(), 0);
    EXPECT_LT(host.frames(), 10);
    EXPECT_TRUE(std::filesystem::exists(picture));
    std::filesystem::remove(picture);
}

struct CloseBy {
    const char* name;
    Uint32 type;
    Uint8 windowEvent;
};

// Every way the system asks the window to go ends the run at once, with status 0.
TEST(WindowClose, CloseRequestsEndTheRunWithStatusZero) {
    for (const CloseBy& how :
         {CloseBy{"the window's close button", SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE},
          CloseBy{"quit", SDL_QUIT, 0}}) {
        SCOPED_TRACE(how.name);
        eng::WindowOptions options;
        options.offscreen = true;
        options.hidden = true;
        options.frames = 600;
        eng::WindowHost host(options);
        if (!host.Open()) GTEST_SKIP() << host.error();
        host.LoadScene([] {});
        host.Step(1.0 / 60.0);
        SDL_Event e{};
        e.type = how.type;
        e.window.event = how.windowEvent;
        e.window.windowID = SDL_GetWindowID(host.window());
        SDL_PushEvent(&e);
        EXPECT_EQ(host.Run(), 0);
        EXPECT_LT(host.frames(), 10);
    }
}

// A private X server for one test: Xvfb picks a free display itself (-displayfd), so runs in
// parallel, here or in another checkout, never share one.
class XServer {
public:
    XServer() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            // The server goes with the test, however the test ends, and keeps its output.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(fds[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            execl(kXvfb, kXvfb, "-displayfd", fd.c_str(), "-screen", "0", "640x1280x24",
                  "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // The number arrives once the server accepts connections; a loaded machine is slow.
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~XServer() { Kill(SIGTERM); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    static bool Available() { return std::filesystem::exists(kXvfb); }
    const std::string& display() const { return display_; }
    void Kill(int signal) {
        if (pid_ <= 0) return;
        kill(pid_, signal);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    static constexpr const char* kXvfb = "/usr/bin/Xvfb";
    pid_t pid_ = -1;
    std::string display_;
};

struct WindowLoss {
    const char* name;
    bool serverGoes;  // else another client destroys the window
    const char* logged;
};

// One game run in this process that loses its window; what went wrong goes to standard error.
// Ends the process like the game's main() does.
[[noreturn]] void RunAndLoseTheWindow(const WindowLoss& how, XServer& server) {
    setenv("DISPLAY", server.display().c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
    int status = 0;
    auto fail = [&status](const std::string& what) {
        std::fprintf(stderr, "%s\n", what.c_str());
        status = 2;
    };
    {
        eng::WindowOptions options;
        options.frames = 600;
        eng::WindowHost host(options);
        if (!host.Open()) {
            std::fprintf(stderr, "no window on Xvfb: %s\n", host.error().c_str());
            std::exit(3);
        }
        host.LoadScene([] {});
        host.Step(1.0 / 60.0);
        if (how.serverGoes) {
            server.Kill(SIGKILL);
        } else {
            SDL_SysWMinfo info;
            SDL_VERSION(&info.version);
            Display* other = XOpenDisplay(server.display().c_str());
            if (!SDL_GetWindowWMInfo(host.window(), &info) || !other) std::exit(3);
            XDestroyWindow(other, info.info.x11.window);
            XCloseDisplay(other);
        }
        if (const int rc = host.Run(); rc != 0) fail("Run() gave " + std::to_string(rc));
        if (host.frames() >= 600) fail("the run went on to its last frame");
        if (!eng::Log::Contains(how.logged)) fail(std::string("no log line: ") + how.logged);
    }
    std::exit(status);
}

// The window taken away under the game on a real X server: the run ends as a close and the
// process with status 0. The host's teardown (SDL's own destroy of a dead window, its closing
// of the display) must not reach Xlib's default handlers, which print and exit with status 1;
// each run has a process of its own, as a game has.
TEST(WindowClose, WindowTakenAwayUnderTheGameEndsTheRunWithStatusZero) {
    if (!XServer::Available()) GTEST_SKIP() << "no Xvfb";
    for (const WindowLoss& how :
         {WindowLoss{"destroyed by another client", false, "destroyed by the system"},
          WindowLoss{"the X server goes away", true, "connection to the display is lost"}}) {
        SCOPED_TRACE(how.name);
        XServer server;
        ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
        std::fflush(nullptr);  // nothing buffered is written twice
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) RunAndLoseTheWindow(how, server);
        int status = 0;
        ASSERT_EQ(waitpid(game, &status, 0), game);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        // 1: Xlib's default handler; 2: a check above failed; 3: no window to lose.
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

}  // namespace
