#pragma once
// The window of a test that draws: offscreen through SDL's driver, never shown.
#include "platform/app/WindowHost.hpp"

namespace support {

inline eng::WindowOptions OffscreenWindow() {
    eng::WindowOptions options;
    options.offscreen = true;
    options.hidden = true;
    return options;
}

}  // namespace support
