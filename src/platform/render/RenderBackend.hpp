#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/DrawList.hpp"
#include "platform/render/RenderStats.hpp"

namespace eng {

// Turns a frame's draw list into pixels. Without one (headless) nothing is drawn.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render(const FrameDrawList& frame, RenderStats& stats) = 0;
    // The current frame's pixels, RGBA, top row first. False when there is nothing to read.
    virtual bool ReadPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) = 0;
    // True when a GL context is current while it draws, so other systems may draw with GL too.
    virtual bool usesGl() const { return true; }
};

}  // namespace eng
