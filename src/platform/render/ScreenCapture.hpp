#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/loop/EngineSystem.hpp"

namespace eng {

// Writes the drawn frame to a PNG file. Needs a GPU renderer (a window host, offscreen works);
// headless there are no pixels and the calls fail with a logged reason.
class ScreenCapture final : public EngineSystem {
public:
    // Writes what has been drawn so far this frame (call it after the engine's frame, before the
    // window host presents it, or from anything drawing after the interface). False on failure.
    static bool WritePng(const std::string& path);
    // Writes the frame once everything, the interface included, has drawn this frame.
    static void Request(const std::string& path);
    // The current frame's pixels, RGBA, top row first.
    static bool ReadPixels(int& width, int& height, std::vector<std::uint8_t>& rgba);

    void Draw() override;
    int DrawOrder() const override { return INT_MAX; }

private:
    std::vector<std::string> pending_;
};

}  // namespace eng
