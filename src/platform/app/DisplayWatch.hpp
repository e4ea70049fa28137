#pragma once

struct SDL_Window;

namespace eng {

// Watches the X display a window lives on. Another client destroying the window, or the X
// server going away, then ends the run like a close, instead of going through Xlib's default
// handlers (which print and exit with status 1). Does nothing on other video drivers.
//
// Xlib's handlers are process-wide and carry no context, so what they learn is kept in one
// file-local record: one watched window at a time.
class DisplayWatch {
public:
    DisplayWatch() = default;
    ~DisplayWatch() { Stop(); }
    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;

    // Starts watching once the window exists.
    void Start(SDL_Window* window);
    // True once the window is gone: destroyed (its destroy notice, or an error about it) or
    // its server lost.
    bool WindowLost() const;
    // True once the connection to the server broke. Xlib then treats every call on that
    // display as done, but a second connection SDL keeps would still exit when closed.
    bool DisplayLost() const;
    // After the window is destroyed and before SDL's video quits. SDL puts Xlib's default
    // handler back just before it closes the display, so the errors that destroying a dead
    // window raised are collected now, while ours still answers them.
    void Settle();
    // Once SDL's video has quit (the display is closed).
    void Stop();

private:
    void* display_ = nullptr;  // SDL's, not owned
};

}  // namespace eng
