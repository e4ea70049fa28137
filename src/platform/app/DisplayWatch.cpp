#include "platform/app/DisplayWatch.hpp"

#ifdef GAME_HAS_X11
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <atomic>

// Last: X11's macros (None, Bool, Status) clash with names in other headers.
#include <X11/Xlib.h>
#endif

namespace eng {

#ifdef GAME_HAS_X11
namespace {

struct Watched {
    std::atomic<Display*> display{nullptr};
    std::atomic<Window> window{0};
    std::atomic<bool> windowGone{false};
    std::atomic<bool> displayGone{false};
    XErrorHandler nextError = nullptr;
    XIOErrorHandler nextIoError = nullptr;
};
Watched watched;

// Requests already on their way when the window went (a swap's image, a size query, SDL's own
// destroy of it) fail with errors about it: those are the close, not a fault. Once it is gone,
// nothing on its display matters any more.
int OnXError(Display* display, XErrorEvent* error) {
    const bool onWatched = watched.display != nullptr && display == watched.display;
    const bool aboutWindow = watched.window != 0 && error->resourceid == watched.window;
    if (aboutWindow || (onWatched && watched.windowGone)) {
        watched.windowGone = true;
        return 0;
    }
    return watched.nextError ? watched.nextError(display, error) : 0;
}

// The server went away. Xlib calls this, then the display's exit handler; neither exits here.
int OnIoError(Display* display) {
    if (watched.display != nullptr && display == watched.display) {
        watched.displayGone = true;
        watched.windowGone = true;
        return 0;
    }
    return watched.nextIoError ? watched.nextIoError(display) : 0;
}

// Returning (instead of Xlib's exit) leaves the display marked dead: Xlib turns every later
// call on it into one that does nothing, so the run ends through its own close.
void OnDisplayLost(Display*, void*) {
    watched.displayGone = true;
    watched.windowGone = true;
}

}  // namespace

void DisplayWatch::Start(SDL_Window* window) {
    Stop();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    display_ = display;
    watched.windowGone = false;
    watched.displayGone = false;
    watched.window = info.info.x11.window;
    watched.display = display;
    // SDL sets its own handler when its video starts: ours goes on top and passes on the rest.
    if (XErrorHandler previous = XSetErrorHandler(&OnXError); previous != &OnXError) {
        watched.nextError = previous;
    }
    if (XIOErrorHandler previous = XSetIOErrorHandler(&OnIoError); previous != &OnIoError) {
        watched.nextIoError = previous;
    }
    XSetIOErrorExitHandler(display, &OnDisplayLost, nullptr);
}

bool DisplayWatch::WindowLost() const {
    if (!display_) return false;
    if (!watched.windowGone) {
        // The server's notice, read before any request about the window has to fail.
        auto* display = static_cast<Display*>(display_);
        XEvent event;
        if (XCheckTypedWindowEvent(display, watched.window, DestroyNotify, &event)) {
            watched.windowGone = true;
        }
    }
    return watched.windowGone;
}

bool DisplayWatch::DisplayLost() const {
    return display_ && watched.displayGone;
}

void DisplayWatch::Settle() {
    if (display_ && !watched.displayGone) XSync(static_cast<Display*>(display_), False);
}

void DisplayWatch::Stop() {
    if (!display_) return;
    display_ = nullptr;
    watched.display = nullptr;
    watched.window = 0;
    // SDL has put Xlib's error handler back as it closed the display; the IO one is ours.
    if (XIOErrorHandler current = XSetIOErrorHandler(watched.nextIoError); current != &OnIoError) {
        XSetIOErrorHandler(current);  // someone else's since: leave theirs
    }
}

#else

void DisplayWatch::Start(SDL_Window*) {}
bool DisplayWatch::WindowLost() const {
    return false;
}
bool DisplayWatch::DisplayLost() const {
    return false;
}
void DisplayWatch::Settle() {}
void DisplayWatch::Stop() {}

#endif

}  // namespace eng
