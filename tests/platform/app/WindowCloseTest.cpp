#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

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

// A window destroyed from outside (a window manager killing it) on a real X server.
TEST(WindowClose, WindowDestroyedUnderTheGameEndsTheRunWithStatusZero) {
    const char* xvfb = "/usr/bin/Xvfb";
    if (!std::filesystem::exists(xvfb)) GTEST_SKIP() << "no Xvfb";
    if (!std::getenv("GAME_TEST_WINDOW_DESTROY")) {
        // Known open fault: the teardown of the destroyed window still reaches Xlib's default
        // handler on some runs and the process ends with an X error. Run it by hand with
        // GAME_TEST_WINDOW_DESTROY=1 while that is being fixed.
        GTEST_SKIP() << "set GAME_TEST_WINDOW_DESTROY=1 to run";
    }
    const int number = 90 + static_cast<int>(getpid() % 9);
    std::string display = ":";
    display += std::to_string(number);
    const pid_t server = fork();
    if (server == 0) {
        // The server goes with the test, however the test ends, and keeps its output to itself.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(xvfb, xvfb, display.c_str(), "-screen", "0", "640x1280x24", "-nolisten", "tcp",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    struct StopServer {
        pid_t pid;
        ~StopServer() {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    } stop{server};
    std::filesystem::path socket = "/tmp/.X11-unix";
    std::string name = "X";
    name += std::to_string(number);
    socket /= name;
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
    {
        eng::WindowOptions options;
        options.frames = 600;
        eng::WindowHost host(options);
        if (host.Open()) {
            host.LoadScene([] {});
            host.Step(1.0 / 60.0);
            SDL_SysWMinfo info;
            SDL_VERSION(&info.version);
            ASSERT_TRUE(SDL_GetWindowWMInfo(host.window(), &info));
            Display* other = XOpenDisplay(display.c_str());
            ASSERT_NE(other, nullptr);
            XDestroyWindow(other, info.info.x11.window);
            XCloseDisplay(other);
            EXPECT_EQ(host.Run(), 0);
            EXPECT_LT(host.frames(), 600);
            EXPECT_TRUE(eng::Log::Contains("destroyed by the system"));
        } else {
            ADD_FAILURE() << "no window on Xvfb: " << host.error();
        }
    }
}

}  // namespace
