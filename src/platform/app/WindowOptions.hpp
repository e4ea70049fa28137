#pragma once

#include <string>

#include "platform/device/Screen.hpp"

namespace eng {

struct WindowOptions {
    std::string title = "Rooftop Blade";
    int width = Screen::kDefaultWidth;  // window size in screen coordinates, portrait
    int height = Screen::kDefaultHeight;
    bool resizable = true;
    bool hidden = false;
    // Ask SDL for its offscreen (EGL) driver unless SDL_VIDEODRIVER says otherwise: a picture
    // without a display.
    bool offscreen = false;
    int frames = 0;              // stop after this many frames; 0 runs until the window closes
    std::string screenshotPath;  // written from the last frame (needs frames > 0)
    // Real frame time used for every frame; 0 measures the clock. Runs with a screenshot use
    // 1/60 s when this is 0, so the picture does not depend on the machine's speed.
    double fixedFrameSeconds = 0.0;
};

}  // namespace eng
